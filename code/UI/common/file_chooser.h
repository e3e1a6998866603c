#pragma once
// File dialogs behind replaceable hooks, so that tests answer them without a dialog:
//   const QString path = FileChooser::SaveFileName(this, tr("Export"), name, filter);

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

class FileChooser
{
public:
    // Parent, caption, proposed name or folder, filter; returns the chosen path or empty.
    using Hook = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    static void SetSaveHook(const Hook& hook);
    static void SetOpenHook(const Hook& hook);
    // The name typed, or the hook's answer, gets the filter's suffix when it has none.
    static QString SaveFileName(QWidget* parent, const QString& caption, const QString& name, const QString& filter);
    static QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

    // Qt's file dialogs, run as the client shows them (every column of the file list
    // whole); no hook. Empty, or no names, when cancelled.
    static QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    static QStringList ChooseOpenFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    static QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& name, const QString& filter);
    static QString ChooseFolder(QWidget* parent, const QString& caption, const QString& dir);
    // Widens the dialog's places and its file list so that their texts (the date column's
    // included) show whole.
    static void FitTexts(QFileDialog* dialog);

    // The one suffix a filter names ("csv" for "log (*.csv)"); empty when it names none
    // or several.
    static QString FilterSuffix(const QString& filter);
    // The path with the filter's one suffix added when its file name has no suffix.
    static QString WithFilterSuffix(const QString& path, const QString& filter);
};
