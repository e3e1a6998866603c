#pragma once
// The blacklist alarm record beside the record grid: the snapshot scaled to 380 x 250
// with the face framed in red, the matched member, the custom attributes, the alarm
// source, time and similarity. Keeps no copy of the record; the owner hides it to clear.

#include <QPixmap>
#include <QWidget>

#include "svc_face.h"

class QLabel;

namespace Ui {
class FaceRecordBlackDetail;
}

class FaceRecordBlackDetail : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordBlackDetail(QWidget* parent = nullptr);
    ~FaceRecordBlackDetail() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& alarm);

    // The snapshot stretched to 380 x 250 with the face rectangle in red; the failure
    // picture at its own size when the snapshot does not decode.
    static QPixmap FramedSnapshot(const CFaceAlarmLogInfo& alarm);
    static QPixmap FramedSnapshot(const QImage& snapshot, const CFaceAlarmLogInfo& alarm);
    // Shows the framed snapshot in label: a large one is decoded on a worker and label
    // shows none until it is ready.
    static void ShowFramedSnapshot(QLabel* label, const CFaceAlarmLogInfo& alarm);

    Ui::FaceRecordBlackDetail* Form() const { return ui; }

private:
    void ShowAttributes(const CFaceInfo& member);

    Ui::FaceRecordBlackDetail* ui = nullptr;
};
