#pragma once
// The whitelist alarm record beside the record grid: the framed snapshot, the alarm
// source and the time.

#include <QWidget>

#include "svc_face.h"

namespace Ui {
class FaceRecordWhiteDetail;
}

class FaceRecordWhiteDetail : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordWhiteDetail(QWidget* parent = nullptr);
    ~FaceRecordWhiteDetail() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& alarm);

    Ui::FaceRecordWhiteDetail* Form() const { return ui; }

private:
    Ui::FaceRecordWhiteDetail* ui = nullptr;
};
