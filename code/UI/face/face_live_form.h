#pragma once
// The "Realtime Monitoring" tab of the face page: the face channel tree, a live grid of
// one or four panes (screen 9) and the ten latest face snapshots; below them an alarm
// area (blacklist and whitelist tables, camera filter, comparison tile) that stays
// hidden. Every channel that starts playing in the grid is subscribed to face analysis
// with its pane's window; captures (20/83) and alarms (20/84) arrive from the library.
//   auto* live = new FaceLiveForm(tabWidget);
//   live->ResetData();     // page initialisation
//   live->StopMonitor();   // page closed

#include <QList>
#include <QMutex>
#include <QSet>
#include <QWidget>

#include "svc_face.h"
#include "svc_manager.h"
#include "svc_player.h"

class FaceBlackAlarmRecordModel;
class FaceLiveSnapDetail;
class FaceWhiteAlarmRecordModel;
class PictureCache;
class QButtonGroup;
class QListWidgetItem;
class QModelIndex;

namespace Ui {
class FaceLiveForm;
}

class FaceLiveForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 100;
    static constexpr int kMaxSnapshots = 10;
    static constexpr int kIconSize = 200;

    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    // Empties the snapshot and alarm lists and reloads the tree.
    void ResetData();
    // Drops every subscription, stops the panes (back to one) and reloads the tree.
    void StopMonitor();
    // Library thread: copies the event and its record, then queues them to the form.
    void Update(CEventBean* event) override;

    // Kind 0 blacklist, 1 whitelist: the table shown and the kind details are asked for.
    void ShowAlarmList(int kind);
    void AddSnapshot(const CFaceSnapLogInfo& snap);
    void AddAlarm(const CFaceAlarmLogInfo& alarm);

    const QList<CFaceBalckAlarmInfo>& AllBlackAlarms() const { return m_allBlack; }
    const QList<CFaceWhiteAlarmInfo>& AllWhiteAlarms() const { return m_allWhite; }
    const QList<CFaceBalckAlarmInfo>& ShownBlackAlarms() const { return m_shownBlack; }
    const QList<CFaceWhiteAlarmInfo>& ShownWhiteAlarms() const { return m_shownWhite; }
    const QList<CHN_ID>& SubscribedChannels() const { return m_subscribed; }
    int AlarmKind() const { return m_nAlarmKind; }
    int AlarmFilter() const { return m_nAlarmFilter; }
    FaceLiveSnapDetail* SnapDetail() const { return m_snapDetail; }
    FaceBlackAlarmRecordModel* BlackModel() const { return m_blackModel; }
    FaceWhiteAlarmRecordModel* WhiteModel() const { return m_whiteModel; }

    // Owned.
    Ui::FaceLiveForm* ui = nullptr;

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND wnd);
    void OnAlarmFilter();
    void OnBalckAlarmRecordClicked();
    void OnWhiteAlarmRecordClicked();
    void OnBSelRowChanged(int row);
    void OnWSelRowChanged(int row);
    void OnGetAlarmDetial(uint ulAlarmId);
    void mouseEnterEncViewB(const QModelIndex& index);
    void mouseEnterEncViewW(const QModelIndex& index);
    void onSnapPicClicked(QListWidgetItem* item);
    void OnSnapItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnSnapPreDetailShow();
    void OnSnapNextDetailShow();
    void OnAlarmPreDetailShow();
    void OnAlarmNextDetailShow();
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();

private:
    void InitStyle();
    void InitConnections();
    // Selects row 0 and shows the tile when the list has rows, else hides the tile.
    void SelectNewest(int kind);
    void SelectAlarmRow(int step);
    void ShowSnapRow(int row);
    // Gives the snapshots their icons once decoded.
    void ShowSnapIcons();
    // Frees an event copy with the record it carries.
    static void FreeEventCopy(CEventBean* event);

    QButtonGroup* m_alarmButtons = nullptr;
    QList<CFaceBalckAlarmInfo> m_allBlack;
    QList<CFaceWhiteAlarmInfo> m_allWhite;
    QList<CFaceBalckAlarmInfo> m_shownBlack;
    QList<CFaceWhiteAlarmInfo> m_shownWhite;
    FaceBlackAlarmRecordModel* m_blackModel = nullptr;
    FaceWhiteAlarmRecordModel* m_whiteModel = nullptr;
    FaceLiveSnapDetail* m_snapDetail = nullptr;
    QMetaObject::Connection m_snapFollow; // while the dialog is open
    int m_nAlarmKind = FACE_LIB_BLACK;
    int m_nAlarmFilter = 0;
    QList<CHN_ID> m_subscribed;
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents; // queued copies, freed here if never handled
    PictureCache* m_snapIcons = nullptr;
};
