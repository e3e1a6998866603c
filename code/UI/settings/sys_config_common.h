#pragma once
// What the settings pages share: list items by value, information notices, the reset
// question and the folder chooser of the snapshot and recording pages. GUI thread only.

#include <QString>
#include <functional>

class QComboBox;
class QWidget;

class SysConfigCommon
{
public:
    // Makes current the item whose data equals value exactly; none when no item holds it.
    static void SelectData(QComboBox* box, int value);
    // The data of the current item as an int, 0 without a current item.
    static int CurrentData(QComboBox* box);
    // Gives the list a plain QListView as its pop-up.
    static void PlainPopup(QComboBox* box);

    // An information notice (type 1), failures included.
    static void Notice(const QString& text);

    // The reset of a page: asks the question (Yes/No), resets the settings number, then
    // reloads the page and shows okText, or shows failText. False when nothing was reset.
    static bool Reset(int number, const QString& question, const QString& failText, const QString& okText,
        const std::function<void()>& reload);

    // The folder dialog: (parent, title, start folder) -> folder, "" when cancelled. Tests
    // replace it; null restores QFileDialog.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
    static void SetFolderChooser(const FolderChooser& chooser);

    // Longest folder a page takes, in characters.
    static constexpr int kMaxFolderLength = 128;
    enum FolderResult { FolderCancelled, FolderTooLong, FolderChosen };
    // Runs the folder dialog from start; a chosen folder gets one trailing "/" and the
    // library's path form in folder.
    static FolderResult ChooseFolder(QWidget* parent, const QString& title, const QString& start, QString& folder);
};
