#pragma once
// All the account's own cloud devices, in the details window: a tool bar with the count,
// "Add Manage", "Cancel", "Add", "Edit", "Delete", "Share" and "Sharing Records" and a
// status filter ("All", "Online", "Offline") above the table; a context menu offers
// "Configuration" and "Restart" on an online device. The page owns its rows, model and
// delegate, and keeps the number of managed devices of the last update.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

#include "svc_devices.h"

namespace Ui {
class DevCloudMineManage;
}
class CloudDevManageModelEx;
class CloudManageDelegate;
class QAction;

class DevCloudMineManage : public QWidget
{
    Q_OBJECT
public:
    explicit DevCloudMineManage(QWidget* parent = nullptr);
    ~DevCloudMineManage() override;

    void RefreshList();
    void UpdateList(const std::list<CDeviceBean>& devices, int managedCount, bool clearChecked);
    int ManagedCount() const { return m_managedCount; }

signals:
    void devManage_sig(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);

public slots:
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int section);
    void onFilter(const QString& text);
    void on_oTableView_doubleClicked(QModelIndex index);
    void show_ViewContextMenu(QPoint pos);

    // Operations on the ticked devices. Virtual, so that a test
    // can see which one a button, menu entry or double-click reaches.
    virtual void on_oAddBtn_clicked();
    virtual void on_oBatchManageBtn_clicked();
    virtual void on_oCancelManageBtn_clicked();
    virtual void on_oModifyBtn_clicked();
    virtual void on_oDelBtn_clicked();
    virtual void on_oShareBtn_clicked();
    virtual void on_oRecordBtn_clicked();
    virtual void doRestart();
    virtual void doRemoteConfig();

private:
    void FreeRows();
    void ShowRows(const std::list<CDeviceBean>& devices);

    Ui::DevCloudMineManage* ui;
    QList<CDeviceBean*> m_rows;
    CloudDevManageModelEx* m_model = nullptr;
    CloudManageDelegate* m_delegate = nullptr;
    QAction* m_configAction = nullptr;
    QAction* m_restartAction = nullptr;
    int m_managedCount = 0;
};
