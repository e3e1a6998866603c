/*
 * Searches recordings of chosen channels and asks the library to download what was found. The
 * search button checks channels and span, then hands one request per channel to a
 * SearchRecordThread; OnTaskFinished stores the records by channel and fills the table, the two
 * filter boxes and the shown span. The download button reads these widgets back, so they are the
 * state shared between search and download and must be filled first. An accepted download stores
 * the speed, clears the ticks and closes the dialog; otherwise the window stays.
 */
#include "multi_download_window.h"

#include <QDateTime>
#include <QListView>
#include <QPushButton>

#include "channel_collect_dialog.h"
#include "collect_panel.h"
#include "device_panel.h"
#include "download_speed.h"
#include "download_table.h"
#include "log_util.h"
#include "search_record_thread.h"
#include "txt_rc.h"
#include "ui_multi_download_window.h"

using namespace download_table;

namespace {

// The type that stands for all types in the search request, in the By Time downloads and as the
// data of the filter's "All" entry; OnNameAndTypeFilter compares against it.
const int kMultiTypeAll = 18;
const int kVideoChnNode = 8;
const char* const kSpanFormat = "yyyy/MM/dd hh:mm:ss";
// Frame, text margins and the style sheet's padding of the span edits.
const int kSpanEditPadding = 24;

// Column numbers. They must follow the header order in InitFileTable, where column 0 is the check
// box; the filter and DownloadByFile find their cells by them.
enum { kMultiChn = 1, kMultiBegin = 2, kMultiEnd = 3, kMultiLength = 4, kMultiType = 5 };

MultiDownloadWindow::ChannelPanelFactory& PanelFactory()
{
    // A function-local static is built at the first call, so installing a factory works even while
    // other static objects are still being set up. Until one is installed it is empty and tests
    // false.
    static MultiDownloadWindow::ChannelPanelFactory factory;
    return factory;
}

DevicePanel* CreateChannelPanel()
{
    if (PanelFactory())
        if (DevicePanel* panel = PanelFactory()())
            return panel;
    return new DevicePanel();
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

// Adds the entry unless one with that data is there.
void OfferEntry(QComboBox* box, const QString& text, qint64 data)
{
    if (box->findData(data) < 0)
        box->addItem(text, data);
}

} // namespace

void MultiDownloadWindow::InstallChannelPanel(const ChannelPanelFactory& factory)
{
    PanelFactory() = factory;
}

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : WaitTaskDialog(parent), ui(new Ui::MultiDownloadWindow), m_pGroupPanel(CreateChannelPanel())
{
    ui->setupUi(this);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    // The stacked widget becomes the parent of the panel and deletes it, which is why the
    // destructor frees only the form.
    ui->stackedWidget->insertWidget(0, m_pGroupPanel);

    ui->widgetTitle->SetTitle(tr("Recording Download"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    InitFileTable();
    ui->oCollect->SetChannelMask(4);

    for (QWidget* panel :
        {ui->oLeftPanel, static_cast<QWidget*>(ui->leftFrame), ui->oRightPanel, static_cast<QWidget*>(ui->rightFrame)})
        panel->setObjectName(QStringLiteral("PanelBackgroud"));
    // The renames here and below must stay after setupUi: it connects slots such as
    // on_btnSearch_clicked by object name, and a button renamed earlier would not be found.
    ui->btnSearch->setObjectName(QStringLiteral("btnPublic"));
    ui->oStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));

    ui->oCollect->SetCheckable(true);
    ui->oCollect->InitTree(false, false, false);

    ui->btnGroup->SetPanel(m_pGroupPanel);
    ui->btnGroup->SetParentPanel(ui->stackedWidget);
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnGroup->setToolTip(tr("Video Channel"));
    ui->btnGroup->setCheckable(true);
    ui->btnCollect->SetPanel(ui->oCollect);
    ui->btnCollect->SetParentPanel(ui->stackedWidget);
    ui->btnCollect->setToolTip(tr("Favorites"));
    ui->btnCollect->setCheckable(true);
    ui->channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    ui->channel_collect->AddCtrlButton(ui->btnGroup);
    ui->channel_collect->AddCtrlButton(ui->btnCollect);
    ui->channel_collect->InitPointButton();
    ui->btnGroup->setChecked(true);

    ui->cbxChnName->setView(new QListView(ui->cbxChnName));
    ui->cbxVideoType->setView(new QListView(ui->cbxVideoType));
    ui->btnDownLoad->setObjectName(QStringLiteral("btnOk"));

    const QDate today = QDate::currentDate();
    for (CustomDateTimeEdit* edit : {ui->oStartTime, ui->oEndTime}) {
        edit->setDate(today);
        edit->SetCalendarMode(2);
        edit->SetTimeFormat(0);
    }

    ShowTimePage(false);
    ui->stackedWidget->setCurrentWidget(m_pGroupPanel);

    // The speed is loaded once; the radios then keep the operator's choice.
    Svc()->GetSysConfig(3, &m_recordParam);
    ShowDownloadSpeed(m_recordParam.nDownloadSpeed, ui->radio_low, ui->radio_high, ui->radio_instant);

    connect(m_pGroupPanel, &DevicePanel::check_changed, this, &MultiDownloadWindow::OnChnSelChanged);
    connect(ui->cbxChnName, QOverload<int>::of(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(
        ui->cbxVideoType, QOverload<int>::of(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(m_pGroupPanel, &DevicePanel::open_collect_dialog, this, &MultiDownloadWindow::OnOpenCollectDialog);
    connect(m_pGroupPanel, &DevicePanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    // Closing from the title bar is passed on as a click of Cancel, so both ways end in
    // on_btnCancel_clicked.
    connect(ui->widgetTitle, SIGNAL(closeWdtSig()), ui->btnCancel, SIGNAL(clicked()));

    m_nRecordSrc = 2;
    ui->btnCollect->hide();
    ui->radio_instant->hide();
}

MultiDownloadWindow::~MultiDownloadWindow()
{
    delete ui;
}

void MultiDownloadWindow::ConnectLoginDialog(QObject* login)
{
    if (!login)
        return;
    // Despite the signal's name, true shows the favourites button, since the value goes straight
    // to setVisible. The unique connection keeps a second call from making the slot run twice per
    // signal.
    connect(login, SIGNAL(hide_collect(bool)), this, SLOT(OnHideShowCollectPanel(bool)), Qt::UniqueConnection);
    // An empty panel has no such slot; the connection then fails quietly.
    if (m_pGroupPanel->metaObject()->indexOfSlot("OnShowColFlag(bool)") >= 0)
        connect(login, SIGNAL(hide_chn_col_btn(bool)), m_pGroupPanel, SLOT(OnShowColFlag(bool)), Qt::UniqueConnection);
}

void MultiDownloadWindow::ShowFavouritesState()
{
    ORG_ID root = -1;
    const bool available = Svc()->GetCollectRoot(root) == 0;
    OnHideShowCollectPanel(available);
    if (m_pGroupPanel->metaObject()->indexOfSlot("OnShowColFlag(bool)") >= 0)
        QMetaObject::invokeMethod(m_pGroupPanel, "OnShowColFlag", Q_ARG(bool, available));
}

void MultiDownloadWindow::InitFileTable()
{
    SetupTable(ui->FileTableWdt,
        {CheckHeader(), tr("Channel Name"), tr("Start Time"), tr("End Time"), tr("Total Length"), tr("Recording Type")},
        {20, 180, 140, 140, 100, 100});
}

// ---- channels ------------------------------------------------------------------------

void MultiDownloadWindow::OnChnSelChanged()
{
    // Keeps at most 16 ticks. With 14 accepted and a group of 5 ticked on top, 19 come back: the
    // 14 stay, the first 2 new ones fill the list and the other 3 lose their ticks. Within the
    // limit the list simply replaces m_lstAccepted, so unticking is followed too.
    QList<CHN_ID> ticked;
    m_pGroupPanel->GetSelectChannels(ticked, false);
    if (ticked.size() <= kMaxChannels) {
        m_lstAccepted = ticked;
        return;
    }
    ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
    for (CHN_ID chn : ticked) {
        if (m_lstAccepted.size() >= kMaxChannels)
            break;
        if (!m_lstAccepted.contains(chn))
            m_lstAccepted.append(chn);
    }
    // An empty list clears the ticks (quietly); a list only adds to them.
    QList<qlonglong> ids;
    m_pGroupPanel->SetCheckItems(ids, kVideoChnNode, true);
    for (CHN_ID chn : m_lstAccepted)
        ids.append(chn);
    m_pGroupPanel->SetCheckItems(ids, kVideoChnNode, true);
}

void MultiDownloadWindow::OnOpenCollectDialog(CHN_ID chn)
{
    ChannelCollectDialog dialog(chn, 4, this);
    dialog.exec();
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool show)
{
    ui->btnCollect->setVisible(show);
}

// ---- search --------------------------------------------------------------------------

void MultiDownloadWindow::on_btnSearch_clicked()
{
    QList<CHN_ID> channels;
    if (ui->stackedWidget->currentWidget() == m_pGroupPanel)
        m_pGroupPanel->GetSelectChannels(channels, false);
    else
        ui->oCollect->GetSelectChannels(channels, false);
    // OnChnSelChanged limits only the channel tree, so the favourites need the limit here. The
    // search goes on with the first 16 channels instead of stopping.
    if (channels.size() > kMaxChannels) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        channels = channels.mid(0, kMaxChannels);
    }
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    const int begin = int(ui->oStartTime->dateTime().toTime_t());
    const int end = int(ui->oEndTime->dateTime().toTime_t());
    // The conversion to int makes the difference signed; an end before the start would otherwise
    // wrap to a huge positive span.
    if (end - begin <= 0) {
        ShowInfo(tr("The start time should be earlier than the end time."));
        return;
    }
    // Exactly seven days, 604800 seconds, still pass; 604801 do not.
    if (end - begin > kMaxSpan) {
        ShowInfo(tr("The search time should not exceed one week."));
        return;
    }

    // Cleared only after every check has passed, so a refused search leaves the earlier results in
    // place.
    ClearResults();
    QList<CRecordBean> requests;
    for (CHN_ID chn : channels) {
        CRecordBean request;
        request.lChnId = chn;
        request.nBegin = begin;
        request.nEnd = end;
        request.nSource = m_nRecordSrc;
        request.nType = kMultiTypeAll;
        requests.append(request);
    }
    StartTask(new SearchRecordThread(requests));
}

void MultiDownloadWindow::ClearResults()
{
    // FillFilePage only appends rows and entries, so without this a second search would mix with
    // the first.
    m_records.clear();
    ShowTimePage(false);
    ui->FileTableWdt->setRowCount(0);
    ui->cbxChnName->clear();
    ui->cbxVideoType->clear();
}

void MultiDownloadWindow::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    auto* search = dynamic_cast<SearchRecordThread*>(pThread);
    if (!search) {
        UI_LOG(4, "pThread is null");
        return;
    }
    if (search->IsFound())
        FillTimePage();
    else
        ShowInfo(tr("No recording."));
    m_records = search->GetRecords();
    FillFilePage();
    // The ticks stay: they name the channels searched, and the next search starts from them.
}

void MultiDownloadWindow::ShowTimePage(bool show)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->lab_startTime), static_cast<QWidget*>(ui->lineEdit_start),
             static_cast<QWidget*>(ui->lab_endTime), static_cast<QWidget*>(ui->lineEdit_end)})
        w->setVisible(show);
}

void MultiDownloadWindow::FillTimePage()
{
    ShowTimePage(true);
    const QString format = QLatin1String(kSpanFormat);
    // These texts, not the date fields, are what DownloadByTime parses, so changing the fields
    // after a search does not change the span it downloads. Both sides must use kSpanFormat.
    ui->lineEdit_start->setText(ui->oStartTime->dateTime().toString(format));
    ui->lineEdit_end->setText(ui->oEndTime->dateTime().toString(format));
    for (QLineEdit* edit : {ui->lineEdit_start, ui->lineEdit_end}) {
        edit->setFocusPolicy(Qt::NoFocus);
        // Wide enough for the whole text, which then shows from its first character.
        const int wanted = edit->fontMetrics().horizontalAdvance(edit->text()) + kSpanEditPadding;
        // setFixedWidth also raises the minimum width, so a later search can widen the field but
        // not narrow it.
        edit->setFixedWidth(qMax(edit->minimumWidth(), wanted));
        edit->setCursorPosition(0);
    }
}

void MultiDownloadWindow::FillFilePage()
{
    if (m_records.empty())
        return;
    ui->cbxChnName->addItem(tr("All"), 0);
    ui->cbxVideoType->addItem(tr("All"), kMultiTypeAll);
    QTableWidget* table = ui->FileTableWdt;
    for (const auto& entry : m_records) {
        const QString name = ChannelNameOf(entry.first);
        for (const CRecordBean& record : entry.second) {
            const int row = AppendCheckRow(table);
            const int begin = int(record.nBegin);
            const int end = int(record.nEnd);
            // Each cell shows a text and keeps the number behind it, which DownloadByFile reads
            // back. A recording from 1000 to 4600 gets the length value 3600.
            SetValueItem(table, row, kMultiChn, name, entry.first);
            SetValueItem(table, row, kMultiBegin, TimeText(begin), begin);
            SetValueItem(table, row, kMultiEnd, TimeText(end), end);
            SetValueItem(table, row, kMultiLength, LengthText(end - begin), end - begin);
            SetValueItem(table, row, kMultiType, TxtRc::GetRecordTypeText(record.nType), record.nType);
            // Other types get no filter entry of their own, though their rows are still listed.
            if (record.nType == 0)
                OfferEntry(ui->cbxVideoType, tr("Normal"), 0);
            else if (record.nType == 1)
                OfferEntry(ui->cbxVideoType, tr("Event"), 1);
        }
        OfferEntry(ui->cbxChnName, name, entry.first);
    }
    FitColumns(table);
    ui->cbxChnName->setCurrentIndex(0);
    ui->cbxVideoType->setCurrentIndex(0);
}

void MultiDownloadWindow::OnNameAndTypeFilter(int index)
{
    Q_UNUSED(index);
    // Both boxes call this slot, so index may belong to either and both choices are read anew.
    // Rows are matched by shown text: two channels with the same name are shown together. With
    // type 1 and channel data 0, the event rows of all channels stay.
    const int type = ui->cbxVideoType->currentData().toInt();
    const qint64 chn = ui->cbxChnName->currentData().toLongLong();
    const QString typeText = TxtRc::GetRecordTypeText(type);
    const QString name = ui->cbxChnName->currentText();
    QTableWidget* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* chnItem = table->item(row, kMultiChn);
        const QTableWidgetItem* typeItem = table->item(row, kMultiType);
        const bool typeOk = type == kMultiTypeAll || (typeItem && typeItem->text() == typeText);
        const bool chnOk = chn == 0 || (chnItem && chnItem->text() == name);
        table->setRowHidden(row, !(typeOk && chnOk));
    }
}

// ---- download ------------------------------------------------------------------------

void MultiDownloadWindow::DownloadByFile(int speed, bool& started)
{
    bool requested = false;
    const CustomTableWdt* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        // A row hidden by the filter keeps its tick but is not downloaded.
        if (table->isRowHidden(row) || !table->IsRowChecked(row))
            continue;
        const ByFileItem* chn = ValueItem(table, row, kMultiChn);
        const ByFileItem* begin = ValueItem(table, row, kMultiBegin);
        const ByFileItem* end = ValueItem(table, row, kMultiEnd);
        const ByFileItem* type = ValueItem(table, row, kMultiType);
        // A missing cell ends the whole pass; requests already made for earlier rows stand, and
        // started keeps what they set.
        if (!chn || !begin || !end || !type) {
            UI_LOG(4, "pItem is null");
            return;
        }
        requested = true;
        RequestDownload(
            chn->Value(), m_nRecordSrc, int(type->Value()), int(begin->Value()), int(end->Value()), speed, started);
    }
    if (!requested)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
}

void MultiDownloadWindow::DownloadByTime(int speed, bool& started)
{
    // The span fields are hidden until a search finds something. isHidden looks at the field's own
    // flag; isVisible would also be false when a parent is hidden.
    if (ui->lineEdit_start->isHidden()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please search first.")));
        return;
    }
    const QString format = QLatin1String(kSpanFormat);
    const int begin = int(QDateTime::fromString(ui->lineEdit_start->text(), format).toTime_t());
    const int end = int(QDateTime::fromString(ui->lineEdit_end->text(), format).toTime_t());
    if (begin >= end) {
        ShowInfo(tr("The start time should be earlier than the end time."));
        return;
    }
    // One request per channel over the whole span; a refused one does not stop the others, and a
    // single accepted one is enough to set started.
    for (const auto& entry : m_records)
        RequestDownload(entry.first, m_nRecordSrc, kMultiTypeAll, begin, end, speed, started);
}

void MultiDownloadWindow::on_btnDownLoad_clicked()
{
    const int speed = ChosenDownloadSpeed(ui->radio_low, ui->radio_instant);
    // The page is recognised by its tab text, so the form's tab titles and these two strings must
    // match in every language; any other title would start nothing.
    const QString page = ui->tabWidget->tabText(ui->tabWidget->currentIndex());
    bool started = false;
    if (page == tr("By File"))
        DownloadByFile(speed, started);
    else if (page == tr("By Time"))
        DownloadByTime(speed, started);
    // A press that started nothing keeps the window and its ticks; refusals showed their texts.
    if (!started)
        return;
    StoreDownloadSpeed(m_recordParam, speed);
    // The window is reused after hiding, so ticks left here would be requested again at the next
    // press. Hidden rows are cleared too.
    for (int row = 0; row < ui->FileTableWdt->rowCount(); ++row)
        ui->FileTableWdt->SetRowChecked(row, false);
    accept();
}

void MultiDownloadWindow::on_btnCancel_clicked()
{
    // Results, ticks and the chosen speed stay in the widgets for the next show; the speed is not
    // stored.
    reject();
}
