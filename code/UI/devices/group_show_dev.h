#pragma once
// The cameras of one camera group, beside the group list on the device page's "Group"
// tab: import, rename, remove and remote configuration of the listed cameras, a keyword
// filter and a context menu. A group event (0/35) reloads the rows; a device status
// event (0/0) updates the status of one row in place.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "event_copies.h"
#include "group_dev_model_ex.h"
#include "svc_manager.h"

class QAction;

namespace Ui {
class GroupShowDev;
}

class GroupShowDev : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit GroupShowDev(QWidget* parent = nullptr);
    ~GroupShowDev() override;

    // Applies the device management right (28) to the four tool buttons.
    void InitPermission();

    // For tests.
    const QList<GroupCameraRow>& Rows() const { return m_rows; }
    GroupDevModelEx* Model() const { return m_pModel; }
    ORG_ID CurrentGroup() const { return m_groupId; }
    QAction* ConfigAction() const { return m_pCfgAction; }
    QAction* RestartAction() const { return m_pRestartAction; }
    int PendingEvents() const { return m_events.Pending(); }
    // The actions the context menu offers for the current row.
    QList<QAction*> ContextActions() const;

signals:
    void report_event(CEventBean* event);

public slots:
    void on_oGroupConfigBtn_clicked();
    void on_oGroupAddBtn_clicked();
    void mouseEnterGroupDevView(const QModelIndex& index);
    void showCamera(ORG_ID groupId);
    void onGroupTableViewHeaderClicked(int section);
    void on_oGroupModifyBtn_clicked();
    void on_oGroupDelBtn_clicked();
    void onFilter(const QString& text);
    void showGroupViewContextMenu();
    void on_remoteCfg();
    void on_restart();
    void OnEventReport(CEventBean* event);
    void on_oGroupTableView_doubleClicked(const QModelIndex& index);

protected:
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

private:
    bool MayManage() const;
    // The first row whose device is checked when exactly one is; else the notice and null.
    const GroupCameraRow* CheckedOne() const;

    Ui::GroupShowDev* ui;
    GroupDevModelEx* m_pModel = nullptr;
    QList<GroupCameraRow> m_rows;
    QAction* m_pCfgAction = nullptr;
    QAction* m_pRestartAction = nullptr;
    ORG_ID m_groupId = 1;
    EventCopies m_events;
};
