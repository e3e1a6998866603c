#pragma once
// The cloud devices shared with the account and under local management, on the cloud
// page: a tool bar with the count, "Cancel" and "TimeSync" (the other buttons hidden)
// and a search box above an operation table (icons in column 8). A press on the tool
// bar asks the host to fold or unfold the table (click_title). The page owns its rows,
// its model and delegate and its time-sync thread.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

#include "cloud_share_row.h"

namespace Ui {
class DevCloudShare;
}
class CloudShareDevModelEx;
class CloudTimeSyncThread;
class DecodeCloudShareDelegate;

class DevCloudShare : public QWidget
{
    Q_OBJECT
public:
    explicit DevCloudShare(QWidget* parent = nullptr);
    ~DevCloudShare() override;

    // Reloads the rows from the library and clears the ticks.
    void RefreshList();
    // Shows the rows handed in; the ticks of devices still listed stay unless clearChecked.
    void UpdateList(const std::list<CDeviceBean>& devices, bool clearChecked);
    // Shows or hides the table (the tool bar stays).
    void ShowList(bool show);
    bool IsListShown() const;

signals:
    void click_title();
    void devManage_sig(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);

public slots:
    void upateCheckedList(CHN_ID id);
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int section);
    void onFilter(QString text);
    void on_oTableView_doubleClicked(QModelIndex index);

    // Operations on the ticked devices. Virtual, so that a test
    // can see which one a button, icon or double-click reaches.
    virtual void on_oCancelManageBtn_clicked();
    virtual void on_oRenameBtn_clicked();
    virtual void on_oCancelShareBtn_clicked();
    virtual void doRestart();
    virtual void doRemoteConfig();
    virtual void doConfig();
    virtual void on_btnTimeSync_clicked();
    virtual void TimeSyncfinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FreeRows();
    void ShowRows(const std::list<CDeviceBean>& devices);

    Ui::DevCloudShare* ui;
    QList<CloudShareRow*> m_rows;
    CloudShareDevModelEx* m_model = nullptr;
    DecodeCloudShareDelegate* m_delegate = nullptr;
    CloudTimeSyncThread* m_timeSync = nullptr;
};
