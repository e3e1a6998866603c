/*
 * Turns service notifications into calls on the operation and configuration forms. Update copies
 * each event it accepts and posts the copy through a queued signal; OnReportEvent takes it over,
 * dispatches it by type and frees it. Copies on their way are kept in a set under a mutex, so the
 * destructor can free those never delivered. The two forms are built on demand, and until then
 * only an alarm link forces the build.
 */
#include "wall_form.h"

#include <QTimer>
#include <set>

#include "client_codes.h"
#include "svc_events.h"
#include "ui_wall_form.h"
#include "wall_config_form.h"
#include "wall_operate_form.h"

namespace {

// Device changes arriving within this delay share one refresh.
const int kWallFormRefreshDelayMs = 1000;

using WallEventItems = std::list<CVideoWallEventItem>;

// For these types w1 holds a pointer to an item list instead of a number; the copying in Update
// and FreeEvent must agree with this set.
bool CarriesList(int type)
{
    return type == SvcEvent::Walls::kSceneState || type == SvcEvent::Walls::kWindows || type == SvcEvent::Walls::kLeds;
}

WallEventItems* Items(const CEventBean* pEvent)
{
    return reinterpret_cast<WallEventItems*>(pEvent->w1);
}

WallChangeList ChangeList(const WallEventItems* pItems)
{
    WallChangeList lstChange;
    if (pItems)
        for (const CVideoWallEventItem& item : *pItems)
            lstChange.emplace_back(item.lId, item.lWallId);
    return lstChange;
}

} // namespace

WallForm::WallForm(QWidget* parent) : PageForm(parent)
{
    // Events are watched from the start: an alarm linked to a wall window needs the page
    // even before it is opened.
    connect(this, &WallForm::report_event, this, &WallForm::OnReportEvent, Qt::QueuedConnection);
    m_nRefreshPending = 0;
    // The same groups are needed again to detach, so they are kept until the destructor has done
    // so.
    m_lstGroups = {SvcEvent::Walls::kGroup, SvcEvent::Decoders::kGroup, SvcEvent::Devices::kGroup};
    BuildNowOrLater();
    Svc()->AttachServiceEvent(this, m_lstGroups);
}

void WallForm::BuildPage()
{
    ui = new Ui::WallForm;
    ui->setupUi(this);
    m_pOperateForm = new WallOperateForm(ui->tabWidget);
    m_pConfigForm = new WallConfigForm(ui->tabWidget);
    if (m_login) {
        m_pOperateForm->ConnectLoginDialog(m_login);
        // Made after the login: the favourites root as the login dialog told the others.
        if (Svc()->SessionGetLoginStatus() != 0)
            m_pOperateForm->ShowFavouritesState();
    }
}

WallOperateForm* WallForm::OperateForm()
{
    // Builds the page first if needed, so a caller gets a form even before the page is opened.
    EnsureBuilt();
    return m_pOperateForm;
}

WallConfigForm* WallForm::ConfigForm()
{
    EnsureBuilt();
    return m_pConfigForm;
}

WallForm::~WallForm()
{
    // Detach first: no notification may reach a page half gone.
    Svc()->DetachServiceEvent(this, m_lstGroups);
    delete m_pOperateForm;
    m_pOperateForm = nullptr;
    delete m_pConfigForm;
    m_pConfigForm = nullptr;
    delete ui;
    m_lstGroups.clear();
    // Qt drops queued calls to a destroyed receiver, so the copies still waiting would leak if
    // they were not freed here.
    QMutexLocker lock(&m_pendingMutex);
    for (CEventBean* pEvent : qAsConst(m_pendingEvents))
        FreeEvent(pEvent);
    m_pendingEvents.clear();
}

void WallForm::InitPage()
{
    // Clearing removes the tabs but does not delete their pages, so both forms can be added again
    // on a repeated call.
    ui->tabWidget->clear();
    ui->tabWidget->addTab(m_pOperateForm, tr("Operation"));
    m_pOperateForm->InitForm();
    // Without the right the configuration form has no tab, yet it still exists and receives wall
    // changes.
    if (Svc()->SessionQueryUserPermission(WallOperateForm::kRightConfigure) != 0) {
        m_pConfigForm->InitForm();
        m_pConfigForm->setVisible(true);
        ui->tabWidget->addTab(m_pConfigForm, tr("Screen Control"));
    } else {
        m_pConfigForm->setVisible(false);
    }
    ui->tabWidget->setCurrentIndex(0);
}

void WallForm::ConnectLoginDialog(QObject* login)
{
    // Remembered even before the page is built; BuildPage then makes the connection.
    m_login = login;
    if (m_pOperateForm)
        m_pOperateForm->ConnectLoginDialog(login);
}

void WallForm::Update(CEventBean* pEvent)
{
    if (!pEvent || pEvent->nType > SvcEvent::Walls::kLeds)
        return;
    CEventBean* pCopy = nullptr;
    switch (pEvent->nType) {
    case SvcEvent::Walls::kAlarmLink:
    case SvcEvent::Decoders::kOutputsChanged:
    case SvcEvent::Walls::kWalls:
    case SvcEvent::Devices::kChanged:
        pCopy = new CEventBean(*pEvent);
        break;
    case SvcEvent::Walls::kSceneState:
    case SvcEvent::Walls::kWindows:
    case SvcEvent::Walls::kLeds: {
        pCopy = new CEventBean(*pEvent);
        // Copying the bean copies only the pointer, so the copy gets a list of its own that
        // outlives the sender's; a null source gives an empty list.
        auto* pItems = new WallEventItems;
        if (const WallEventItems* pSource = Items(pEvent))
            *pItems = *pSource;
        pCopy->w1 = reinterpret_cast<long long>(pItems);
        break;
    }
    default:
        return;
    }
    {
        // Entered before the signal is emitted, so the copy is already on record when the slot
        // looks for it.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(pCopy);
    }
    emit report_event(pCopy);
}

void WallForm::FreeEvent(CEventBean* pEvent)
{
    // The list goes before the bean that holds its pointer.
    if (CarriesList(pEvent->nType))
        delete Items(pEvent);
    delete pEvent;
}

void WallForm::OnReportEvent(CEventBean* pEvent)
{
    {
        // From here this method owns the event, and each way out must free it.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(pEvent);
    }
    if (!IsBuilt()) {
        // Opening the page loads the walls as they are then; only an alarm link acts now.
        if (pEvent->nType != SvcEvent::Walls::kAlarmLink) {
            FreeEvent(pEvent);
            return;
        }
        EnsureBuilt();
    }
    const int nOp = int(pEvent->w2 & 0xffffffff);
    switch (pEvent->nType) {
    case SvcEvent::Walls::kAlarmLink: {
        // The channel id comes in two 32-bit halves, low in w1 and high in w2: w1 = 5 and w2 = 1
        // give 4294967301.
        const quint64 low = quint64(pEvent->w1) & 0xffffffffULL;
        const quint64 high = quint64(pEvent->w2) & 0xffffffffULL;
        m_pOperateForm->OnAlarmLink(CHN_ID((high << 32) | low));
        break;
    }
    case SvcEvent::Devices::kChanged:
        // Five changes in quick succession start one timer; the flag is cleared when the refresh
        // has run.
        if (!m_nRefreshPending) {
            m_nRefreshPending = 1;
            QTimer::singleShot(kWallFormRefreshDelayMs, this, &WallForm::OnRefreshChn);
        }
        break;
    case SvcEvent::Decoders::kOutputsChanged:
        m_pOperateForm->RepaintWalls();
        break;
    case SvcEvent::Walls::kWalls:
        // Zero or a negative id names no single wall, so both forms reload all of them.
        if (pEvent->w1 <= 0) {
            m_pOperateForm->RefreshWalls();
            m_pConfigForm->RefreshWalls();
        } else {
            m_pOperateForm->OnWallChanged(pEvent->w1, nOp);
            m_pConfigForm->OnWallChanged(pEvent->w1, nOp);
        }
        break;
    case SvcEvent::Walls::kSceneState:
        // Each wall read once, however many items name it.
        if (const WallEventItems* pItems = Items(pEvent)) {
            // Here lId is the wall's id: items 3, 3, 0, 7 lead to one call for 3 and one for 7.
            std::set<WALL_ID> walls;
            for (const CVideoWallEventItem& item : *pItems)
                if (item.lId > 0 && walls.insert(item.lId).second)
                    m_pOperateForm->OnSceneChanged(item.lId, nOp);
        }
        break;
    case SvcEvent::Walls::kWindows:
        // The form gets pairs of item id and wall id, copied by value, so freeing the event
        // afterwards does not touch them.
        m_pOperateForm->OnWndsChanged(ChangeList(Items(pEvent)), nOp);
        break;
    case SvcEvent::Walls::kLeds:
        m_pOperateForm->OnLedsChanged(ChangeList(Items(pEvent)), nOp);
        break;
    default:
        break;
    }
    FreeEvent(pEvent);
}

void WallForm::OnRefreshChn()
{
    if (m_pOperateForm)
        m_pOperateForm->RefreshPaneStatus();
    m_nRefreshPending = 0;
    ++m_nRefreshCount;
}
