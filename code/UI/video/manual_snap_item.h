#pragma once
// One captured picture of the manual snapshot dialog: a thumbnail, its name and the
// name of the folder two levels up, a selection check box, Save and Copy. The tile
// keeps the capture and a JPEG copy beside it; the format decides which one saving and
// copying use. Both files are deleted by DeleteOriginalImage. GUI thread only.

#include <QString>
#include <QWidget>
#include <functional>

namespace Ui {
class ManualSnapItem;
}

class QCheckBox;
class QLabel;

class ManualSnapItem : public QWidget
{
    Q_OBJECT
public:
    // Asks for a folder: parent, title, start folder; empty when none was chosen.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;

    explicit ManualSnapItem(const QString& path, QWidget* parent = nullptr);
    ~ManualSnapItem() override;

    QCheckBox* CheckBox() const { return m_pCheckBox; }
    QString CurrentPath() const { return m_strCurPath; }
    QString JpegPath() const { return m_strJpegPath; }
    int PicFormat() const { return m_nFormat; }
    Ui::ManualSnapItem* GetForm() const { return ui; }

    // The folder chooser of Save and Save Selected (tests put in their own; an empty
    // function restores the standard one), and a folder asked for with it.
    static void SetFolderChooser(const FolderChooser& chooser);
    static QString ChooseFolder(QWidget* parent);
    // Whether folder holds the captured picture (saving there would meet the capture itself).
    bool IsCaptureFolder(const QString& folder) const;

signals:
    void Checked_Changed(int state);

public slots:
    // Copies the current picture into folder without overwriting; false when it was not copied.
    bool SavePic(QString folder);
    // Where SavePic puts the current picture in folder.
    QString TargetPath(const QString& folder) const;
    void SetPicFormat(int format);
    void SetPicMarks(QString marks);
    void DeleteOriginalImage();

private slots:
    void on_btnsave_clicked();
    void on_btncopy_clicked();
    void CheckedChanged(int state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteMarks();
    // The label's whole text at its width: elided in the middle, whole in its tool tip.
    static void ShowWhole(QLabel* label, const QString& whole);

    QCheckBox* m_pCheckBox;
    QString m_strPicPath;
    QString m_strJpegPath;
    Ui::ManualSnapItem* ui;
    QString m_strCurPath;
    int m_nFormat = 1;
    QString m_strMarks;
    QString m_strPicName;
    QString m_strFolderName;
};
