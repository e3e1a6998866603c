#pragma once
// The detail panel of the pass-through records: a clicked record's full snapshot,
// fetched from the library, reduced to the panel's width with the face framed in red,
// its source and time, and "Show Original Snapshot" for the framed full-size picture.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "svc_face.h"

namespace Ui {
class FaceRecordPassingDetial;
}
class FacePicFullScreen;

class FaceRecordPassingDetial : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordPassingDetial(QWidget* parent = nullptr);
    ~FaceRecordPassingDetial() override;

    // Fetches the record's full snapshot into the record, then shows it.
    void SetAlarmInfo(CFaceAlarmLogInfo& record);

    // The full snapshot with the face framed; null when the record had none.
    const QPixmap& FramedSnapshot() const { return m_framedSnapshot; }
    FacePicFullScreen* Viewer() const { return m_viewer; }

private slots:
    void on_btnShowOrgPic_clicked();

private:
    // The snapshot scaled into the panel with the face framed, or the failure picture.
    void ShowSnapshot(const QImage& snapshot, const QRect& face);

    Ui::FaceRecordPassingDetial* ui = nullptr;
    FacePicFullScreen* m_viewer = nullptr;
    QPixmap m_framedSnapshot;
};
