/*
 * Shows vehicle records as they arrive, beside the channel tree and the video grid that decide
 * which channels are watched. The service calls Update(), which queues a deep copy;
 * OnReportEvent() takes it on the GUI thread, adds it to the passing pictures, the alarms or both,
 * and frees it. Starting or closing a pane changes the service's subscriptions, and the channel
 * ids read back drive the "Current" alarm filter. m_allAlarms keeps the unfiltered alarms and
 * m_shownAlarms the rows of the table, both newest first; the row selected there feeds the preview
 * and the detail dialog.
 */
#include "vehicle_live_form.h"

#include <QIcon>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <list>

#include "custom_vehicle_list_widget_item.h"
#include "outside_picture.h"
#include "picture_cache.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_face.h"
#include "ui_vehicle_live_form.h"
#include "vehicle_alarm_record_delegate.h"
#include "vehicle_alarm_record_model.h"
#include "vehicle_live_alarm_detail.h"
#include "vehicle_live_chn_panel.h"
#include "vehicle_live_snap_detail.h"

namespace {

const int kVehicleScreen = 11;
const int kVehicleMaxPanes = 4;
const int kColumnWidth = 150;
// A burst of alarms refreshes the table at once and then at most this often.
const int kAlarmRefreshMs = 100;
// These values are stored as item data of the filter box and read back from there, so the order of
// its entries does not matter.
const int kFilterAll = 0;
const int kFilterCurrent = 1;
const char* const kLoadFailPic = ":/pic/status/load_pic_fail_2.png";
const char* const kUnidentifiedSnapPic = ":/pic/status/vehicle_unidentified_snap.png";

QImage Decoded(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QImage() : OutsidePicture::Decode(bytes);
}

// Set on an item once its final icon is in place; ShowPassingIcons() skips such items from then
// on.
const int kIconShownRole = Qt::UserRole + 40;
// The substitute's height at the icon's width: the blank icon's until a plate arrives.
const int kBlankIconHeight = 64;

// The plate (or the substitute) at the icon's width, framed in black; safe on a worker.
QImage PassingIcon(const QByteArray& plate)
{
    QImage picture = Decoded(plate);
    if (picture.isNull())
        picture.load(QLatin1String(kUnidentifiedSnapPic));
    const int width = VehicleLiveForm::kIconWidth;
    // The lower bounds of 1 prevent a division by zero for a null picture and a height of 0 for a
    // very flat one.
    const int height = qMax(1, picture.height() * width / qMax(1, picture.width()));
    QImage framed = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&framed);
    painter.setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width - 1, height - 1)));
    painter.end();
    return framed;
}

// Keeps the list newest first and at most kMaxAlarms long by dropping the oldest entry at the end.
void PushNewest(QList<CVehicleRecordLogInfo>& list, const CVehicleRecordLogInfo& record)
{
    list.prepend(record);
    if (list.size() > VehicleLiveForm::kMaxAlarms)
        list.removeLast();
}

} // namespace

VehicleLiveForm::VehicleLiveForm(QWidget* parent) : QWidget(parent), ui(new Ui::VehicleLiveForm)
{
    m_passingIcons = new PictureCache(OutsidePicture::Any, nullptr, 2 * kMaxPassings, this);
    // An icon that is not ready at the first request is set by the pass this signal starts.
    connect(m_passingIcons, &PictureCache::Ready, this, &VehicleLiveForm::ShowPassingIcons);
    ui->setupUi(this);
    // Comes before InitScreen() so that the hooks for this screen are installed before its panes
    // have anything to report.
    VehicleLiveChnPanel::SetVehiclePanel(ui->oGroup);
    ui->framedown->setVisible(true);

    ui->oVideoPlay->InitScreen(kVehicleScreen, true, 0);
    ui->oVideoPlay->SetMaxPaneCount(kVehicleMaxPanes);

    ui->splitter->setSizes({50, 900});
    ui->listWidget->setSpacing(14);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setIconSize(QSize(kIconWidth, 150));
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setSortingEnabled(true);

    // The model is given the address of m_shownAlarms, not a list of its own to fill: the form
    // changes the list and then calls RefreshModel() to make the view follow.
    m_model = new VehicleAlarmRecordModel(ui->tableViewAlarm, &m_shownAlarms, this);
    ui->tableViewAlarm->setModel(m_model);
    m_delegate = new VehicleAlarmRecordDelegate(this);
    ui->tableViewAlarm->setItemDelegate(m_delegate);
    for (int column = 0; column < VehicleAlarmRecordModel::kColumns; ++column)
        ui->tableViewAlarm->setColumnWidth(column, kColumnWidth);

    ui->btnHideDown->setCheckable(true);
    ui->btnHideDown->setChecked(true);
    ui->cbxAlarmFilter->setView(new QListView(ui->cbxAlarmFilter));
    ui->cbxAlarmFilter->addItem(tr("All"), kFilterAll);
    ui->cbxAlarmFilter->addItem(tr("Current"), kFilterCurrent);
    // Selected before the signal is connected, so filling the box does not run OnAlarmFilter().
    ui->cbxAlarmFilter->setCurrentIndex(ui->cbxAlarmFilter->findData(kFilterAll));
    connect(ui->cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleLiveForm::OnAlarmFilter);

    // Both detail dialogs are created once and refilled for each record; their step signals come
    // back to this form, which knows the neighbouring records.
    m_snapDetail = new VehicleLiveSnapDetail(this);
    connect(m_snapDetail, &VehicleLiveSnapDetail::show_pre, this, &VehicleLiveForm::OnPassingPreDetailShow);
    connect(m_snapDetail, &VehicleLiveSnapDetail::show_next, this, &VehicleLiveForm::OnPassingNextDetailShow);
    m_alarmDetail = new VehicleLiveAlarmDetail(this);
    connect(m_alarmDetail, &VehicleLiveAlarmDetail::show_pre, this, &VehicleLiveForm::OnAlarmPreDetailShow);
    connect(m_alarmDetail, &VehicleLiveAlarmDetail::show_next, this, &VehicleLiveForm::OnAlarmNextDetailShow);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kAlarmRefreshMs);
    // Runs the one refresh that stands for all alarms which came during the interval; without such
    // an alarm the timer simply ends.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        if (m_refreshPending)
            RefreshAlarmTable();
    });

    ui->tableViewAlarm->show();
    m_model->RefreshModel();
    ui->widgetPic->setAlignment(Qt::AlignCenter);
    ShowLoadFailPicture();

    InitStyle();
    InitConnections();
    ui->oVideoPlay->SetSelPane(0);
    // Attached last: from here on records may arrive, and their handling needs the lists, the
    // model, the widgets and the queued connection made above.
    CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::VehicleRecords::kGroup);
}

VehicleLiveForm::~VehicleLiveForm()
{
    // Detached first, before the dialogs, the widgets and the lists that the handling of a record
    // uses are gone.
    CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::VehicleRecords::kGroup);
    delete m_snapDetail;
    m_snapDetail = nullptr;
    delete m_alarmDetail;
    m_alarmDetail = nullptr;
    delete ui;
    ui = nullptr;
    m_allAlarms.clear();
    m_shownAlarms.clear();
    m_subscribed.clear();
    // Copies still queued die with the tab.
    QMutexLocker lock(&m_pendingMutex);
    // Qt does not deliver a queued call to a destroyed receiver, so OnReportEvent() will not free
    // these copies; the set is their last owner.
    for (CEventBean* event : qAsConst(m_pendingEvents))
        FreeEventCopy(event);
    m_pendingEvents.clear();
}

void VehicleLiveForm::InitStyle()
{
    Restyle(ui->btnGroup, "PanelCtrl");
    Restyle(ui->frameleft, "PanelBackgroud2_2");
    Restyle(ui->frame, "PanelBackgroud2_2");
    Restyle(ui->framedown, "PanelBackgroud2_2");
    Restyle(ui->frame_2, "PanelBackground8_2");
    Restyle(ui->frameRecordListTitle, "PanelBackground8_2");
    Restyle(ui->btnLayout01, "Screen1");
    Restyle(ui->btnLayout04, "Screen4_1");
    Restyle(ui->btnCloseAll, "CloseAll");
    Restyle(ui->btnSnapAll, "SnapAll");
    Restyle(ui->frameLayout, "PlayCtrlPanel");
    Restyle(ui->label, "Record");
    Restyle(ui->listWidget, "ListWidget");
    Restyle(ui->btnHideDown, "btnHideHorizontal");
    Restyle(ui->btnviewdetails, "QuickSearchBtn");
}

void VehicleLiveForm::InitConnections()
{
    // Queued, so that a record is handled later from the GUI thread's event loop, whichever thread
    // Update() was called on.
    connect(this, &VehicleLiveForm::report_event, this, &VehicleLiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &VehicleLiveForm::OnPassingPicClicked);
    // The tree only asks for playback. The grid reports the outcome through playstatus_changed,
    // and subscriptions follow that signal, not the click in the tree.
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, ui->oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, ui->oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(ui->oVideoPlay, &VideoManager::playstatus_changed, this, &VehicleLiveForm::OnPanelPlayChange);
    connect(ui->tableViewAlarm, &VehicleAlarmRecordEX::rowSelectChanged, this, &VehicleLiveForm::OnSelRowChanged);
    connect(ui->tableViewAlarm, &QAbstractItemView::entered, this, &VehicleLiveForm::mouseEnterEncView);
    connect(ui->tableViewAlarm, &QAbstractItemView::doubleClicked, this, &VehicleLiveForm::OnDetailsShow);
}

void VehicleLiveForm::ShowLoadFailPicture()
{
    ui->widgetPic->setPixmap(QPixmap(QLatin1String(kLoadFailPic)));
}

// ---- page hooks ----------------------------------------------------------------------

void VehicleLiveForm::ResetData()
{
    // Both lists are emptied before the model refreshes, so the table cannot show rows of the
    // previous user. The chosen filter and m_subscribed are not touched here.
    m_allAlarms.clear();
    m_shownAlarms.clear();
    m_model->RefreshModel();
    ui->listWidget->clear();
    ui->oGroup->ReloadTree();
    ShowLoadFailPicture();
}

void VehicleLiveForm::StopMonitor()
{
    CServiceManager::GetInstance()->SmartSubscribeClear();
    ui->oVideoPlay->CloseAll();
    ui->oGroup->ReloadTree();
}

// ---- events --------------------------------------------------------------------------

void VehicleLiveForm::Update(CEventBean* event)
{
    // Only records are acted on; their payload lives only during this call.
    if (!event || event->nType != SvcEvent::VehicleRecords::kRecord)
        return;
    // Copying the bean alone would not do: w2 carries the address of the service's record as a
    // number, and that record is gone when the queued call runs. The copy therefore gets a record
    // of its own.
    auto* copy = new CEventBean(*event);
    if (event->w2 != 0)
        copy->w2 = reinterpret_cast<long long>(
            new CVehicleRecordLogInfo(*reinterpret_cast<const CVehicleRecordLogInfo*>(event->w2)));
    {
        // Entered before the signal goes out, so that OnReportEvent() or the destructor finds the
        // copy. The inner block releases the lock before the emit.
        QMutexLocker lock(&m_pendingMutex);
        m_pendingEvents.insert(copy);
    }
    emit report_event(copy);
}

void VehicleLiveForm::FreeEventCopy(CEventBean* event)
{
    if (!event)
        return;
    // Only events of this type own a record behind w2; for others the number must not be treated
    // as a pointer. A w2 of 0 becomes a null pointer, which delete ignores.
    if (event->nType == SvcEvent::VehicleRecords::kRecord)
        delete reinterpret_cast<CVehicleRecordLogInfo*>(event->w2);
    delete event;
}

void VehicleLiveForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    {
        QMutexLocker lock(&m_pendingMutex);
        // Taken out of the set first: from here this function alone owns the copy and frees it at
        // its end.
        m_pendingEvents.remove(event);
    }
    if (event->nType == SvcEvent::VehicleRecords::kRecord && event->w2 != 0) {
        const auto* record = reinterpret_cast<const CVehicleRecordLogInfo*>(event->w2);
        // nKind is a set of bits, so a record with both the alarm and the passing bit goes into
        // both views.
        if (record->nKind & kVehicleKindAlarm)
            AddAlarmRecord(*record);
        if (record->nKind & kVehicleKindPassing)
            AddPassingRecord(*record);
    }
    FreeEventCopy(event);
}

// ---- passings ------------------------------------------------------------------------

void VehicleLiveForm::AddPassingRecord(const CVehicleRecordLogInfo& record)
{
    auto* item = new CustomVehicleListWidgetItem(ui->listWidget, record);
    // A blank icon until the plate is decoded on a worker.
    QPixmap blank(kIconWidth, kBlankIconHeight);
    blank.fill(Qt::transparent);
    item->setIcon(QIcon(blank));
    item->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    item->setTextAlignment(Qt::AlignLeft);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(Qt::InitialSortOrderRole, record.nTime);
    ui->listWidget->sortItems(Qt::DescendingOrder);
    // Rows beyond the limit are removed from the end of the descending order. takeItem() hands the
    // item over to the caller, so it has to be deleted here.
    while (ui->listWidget->count() > kMaxPassings)
        delete ui->listWidget->takeItem(ui->listWidget->count() - 1);
    // Sets the icon at once if the cache already holds it; otherwise this request starts the work
    // and the blank icon stays for now.
    ShowPassingIcons();
}

void VehicleLiveForm::ShowPassingIcons()
{
    // Each pass visits all rows and asks for the icons still missing. A null answer leaves the row
    // unmarked, so the next Ready signal tries it again.
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(ui->listWidget->item(row));
        if (!item || item->data(kIconShownRole).toBool())
            continue;
        const QByteArray plate = item->Record().baPlatePic;
        // The record id in front keeps records with equal plate bytes apart: record 17 gets "17:"
        // followed by the key of its picture.
        const QByteArray key = QByteArray::number(item->Record().nRecordId) + ':' + PictureCache::KeyOf(plate);
        // The lambda holds its own plate bytes, because the item may have been removed from the
        // list by the time it runs.
        const QPixmap icon = m_passingIcons->Picture(key, [plate] { return PassingIcon(plate); });
        if (!icon.isNull()) {
            item->setIcon(QIcon(icon));
            item->setData(kIconShownRole, true);
        }
    }
}

void VehicleLiveForm::OnPassingPicClicked(QListWidgetItem* item)
{
    auto* passing = dynamic_cast<CustomVehicleListWidgetItem*>(item);
    if (!passing)
        return;
    // Filled before exec(), which blocks this function but keeps processing events, so passings go
    // on arriving while the dialog is open.
    m_snapDetail->SetSnapInfo(passing->Record());
    m_snapDetail->exec();
}

void VehicleLiveForm::StepPassing(bool older)
{
    const int n = ui->listWidget->count();
    const int r = ui->listWidget->currentRow();
    if (n == 0 || r < 0)
        return;
    // Newest stands on top, so older means one row down, and both ends wrap. With 5 rows, older
    // from row 4 gives (4 + 1) % 5 = 0, and newer from row 0 gives (5 + 0 - 1) % 5 = 4.
    const int row = older ? (r + 1) % n : (n + r - 1) % n;
    ui->listWidget->setCurrentRow(row);
    if (auto* passing = dynamic_cast<CustomVehicleListWidgetItem*>(ui->listWidget->item(row)))
        m_snapDetail->SetSnapInfo(passing->Record());
}

void VehicleLiveForm::OnPassingPreDetailShow()
{
    StepPassing(true);
}

void VehicleLiveForm::OnPassingNextDetailShow()
{
    StepPassing(false);
}

// ---- alarms --------------------------------------------------------------------------

void VehicleLiveForm::AddAlarmRecord(const CVehicleRecordLogInfo& record)
{
    // Kept whatever the filter says, so that OnAlarmFilter() can rebuild the shown rows when the
    // choice or the subscriptions change.
    PushNewest(m_allAlarms, record);
    // Whole channel ids: the record carries the full CHN_ID.
    if (m_nAlarmFilter != kFilterAll && !m_subscribed.contains(qint64(record.uChannel)))
        return;
    PushNewest(m_shownAlarms, record);
    if (ui->tableViewAlarm->isVisible())
        RefreshAlarmTable();
}

void VehicleLiveForm::RefreshAlarmTable()
{
    // Within the interval after a refresh only the last alarm's refresh runs, at its end.
    if (m_refreshTimer->isActive()) {
        // With alarms at 0, 30 and 60 ms the table refreshes at 0 and once more at 100 ms. That
        // second refresh starts the timer again, so an alarm at 150 ms waits until 200 ms.
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    // A hidden table neither refreshes nor starts the timer, so the first alarm after it is shown
    // again refreshes it at once.
    if (!ui->tableViewAlarm->isVisible())
        return;
    m_model->RefreshModel();
    m_refreshTimer->start();
}

void VehicleLiveForm::OnAlarmFilter()
{
    const int filter = ui->cbxAlarmFilter->currentData().toInt();
    // With "All" kept, both lists are already equal, and a change of subscriptions leaves table
    // and preview alone. "Current" chosen again is not skipped, because m_subscribed may have
    // changed since.
    if (m_nAlarmFilter == kFilterAll && filter == kFilterAll)
        return;
    m_nAlarmFilter = filter;
    if (filter == kFilterCurrent) {
        // Appending in the order of m_allAlarms keeps the result newest first.
        m_shownAlarms.clear();
        for (const CVehicleRecordLogInfo& record : qAsConst(m_allAlarms)) {
            if (m_subscribed.contains(qint64(record.uChannel)))
                m_shownAlarms.append(record);
        }
    } else {
        m_shownAlarms = m_allAlarms;
    }
    ShowLoadFailPicture();
    m_model->RefreshModel();
}

// A pane that starts live video subscribes its channel, a pane that becomes idle unsubscribes by
// its window. Other play types leave ret at 0 and end here, as does a service call that returns 0.
void VehicleLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND wnd)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int ret = 0;
    if (type == VIDEO_PLAY_LIVE)
        ret = svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, static_cast<long long>(chn), wnd);
    else if (type == VIDEO_PLAY_NONE)
        ret = svc->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, wnd);
    if (ret == 0)
        return;
    std::list<long long> channels;
    svc->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, channels);
    // Rebuilt from the service's whole list instead of being adjusted by this one channel, so it
    // cannot drift away from what is subscribed.
    m_subscribed.clear();
    for (long long id : channels)
        m_subscribed.append(id);
    // The rows shown under "Current" depend on m_subscribed, so they have to be filtered again.
    OnAlarmFilter();
}

void VehicleLiveForm::OnSelRowChanged(int row)
{
    if (row >= 0 && row < m_shownAlarms.size())
        OnGetAlarmDetials(m_shownAlarms.at(row).nRecordId);
}

void VehicleLiveForm::OnGetAlarmDetials(int ulRecordId)
{
    // A copy, so the pictures fetched into it below do not enter the stored lists.
    CVehicleRecordLogInfo record;
    for (const CVehicleRecordLogInfo& alarm : qAsConst(m_allAlarms)) {
        if (alarm.nRecordId == ulRecordId)
            record = alarm;
    }
    // The order matters: the preview fetches the scene and plate pictures into record, and
    // SetAlarmInfo() expects them there, adding only the vehicle photo.
    ShowAlarmPreview(record);
    m_alarmDetail->SetAlarmInfo(record);
}

void VehicleLiveForm::ShowAlarmPreview(CVehicleRecordLogInfo& record)
{
    CServiceManager::GetInstance()->VehicleGetRecordPicSingle(record);
    // A large scene is decoded on a worker; only the last one asked for is shown.
    OutsidePicture::DecodeLater(record.baScenePic, OutsidePicture::Any, ui->widgetPic,
                                [this](const QImage& scene, const QString&) {
                                    if (scene.isNull() || scene.height() <= 0) {
                                        ShowLoadFailPicture();
                                        return;
                                    }
                                    // The height is fixed and the width follows the scene's
                                    // proportions, truncated: a scene twice as wide as high
                                    // becomes 2 * kPreviewHeight wide.
                                    const int width = scene.width() * kPreviewHeight / scene.height();
                                    ui->widgetPic->setPixmap(QPixmap::fromImage(scene.scaled(
                                        width, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
                                });
}

void VehicleLiveForm::OnDetailsShow()
{
    // Opens the dialog with what OnGetAlarmDetials() last put into it; selecting a row does that
    // through OnSelRowChanged().
    m_alarmDetail->exec();
}

void VehicleLiveForm::on_btnviewdetails_clicked()
{
    const int row = ui->tableViewAlarm->currentIndex().row();
    if (m_shownAlarms.isEmpty() || row < 0 || row >= m_shownAlarms.size())
        return;
    // Fills the dialog again from the current row, so the button does not depend on an earlier
    // selection having done so.
    OnGetAlarmDetials(m_shownAlarms.at(row).nRecordId);
    m_alarmDetail->exec();
}

void VehicleLiveForm::StepAlarm(bool older)
{
    const int n = m_shownAlarms.size();
    const int r = ui->tableViewAlarm->currentIndex().row();
    if (n == 0 || r < 0 || r >= n)
        return;
    // The same wrapping as in StepPassing(): with 3 rows, older from row 2 gives row 0 and newer
    // from row 0 gives row 2.
    const int row = older ? (r + 1) % n : (n + r - 1) % n;
    ui->tableViewAlarm->selectRow(row);
    // Refills the open dialog and the preview; exec() is not called again, as the step comes from
    // the dialog itself.
    OnGetAlarmDetials(m_shownAlarms.at(row).nRecordId);
}

void VehicleLiveForm::OnAlarmPreDetailShow()
{
    StepAlarm(true);
}

void VehicleLiveForm::OnAlarmNextDetailShow()
{
    StepAlarm(false);
}

// Qt emits the entered() signal behind this only while the view has mouse tracking switched on.
void VehicleLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

// ---- grid ----------------------------------------------------------------------------

void VehicleLiveForm::on_btnLayout01_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_0);
}

void VehicleLiveForm::on_btnLayout04_clicked()
{
    ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_3);
}

// Like the other on_..._clicked slots, connected by name in setupUi(); the button's object name
// and the slot's name have to change together.
void VehicleLiveForm::on_btnCloseAll_clicked()
{
    ui->oVideoPlay->OnCloseAllInThread();
}

void VehicleLiveForm::on_btnSnapAll_clicked()
{
    ui->oVideoPlay->OnClickSnapAll();
}

void VehicleLiveForm::on_btnHideDown_clicked()
{
    // isHidden() tells whether the frame itself was hidden, even while the whole tab is not
    // visible, which isVisible() would mix up. The click has already toggled the checkable button,
    // so setChecked() ties it to the frame: checked means shown.
    if (!ui->frame_3->isHidden()) {
        ui->frame_3->hide();
        ui->btnHideDown->setChecked(false);
    } else {
        ui->frame_3->show();
        ui->btnHideDown->setChecked(true);
    }
}
