#pragma once
// The "Alarm Plan" tab: the library's alarm plans with their time template and status.
// Add and Edit run the plan wizard; Delete, Enable and Disable act on the ticked plans.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

#include "model_ex.h"
#include "svc_alarm.h"
#include "svc_session.h"
#include "ticked_rows.h"

class TableViewEx;

namespace Ui {
class AlarmConfigPlan;
}

class AlarmConfigPlanModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmConfigPlanModel(TableViewEx* view, QList<CAlarmPlanInfo>* plans, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The template's name is read from the library at every request.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Ticks every row the view shows, or clears the ticks when every plan is ticked.
    void ToggleAllTicks();
    // Plan ids in ticking order.
    TickedRows<qint64, CAlarmPlanInfo>& Ticks() { return m_ticks; }

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CAlarmPlanInfo>* m_plans;
    TickedRows<qint64, CAlarmPlanInfo> m_ticks;
};

class AlarmConfigPlan : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigPlan(QWidget* parent = nullptr);
    ~AlarmConfigPlan() override;

    // Reloads the plans, keeping the scroll position and the ticks of the plans still
    // listed.
    void RefreshPlans();
    void InitPage() { }

    Ui::AlarmConfigPlan* Form() const { return ui; }
    AlarmConfigPlanModel* Model() const { return m_model; }
    const QList<CAlarmPlanInfo>& Plans() const { return m_plans; }

public slots:
    void mouseEnterEncView(const QModelIndex& index);
    void onAlarmTableViewHeaderClicked(int column);
    void onFilter(const QString& keyword);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    // Runs the wizard; reloads when it stored the plan.
    void RunWizard(long long planId);
    // True, with a notice, when no plan is ticked.
    bool NoneTicked();
    // After the page's own writes: reloads with no plan ticked.
    void RefreshUnticked();
    // Shows the call's failure or the batch's failed items, then reloads unticked.
    void ReportBatch(int result, const std::list<CBatchTaskResult>& batch);
    void EnablePlans(int enable);

    Ui::AlarmConfigPlan* ui;
    QList<CAlarmPlanInfo> m_plans;
    AlarmConfigPlanModel* m_model = nullptr;
};
