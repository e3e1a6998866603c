/*
 * Runs a live face monitoring page fed by library events. Update() copies each event and queues
 * it, and OnReportEvent() turns the copy into a snapshot icon or an alarm row on the form's own
 * thread. Alarms are held twice, as full lists and as the shown lists the table models read, so a
 * new filter or a new set of subscribed channels rebuilds the shown lists from the full ones.
 * Playback changes in the video grid drive the subscriptions, and these feed the "current cameras"
 * filter. Selecting an alarm row fetches its details by id and fills the picture tile.
 */
#include "face_live_form.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QThread>
#include <list>

#include "custom_list_widget_item.h"
#include "face_black_alarm_record_model.h"
#include "face_live_chn_panel.h"
#include "face_live_snap_detail.h"
#include "face_rect.h"
#include "face_white_alarm_record_model.h"
#include "outside_picture.h"
#include "picture_cache.h"
#include "pop_info.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "txt_err_code.h"
#include "ui_face_live_form.h"

namespace {

const char* const kLiveFormLogSource = "code/UI/face_liveform";
const int kLiveFaceScreen = 9;
const int kLiveFaceMaxPanes = 4;
const int kFilterAll = 0;
const int kFilterCurrent = 1;

QImage DecodedPicture(const QByteArray& bytes)
{
    // A null image stands for "no picture", so callers test isNull() to move on to their next
    // source.
    return bytes.isEmpty() ? QImage() : OutsidePicture::Decode(bytes);
}

// Marks a list item whose real icon is already set, so that ShowSnapIcons() passes over it on
// later runs.
const int kIconShownRole = Qt::UserRole + 40;

// The snapshot's face, else the face cut from the scene, else the failure picture, at
// the icon's size; safe on a worker.
QImage SnapIcon(const CFaceSnapLogInfo& snap)
{
    QImage picture = DecodedPicture(snap.baFacePic);
    if (picture.isNull() && !snap.baBigPic.isNull()) {
        // The face cut from the scene, its rectangle clamped to the picture.
        const QImage scene = DecodedPicture(snap.baBigPic);
        if (!scene.isNull()) {
            picture = FaceRect::CutOut(scene,
                FaceRect::InPixels(
                    snap.nFaceLeft, snap.nFaceTop, snap.nFaceRight, snap.nFaceBottom, scene.width(), scene.height()));
        }
    }
    if (picture.isNull())
        picture.load(QLatin1String(kFaceLoadFailPic));
    // The aspect ratio is given up so that the icon fills the same 200 by 200 square as the blank
    // one AddSnapshot() puts in first.
    return picture.scaled(FaceLiveForm::kIconSize, FaceLiveForm::kIconSize, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

// Keeps the newest entry at index 0 and drops the oldest from the end: with 100 entries held, the
// next one makes 101 and the last is removed. Row 0 being the newest is what SelectNewest() and
// AddAlarm() rely on.
template <typename Entry> void PushNewest(QList<Entry>& list, const Entry& entry)
{
    list.prepend(entry);
    while (list.size() > FaceLiveForm::kMaxAlarms)
        list.removeLast();
}

// Rebuilds a shown list from its full list, keeping the newest-first order. With entries from
// channels 7, 3, 7 and only channel 7 subscribed, the first and third remain; with nothing
// subscribed the result is empty. A filter value other than kFilterCurrent shows everything.
template <typename Entry>
void Refilter(QList<Entry>& shown, const QList<Entry>& all, int filter, const QList<CHN_ID>& subscribed)
{
    if (filter != kFilterCurrent) {
        shown = all;
        return;
    }
    shown.clear();
    for (const Entry& entry : all) {
        if (subscribed.contains(entry.lChnId))
            shown.append(entry);
    }
}

} // namespace

FaceLiveForm::FaceLiveForm(QWidget* parent) : QWidget(parent), ui(new Ui::FaceLiveForm)
{
    ui->setupUi(this);
    m_snapIcons = new PictureCache(OutsidePicture::Any, nullptr, 2 * kMaxSnapshots, this);
    // Each Ready signal runs ShowSnapIcons() again, which asks the cache once more for the rows
    // that still have the blank icon.
    connect(m_snapIcons, &PictureCache::Ready, this, &FaceLiveForm::ShowSnapIcons);
    FaceLiveChnPanel::SetFacePanel(ui->oGroup);
    ui->oVideoPlay->InitScreen(kLiveFaceScreen, true, 0);
    ui->oVideoPlay->SetMaxPaneCount(kLiveFaceMaxPanes);
    ui->splitter->setSizes({100, 400});
    ui->frameRecord->hide();

    m_alarmButtons = new QButtonGroup(this);
    // Checking one button unchecks the other, which is why ShowAlarmList() only ever sets the
    // button it wants.
    m_alarmButtons->setExclusive(true);
    ui->btnBAlarmList->setCheckable(true);
    ui->btnWAlarmList->setCheckable(true);
    m_alarmButtons->addButton(ui->btnBAlarmList);
    m_alarmButtons->addButton(ui->btnWAlarmList);
    ui->btnBAlarmList->setChecked(true);

    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setIconSize(QSize(kIconSize, kIconSize));
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setSortingEnabled(true);

    // The model is given the address of the shown list, so that list has to be changed in place
    // and RefreshModel() called afterwards for the table to follow.
    m_blackModel = new FaceBlackAlarmRecordModel(ui->tableViewBlack, &m_shownBlack, this);
    ui->tableViewBlack->setModel(m_blackModel);
    int column = 0;
    for (int width : {200, 150, 200, 100, 200})
        ui->tableViewBlack->setColumnWidth(column++, width);
    m_whiteModel = new FaceWhiteAlarmRecordModel(ui->tableViewWhite, &m_shownWhite, this);
    ui->tableViewWhite->setModel(m_whiteModel);
    ui->tableViewWhite->setColumnWidth(0, 400);
    ui->tableViewWhite->setColumnWidth(1, 400);

    ui->cbxAlarmFilter->setView(new QListView(ui->cbxAlarmFilter));
    ui->cbxAlarmFilter->addItem(tr("All Cameras"), kFilterAll);
    ui->cbxAlarmFilter->addItem(tr("Current Camera(s)"), kFilterCurrent);
    ui->cbxAlarmFilter->setCurrentIndex(ui->cbxAlarmFilter->findData(kFilterAll));
    // Connected after the entries and the default are set, so filling the box does not run
    // OnAlarmFilter().
    connect(
        ui->cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FaceLiveForm::OnAlarmFilter);

    m_snapDetail = new FaceLiveSnapDetail(this);
    connect(m_snapDetail, &FaceLiveSnapDetail::show_pre, this, &FaceLiveForm::OnSnapPreDetailShow);
    connect(m_snapDetail, &FaceLiveSnapDetail::show_next, this, &FaceLiveForm::OnSnapNextDetailShow);

    ShowAlarmList(FACE_LIB_BLACK);
    InitStyle();
    InitConnections();
    ui->oVideoPlay->SetSelPane(0);
    // Attached last, because events may arrive on the library's thread from here on. The widgets,
    // the models and the queued report_event connection must exist by then.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceLive::kGroup);
}

FaceLiveForm::~FaceLiveForm()
{
    // Detaching comes before the teardown, while the mutex, the pending set and the widgets that
    // event handling needs still exist.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceLive::kGroup);
    // Panes stopping while the widgets go must not reach this half-destroyed form.
    disconnect(ui->oVideoPlay, nullptr, this, nullptr);
    delete m_snapDetail;
    m_snapDetail = nullptr;
    delete ui;
    ui = nullptr;
    // Copies still queued die with the form.
    for (CEventBean* event : qAsConst(m_pendingEvents))
        FreeEventCopy(event);
    m_pendingEvents.clear();
}

void FaceLiveForm::InitStyle()
{
    Restyle(ui->btnGroup, "PanelCtrl");
    Restyle(ui->frameleft, "PanelBackgroud2_2");
    Restyle(ui->framedown, "PanelBackgroud2_2");
    Restyle(ui->frameRecordListTitle, "PanelBackground8_1");
    Restyle(ui->btnLayout01, "Screen1");
    Restyle(ui->btnLayout04, "Screen4_1");
    Restyle(ui->btnCloseAll, "CloseAll");
    Restyle(ui->frameLayout, "PanelBackgroud1");
    Restyle(ui->btnBAlarmList, "CustomTabBtn2");
    Restyle(ui->btnWAlarmList, "CustomTabBtn2");
    Restyle(ui->label, "Record");
    Restyle(ui->listWidget, "ListWidget");
}

void FaceLiveForm::InitConnections()
{
    // Update() runs on the library's thread and widgets may only be touched on the GUI thread. The
    // queued connection moves the work there and returns to the library without waiting for it.
    connect(this, &FaceLiveForm::report_event, this, &FaceLiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &FaceLiveForm::onSnapPicClicked);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, ui->oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, ui->oVideoPlay, &LiveVideoManager::OnPlayGroup);
    // Play requests go from the channel tree straight to the grid; the form only hears of the
    // outcome here and adjusts its subscriptions to it.
    connect(ui->oVideoPlay, &VideoManager::playstatus_changed, this, &FaceLiveForm::OnPanelPlayChange);
    connect(ui->tableViewBlack, &FaceBlackAlarmRecordEx::rowSelectChanged, this, &FaceLiveForm::OnBSelRowChanged);
    connect(ui->tableViewWhite, &FaceWhiteAlarmRecordEx::rowSelectChanged, this, &FaceLiveForm::OnWSelRowChanged);
    connect(ui->tableViewBlack, &QAbstractItemView::entered, this, &FaceLiveForm::mouseEnterEncViewB);
    connect(ui->tableViewWhite, &QAbstractItemView::entered, this, &FaceLiveForm::mouseEnterEncViewW);
    connect(ui->btnBAlarmList, &QPushButton::clicked, this, &FaceLiveForm::OnBalckAlarmRecordClicked);
    connect(ui->btnWAlarmList, &QPushButton::clicked, this, &FaceLiveForm::OnWhiteAlarmRecordClicked);
    connect(ui->widgetPic, &FacePicShow::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(ui->widgetPic, &FacePicShow::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
}

// ---- page hooks ----------------------------------------------------------------------

void FaceLiveForm::ResetData()
{
    // All four lists are emptied before the models refresh, so both tables read zero rows. The
    // chosen filter and m_subscribed stay as they are.
    m_allBlack.clear();
    m_allWhite.clear();
    m_shownBlack.clear();
    m_shownWhite.clear();
    m_blackModel->RefreshModel();
    m_whiteModel->RefreshModel();
    ui->widgetPic->hide();
    ui->listWidget->clear();
    ui->oGroup->ReloadTree();
}

void FaceLiveForm::StopMonitor()
{
    // Subscriptions are dropped in one call before the panes close. A pane that then reports
    // VIDEO_PLAY_NONE still passes through OnPanelPlayChange(), which asks to unsubscribe its
    // window.
    CServiceManager::GetInstance()->SmartSubscribeClear();
    ui->oVideoPlay->CloseAll();
    ui->oGroup->ReloadTree();
}

// ---- events --------------------------------------------------------------------------

void FaceLiveForm::Update(CEventBean* event)
{
    if (!event)
        return;
    // The plain copy still holds the caller's w2 pointer. For captures and alarms it is replaced
    // below by a copy of the record that this form owns; for other types w2 is carried along
    // untouched and never freed. A new event type with a record needs a branch here, in
    // OnReportEvent() and in FreeEventCopy().
    auto* copy = new CEventBean(*event);
    // The record lives only during this call.
    if (event->nType == SvcEvent::FaceLive::kCapture && event->w2 != 0)
        copy->w2 = reinterpret_cast<long long>(new CFaceSnapLogInfo(*reinterpret_cast<CFaceSnapLogInfo*>(event->w2)));
    else if (event->nType == SvcEvent::FaceLive::kAlarm && event->w2 != 0)
        copy->w2 = reinterpret_cast<long long>(new CFaceAlarmLogInfo(*reinterpret_cast<CFaceAlarmLogInfo*>(event->w2)));
    {
        // The copy is registered before the signal is emitted. In the other order the form's
        // thread could handle and free it first, and the late insert would leave a dangling
        // pointer for the destructor to free again.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void FaceLiveForm::FreeEventCopy(CEventBean* event)
{
    if (!event)
        return;
    // The type decides which class w2 is deleted as, so it must match what Update() allocated. A
    // w2 of 0 is harmless, as deleting null does nothing. Call this only on copies made by
    // Update(), never on the library's own event.
    if (event->nType == SvcEvent::FaceLive::kCapture)
        delete reinterpret_cast<CFaceSnapLogInfo*>(event->w2);
    else if (event->nType == SvcEvent::FaceLive::kAlarm)
        delete reinterpret_cast<CFaceAlarmLogInfo*>(event->w2);
    delete event;
}

void FaceLiveForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        // Once out of the set, the copy belongs to this call alone and the destructor will not
        // free it. The lock covers just the set, so the library's thread is not held up while
        // widgets are updated.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.remove(event);
    }
    if (event->nType == SvcEvent::FaceLive::kCapture && event->w2 != 0)
        AddSnapshot(*reinterpret_cast<CFaceSnapLogInfo*>(event->w2));
    else if (event->nType == SvcEvent::FaceLive::kAlarm && event->w2 != 0)
        AddAlarm(*reinterpret_cast<CFaceAlarmLogInfo*>(event->w2));
    // The record goes with the event here, so AddSnapshot() and AddAlarm() must not keep a
    // reference to what they were passed.
    FreeEventCopy(event);
}

// ---- snapshots -----------------------------------------------------------------------

void FaceLiveForm::AddSnapshot(const CFaceSnapLogInfo& snap)
{
    auto* item = new CustomListWidgetItem(ui->listWidget, snap);
    // A blank icon of the same size until the picture is decoded on a worker.
    QPixmap blank(kIconSize, kIconSize);
    blank.fill(Qt::transparent);
    item->setIcon(QIcon(blank));
    item->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(snap.nTime)));
    item->setTextAlignment(Qt::AlignLeft);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(Qt::InitialSortOrderRole, snap.nTime);
    // Sorting has to come before trimming, because the loop below removes rows from the end of the
    // descending order.
    ui->listWidget->sortItems(Qt::DescendingOrder);
    // takeItem() hands ownership back, so the row is deleted here. The new item may itself sort
    // last and be the one removed, so it must not be used after this loop.
    while (ui->listWidget->count() > kMaxSnapshots)
        delete ui->listWidget->takeItem(ui->listWidget->count() - 1);
    ShowSnapIcons();
}

// Runs after each new snapshot and again whenever the cache reports a picture. It walks every row,
// skips those already marked, and asks the cache for the rest; a null pixmap means the row keeps
// its blank icon until a later run.
void FaceLiveForm::ShowSnapIcons()
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        auto* item = dynamic_cast<CustomListWidgetItem*>(ui->listWidget->item(row));
        if (!item || item->data(kIconShownRole).toBool())
            continue;
        const CFaceSnapLogInfo snap = item->SnapInfo();
        // The key holds everything the icon is made from: the id, both pictures and the face
        // rectangle. A rectangle of 10, 20, 110, 140 ends the key with ":10,20,110,140", so the
        // same scene with another rectangle gets its own icon.
        const QByteArray key = QByteArray::number(snap.lId) + ':' + PictureCache::KeyOf(snap.baFacePic) + ':'
            + PictureCache::KeyOf(snap.baBigPic) + ':' + QByteArray::number(snap.nFaceLeft) + ','
            + QByteArray::number(snap.nFaceTop) + ',' + QByteArray::number(snap.nFaceRight) + ','
            + QByteArray::number(snap.nFaceBottom);
        // The snapshot is captured by value because the work may run on another thread, after the
        // list item has been trimmed away.
        const QPixmap icon = m_snapIcons->Picture(key, [snap] { return SnapIcon(snap); });
        if (!icon.isNull()) {
            item->setIcon(QIcon(icon));
            item->setData(kIconShownRole, true);
        }
    }
}

void FaceLiveForm::onSnapPicClicked(QListWidgetItem* item)
{
    auto* snapItem = dynamic_cast<CustomListWidgetItem*>(item);
    if (!snapItem) {
        CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
            kLiveFormLogSource, __LINE__, "pItem is null");
        return;
    }
    // exec() blocks in its own event loop, so the dialog can only follow the list through this
    // connection, made just before it opens. While it is set, a change of current row refills the
    // dialog.
    m_snapFollow = connect(ui->listWidget, &QListWidget::currentItemChanged, this, &FaceLiveForm::OnSnapItemChanged);
    m_snapDetail->SetSnapInfo(snapItem->SnapInfo());
    m_snapDetail->exec();
    disconnect(m_snapFollow);
    // An empty handle tells ShowSnapRow() that no open dialog is following the list.
    m_snapFollow = QMetaObject::Connection();
}

void FaceLiveForm::OnSnapItemChanged(QListWidgetItem* current, QListWidgetItem* /*previous*/)
{
    if (auto* snapItem = dynamic_cast<CustomListWidgetItem*>(current))
        m_snapDetail->SetSnapInfo(snapItem->SnapInfo());
}

void FaceLiveForm::ShowSnapRow(int row)
{
    // Kept to tell whether the row really changed. With a single snapshot, stepping goes from row
    // 0 to row 0 and currentItemChanged is not emitted, so the dialog has to be filled directly.
    QListWidgetItem* before = ui->listWidget->currentItem();
    ui->listWidget->setCurrentRow(row);
    // Shown here unless the open dialog followed the change already.
    if (!m_snapFollow || ui->listWidget->currentItem() == before)
        OnSnapItemChanged(ui->listWidget->currentItem(), before);
}

void FaceLiveForm::OnSnapPreDetailShow()
{
    const int n = ui->listWidget->count();
    if (n == 0)
        return;
    // "Previous" moves down the list and wraps: with 10 rows, row 3 leads to 4 and row 9 to 0.
    // With no current row, -1 leads to 0.
    ShowSnapRow((ui->listWidget->currentRow() + 1) % n);
}

void FaceLiveForm::OnSnapNextDetailShow()
{
    const int n = ui->listWidget->count();
    if (n == 0)
        return;
    // Adding n first keeps row 0 from giving -1: with 10 rows, row 0 leads to 9 and row 3 to 2.
    ShowSnapRow((n + ui->listWidget->currentRow() - 1) % n);
}

// ---- alarms --------------------------------------------------------------------------

void FaceLiveForm::AddAlarm(const CFaceAlarmLogInfo& alarm)
{
    const std::string time = CCommonUtil::GetLocalTimeString(alarm.nTime);
    if (alarm.nLibType == FACE_LIB_BLACK) {
        CFaceBalckAlarmInfo entry;
        entry.lAlarmId = alarm.lId;
        entry.lChnId = alarm.lChnId;
        entry.nSimilarity = alarm.nSimilarity;
        entry.strName = alarm.stFaceInfo.strName;
        entry.strTime = time;
        entry.strIdNo = alarm.stFaceInfo.strIdNo;
        entry.strAlarmSrc = alarm.strAlarmSrc;
        // The full list takes the alarm whatever the filter says, so switching back to all cameras
        // brings it into view.
        PushNewest(m_allBlack, entry);
        if (m_nAlarmFilter == kFilterCurrent && !m_subscribed.contains(alarm.lChnId))
            return;
        PushNewest(m_shownBlack, entry);
        // isVisible() is also false while a parent widget is hidden. The entry is then only
        // stored, without a refresh or a new selection.
        if (ui->tableViewBlack->isVisible()) {
            m_blackModel->RefreshModel();
            // Selected after the refresh, so that row 0 is already the new alarm when the table's
            // rowSelectChanged leads to OnBSelRowChanged() and the details are fetched.
            ui->tableViewBlack->selectRow(0);
            ui->widgetPic->setVisible(true);
        }
    } else if (alarm.nLibType == FACE_LIB_WHITE) {
        // A whitelist row has no name, ID number or similarity; otherwise it takes the same path
        // as a blacklist one. Records of any other library type add nothing.
        CFaceWhiteAlarmInfo entry;
        entry.lAlarmId = alarm.lId;
        entry.lChnId = alarm.lChnId;
        entry.strTime = time;
        entry.strAlarmSrc = alarm.strAlarmSrc;
        PushNewest(m_allWhite, entry);
        if (m_nAlarmFilter == kFilterCurrent && !m_subscribed.contains(alarm.lChnId))
            return;
        PushNewest(m_shownWhite, entry);
        if (ui->tableViewWhite->isVisible()) {
            m_whiteModel->RefreshModel();
            ui->tableViewWhite->selectRow(0);
            ui->widgetPic->setVisible(true);
        }
    }
}

void FaceLiveForm::SelectNewest(int kind)
{
    const bool any = kind == FACE_LIB_BLACK ? !m_shownBlack.isEmpty() : !m_shownWhite.isEmpty();
    // The cast gives both arms of the conditional the common type QTableView*, since the two
    // tables are of different classes.
    if (any) {
        (kind == FACE_LIB_BLACK ? static_cast<QTableView*>(ui->tableViewBlack) : ui->tableViewWhite)->selectRow(0);
        ui->widgetPic->setVisible(true);
    } else {
        ui->widgetPic->hide();
    }
}

void FaceLiveForm::OnAlarmFilter()
{
    const int filter = ui->cbxAlarmFilter->currentData().toInt();
    // Going from "all" to "all" changes nothing, as the shown lists already mirror the full ones.
    // "Current" to "current" must carry on, because OnPanelPlayChange() calls this after the set
    // of subscribed channels has changed.
    if (m_nAlarmFilter == kFilterAll && filter == kFilterAll)
        return;
    m_nAlarmFilter = filter;
    // Both shown lists are rebuilt although one table at most is refreshed below; ShowAlarmList()
    // refreshes the other when it is switched to.
    Refilter(m_shownBlack, m_allBlack, filter, m_subscribed);
    Refilter(m_shownWhite, m_allWhite, filter, m_subscribed);
    if (ui->tableViewBlack->isVisible()) {
        m_blackModel->RefreshModel();
        SelectNewest(FACE_LIB_BLACK);
    } else {
        m_whiteModel->RefreshModel();
        SelectNewest(FACE_LIB_WHITE);
    }
}

void FaceLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND wnd)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int ret = 0;
    if (type == VIDEO_PLAY_LIVE)
        ret = svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, chn, wnd);
    else if (type == VIDEO_PLAY_NONE)
        ret = svc->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, wnd);
    // Play types other than live and none leave ret at 0 and end here, with the channel list
    // untouched.
    if (ret == 0)
        return;
    // The list is read back whole instead of being edited, since the unsubscribe call names a
    // window and not a channel.
    std::list<long long> channels;
    svc->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, channels);
    m_subscribed.clear();
    for (long long id : channels)
        m_subscribed.append(id);
    // Applies the new channel list to the alarms already received; with the filter on all cameras
    // it returns at once.
    OnAlarmFilter();
}

void FaceLiveForm::ShowAlarmList(int kind)
{
    // Set before any row is selected, because OnGetAlarmDetial() sends this kind along with the
    // alarm id.
    m_nAlarmKind = kind;
    if (kind == FACE_LIB_BLACK) {
        ui->tableViewBlack->show();
        ui->tableViewWhite->hide();
        // Needed when the call does not come from a click, as in the constructor. setChecked()
        // does not emit clicked(), so this cannot call itself again.
        ui->btnBAlarmList->setChecked(true);
        SelectNewest(FACE_LIB_BLACK);
        m_blackModel->RefreshModel();
    } else if (kind == FACE_LIB_WHITE) {
        ui->tableViewWhite->show();
        ui->tableViewBlack->hide();
        ui->btnWAlarmList->setChecked(true);
        SelectNewest(FACE_LIB_WHITE);
        m_whiteModel->RefreshModel();
    }
}

void FaceLiveForm::OnBalckAlarmRecordClicked()
{
    ShowAlarmList(FACE_LIB_BLACK);
}

void FaceLiveForm::OnWhiteAlarmRecordClicked()
{
    ShowAlarmList(FACE_LIB_WHITE);
}

void FaceLiveForm::OnBSelRowChanged(int row)
{
    // Guards against -1 for no selection and against a row beyond the present end of the list.
    if (row >= 0 && row < m_shownBlack.size())
        OnGetAlarmDetial(uint(m_shownBlack.at(row).lAlarmId));
}

void FaceLiveForm::OnWSelRowChanged(int row)
{
    if (row >= 0 && row < m_shownWhite.size())
        OnGetAlarmDetial(uint(m_shownWhite.at(row).lAlarmId));
}

void FaceLiveForm::OnGetAlarmDetial(uint ulAlarmId)
{
    CFaceAlarmLogInfo alarm;
    const int ret
        = CServiceManager::GetInstance()->FaceGetAlarmDetial(static_cast<long long>(ulAlarmId), m_nAlarmKind, alarm);
    // On failure the error text pops up and the tile keeps the alarm it showed before.
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        return;
    }
    ui->widgetPic->SetAlarmInfo(alarm);
}

void FaceLiveForm::SelectAlarmRow(int step)
{
    QTableView* table = nullptr;
    int n = 0;
    if (m_nAlarmKind == FACE_LIB_BLACK) {
        table = ui->tableViewBlack;
        n = m_shownBlack.size();
    } else if (m_nAlarmKind == FACE_LIB_WHITE) {
        table = ui->tableViewWhite;
        n = m_shownWhite.size();
    }
    if (!table || n == 0)
        return;
    const int r = table->currentIndex().row();
    // Only the sign of step counts, and both ends wrap: with 5 alarms, a step of 1 from row 4
    // leads to 0, and a step of -1 from row 0 leads to 4. The selection change then loads the
    // details.
    table->selectRow(step > 0 ? (r + 1) % n : (n + r - 1) % n);
}

void FaceLiveForm::OnAlarmPreDetailShow()
{
    // The newest alarm is in row 0, so "previous" means one row further down.
    SelectAlarmRow(1);
}

void FaceLiveForm::OnAlarmNextDetailShow()
{
    SelectAlarmRow(-1);
}

void FaceLiveForm::mouseEnterEncViewB(const QModelIndex& index)
{
    m_blackModel->SetHoverRow(index.row());
}

void FaceLiveForm::mouseEnterEncViewW(const QModelIndex& index)
{
    m_whiteModel->SetHoverRow(index.row());
}

// ---- grid ----------------------------------------------------------------------------

void FaceLiveForm::on_btnLayout01_clicked()
{
    // No connect() names this slot: setupUi() links on_<object>_<signal> slots by name, so
    // renaming the button or the slot breaks the link silently.
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_0);
}

void FaceLiveForm::on_btnLayout04_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_3);
}

void FaceLiveForm::on_btnCloseAll_clicked()
{
    // Subscriptions are not touched here; they are dropped in OnPanelPlayChange() as panes report
    // VIDEO_PLAY_NONE.
    ui->oVideoPlay->OnCloseAllInThread();
}
