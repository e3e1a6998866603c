#pragma once
// All the cloud devices shared with the account, in the details window: a tool bar with
// the count, "Add Manage", "Cancel", "Edit" and "Cancel Sharing" and a status filter
// ("All", "Online", "Offline") above the table; a context menu offers "Configuration"
// and "Restart" on an online device; a press on the tool bar asks the host to fold or
// unfold the table (click_title). The page owns its rows, model and delegate, and keeps
// the number of managed devices of the last update.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

#include "cloud_share_row.h"

namespace Ui {
class DevCloudShareManage;
}
class CloudShareDevManageModelEx;
class CloudShareManageDelegate;
class QAction;

class DevCloudShareManage : public QWidget
{
    Q_OBJECT
public:
    explicit DevCloudShareManage(QWidget* parent = nullptr);
    ~DevCloudShareManage() override;

    void RefreshList();
    void UpdateList(const std::list<CDeviceBean>& devices, int managedCount, bool clearChecked);
    int ManagedCount() const { return m_managedCount; }
    // Shows or hides the table (the tool bar stays).
    void ShowList(bool show);
    bool IsListShown() const;

signals:
    void click_title();
    void devManage_sig(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);

public slots:
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int section);
    void onFilter(const QString& text);
    void on_oTableView_doubleClicked(QModelIndex index);
    void show_ViewContextMenu(QPoint pos);

    // Operations on the ticked devices. Virtual, so that a test
    // can see which one a button, menu entry or double-click reaches.
    virtual void on_oBatchManageBtn_clicked();
    virtual void on_oCancelManageBtn_clicked();
    virtual void on_oRenameBtn_clicked();
    virtual void on_oCancelShareBtn_clicked();
    virtual void doRestart();
    virtual void doRemoteConfig();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FreeRows();
    void ShowRows(const std::list<CDeviceBean>& devices);

    Ui::DevCloudShareManage* ui;
    QList<CloudShareRow*> m_rows;
    CloudShareDevManageModelEx* m_model = nullptr;
    CloudShareManageDelegate* m_delegate = nullptr;
    QAction* m_configAction = nullptr;
    QAction* m_restartAction = nullptr;
    int m_managedCount = 0;
};
