/*
 * Joins the map canvas, the map tree and the resource tree into one page with a review and an edit
 * mode. BuildPage makes the connections, lets InitPage choose the mode from the user's rights, and
 * attaches to the library's events last. Events arrive in Update on a library thread, are copied,
 * and cross by a queued signal to OnReportEvent, which turns them into refreshes and frees the
 * copy. m_review and m_noRootMap hold the page's state: the mode handlers set the first,
 * setBtnState the second, and the toolbar and map controls follow from them.
 */
#include "map_form.h"

#include <QButtonGroup>
#include <QMutexLocker>

#include "client_codes.h"
#include "map_pic_dlg.h"
#include "map_relation.h"
#include "map_tree_wdt.h"
#include "map_widget.h"
#include "pop_info.h"
#include "screen_place.h"
#include "svc_events.h"
#include "ui_map_form.h"
#include "video_types.h"
#include "widget_form.h"

namespace {

const int kEditRight = 3;
const int kReviewRight = 4;

} // namespace

MapForm::MapForm(QWidget* parent) : PageForm(parent), ui(new Ui::MapForm)
{
    // The page may be built later than this, and until then ui holds no widgets. The destructor
    // therefore asks IsBuilt, and LocateChnOnMap calls EnsureBuilt first.
    BuildNowOrLater();
}

void MapForm::BuildPage()
{
    ui->setupUi(this);
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    MapWidget* canvas = ui->widget;
    connect(ui->editMapBtn, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(ui->reviewMapBtn, &QPushButton::clicked, this, &MapForm::reviewClicked);
    connect(ui->mapTreeWdt, &MapTreeWdt::filter_map, canvas, qOverload<QList<CHN_TYPE_E>&>(&MapWidget::OnFilterMap));
    connect(ui->mapRelation, &MapRelation::sel_map, canvas, &MapWidget::goToSelfMap);
    connect(ui->mapRelation, &MapRelation::find_point, canvas, &MapWidget::FindItem);
    connect(this, &MapForm::find_point, canvas, &MapWidget::FindItem);
    connect(this, &MapForm::sel_map, canvas, &MapWidget::goToSelfMap);
    connect(canvas, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(canvas, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(canvas, &MapWidget::current_map, ui->mapRelation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, canvas, &MapWidget::closeAllLiveWdtSlot);
    connect(this, &MapForm::close_playback, canvas, &MapWidget::ClosePlaybackSlot);
    connect(canvas, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    connect(ui->btnAddArea, &QPushButton::clicked, canvas, &MapWidget::onAddArea);
    connect(ui->btnEdit, &QPushButton::clicked, canvas, &MapWidget::onEdit);
    connect(ui->btnDel, &QPushButton::clicked, canvas, &MapWidget::onDel);
    connect(ui->btnSel, &QPushButton::clicked, canvas, &MapWidget::OnSelect);
    connect(ui->btnClearSel, &QPushButton::clicked, canvas, &MapWidget::OnClearSel);
    connect(ui->btnClearAlarm, &QPushButton::clicked, canvas, &MapWidget::OnClearAlarm);
    connect(ui->cbAlarm, qOverload<bool>(&CustomCheck::clicked), canvas, &MapWidget::OnAlarmFilter);
    connect(ui->cbVideo, qOverload<bool>(&CustomCheck::clicked), canvas, &MapWidget::OnVideoFilter);
    connect(ui->cbDoor, qOverload<bool>(&CustomCheck::clicked), canvas, &MapWidget::OnDoorFilter);
    connect(canvas, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(canvas, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    connect(canvas, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(canvas, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(canvas, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);

    ui->btnSel->setCheckable(true);
    ui->btnClearSel->setEnabled(false);
    ui->btnAddArea->SetIcons(
        QStringLiteral(":/pic/button/add_area_normal.png"), QStringLiteral(":/pic/button/add_area_active.png"), {});
    ui->btnEdit->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), {});
    ui->btnDel->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), {});
    ui->btnSel->SetIcons(
        QStringLiteral(":/pic/button/sel_normal.png"), QStringLiteral(":/pic/button/sel_active.png"), {});
    ui->btnClearSel->SetIcons(
        QStringLiteral(":/pic/button/close_all_normal.png"), QStringLiteral(":/pic/button/close_all_active.png"), {});
    ui->btnClearAlarm->SetIcons(QStringLiteral(":/pic/button/clear_alarm_normal.png"),
        QStringLiteral(":/pic/button/clear_alarm_active.png"), {});
    ui->cbVideo->SetText(tr("Video"));
    ui->cbAlarm->SetText(tr("Alarm Input"));
    ui->cbDoor->SetText(tr("Door Access Control"));
    ui->cbAlarm->SetChecked(true);
    ui->cbDoor->SetChecked(true);
    ui->cbVideo->SetChecked(true);

    ui->reviewMapBtn->setCheckable(true);
    ui->editMapBtn->setCheckable(true);
    ui->reviewMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->editMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameMapRightTop->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->mapSplitterRight->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->btnPicManage->setObjectName(QStringLiteral("btnStep"));
    ui->btnPicManage->setIcon(QIcon(QStringLiteral(":/pic/minibtn/pic_manage.png")));

    m_shown = false;
    // Created without a parent, so the destructor deletes it. Being exclusive, it unchecks one
    // mode button when the other is checked.
    m_modeGroup = new QButtonGroup;
    m_modeGroup->addButton(ui->reviewMapBtn);
    m_modeGroup->addButton(ui->editMapBtn);
    m_modeGroup->setExclusive(true);

    canvas->setAcceptDrops(false);
    // Assumed until setBtnState hears of a root map. InitPage runs a mode handler below, which
    // keeps the map controls hidden while this is true.
    m_noRootMap = true;
    // A queued signal stores its argument by its registered type, so the pointer type has to be
    // known before events are queued.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    // Runs after the connections because it emits closeAllLiveWdt and makes the canvas load its
    // root map, whose signals this page has to receive.
    InitPage();
    ui->cbAlarm->hide();
    ui->cbDoor->hide();
    // Attached last: Update may be called on a library thread from here on, and the copies it
    // queues need the connection to OnReportEvent and the finished widgets.
    Svc()->AttachServiceEvent(this, m_groups);
}

MapForm::~MapForm()
{
    // Only BuildPage attaches, so a page that was never built has nothing to detach. Detaching
    // comes before the deletes so that events stop coming in while the page is taken apart.
    if (IsBuilt())
        Svc()->DetachServiceEvent(this, m_groups);
    delete m_modeGroup;
    delete ui;
    // What is left are copies whose queued call will not run any more. OnReportEvent takes a copy
    // out of the set before freeing it, so none is deleted twice.
    qDeleteAll(m_pendingEvents);
}

MapWidget* MapForm::Canvas() const
{
    return ui->widget;
}

MapRelation* MapForm::Relation() const
{
    return ui->mapRelation;
}

MapTreeWdt* MapForm::Resources() const
{
    return ui->mapTreeWdt;
}

QPushButton* MapForm::ReviewButton() const
{
    return ui->reviewMapBtn;
}

QPushButton* MapForm::EditButton() const
{
    return ui->editMapBtn;
}

void MapForm::InitPage()
{
    // This also runs when the rights change, so live windows and the old map go before the new
    // mode is set up.
    emit closeAllLiveWdt();
    ui->widget->ClearMap();
    const bool review = Svc()->SessionQueryUserPermission(kReviewRight) != 0;
    const bool edit = Svc()->SessionQueryUserPermission(kEditRight) != 0;
    ui->reviewMapBtn->setVisible(review);
    ui->editMapBtn->setVisible(edit);
    // Review wins when the user has both rights. setChecked emits no clicked signal, so the mode
    // handler has to be called directly. With neither right both buttons are hidden and no handler
    // runs.
    if (review) {
        ui->reviewMapBtn->setChecked(true);
        reviewClicked();
    } else if (edit) {
        ui->editMapBtn->setChecked(true);
        editClicked();
    }
    ui->widget->LoadRootMap();
}

void MapForm::OnPageClose()
{
    emit closeAllLiveWdt();
    emit close_playback();
}

void MapForm::editClicked()
{
    m_review = false;
    ui->widget->setAcceptDrops(true);
    ui->widget->SetReviewMode(false);
    ui->mapRelation->SetReviewMode(false);
    ui->widget->closeAlarmDlg();
    ui->mapTreeWdt->show();
    ui->oPic->show();
    if (m_noRootMap)
        ui->widget->ShowMapControls(false);
}

void MapForm::reviewClicked()
{
    // Set before the canvas switches mode, because OnSetBtnVisible picks the toolbar by this flag.
    m_review = true;
    ui->widget->setAcceptDrops(false);
    ui->widget->SetReviewMode(true);
    ui->mapRelation->SetReviewMode(true);
    ui->mapTreeWdt->hide();
    ui->oPic->hide();
    if (m_noRootMap)
        ui->widget->ShowMapControls(false);
}

void MapForm::setBtnState(bool rootExists)
{
    // Stored first, because the mode handlers called below read it to decide whether the map
    // controls are hidden.
    m_noRootMap = !rootExists;
    ui->widget->setAcceptDrops(rootExists);
    ui->reviewMapBtn->setEnabled(rootExists);
    ui->editMapBtn->setEnabled(rootExists);
    ui->mapTreeWdt->SetDragEnabled(rootExists);
    if (rootExists)
        return;
    // Without a root map both mode buttons are disabled, so the mode is chosen here: edit for
    // users who hold that right, review for the others.
    if (Svc()->SessionQueryUserPermission(kEditRight) != 0) {
        ui->editMapBtn->setChecked(true);
        editClicked();
    } else {
        ui->reviewMapBtn->setChecked(true);
        reviewClicked();
    }
}

void MapForm::openVideoSlot(WidgetForm* liveWdt, QPoint pos)
{
    if (!liveWdt)
        return;
    // Moved before it is shown, so that it does not appear elsewhere first. A spot at (400, 300)
    // asks for (430, 280).
    ScreenPlace::Move(liveWdt, LiveWindowPos(pos), this);
    liveWdt->show();
}

void MapForm::Update(CEventBean* event)
{
    if (!event)
        return;
    const int type = event->nType;
    const bool passes = type == SvcEvent::Emap::kChanged || type == SvcEvent::Emap::kAlarm
        || type == SvcEvent::Emap::kRightsChanged || (type == SvcEvent::Devices::kChanged && m_shown);
    if (!passes)
        return;
    // The slot runs later on the page's thread, so it gets its own copy and does not depend on how
    // long the caller keeps the event.
    auto* copy = new CEventBean(*event);
    {
        QMutexLocker lock(&m_pendingMutex);
        // Must come before the emit: OnReportEvent could otherwise run first, and the late insert
        // would leave a freed pointer in the set for the destructor to delete again.
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void MapForm::OnReportEvent(CEventBean* event)
{
    {
        QMutexLocker lock(&m_pendingMutex);
        // From here on this call alone owns the copy and deletes it at the end; the lock is held
        // only for the set, not during the refreshes.
        m_pendingEvents.remove(event);
    }
    switch (event->nType) {
    case SvcEvent::Devices::kChanged:
        ui->widget->RefreshChnLater();
        ui->mapRelation->RefreshLater();
        break;
    case SvcEvent::Emap::kChanged:
        ui->mapRelation->RefreshLater();
        // Ids stay whole: the stand-in's ids pass 2^31.
        ui->widget->OnMapChanged(event->w1, int(event->w2));
        break;
    case SvcEvent::Emap::kAlarm:
        ui->widget->RefreshAlarmLater();
        break;
    case SvcEvent::Emap::kRightsChanged:
        // Changed rights can add or remove a mode, so the buttons, the mode and the map are all
        // set up again.
        InitPage();
        break;
    default:
        break;
    }
    delete event;
}

void MapForm::on_btnPicManage_clicked()
{
    MapPicDlg dlg(this);
    dlg.exec();
}

void MapForm::OnUpdateCloseAllStatus(bool anyOpen)
{
    ui->btnClearSel->setEnabled(anyOpen);
}

void MapForm::OnSetBtnVisible(bool visible)
{
    // The canvas only says whether a toolbar may show; the mode says which. True in review mode
    // shows previewPanel and hides editPanel, false hides both.
    ui->previewPanel->setVisible(visible && m_review);
    ui->editPanel->setVisible(visible && !m_review);
}

void MapForm::OnSelChecked(bool checked)
{
    // Only mirrors the canvas's state: setChecked emits no clicked signal, so OnSelect is not run
    // again.
    ui->btnSel->setChecked(checked);
}

void MapForm::OnAlarmCheck(bool checked)
{
    ui->cbAlarm->SetChecked(checked);
}

void MapForm::OnDoorCheck(bool checked)
{
    ui->cbDoor->SetChecked(checked);
}

void MapForm::OnVideoCheck(bool checked)
{
    ui->cbVideo->SetChecked(checked);
}

bool MapForm::LocateChnOnMap(CHN_ID chn)
{
    // The two signals below reach the canvas through connections made in BuildPage, so the page
    // must exist before they are emitted.
    EnsureBuilt();
    CEmapPointBean point;
    if (Svc()->EmapGetRelatedPoint(chn, point) != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The channel is not added on any map.")));
        return false;
    }
    // The order matters: both connections are direct, so goToSelfMap has returned before FindItem
    // looks for the element.
    emit sel_map(point.lParentId);
    emit find_point(point.lId);
    return true;
}

void MapForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    // Set after the base call, because BuildPage resets the flag to false if that call builds the
    // page.
    m_shown = true;
    // Update drops device changes while the page is hidden, so these refreshes catch up on them.
    ui->widget->RefreshChnLater();
    ui->mapRelation->RefreshLater();
}

void MapForm::hideEvent(QHideEvent* event)
{
    PageForm::hideEvent(event);
    m_shown = false;
}
