#pragma once
// The alarm link side panel: a tab widget whose "Image" tab shows an alarm's snapshots.
// It relays picture requests in, their answers out, and the page's reset request.

#include <QWidget>

#include "svc_alarm.h"
#include "svc_types.h"

class AlarmRecordLinkPicture;

namespace Ui {
class AlarmRecordLinkAction;
}

class AlarmRecordLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent = nullptr);
    ~AlarmRecordLinkAction() override;

    AlarmRecordLinkPicture* PictureTab() const { return m_picture; }

signals:
    void openPictureSignal(long long sourceId, N_TIME_T time, ALARM_TYPE_E type);
    void openPictureResultSignal(long long sourceId, N_TIME_T time, ALARM_TYPE_E type, bool hasPicture);
    void ResetCtrlSignal();

private:
    Ui::AlarmRecordLinkAction* ui;
    AlarmRecordLinkPicture* m_picture;
};
