/*
 * Routes each file question either to a replacement function or to FileChooser, with the same
 * arguments and the same result. Open and save keep separate replacements, so setting one leaves
 * the other on its real dialog.
 */
#include "sys_config_file_dialog.h"

#include "file_chooser.h"

namespace {

SysConfigFileDialog::Chooser& OpenChooser()
{
    static SysConfigFileDialog::Chooser chooser;
    return chooser;
}

SysConfigFileDialog::Chooser& SaveChooser()
{
    static SysConfigFileDialog::Chooser chooser;
    return chooser;
}

} // namespace

QString SysConfigFileDialog::OpenFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    if (OpenChooser())
        return OpenChooser()(parent, caption, start, filter);
    return FileChooser::ChooseOpenFile(parent, caption, start, filter);
}

QString SysConfigFileDialog::SaveFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    if (SaveChooser())
        return SaveChooser()(parent, caption, start, filter);
    return FileChooser::ChooseSaveFile(parent, caption, start, filter);
}

void SysConfigFileDialog::SetOpenChooser(const Chooser& chooser)
{
    // Assigning an empty function makes the test in OpenFile fail, which brings the real dialog
    // back.
    OpenChooser() = chooser;
}

void SysConfigFileDialog::SetSaveChooser(const Chooser& chooser)
{
    SaveChooser() = chooser;
}
