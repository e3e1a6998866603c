#pragma once
// The list of all alarm-to-wall tasks with their walls; Add and Edit open the task
// editor, Delete removes the ticked tasks.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "model_ex.h"
#include "svc_wall.h"
#include "ticked_rows.h"

class TableViewEx;

namespace Ui {
class AlarmConfigWall;
}

class AlarmConfigWallModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmConfigWallModel(TableViewEx* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Ticks every row the view shows, or clears the ticks when all tasks are ticked.
    void ToggleCheckAll();
    // Task ids in ticking order.
    TickedRows<qint64, CVideoWallSceneInfo>& Ticks() { return m_ticks; }

public slots:
    void OnChangePos(int first, int second);

private:
    QList<CVideoWallSceneInfo>* m_tasks;
    TickedRows<qint64, CVideoWallSceneInfo> m_ticks;
};

class AlarmConfigWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    ~AlarmConfigWall() override;

    // Re-reads the tasks; the ticks stay on the tasks still listed.
    void RefreshTasks();
    void InitPage() { }

    Ui::AlarmConfigWall* Form() const { return ui; }
    AlarmConfigWallModel* Model() const { return m_model; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(const QModelIndex& index);
    void onFilter(const QString& keyword);

private:
    // After the page's own add, edit or delete: re-reads with no task ticked.
    void RefreshUnticked();

    Ui::AlarmConfigWall* ui;
    QList<CVideoWallSceneInfo> m_tasks;
    AlarmConfigWallModel* m_model = nullptr;
};
