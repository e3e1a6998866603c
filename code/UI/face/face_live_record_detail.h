#pragma once
// "Details" of one live blacklist alarm: the face beside the matched library photo with
// the similarity over them, camera and time, the member's data and custom attributes.
// "Show Original Snapshot" opens the snapshot, face framed in red, full screen. The owner
// answers show_pre()/show_next() by filling the dialog again.

#include <QPixmap>

#include "dialog_ex.h"
#include "svc_face.h"

namespace Ui {
class FaceLiveRecordDetail;
}
class FacePicFullScreen;
class QLabel;

class FaceLiveRecordDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceLiveRecordDetail(QWidget* parent = nullptr);
    ~FaceLiveRecordDetail() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& alarm);

signals:
    void show_pre();
    void show_next();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnShowOrgPic_clicked();
    void on_btnCancel_clicked();

private:
    // Over the bottom of the picture frame, as the frame is now.
    void UpdateSimilarLabel();
    void ShowAttributes(const CFaceInfo& member);

    Ui::FaceLiveRecordDetail* ui = nullptr;
    QLabel* m_similarLabel = nullptr;
    FacePicFullScreen* m_viewer = nullptr;
    QPixmap m_framedSnapshot;  // null without a snapshot
};
