#pragma once
// The plan-based alarm configuration page: the alarm plan list and the alarm-to-wall
// task list on two tabs, each reloaded on every plan or task event of group 12.

#include <QMutex>
#include <QSet>

#include "page_form.h"
#include "svc_observer.h"

class AlarmConfigPlan;
class AlarmConfigWall;

namespace Ui {
class AlarmConfigForm;
}

class AlarmConfigForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AlarmConfigForm(QWidget* parent = nullptr);
    ~AlarmConfigForm() override;

    void InitPage() override;
    // Library thread: queues a copy of a plan or task event.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean* event) override;

    AlarmConfigPlan* PlanList() const { return m_plan; }
    AlarmConfigWall* TaskList() const { return m_wall; }
    Ui::AlarmConfigForm* Form() const { return ui; }

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);

private:
    Ui::AlarmConfigForm* ui;
    AlarmConfigPlan* m_plan = nullptr;
    AlarmConfigWall* m_wall = nullptr;
    // Copies queued to OnReportEvent and not yet delivered; freed with the page.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
};
