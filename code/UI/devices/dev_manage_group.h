#pragma once
// The camera group list of the device page's "Group" tab: the library's groups as a flat
// tree (group 1 as "Default Group"), Add, Edit and Delete on the tool bar and Edit and
// Delete buttons on every other group's node. A click on a group announces it with
// sendGroupId. Reloads on the library's group events (0/35, 0/36).

#include <QModelIndex>
#include <QWidget>

#include "event_copies.h"
#include "svc_manager.h"

class TreeModel;

namespace Ui {
class DevManageGroup;
}

class DevManageGroup : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevManageGroup(QWidget* parent = nullptr);
    ~DevManageGroup() override;

    void ModifyGroup(ORG_ID groupId);
    void DeleteGroup(ORG_ID groupId);
    // Applies the device management right (28) to the three tool buttons.
    void InitRights();

    // For tests.
    TreeModel* Model() const { return m_pModel; }
    int PendingEvents() const { return m_events.Pending(); }

signals:
    void sendGroupId(ORG_ID groupId);
    void report_event(CEventBean* pEventBean);

public slots:
    void refreshGroupList();
    void groupEventReport(CEventBean* pEventBean);
    void on_oAddGroupBtn_clicked();
    void on_oModifyGroupBtn_clicked();
    void on_oDelGroupBtn_clicked();
    void on_pushTreeItemButton(long button, QModelIndex& index);

protected:
    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

private:
    ORG_ID CurrentGroup(bool& found) const;

    Ui::DevManageGroup* ui;
    TreeModel* m_pModel = nullptr;
    EventCopies m_events;
};
