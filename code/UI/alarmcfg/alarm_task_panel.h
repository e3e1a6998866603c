#pragma once
// Every video wall with its alarm-to-wall tasks beneath it. A click on a task chooses it
// as its wall's task (a second click clears the choice); the item buttons open the task
// editor. The tree is rebuilt on every task change the library reports (group 12, 72).

#include <QList>
#include <QWidget>
#include <map>

#include "svc_observer.h"
#include "svc_wall.h"

class TreeItem;
class TreeModel;

namespace Ui {
class AlarmTaskPanel;
}

class AlarmTaskPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr int kTaskNodeType = 0x20000;
    static constexpr int kEditButton = 0;
    static constexpr int kAddButton = 1;

    explicit AlarmTaskPanel(QWidget* parent = nullptr);
    ~AlarmTaskPanel() override;

    void RefreshTree();
    TreeItem* AddWallNode(const CVideoWallInfo& wall, TreeItem* parent);
    TreeItem* AddTaskNode(const CVideoWallSceneInfo& task, TreeItem* parent);
    // The chosen task of every wall, by ascending wall id.
    void GetSelTasks(QList<qint64>& tasks);
    // Chooses the given tasks, keeping the first per wall and dropping unknown ids;
    // the caller rebuilds the tree.
    void SetSelTasks(const QList<qint64>& tasks);

    TreeModel* Model() const { return m_model; }

    using IObserver<CEventBean>::Update;
    void Update(CEventBean& event) override;

signals:
    void update_signal();
    void link_wall_changed(qint32& lOtherActionCount);

public slots:
    void OnUpdate();
    void on_pushTreeItemButton(long button, QModelIndex& index);

private:
    Ui::AlarmTaskPanel* ui;
    TreeModel* m_model = nullptr;
    std::map<qint64, qint64> m_selTasks; // wall id -> task id
};
