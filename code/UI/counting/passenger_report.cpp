/*
 * Runs a people-counting query from the ticked channels to chart, table and CSV file. A request is
 * built in m_cond, its period checked or preset, and StartSearch() hands it to the library and
 * starts the poll timer. Completion, a failed poll, the stop button and closing the page all end
 * in OnStopSearchData(), which fetches the results, sums them for the chart and builds the table
 * rows. m_cond and m_nUnitCount belong to the latest request, m_searchCond and m_nSearchUnits to
 * the started search, and m_shown to the results on screen; mixing them would mislabel rows and
 * exports.
 */
#include "passenger_report.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "client_codes.h"
#include "csv_text.h"
#include "file_chooser.h"
#include "passenger_model_ex.h"
#include "passenger_progress.h"
#include "pop_info.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "ui_passenger_report.h"

namespace {

const int kReportPollMs = 1000;
const unsigned int kReportDone = 100;
const int kReportKind = 2;
// Above this many units the scroll bar appears; UpdateScrollBar() takes its range from it.
const int kReportViewUnits = 30;
const int kReportColumnWidth = 250;
const int kWriteFailedCode = 6;
const char* const kExportIcon = ":/pic/button/export.png";
const char* const kIconSheet = "QPushButton {qproperty-icon: url(%1); border: 0px;}";

struct ReportTypeFormat {
    const char* display;
    int calendarMode;
    int timeFormat; // 0: the pop-up's time row is left as it was
};

// Indexed directly by the counting type, so the rows must stay in the order of the TRAFFIC_BY_
// values, from minute to month.
const ReportTypeFormat kReportFormats[] = {
    {"yyyy/MM/dd HH:mm", 2, 1},
    {"yyyy/MM/dd HH", 2, 2},
    {"yyyy/MM/dd", 1, 0},
    {"yyyy/MM", 3, 0},
};

// Takes the current time from CCommonUtil as seconds since the epoch and reduces it to the local
// calendar date, from which the default and quick periods are worked out.
QDate ReportToday()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    return QDateTime::fromSecsSinceEpoch(now).date();
}

// Goes through startOfDay() rather than a multiple of 86400, so the edge is the local start of the
// day even when the clocks change.
int DaySecs(const QDate& date)
{
    return int(date.startOfDay().toSecsSinceEpoch());
}

// Seconds dropped, or minutes and seconds too.
QDateTime TruncatedTo(const QDateTime& at, bool toHour)
{
    // 10:37:45 becomes 10:37:00, or 10:00:00 with toHour.
    const QTime t = at.time();
    return QDateTime(at.date(), QTime(t.hour(), toHour ? 0 : t.minute()));
}

} // namespace

PassengerReport::PassengerReport(QWidget* parent) : QWidget(parent), ui(new Ui::PassengerReport)
{
    // setupUi() also connects slots named on_<object>_clicked, which is why Statistics, Export and
    // the two chart buttons have no connect() below. Renaming such a button or its slot cuts the
    // link with no compile error.
    ui->setupUi(this);
    Restyle(ui->btn_Stacondition, "PanelCtrl");
    Restyle(ui->btn_Statistics, "btnPublic");
    Restyle(ui->frameLeft, "PanelBackgroud");
    Restyle(ui->frameRight, "PanelBackgroud");
    Restyle(ui->frameCount, "PanelBackground8");

    ui->btn_Export->SetIcons(QLatin1String(kExportIcon), QString(), QString());
    ui->cbx_Formtype->setView(new QListView(ui->cbx_Formtype));

    connect(
        ui->cusotom_entercheck, qOverload<bool>(&CustomCheck::clicked), this, &PassengerReport::OnCheckedEnterClicked);
    connect(ui->custom_leftcheck, qOverload<bool>(&CustomCheck::clicked), this, &PassengerReport::OnCheckedLeftClicked);
    UpdateEnterIcon(true, true);
    UpdateLeaveIcon(true, true);
    ui->cusotom_entercheck->SetText(tr("People Entered"));
    ui->custom_leftcheck->SetText(tr("People Left"));

    Restyle(ui->btn_Curvegraph, "btnIcon_Curv");
    Restyle(ui->btn_Bargraph, "btnIcon_Bar");
    m_pStyleGroup = new QButtonGroup(this);
    m_pStyleGroup->setExclusive(true);
    for (QPushButton* button : {ui->btn_Curvegraph, ui->btn_Bargraph}) {
        button->setCheckable(true);
        m_pStyleGroup->addButton(button);
    }
    ui->btn_Curvegraph->setChecked(true);

    ui->cbx_Formtype->addItem(tr("By Minute"), TRAFFIC_BY_MINUTE);
    ui->cbx_Formtype->addItem(tr("By Hour"), TRAFFIC_BY_HOUR);
    ui->cbx_Formtype->addItem(tr("By Day"), TRAFFIC_BY_DAY);
    ui->cbx_Formtype->addItem(tr("By Month"), TRAFFIC_BY_MONTH);
    // Connected first, so that By Day's formats and period are in place.
    connect(
        ui->cbx_Formtype, qOverload<int>(&QComboBox::currentIndexChanged), this, &PassengerReport::OnCustomSearchType);
    // The first addItem() already made By Minute current, so this is a real change of index and
    // fires OnCustomSearchType().
    SelectType(TRAFFIC_BY_DAY);

    connect(ui->btnToday, &QPushButton::clicked, this, &PassengerReport::OnBtnTodayClicked);
    connect(ui->btnLastSeven, &QPushButton::clicked, this, &PassengerReport::OnBtnLastSevenClicked);
    connect(ui->btnLastThirty, &QPushButton::clicked, this, &PassengerReport::OnBtnLastThirtyClicked);
    for (QPushButton* button : {ui->btnToday, ui->btnLastSeven, ui->btnLastThirty})
        Restyle(button, "QuickSearchBtn");
    for (CustomDateTimeEdit* edit : {ui->oDateTimeBegin, ui->oDateTimeEnd}) {
        edit->SetPopupAbove(false);
        Restyle(edit, "CustomPopDateTimeEdit");
    }

    ui->HScrollBar->setMinimum(0);
    // The model gets the address of m_rows, not a copy, so refilling or emptying the list must be
    // followed by RefreshModel().
    m_pModel = new CPassengerModelEx(ui->oListgraph, &m_rows);
    ui->oListgraph->setModel(m_pModel);
    ui->oListgraph->SetCheckColumn(false);
    for (int column = 0; column < 4; ++column)
        ui->oListgraph->setColumnWidth(column, kReportColumnWidth);
    connect(ui->oListgraph->horizontalHeader(), &QHeaderView::sectionPressed, this, &PassengerReport::onHeaderClicked);
    ui->oListgraph->setSortingEnabled(true);
    ui->oListgraph->horizontalHeader()->setSortIndicatorShown(true);

    ui->osplitter->setStretchFactor(0, 0);
    ui->osplitter->setStretchFactor(1, 1);
    ui->osplitter->setAutoFillBackground(true);
    ui->framePlotIcon->hide();
    ui->btn_Bargraph->hide();
    ui->btn_Curvegraph->hide();
    ui->HScrollBar->hide();
    ui->frame_2->setFrameShape(QFrame::NoFrame);
    ui->framePlotTitle->setFrameShape(QFrame::NoFrame);

    connect(ui->oListgraph, &QAbstractItemView::entered, this, &PassengerReport::mouseEnterEncView);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setInterval(kReportPollMs);
    connect(m_pProgressTimer, &QTimer::timeout, this, &PassengerReport::OnGetSearchProgress);
    m_pProgress = new PassengerProgress(this);
    m_pProgress->hide();
    connect(m_pProgress, &PassengerProgress::stop_search, this, &PassengerReport::OnStopSearchData);
    connect(ui->HScrollBar, &QScrollBar::valueChanged, ui->oFormgraph, &CustomPlotEx::OnXAxisChanged);
}

PassengerReport::~PassengerReport()
{
    // A search the tab no longer polls would run on in the library.
    m_pProgressTimer->stop();
    if (m_bSearching)
        Svc()->AvStopTrafficSearch(m_lSearchHandle);
    delete m_pProgress;
    ClearRows();
    delete m_pModel;
    delete ui;
}

void PassengerReport::SetFileChooser(const FileChooser& chooser)
{
    ::FileChooser::SetSaveHook(chooser);
}

// ---- page hooks ----------------------------------------------------------------------

void PassengerReport::InitReport()
{
    ClearResult();
}

void PassengerReport::CloseReport()
{
    // Must come before the selection is reset; it also takes the progress layer away and ends the
    // search in the library.
    if (m_bSearching)
        OnStopSearchData();
    ui->oGrouppanel->ClearCheck();
    SelectType(TRAFFIC_BY_DAY);
}

// Drops the results, the rows and the current request together. With m_shown back at type -1 and
// no rows left, ChooseExportFile() refuses to export. A search that ends without data comes here
// too, so the results of the search before it also go.
void PassengerReport::ClearResult()
{
    ui->oFormgraph->SetChartVisible(false);
    ui->btn_Bargraph->hide();
    ui->btn_Curvegraph->hide();
    ui->framePlotIcon->hide();
    m_results.clear();
    ClearRows();
    m_pModel->RefreshModel();
    m_cond = CTrafficStatisticsCond();
    m_shown = ShownResults();
}

// ---- query ---------------------------------------------------------------------------

int PassengerReport::CurrentType() const
{
    return ui->cbx_Formtype->currentData().toInt();
}

// Looks the entry up by its data, not its position. Selecting the entry that is already current
// emits no signal, so the formats and the default period are set only on a real change.
void PassengerReport::SelectType(int type)
{
    ui->cbx_Formtype->setCurrentIndex(ui->cbx_Formtype->findData(type));
}

void PassengerReport::OnCustomSearchType(int index)
{
    const int type = ui->cbx_Formtype->itemData(index).toInt();
    // Keeps the index into kReportFormats within the table.
    if (type < TRAFFIC_BY_MINUTE || type > TRAFFIC_BY_MONTH)
        return;
    const ReportTypeFormat& format = kReportFormats[type];
    for (CustomDateTimeEdit* edit : {ui->oDateTimeBegin, ui->oDateTimeEnd}) {
        edit->setDisplayFormat(QLatin1String(format.display));
        edit->SetCalendarMode(format.calendarMode);
        if (format.timeFormat != 0)
            edit->SetTimeFormat(format.timeFormat);
    }
    SetDefaultPeriod(type);
}

// The presets fit the way CheckSearchTime() counts. Minutes run from 00:00 to 01:00, which is 60
// units and just within the limit; hours from midnight to midnight. For days and months the end
// names the last unit counted, so six days back up to today gives 7 units, and January to December
// gives 12.
void PassengerReport::SetDefaultPeriod(int type)
{
    const QDate today = ReportToday();
    QDateTime begin;
    QDateTime end;
    switch (type) {
    case TRAFFIC_BY_MINUTE:
        begin = today.startOfDay();
        end = QDateTime(today, QTime(1, 0));
        break;
    case TRAFFIC_BY_HOUR:
        begin = today.startOfDay();
        end = today.addDays(1).startOfDay();
        break;
    case TRAFFIC_BY_DAY:
        // Calendar days: a day of 23 or 25 hours moves no edge off midnight.
        begin = today.addDays(-6).startOfDay();
        end = today.startOfDay();
        break;
    default:
        begin = QDate(today.year(), 1, 1).startOfDay();
        end = QDate(today.year(), 12, 1).startOfDay();
        break;
    }
    ui->oDateTimeBegin->setDateTime(begin);
    ui->oDateTimeEnd->setDateTime(end);
}

// Replaces m_cond only once at least one channel is ticked, so a refused request leaves the
// previous one in place. The period is still unset on return: CheckSearchTime() or
// StartQuickSearch() has to fill it in.
bool PassengerReport::BuildRequest(int type)
{
    QList<CHN_ID> ids;
    if (!ui->oGrouppanel->GetSelectChannels(ids, false)) {
        Notice(1, tr("Please select at least one video channel."));
        return false;
    }
    m_cond = CTrafficStatisticsCond();
    m_cond.lstChn.assign(ids.begin(), ids.end());
    m_cond.nType = type;
    m_cond.nKind = kReportKind;
    return true;
}

void PassengerReport::on_btn_Statistics_clicked()
{
    // The order matters: CheckSearchTime() reads the type from m_cond and writes the period into
    // it. The && also means that a refused request shows only one notice.
    if (BuildRequest(CurrentType()) && CheckSearchTime())
        StartSearch(m_cond);
}

// Turns the two edits into nBegin, nEnd and m_nUnitCount. nEnd is the edge after the last unit,
// not a moment inside it.
bool PassengerReport::CheckSearchTime()
{
    QDateTime begin = ui->oDateTimeBegin->dateTime();
    QDateTime end = ui->oDateTimeEnd->dateTime();
    long long b = 0;
    long long e = 0;
    switch (m_cond.nType) {
    case TRAFFIC_BY_MINUTE:
    case TRAFFIC_BY_HOUR: {
        const bool hour = m_cond.nType == TRAFFIC_BY_HOUR;
        // By hour, 08:20 to 11:50 becomes 08:00 to 11:00 and counts 3 units; the hour that the end
        // lies in is not included.
        b = TruncatedTo(begin, hour).toSecsSinceEpoch();
        e = TruncatedTo(end, hour).toSecsSinceEpoch();
        m_nUnitCount = int((e - b) / (hour ? 3600 : 60));
        break;
    }
    case TRAFFIC_BY_DAY:
        b = DaySecs(begin.date());
        // Both days count: 1 March to 7 March gives nEnd at the start of 8 March and 7 units.
        e = DaySecs(end.date().addDays(1));
        // Counted on dates, because a week with a 23-hour day has 167 hours, and dividing that by
        // 24 would give 6.
        m_nUnitCount = int(begin.date().daysTo(end.date()) + 1);
        break;
    default: {
        const QDate first = begin.date();
        const QDate last = end.date();
        // Months are numbered through the years: November 2023 to February 2024 is (2024 * 12 + 2)
        // - (2023 * 12 + 11) + 1 = 4.
        m_nUnitCount = (last.year() * 12 + last.month()) - (first.year() * 12 + first.month()) + 1;
        break;
    }
    }
    // Tests only the upper limit. A period that runs backwards has a count of zero or less, passes
    // here and is refused by the comparison of b and e below.
    if (!CheckTimeUnits())
        return false;
    // Until here b and e are still 0 for months. They become the first day of the begin month and
    // the first day of the month after the end month, whatever day the edits hold.
    if (m_cond.nType == TRAFFIC_BY_MONTH) {
        b = DaySecs(QDate(begin.date().year(), begin.date().month(), 1));
        e = DaySecs(QDate(end.date().year(), end.date().month(), 1).addMonths(1));
    }
    // Equal edges are refused as well, as when both edits lie in the same minute or hour and no
    // unit would remain.
    if (b < e) {
        m_cond.nBegin = int(b);
        m_cond.nEnd = int(e);
        return true;
    }
    m_nUnitCount = 0;
    Notice(1, tr("The start time should be earlier than the end time."));
    ui->oDateTimeBegin->setFocus();
    return false;
}

bool PassengerReport::CheckTimeUnits()
{
    if (m_nUnitCount <= kTrafficMaxUnits)
        return true;
    m_nUnitCount = 0;
    Notice(1, tr("The counting time should not exceed 60 time units (min/hour/day/month)."));
    ui->oDateTimeEnd->setFocus();
    return false;
}

// Takes over the handle, the request and the unit count only after the library has accepted the
// search. When it refuses, the results on screen and their m_shown stay as they were.
void PassengerReport::StartSearch(CTrafficStatisticsCond& cond)
{
    m_pProgress->SetProgress(0);
    long long handle = 0;
    const int ret = Svc()->AvSearchPassengerFlow(cond, handle);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    m_lSearchHandle = handle;
    // Copied because m_cond and m_nUnitCount are rewritten by the next request, even one that is
    // then refused, while the results must be labelled with the request they came from.
    m_searchCond = cond;
    m_nSearchUnits = m_nUnitCount;
    m_pProgress->show();
    m_pProgress->raise();
    m_bSearching = true;
    m_pProgressTimer->start();
}

// Below 100 percent it waits for the next tick. A finished search and a failed poll end alike, so
// whatever the library already holds is still fetched.
void PassengerReport::OnGetSearchProgress()
{
    unsigned int percent = 0;
    const int ret = Svc()->AvGetTreafficSearchPro(m_lSearchHandle, percent);
    if (ret == 0) {
        m_pProgress->SetProgress(int(percent));
        if (percent < kReportDone)
            return;
    }
    OnStopSearchData();
}

// The single way a search ends while the page lives. The results are fetched before
// AvStopTrafficSearch() gives the handle back, and the search is stopped on both paths, with data
// or without.
void PassengerReport::OnStopSearchData()
{
    m_pProgressTimer->stop();
    m_bSearching = false;
    m_results.clear();
    CServiceManager* svc = Svc();
    const int ret = svc->AvGetTrafficData(m_lSearchHandle, m_results);
    if (ret != 0 || m_results.empty()) {
        m_pProgress->hide();
        svc->AvStopTrafficSearch(m_lSearchHandle);
        ClearResult();
        return;
    }
    svc->AvStopTrafficSearch(m_lSearchHandle);
    m_pProgress->hide();
    m_shown.type = m_searchCond.nType;
    m_shown.begin = m_searchCond.nBegin;
    m_shown.end = m_searchCond.nEnd;
    // This count bounds the index into the per-unit arrays in AddRow(), so it must not exceed
    // kTrafficMaxUnits.
    m_shown.units = std::min(m_nSearchUnits, kTrafficMaxUnits);
    SumChannelCounts();

    // New results start with both series shown, whatever was switched off before; the curve or bar
    // style is kept.
    m_bShowEntered = true;
    m_bShowLeft = true;
    UpdateEnterIcon(m_bCurve, true);
    UpdateLeaveIcon(m_bCurve, true);
    CustomPlotEx* chart = ui->oFormgraph;
    chart->SetShowEntered(true);
    chart->SetShowLeft(true);
    ui->btn_Curvegraph->show();
    ui->btn_Bargraph->show();

    // The largest per-unit sum, taken over the channel totals rather than over single channels,
    // since the totals are what the chart draws.
    const unsigned int largest = chart->GetMaxCount(m_totals.auEnter, m_totals.auLeave, m_totals.uUnits);
    chart->SetResultData(m_totals);
    chart->SetPeriodType(m_shown.type);
    chart->SetTimeRange(unsigned(m_shown.begin), unsigned(m_shown.end));
    chart->SetupAxes(m_totals.uUnits, largest);
    chart->DrawChart(m_bShowEntered, m_bShowLeft, m_bCurve, m_totals);

    // Comes after the chart has its period type and time range: AddRow() lets the chart format
    // each row's time and passes it only the type and the point number.
    FillRowsByChannel();
    UpdateScrollBar();
    ui->framePlotIcon->show();
    ui->cusotom_entercheck->SetChecked(true);
    ui->custom_leftcheck->SetChecked(true);
}

// Adds the channels up unit by unit: entered counts of 3, 5 and 4, 1 give 7, 6. The totals start
// afresh each time, or an earlier search would be counted in. The unit count comes from the
// request, while each record is read only up to its own count, capped at kTrafficMaxUnits.
void PassengerReport::SumChannelCounts()
{
    m_totals = CTrafficStatisticsData();
    m_totals.uUnits = unsigned(m_shown.units);
    for (const CTrafficStatisticsData& record : m_results) {
        const unsigned int units = std::min<unsigned int>(record.uUnits, kTrafficMaxUnits);
        for (unsigned int i = 0; i < units; ++i) {
            m_totals.auEnter[i] += record.auEnter[i];
            m_totals.auLeave[i] += record.auLeave[i];
        }
    }
}

void PassengerReport::UpdateScrollBar()
{
    if (m_shown.units <= kReportViewUnits) {
        ui->HScrollBar->hide();
        return;
    }
    // The value is the number of units scrolled past: 45 units give a range of 0 to 15, so that
    // the last position shows units 16 to 45.
    ui->HScrollBar->setMaximum(m_shown.units - kReportViewUnits);
    ui->HScrollBar->setValue(0);
    ui->HScrollBar->show();
}

// ---- quick periods -------------------------------------------------------------------

void PassengerReport::StartQuickSearch(int type, int begin, int end, int units, int shownEnd)
{
    // Quick periods are written into the request directly and do not pass CheckSearchTime(), so
    // the caller must give edges and a unit count that agree and stay within the limit.
    m_cond.nBegin = begin;
    m_cond.nEnd = end;
    m_nUnitCount = units;
    SelectType(type);
    // Set after SelectType(), because a change of type puts that type's default period into the
    // edits and would overwrite these.
    ui->oDateTimeBegin->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
    ui->oDateTimeEnd->setDateTime(QDateTime::fromSecsSinceEpoch(shownEnd));
    StartSearch(m_cond);
}

void PassengerReport::OnBtnTodayClicked()
{
    // Done first, so that with no channel ticked the type and the edits stay untouched.
    if (!BuildRequest(TRAFFIC_BY_HOUR))
        return;
    const QDate today = ReportToday();
    const int begin = DaySecs(today);
    const int end = DaySecs(today.addDays(1));
    // 24 hours, or 23 or 25 on a day the clocks change.
    StartQuickSearch(TRAFFIC_BY_HOUR, begin, end, (end - begin) / 3600, end);
}

void PassengerReport::OnBtnLastSevenClicked()
{
    if (!BuildRequest(TRAFFIC_BY_DAY))
        return;
    const QDate today = ReportToday();
    // On 10 March this asks for 4 March up to the start of 11 March, 7 units, while the end edit
    // shows 10 March. Pressing Statistics afterwards gives the same request, as CheckSearchTime()
    // adds the last day itself.
    StartQuickSearch(TRAFFIC_BY_DAY, DaySecs(today.addDays(-6)), DaySecs(today.addDays(1)), 7, DaySecs(today));
}

void PassengerReport::OnBtnLastThirtyClicked()
{
    if (!BuildRequest(TRAFFIC_BY_DAY))
        return;
    const QDate today = ReportToday();
    // 29 days back plus today makes 30 units, which still fit the chart without the scroll bar.
    StartQuickSearch(TRAFFIC_BY_DAY, DaySecs(today.addDays(-29)), DaySecs(today.addDays(1)), 30, DaySecs(today));
}

// ---- table ---------------------------------------------------------------------------

void PassengerReport::ClearRows()
{
    // The list owns its rows, so they are deleted before the pointers are dropped.
    qDeleteAll(m_rows);
    m_rows.clear();
}

void PassengerReport::AddRow(const CTrafficStatisticsData& record, int unit)
{
    auto* row = new CPassengerInfo;
    row->strChnName = record.strChnName;
    QString time;
    // Units count from 0 here, but the chart's points count from 1.
    ui->oFormgraph->FormatPointTime(m_shown.type, unit + 1, time, false);
    // Row texts are held as UTF-8, which is how WriteCsvFile() reads them back.
    row->strTime = time.toUtf8().toStdString();
    row->strEnter = std::to_string(record.auEnter[unit]);
    row->strLeave = std::to_string(record.auLeave[unit]);
    row->strResult = (record.nResult == 1 ? tr("Succeeded") : tr("Failed")).toUtf8().toStdString();
    m_rows.append(row);
}

// Lists all units of one channel, then those of the next: 2 channels over 24 hours give 48 rows.
// It also stores the channel names in m_results, where FillRowsByTime() expects them, so it has to
// run first for new results. A channel whose lookup fails is listed by its id.
void PassengerReport::FillRowsByChannel()
{
    ClearRows();
    for (CTrafficStatisticsData& record : m_results) {
        CChannelBean channel;
        if (Svc()->GetChnInfo(record.lChnId, channel) == 0)
            record.strChnName = channel.strName;
        else
            record.strChnName = std::to_string(record.lChnId);
        for (int unit = 0; unit < m_shown.units; ++unit)
            AddRow(record, unit);
    }
    m_pModel->RefreshModel();
}

// The same rows with the loops swapped: all channels for the first unit, then all for the second.
// The names come from the earlier FillRowsByChannel().
void PassengerReport::FillRowsByTime()
{
    ClearRows();
    for (int unit = 0; unit < m_shown.units; ++unit) {
        for (const CTrafficStatisticsData& record : m_results)
            AddRow(record, unit);
    }
    m_pModel->RefreshModel();
}

// Orders the table by rebuilding m_rows, by channel for section 0 and by time for section 1; other
// sections rebuild nothing. The export writes m_rows as they stand, so this order carries over
// into the file.
void PassengerReport::onHeaderClicked(int section)
{
    if (section == 0)
        FillRowsByChannel();
    else if (section == 1)
        FillRowsByTime();
}

void PassengerReport::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// ---- chart switches ------------------------------------------------------------------

void PassengerReport::Redraw()
{
    ui->oFormgraph->DrawChart(m_bShowEntered, m_bShowLeft, m_bCurve, m_totals);
}

void PassengerReport::on_btn_Curvegraph_clicked()
{
    SetChartStyle(true);
}

void PassengerReport::on_btn_Bargraph_clicked()
{
    SetChartStyle(false);
}

void PassengerReport::SetChartStyle(bool curve)
{
    // Stored as well as passed on, because OnStopSearchData() draws the next results in the same
    // style.
    m_bCurve = curve;
    UpdateEnterIcon(m_bCurve, m_bShowEntered);
    UpdateLeaveIcon(m_bCurve, m_bShowLeft);
    ui->oFormgraph->SetCurveMode(m_bCurve);
    ui->oFormgraph->UpdateGridVisible();
    Redraw();
}

void PassengerReport::OnCheckedEnterClicked(bool checked)
{
    // Changes only the legend and the chart; the table and the export keep both counts.
    m_bShowEntered = checked;
    UpdateEnterIcon(m_bCurve, checked);
    ui->oFormgraph->SetShowEntered(checked);
    Redraw();
}

void PassengerReport::OnCheckedLeftClicked(bool checked)
{
    m_bShowLeft = checked;
    UpdateLeaveIcon(m_bCurve, checked);
    ui->oFormgraph->SetShowLeft(checked);
    Redraw();
}

void PassengerReport::UpdateEnterIcon(bool curve, bool shown)
{
    SetLegendIcon(ui->btn_EnterIcon, curve, shown, "enter");
}

void PassengerReport::UpdateLeaveIcon(bool curve, bool shown)
{
    SetLegendIcon(ui->btn_LeaveIcon, curve, shown, "leave");
}

// A shown series has its own coloured icon, a hidden one the grey icon of the style.
void PassengerReport::SetLegendIcon(QPushButton* button, bool curve, bool shown, const char* series)
{
    // A shown curve of "enter" gives enter_line.png, and its bar enter_bar.png. Hidden series
    // share one icon per style, line_gray.png or bar_gray.png, whichever series it is.
    const QString icon = QStringLiteral(":/pic/statistic/%1_%2.png")
                             .arg(shown ? QLatin1String(series) : QLatin1String(curve ? "line" : "bar"),
                                 shown ? QLatin1String(curve ? "line" : "bar") : QLatin1String("gray"));
    button->setStyleSheet(QString::fromLatin1(kIconSheet).arg(icon));
}

// ---- export --------------------------------------------------------------------------

void PassengerReport::on_btn_Export_clicked()
{
    QString path;
    QString title;
    if (ChooseExportFile(path, title))
        WriteCsvFile(path, title);
}

// False only when there are no rows to export. A cancelled chooser still returns true with an
// empty path, which WriteCsvFile() then turns away without a notice.
bool PassengerReport::ChooseExportFile(QString& path, QString& title)
{
    if (m_rows.isEmpty())
        return false;
    title = GetDefaultFileName(m_shown.type);
    const QString caption = tr("Export");
    const QString filter = QStringLiteral("csv Files(*.csv)");
    path = ::FileChooser::SaveFileName(this, caption, title, filter);
    // "report" becomes "report.csv", while a name that already has a suffix is kept as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    return true;
}

// The type picks only the wording and the date format; the period is that of the results on
// screen. An unknown type, such as the -1 of cleared results, gives an empty title.
QString PassengerReport::GetDefaultFileName(int type) const
{
    QString text;
    const char* format = "";
    int shownEnd = m_shown.end;
    switch (type) {
    case TRAFFIC_BY_MINUTE:
        text = tr("By Minute");
        format = "yyyy/MM/dd HH:mm";
        break;
    case TRAFFIC_BY_HOUR:
        text = tr("By Hour");
        format = "yyyy/MM/dd HH";
        break;
    case TRAFFIC_BY_DAY:
        text = tr("By Day");
        format = "yyyy/MM/dd";
        // The stored end is the start of the next day, so one second less falls on the last day
        // counted: 11 March 00:00 is shown as 10 March. Minutes and hours show the end edge
        // itself.
        shownEnd = m_shown.end - 1;
        break;
    case TRAFFIC_BY_MONTH:
        text = tr("By Month");
        format = "yyyy/MM";
        shownEnd = m_shown.end - 1;
        break;
    default:
        return QString();
    }
    const QString shape = QLatin1String(format);
    QString title = text + QLatin1Char('_') + QDateTime::fromSecsSinceEpoch(m_shown.begin).toString(shape)
        + QLatin1Char('_') + QDateTime::fromSecsSinceEpoch(shownEnd).toString(shape);
    // The title is also proposed as the file name, where these characters are not usable: By
    // Day_2024-03-04_2024-03-10.
    title.replace(QLatin1Char('/'), QLatin1Char('-'));
    title.replace(QLatin1Char(':'), QLatin1Char('-'));
    return title;
}

bool PassengerReport::WriteCsvFile(const QString& path, const QString& title)
{
    if (path.isEmpty())
        return false;
    QStringList lines;
    lines << CsvField(title);
    QStringList header;
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        header << CsvField(m_pModel->headerData(column, Qt::Horizontal).toString());
    lines << header.join(QLatin1Char(','));
    for (const CPassengerInfo* row : qAsConst(m_rows)) {
        QStringList fields;
        // The field order must match the model's columns, whose headers were written above.
        for (const std::string* field :
            {&row->strChnName, &row->strTime, &row->strEnter, &row->strLeave, &row->strResult})
            fields << CsvField(QString::fromUtf8(field->c_str()));
        lines << fields.join(QLatin1Char(','));
    }
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // Written aside and renamed over the path only when whole.
    QSaveFile file(path);
    // A failed open, a short write, a failed flush and a failed commit all lead to the same notice
    // below.
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // commit() overlooks a failure of its own final flush: flush first.
        ok = file.write(bytes) == bytes.size() && file.flush();
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
    }
    if (!ok) {
        ShowFailure(kWriteFailedCode);
        return false;
    }
    Notice(1, tr("People counting statistics exported successfully."));
    return true;
}

void PassengerReport::Notice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}
