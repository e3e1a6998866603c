#pragma once
// "Add Monitoring Task" (task id -1) or "Edit Monitoring Task": a vehicle monitoring
// task's name, plate, span, cause, remarks and photo, stored through the service on OK.
// Built on the opener's stack and run with exec(); a task that cannot be read opens no
// dialog (exec() returns 0 at once after the failure notice).
//   VehicleConfigDlg dlg(taskId, nullptr);
//   dlg.exec();

#include <QByteArray>
#include <QString>
#include <functional>

#include "dialog_ex.h"

class CVehicleTaskInfo;
class ClickedLabel;
class QImage;

namespace Ui {
class VehicleConfigDlg;
}

class VehicleConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // Chooser of the photo file: parent, title, folder, filter; an empty path when cancelled.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetFileChooser(const FileChooser& chooser);

    VehicleConfigDlg(int taskId, QWidget* parent);
    ~VehicleConfigDlg() override;

    int exec() override;

    // The photo's bytes as they will be stored; empty when there is none.
    QByteArray PhotoBytes() const { return m_baPhoto; }
    ClickedLabel* PhotoLabel() const { return m_pPhotoLabel; }
    // A picture as the dialog shows it: 160 wide, its height scaled alike, in a grey frame.
    static QImage FramedPhoto(const QImage& image);

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    // Chooses the photo; the tile's press and the photo's click (not bound by name).
    void on_picBrower_clicked();
    void LoadTask(const CVehicleTaskInfo& task);
    // Shows image (scaled and framed when it has a width; else empty, and the bytes dropped)
    // at the tile's place.
    void ShowPhoto(const QImage& image);
    void ShowNotice(const QString& text);

    Ui::VehicleConfigDlg* ui;
    bool m_bAdd;
    int m_nTaskId;
    int m_nEnable = 1;
    bool m_bReadFailed = false;
    QByteArray m_baPhoto;
    ClickedLabel* m_pPhotoLabel;
};
