#pragma once
// The open-file and save-file dialogs of the settings pages. Tests replace them.
// GUI thread only.

#include <QString>
#include <functional>

class QWidget;

class SysConfigFileDialog
{
public:
    // (parent, caption, start folder or suggested name, filter) -> path, "" when cancelled.
    using Chooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    static QString OpenFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
    static QString SaveFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter);

    // Null restores QFileDialog.
    static void SetOpenChooser(const Chooser& chooser);
    static void SetSaveChooser(const Chooser& chooser);
};
