#include "file_chooser.h"

#include <QFileDialog>

namespace {

FileChooser::Hook& SaveHook()
{
    static FileChooser::Hook hook;
    return hook;
}

FileChooser::Hook& OpenHook()
{
    static FileChooser::Hook hook;
    return hook;
}

} // namespace

void FileChooser::SetSaveHook(const Hook& hook)
{
    SaveHook() = hook;
}

void FileChooser::SetOpenHook(const Hook& hook)
{
    OpenHook() = hook;
}

QString FileChooser::SaveFileName(QWidget* parent, const QString& caption, const QString& name, const QString& filter)
{
    if (SaveHook())
        return SaveHook()(parent, caption, name, filter);
    return QFileDialog::getSaveFileName(parent, caption, name, filter);
}

QString FileChooser::OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (OpenHook())
        return OpenHook()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}
