#pragma once
// The "Encoding Device" page: the managed encoding devices with their operation icons,
// add, edit, delete, restart, configuration, remote configuration, clock
// synchronisation, the status window, and the discovery panel below the table.
// Device events reload the list 500 ms after the first of a burst, and repaint the
// rows of changed devices 500 ms after the first status change.

#include <QList>

#include "svc_manager.h"
#include "waitingdlg.h"

class CStatusWindow;
class EncodeDevModelEx;
class TimeSyncThread;
class QTimer;

namespace Ui {
class DevEncode;
}

class DevEncode : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevEncode(QWidget* parent = nullptr);
    ~DevEncode() override;

    // The configuration icon: the configuration dialog of the one ticked device.
    void on_oEncConfigBtn_clicked();
    // Applies the device management right (28) to the page's controls.
    void InitPermission();
    void ShowSearchPanel(bool show);

    // For tests.
    const QList<CDeviceBean>& Devices() const { return m_lstDevice; }
    EncodeDevModelEx* Model() const { return m_pModel; }
    CStatusWindow* StatusWindow() const { return m_pStatusWindow; }
    TimeSyncThread* SyncThread() const { return m_pSyncThread; }
    QTimer* ReloadTimer() const { return m_pReloadTimer; }
    QTimer* RepaintTimer() const { return m_pRepaintTimer; }

signals:
    void dev_status_changed(DEV_ID id, long status);
    void refresh_all();
    void device_deleted(long long id);
    void notifyBindedFullChn();

public slots:
    void OnRefreshAll();
    void OnRefreshAllDelay();
    void OnDeviceDeleted(long long id);
    void OnDevStatusChanged(DEV_ID id, long status);
    void OnRefreshDevStatus();
    void OnNotifyBindedFullChn();
    void on_oAddEncDevBtn_clicked();
    void on_oModifyEncDevBtn_clicked();
    void on_oDelBtn_clicked();
    void doRemoteConfig();
    void doRestart();
    void addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices);
    void on_btnShowStatus_clicked();
    void on_pushButton_clicked();
    void on_oEncTableView_doubleClicked(const QModelIndex& index);
    void mouseEnterEncView(const QModelIndex& index);
    void onEncTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void on_btnTimeSync_clicked();
    void TimeSyncfinished();

protected:
    void Update(CEventBean& event) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    // Asks the library again whether the user may manage devices.
    bool MayManage() const;
    // The list entry of the id; null when none.
    CDeviceBean* Find(long long id);
    // Places left for encoding devices; none left: the upper-limit notice and 0.
    int FreePlaces() const;
    // The rights word of the device's channel-0 record; 0 when it cannot be read.
    unsigned int DeviceRights(long long id) const;
    void RepaintTicks();

    QList<CDeviceBean> m_lstDevice;
    EncodeDevModelEx* m_pModel = nullptr;
    CStatusWindow* m_pStatusWindow = nullptr;
    TimeSyncThread* m_pSyncThread = nullptr;
    QTimer* m_pReloadTimer = nullptr;
    QTimer* m_pRepaintTimer = nullptr;
    bool m_bReloadPending = false;
    bool m_bRepaintPending = false;
    Ui::DevEncode* ui;
};
