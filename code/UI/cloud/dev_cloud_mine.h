#pragma once
// The own cloud devices under local management, on the cloud page: a tool bar with the
// count, "Cancel" and "TimeSync" (the other buttons hidden) and a search box above an
// operation table whose row icons edit, configure, open the remote configuration and
// restart. The page owns its rows, its model and delegate and its time-sync thread.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

#include "svc_devices.h"

namespace Ui {
class DevCloudMine;
}
class CloudDevModelEx;
class CloudTimeSyncThread;
class DecodeCloudDelegate;

class DevCloudMine : public QWidget
{
    Q_OBJECT
public:
    explicit DevCloudMine(QWidget* parent = nullptr);
    ~DevCloudMine() override;

    // Reloads the rows from the library and clears the ticks.
    void RefreshList();
    // Shows the rows handed in; the ticks of devices still listed stay unless clearChecked.
    void UpdateList(const std::list<CDeviceBean>& devices, bool clearChecked);

signals:
    void click_AddBtn();
    void devManage_sig(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);

public slots:
    // A device reported deleted leaves the ticks.
    void upateCheckedList(CHN_ID id);
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int section);
    void onFilter(QString text);
    void on_oTableView_doubleClicked(QModelIndex index);
    void on_oAddBtn_clicked();

    // Operations on the ticked devices. Virtual, so that a test
    // can see which one a button, icon or double-click reaches.
    virtual void on_oCancelManageBtn_clicked();
    virtual void on_oModifyBtn_clicked();
    virtual void on_oDelBtn_clicked();
    virtual void on_oShareBtn_clicked();
    virtual void on_oRecordBtn_clicked();
    virtual void doRestart();
    virtual void doRemoteConfig();
    virtual void doConfig();
    virtual void on_btnTimeSync_clicked();
    virtual void TimeSyncfinished();

private:
    void FreeRows();
    void ShowRows(const std::list<CDeviceBean>& devices);

    Ui::DevCloudMine* ui;
    QList<CDeviceBean*> m_rows;
    CloudDevModelEx* m_model = nullptr;
    DecodeCloudDelegate* m_delegate = nullptr;
    CloudTimeSyncThread* m_timeSync = nullptr;
};
