#pragma once
// The "Realtime Monitoring" tab of the vehicle page: the vehicle channel tree, a live grid
// of one or four panes (screen 11), the 20 newest passings under "Snapshots", and below
// them the selected alarm's scene and the table of the 100 newest alarms, optionally only
// those of channels a pane plays. Every pane that starts playing live is subscribed to
// vehicle analysis with its window; records arrive as 24/85.
//   auto* live = new VehicleLiveForm(tabWidget);
//   live->ResetData();     // page initialisation
//   live->StopMonitor();   // page closed

#include <QList>
#include <QMutex>
#include <QSet>
#include <QWidget>

#include "svc_manager.h"
#include "svc_player.h"
#include "svc_vehicle.h"

class PictureCache;
class QListWidgetItem;
class QTimer;
class QModelIndex;
class VehicleAlarmRecordDelegate;
class VehicleAlarmRecordModel;
class VehicleLiveAlarmDetail;
class VehicleLiveSnapDetail;

namespace Ui {
class VehicleLiveForm;
}

class VehicleLiveForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 100;
    static constexpr int kMaxPassings = 20;
    static constexpr int kIconWidth = 200;
    static constexpr int kPreviewHeight = 196;

    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    // Empties the lists and the preview and reloads the tree; filter, subscriptions and
    // panes stay.
    void ResetData();
    // Drops every analysis subscription (of every kind), stops the panes (back to four)
    // and reloads the tree.
    void StopMonitor();
    // Library thread: copies the event and its record, then queues them to the tab.
    void Update(CEventBean* event) override;

    void AddAlarmRecord(const CVehicleRecordLogInfo& record);
    void AddPassingRecord(const CVehicleRecordLogInfo& record);
    // Fetches the scene into record and shows it scaled to 196 pixels high (or the
    // load-failure picture).
    void ShowAlarmPreview(CVehicleRecordLogInfo& record);

    const QList<CVehicleRecordLogInfo>& AllAlarms() const { return m_allAlarms; }
    const QList<CVehicleRecordLogInfo>& ShownAlarms() const { return m_shownAlarms; }
    const QList<qint64>& SubscribedChannels() const { return m_subscribed; }
    int AlarmFilter() const { return m_nAlarmFilter; }
    VehicleAlarmRecordModel* Model() const { return m_model; }
    VehicleLiveSnapDetail* SnapDetail() const { return m_snapDetail; }
    VehicleLiveAlarmDetail* AlarmDetail() const { return m_alarmDetail; }

    // Owned.
    Ui::VehicleLiveForm* ui = nullptr;

signals:
    void report_event(CEventBean* event);

public slots:
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void on_btnSnapAll_clicked();
    void on_btnHideDown_clicked();
    void on_btnviewdetails_clicked();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND wnd);
    void OnReportEvent(CEventBean* event);
    void OnPassingPicClicked(QListWidgetItem* item);
    void OnSelRowChanged(int row);
    void OnGetAlarmDetials(int ulRecordId);
    void mouseEnterEncView(const QModelIndex& index);
    void OnAlarmFilter();
    void OnPassingPreDetailShow();
    void OnPassingNextDetailShow();
    void OnAlarmPreDetailShow();
    void OnAlarmNextDetailShow();
    void OnDetailsShow();

private:
    // Gives the passings their plate icons once decoded.
    void ShowPassingIcons();
    void InitStyle();
    void InitConnections();
    void ShowLoadFailPicture();
    // Refreshes the model of the shown table now, or once the interval after the last
    // refresh has passed.
    void RefreshAlarmTable();
    void StepPassing(bool older);
    void StepAlarm(bool older);
    // Frees an event copy with the record it carries.
    static void FreeEventCopy(CEventBean* event);

    QList<CVehicleRecordLogInfo> m_allAlarms;
    QList<CVehicleRecordLogInfo> m_shownAlarms;
    VehicleAlarmRecordModel* m_model = nullptr;
    VehicleAlarmRecordDelegate* m_delegate = nullptr;
    VehicleLiveSnapDetail* m_snapDetail = nullptr;
    VehicleLiveAlarmDetail* m_alarmDetail = nullptr;
    QTimer* m_refreshTimer = nullptr;
    bool m_refreshPending = false;
    int m_nAlarmFilter = 0;
    QList<qint64> m_subscribed;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;  // queued copies, freed here if never handled
    PictureCache* m_passingIcons = nullptr;
};
