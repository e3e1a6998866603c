/*
 * Hosts the alarm plan list and the video wall task list on two tabs and reloads the one an event
 * concerns. Update copies a relevant event, records the copy in m_pendingEvents and emits
 * report_event; the queued connection takes it to OnReportEvent in the page's own thread, which
 * refreshes a list and frees the copy.
 */
#include "alarm_config_form.h"

#include "alarm_config_plan.h"
#include "alarm_config_wall.h"
#include "client_codes.h"
#include "svc_events.h"
#include "ui_alarm_config_form.h"
#include "video_types.h"

namespace {

const int kPlanAdded = 70;
const int kPlanChanged = 71;
const int kTaskChanged = 72;

} // namespace

AlarmConfigForm::AlarmConfigForm(QWidget* parent) : PageForm(parent), ui(new Ui::AlarmConfigForm)
{
    ui->setupUi(this);
    // A queued connection can carry this pointer type only once it is registered.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    connect(this, &AlarmConfigForm::report_event, this, &AlarmConfigForm::OnReportEvent, Qt::QueuedConnection);
    m_plan = new AlarmConfigPlan(ui->tabWidget);
    m_wall = new AlarmConfigWall(ui->tabWidget);
    ui->tabWidget->addTab(m_plan, tr("Alarm Plan"));
    ui->tabWidget->addTab(m_wall, tr("Alarm to Video Wall Task"));
    m_plan->RefreshPlans();
    m_wall->RefreshTasks();
    Svc()->AttachServiceEvent(this, SvcEvent::AlarmPlans::kGroup);
}

AlarmConfigForm::~AlarmConfigForm()
{
    // First, so that no notification runs while the lists go.
    Svc()->DetachServiceEvent(this, SvcEvent::AlarmPlans::kGroup);
    delete m_plan;
    m_plan = nullptr;
    delete m_wall;
    m_wall = nullptr;
    delete ui;
    // Copies still queued are not delivered to a destroyed page, so the set is what frees them.
    QMutexLocker lock(&m_pendingMutex);
    qDeleteAll(m_pendingEvents);
    m_pendingEvents.clear();
}

void AlarmConfigForm::InitPage()
{
    m_plan->InitPage();
    m_wall->InitPage();
}

void AlarmConfigForm::Update(CEventBean* event)
{
    if (!event || (event->nType != kPlanAdded && event->nType != kPlanChanged && event->nType != kTaskChanged))
        return;
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Inserted before the emit; otherwise OnReportEvent could remove and free the copy first,
        // leaving a dangling pointer in the set.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void AlarmConfigForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(event);
    }
    if (event->nType == kPlanAdded || event->nType == kPlanChanged)
        m_plan->RefreshPlans();
    else if (event->nType == kTaskChanged)
        m_wall->RefreshTasks();
    delete event;
}
