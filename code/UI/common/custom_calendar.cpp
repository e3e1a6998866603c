/*
 * A calendar with its own title, arrows, day grid, optional time field and a panel of twelve
 * buttons that offers either months or years. m_pickerPage says what is on show (0 day grid, 1
 * months, 2 years) and decides what the arrows and the twelve buttons do; m_mode decides which
 * panels open and what ends a choice. The texts of the year and month buttons double as state:
 * they are read back to learn the current page. A page change in the grid comes back through
 * OnCurCalendarPageChanged, which refreshes these texts and tells the outside.
 */
#include "custom_calendar.h"

#include <QPainter>
#include <QToolButton>

#include "color_table.h"
#include "log_util.h"
#include "ui_custom_calendar.h"

namespace {

// The range covers 36 years, exactly three picker pages of twelve. YearPage and ShowYearPage hold
// the page limits as plain numbers, so a change here has to be carried over to them.
const int kFirstYear = 2001;
const int kLastYear = 2036;

// Colour table entries of the day grid.
enum {
    kOtherMonthText = 9,
    kShownMonthText = 10,
    kSelectedFrame = 11,
    kCellBackground = 12,
    kDayStatus1 = 13,
    kDayStatus2 = 14
};

} // namespace

// ---------------------------------------------------------------------------
// CalendarPlayback

CalendarPlayback::CalendarPlayback(QWidget* parent) : QCalendarWidget(parent)
{
    // The owning calendar draws its own title and navigation.
    const char* hidden[]
        = {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton", "qt_calendar_yearbutton"};
    // These are object names Qt gives the parts of its own navigation bar; a name that is not
    // found is skipped.
    for (const char* name : hidden) {
        if (QToolButton* button = findChild<QToolButton*>(QLatin1String(name)))
            button->setVisible(false);
    }
    setMaximumDate(QDate(kLastYear, 12, 31));
    setMinimumDate(QDate(kFirstYear, 1, 1));
    setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
}

CalendarPlayback::~CalendarPlayback() = default;

void CalendarPlayback::SetRecordMonth(const CRecMonthResult& month)
{
    m_recMonth = month;
    // Asks for a repaint; without it the visible cells would keep the old marks for now.
    updateCells();
}

void CalendarPlayback::ClearRecordMonth()
{
    SetRecordMonth(CRecMonthResult());
}

// Replaces Qt's cell drawing completely, in layers: background, status colour, selection frame,
// then the number on top. A different order would cover the earlier layers.
void CalendarPlayback::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    painter->save();
    painter->fillRect(rect, UI_COLOR_TABLE[kCellBackground]);

    QColor inner = UI_COLOR_TABLE[kCellBackground];
    // The grid also shows days of the neighbouring months, so year and month must both match.
    // After a page change the new page's own days carry no marks until SetRecordMonth delivers
    // that month.
    if (date.year() == m_recMonth.nYear && date.month() == m_recMonth.nMonth) {
        switch (m_recMonth.DayStatus(date.day())) {
        case 1:
            inner = UI_COLOR_TABLE[kDayStatus1];
            break;
        case 2:
            inner = UI_COLOR_TABLE[kDayStatus2];
            break;
        default:
            break;
        }
    }
    // One pixel of background stays visible on each side, so marked neighbours do not run
    // together.
    const QRect innerRect = rect.adjusted(1, 1, -1, -1);
    painter->fillRect(innerRect, inner);

    if (date == selectedDate()) {
        painter->setPen(QPen(UI_COLOR_TABLE[kSelectedFrame], 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(innerRect);
    }

    painter->setPen(date.month() == monthShown() ? UI_COLOR_TABLE[kShownMonthText] : UI_COLOR_TABLE[kOtherMonthText]);
    QFont font;
    // Today differs by font weight alone and can thus carry a status colour and the selection
    // frame as well.
    font.setWeight(date == QDate::currentDate() ? 75 : 50);
    painter->setFont(font);
    painter->drawText(
        QRectF(rect.left(), rect.top(), rect.width(), rect.height()), Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

// ---------------------------------------------------------------------------
// CustomCalendar

CustomCalendar::CustomCalendar(QWidget* parent) : QWidget(parent), ui(new Ui::CustomCalendar)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_MouseTracking);

    m_monthNames << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun") << tr("Jul") << tr("Aug")
                 << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
    m_mode = 0;
    m_pickerPage = 0;

    const QDate selected = ui->calendarWidget->selectedDate();
    // Called by hand because the grid's signal is not connected yet. The month names must be
    // filled before this, or the month button would get no text.
    OnCurCalendarPageChanged(selected.year(), selected.month());

    connect(ui->btnPre, &QPushButton::clicked, this, &CustomCalendar::OnBtnPreClicked);
    connect(ui->btnNext, &QPushButton::clicked, this, &CustomCalendar::OnBtnNextClicked);
    connect(ui->calendarWidget, &QCalendarWidget::currentPageChanged, this, &CustomCalendar::OnCurCalendarPageChanged);
    connect(ui->calendarWidget, &QCalendarWidget::selectionChanged, this, &CustomCalendar::OnCalendarSelectionChanged);
    connect(ui->calendarWidget, &QCalendarWidget::clicked, this, &CustomCalendar::OnCalendarDateClicked);
    connect(ui->btnYear, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearClick);
    connect(ui->btnMonth, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthClick);
    connect(ui->btnOk, &QPushButton::clicked, this, &CustomCalendar::OnBtnOkClick);

    // Names the application style sheet draws by.
    ui->btnNext->setObjectName("btnMonthNext");
    // Renaming leaves the ui pointers valid, so the code here is unaffected; a lookup by object
    // name has to use the new name.
    ui->btnPre->setObjectName("btnMonthPrevious");
    ui->btnMonth->setObjectName("btnMonthInCalendar");
    ui->btnYear->setObjectName("btnYearInCalendar");
    ui->oFrameWeek->setObjectName("oFrameWeekInCalendar");
    ui->oFrameDateTitle->setObjectName("oFrameYearMonthInCalendar");
    ui->oFrameCalender->setObjectName("oFrameCalender");
    ui->frameMonthYear->setObjectName("PanelBackgroud5");
    ui->frameTime->setObjectName("PanelBackground8");

    // Header labels follow the grid's first day of the week.
    const QStringList weekDays = {tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
    QLabel* labels[]
        = {ui->label_sun, ui->label_mon, ui->label_tue, ui->label_wed, ui->label_thu, ui->label_fri, ui->label_sat};
    const int firstDay = static_cast<int>(ui->calendarWidget->firstDayOfWeek());
    // Qt counts Monday as 1 and Sunday as 7. With Sunday first, k = 0 gives (7 - 1 + 0) % 7 = 6,
    // "Sun", and k = 1 gives 0, "Mon". With Monday first, label_sun shows "Mon": the labels stand
    // for columns, not for days.
    for (int k = 0; k < 7; ++k) {
        labels[k]->setText(weekDays.at((firstDay - 1 + k) % 7));
        labels[k]->setStyleSheet("QLabel{color: #FFFFFF;}");
    }

    ui->frameTime->hide();
    ui->frameMonthYear->hide();

    QPushButton* pickers[] = {ui->btn_1, ui->btn_2, ui->btn_3, ui->btn_4, ui->btn_5, ui->btn_6, ui->btn_7, ui->btn_8,
        ui->btn_9, ui->btn_10, ui->btn_11, ui->btn_12};
    void (CustomCalendar::*pickSlots[])()
        = {&CustomCalendar::OnBtn1Click, &CustomCalendar::OnBtn2Click, &CustomCalendar::OnBtn3Click,
            &CustomCalendar::OnBtn4Click, &CustomCalendar::OnBtn5Click, &CustomCalendar::OnBtn6Click,
            &CustomCalendar::OnBtn7Click, &CustomCalendar::OnBtn8Click, &CustomCalendar::OnBtn9Click,
            &CustomCalendar::OnBtn10Click, &CustomCalendar::OnBtn11Click, &CustomCalendar::OnBtn12Click};
    // Button i is paired with slot i, so both arrays must keep the same order. The shared object
    // name lets one style rule reach all twelve.
    for (int i = 0; i < 12; ++i) {
        connect(pickers[i], &QPushButton::clicked, this, pickSlots[i]);
        pickers[i]->setObjectName("BtnCustomDate");
    }
}

CustomCalendar::~CustomCalendar()
{
    delete ui;
}

// Returns to the plain day grid first, so nothing of the previous mode stays visible. Mode 3 then
// opens on the month names and mode 2 adds the time field; modes 0 and 1 look alike and differ
// only in OnCalendarDateClicked.
void CustomCalendar::SetCalendarMode(int mode)
{
    m_mode = mode;
    ui->frameMonth->show();
    ui->frameMonthYear->hide();
    ui->frameTime->hide();
    m_pickerPage = 0;
    if (mode == 3) {
        m_pickerPage = 1;
        ui->frameMonth->hide();
        ui->frameMonthYear->show();
        ShowMonthNames();
    } else if (mode == 2) {
        ui->frameTime->show();
    }
}

void CustomCalendar::SetTimeFormat(int precision)
{
    switch (precision) {
    case 1:
        ui->timeEdit->setDisplayFormat("HH:mm");
        break;
    case 2:
        ui->timeEdit->setDisplayFormat("HH");
        break;
    default:
        ui->timeEdit->setDisplayFormat("HH:mm:ss");
        break;
    }
}

void CustomCalendar::SetTimeVisible(bool visible)
{
    // Holds until the next SetCalendarMode, which sets the visibility of this panel anew.
    ui->frameTime->setVisible(visible);
}

QDate CustomCalendar::GetSelectedDate() const
{
    return ui->calendarWidget->selectedDate();
}

void CustomCalendar::SetDateTime(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    ui->calendarWidget->setCurrentPage(date.year(), date.month());
    ui->calendarWidget->setSelectedDate(date);
    ui->timeEdit->setTime(dateTime.time());
}

void CustomCalendar::ShowDateTime(QDateTime& dateTime)
{
    const int year = dateTime.date().year();
    // An invalid date has year 0 and is caught here too. The replacement, today at midnight, is
    // also written back to the caller's variable.
    if (year < kFirstYear || year > kLastYear)
        dateTime = QDateTime(QDate::currentDate(), QTime(0, 0, 0, 0));
    SetDateTime(dateTime);
}

void CustomCalendar::GetCurrentPage(int& year, int& month)
{
    // Read from the title, not from the grid: a year stepped with the arrows on the month page
    // counts here although the grid has not moved yet.
    year = TitleYear();
    month = MonthFromName(ui->btnMonth->text());
}

void CustomCalendar::SetRecordMonth(const CRecMonthResult& month)
{
    ui->calendarWidget->SetRecordMonth(month);
}

void CustomCalendar::ClearRecordMonth()
{
    ui->calendarWidget->ClearRecordMonth();
}

void CustomCalendar::OnBtnPreClicked()
{
    const int year = TitleYear();
    switch (m_pickerPage) {
    case 0:
        // Stops at January 2001, the first page of the range.
        if (!(MonthFromName(ui->btnMonth->text()) == 1 && year <= kFirstYear))
            ui->calendarWidget->showPreviousMonth();
        break;
    case 1:
        if (year > kFirstYear)
            ui->btnYear->setText(QString::number(year - 1));
        break;
    case 2:
        // The first button's text tells which page is shown: "2013" is page 1, so this goes to
        // page 0. From page 0 it asks for -1, which ShowYearPage refuses, leaving the buttons as
        // they are.
        ShowYearPage(YearPage(ui->btn_1->text().toInt()) - 1);
        break;
    default:
        break;
    }
}

void CustomCalendar::OnBtnNextClicked()
{
    const int year = TitleYear();
    switch (m_pickerPage) {
    case 0:
        // Stops at December 2036; the year test is true from 2036 on.
        if (!(MonthFromName(ui->btnMonth->text()) == 12 && year > kLastYear - 1))
            ui->calendarWidget->showNextMonth();
        break;
    case 1:
        if (year < kLastYear)
            ui->btnYear->setText(QString::number(year + 1));
        break;
    case 2:
        ShowYearPage(YearPage(ui->btn_1->text().toInt()) + 1);
        break;
    default:
        break;
    }
}

// Runs for page changes made by the arrows, by SetDateTime and by a pick alike, which keeps the
// title in step with the grid.
void CustomCalendar::OnCurCalendarPageChanged(int year, int month)
{
    ui->btnYear->setText(QString::number(year));
    if (month >= 1 && month <= m_monthNames.size())
        ui->btnMonth->setText(m_monthNames.at(month - 1));
    emit currentpage_changed(year, month);
}

void CustomCalendar::OnCalendarSelectionChanged()
{
    emit selection_changed(ui->calendarWidget->selectedDate());
}

void CustomCalendar::OnCalendarDateClicked(QDate date)
{
    // With a time field a click only selects the day; the result goes out through OnBtnOkClick.
    if (m_mode == 2)
        return;
    emit calendar_clicked(date);
    if (m_mode == 1 || m_mode == 3)
        hide();
}

void CustomCalendar::OnBtnYearClick()
{
    m_pickerPage = 2;
    const int year = TitleYear();
    ui->frameMonth->hide();
    ui->frameMonthYear->show();
    // Opens on the page that holds the title's year: 2020 gives page 1, the years 2013 to 2024.
    ShowYearPage(YearPage(year));
}

void CustomCalendar::OnBtnMonthClick()
{
    m_pickerPage = 1;
    ui->frameMonth->hide();
    ui->frameMonthYear->show();
    ShowMonthNames();
}

void CustomCalendar::OnBtnOkClick()
{
    emit selected_datetime(QDateTime(ui->calendarWidget->selectedDate(), ui->timeEdit->time()));
    hide();
}

// Each of the twelve slots passes on its button's current text, since the same button stands for a
// month or a year depending on the page.
void CustomCalendar::OnBtn1Click()
{
    ApplyPickedText(ui->btn_1->text());
}
void CustomCalendar::OnBtn2Click()
{
    ApplyPickedText(ui->btn_2->text());
}
void CustomCalendar::OnBtn3Click()
{
    ApplyPickedText(ui->btn_3->text());
}
void CustomCalendar::OnBtn4Click()
{
    ApplyPickedText(ui->btn_4->text());
}
void CustomCalendar::OnBtn5Click()
{
    ApplyPickedText(ui->btn_5->text());
}
void CustomCalendar::OnBtn6Click()
{
    ApplyPickedText(ui->btn_6->text());
}
void CustomCalendar::OnBtn7Click()
{
    ApplyPickedText(ui->btn_7->text());
}
void CustomCalendar::OnBtn8Click()
{
    ApplyPickedText(ui->btn_8->text());
}
void CustomCalendar::OnBtn9Click()
{
    ApplyPickedText(ui->btn_9->text());
}
void CustomCalendar::OnBtn10Click()
{
    ApplyPickedText(ui->btn_10->text());
}
void CustomCalendar::OnBtn11Click()
{
    ApplyPickedText(ui->btn_11->text());
}
void CustomCalendar::OnBtn12Click()
{
    ApplyPickedText(ui->btn_12->text());
}

// Years 2001 to 2012 are page 0, 2013 to 2024 page 1, later ones page 2. Anything earlier,
// including the 0 that toInt gives for a text that is no number, is logged and treated as page 0.
int CustomCalendar::YearPage(int year)
{
    if (year > 2024)
        return 2;
    if (year > 2012)
        return 1;
    if (year > 2000)
        return 0;
    UI_LOG(4, QString("Invalid year [%1]").arg(year));
    return 0;
}

void CustomCalendar::ShowYearPage(int page)
{
    // The arrows rely on this check to stop at the first and last page.
    if (page < 0 || page > 2) {
        UI_LOG(3, QString("Invalid year page [%1]").arg(page));
        return;
    }
    QPushButton* pickers[] = {ui->btn_1, ui->btn_2, ui->btn_3, ui->btn_4, ui->btn_5, ui->btn_6, ui->btn_7, ui->btn_8,
        ui->btn_9, ui->btn_10, ui->btn_11, ui->btn_12};
    // Page 1 starts at 2001 + 12 = 2013.
    const int first = kFirstYear + page * 12;
    for (int i = 0; i < 12; ++i)
        pickers[i]->setText(QString::number(first + i));
}

void CustomCalendar::ShowMonthNames()
{
    QPushButton* pickers[] = {ui->btn_1, ui->btn_2, ui->btn_3, ui->btn_4, ui->btn_5, ui->btn_6, ui->btn_7, ui->btn_8,
        ui->btn_9, ui->btn_10, ui->btn_11, ui->btn_12};
    for (int i = 0; i < 12; ++i)
        pickers[i]->setText(m_monthNames.at(i));
}

int CustomCalendar::MonthFromName(const QString& name)
{
    // Compares translated names, so the text must come from m_monthNames and the twelve
    // translations must differ: for equal ones the first index wins. An unknown name counts as
    // January.
    const int index = m_monthNames.indexOf(name);
    if (index >= 0)
        return index + 1;
    UI_LOG(3, QString("Invalid month [%1]").arg(name));
    return 1;
}

void CustomCalendar::ApplyPickedText(const QString& text)
{
    if (text.isEmpty())
        return;
    // m_pickerPage has to be read before it is reset below, as it alone tells whether the text is
    // a month or a year.
    if (m_pickerPage == 1)
        ui->btnMonth->setText(text);
    else
        ui->btnYear->setText(text);
    ui->frameMonthYear->hide();
    ui->frameMonth->show();
    m_pickerPage = 0;

    const int year = TitleYear();
    const int month = MonthFromName(ui->btnMonth->text());
    // Uses both title texts, so a year stepped earlier on the month page takes effect here.
    ui->calendarWidget->setCurrentPage(year, month);

    // Mode 3 yields a month, given as its first day at midnight. A picked year ends the choice
    // too, with the month already in the title.
    if (m_mode == 3) {
        emit selected_datetime(QDateTime(QDate(year, month, 1), QTime(0, 0, 0, 0)));
        hide();
    }
}

int CustomCalendar::TitleYear() const
{
    return ui->btnYear->text().toInt();
}
