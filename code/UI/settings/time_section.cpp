/*
 * Converts one start and end time between period texts, four line edits and QTime values.
 * LoadFromPeriod splits the texts into the edits; SaveToPeriod and GetTimes read them back, one as
 * text and the other as times. While the user types, OnTimeChanged keeps the minute at 00 beside
 * an hour of 24, and an edit that is left is padded to two digits before editingFinished is
 * emitted. Whether the start lies before the end is not tested here.
 */
#include "time_section.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStringList>

#include "svc_schedule.h"
#include "ui_time_section.h"

namespace {

// The entry's number in two digits: below 1 "00", 1 to 9 with a leading "0".
void TwoDigitEntry(QLineEdit* edit)
{
    // An empty text converts to 0 and so becomes 00; 7 becomes 07 and 15 stays as typed.
    const int value = edit->text().toInt();
    if (value < 1)
        edit->setText(QStringLiteral("00"));
    else if (value < 10)
        edit->setText(QStringLiteral("0") + QString::number(value));
}

// Text without a colon shows 00:00. The end of the day is accepted in both spellings: 23:59:59
// becomes 24 and 00 here, while 24:00:00 reaches the same entries through the plain split.
void ShowTimeEntries(const std::string& text, QLineEdit* hour, QLineEdit* minute)
{
    const QString time = QString::fromStdString(text);
    const QStringList parts = time.split(QLatin1Char(':'));
    if (parts.size() < 2) {
        hour->setText(QStringLiteral("00"));
        minute->setText(QStringLiteral("00"));
    } else if (time == QLatin1String("23:59:59")) {
        hour->setText(QStringLiteral("24"));
        minute->setText(QStringLiteral("00"));
    } else {
        // The hour goes first: with 24:00 on show and 08:30 to load, a minute of 30 set first
        // would be put back to 00 by OnTimeChanged.
        hour->setText(parts[0]);
        minute->setText(parts[1]);
    }
}

// Uses the entries as they stand, so the padding must have run: 08 and 30 give 08:30:00, but 8 and
// 5 would give 8:5:00.
std::string EntryTimeText(const QLineEdit* hour, const QLineEdit* minute)
{
    if (hour->text() == QLatin1String("24"))
        return "24:00:00";
    return QStringLiteral("%1:%2:00").arg(hour->text(), minute->text()).toStdString();
}

QTime EntryTime(const QLineEdit* hour, const QLineEdit* minute)
{
    // QTime has no hour 24; the last second of the day takes its place and still compares later
    // than 23:59:00.
    if (hour->text() == QLatin1String("24"))
        return QTime(23, 59, 59);
    return QTime(hour->text().toInt(), minute->text().toInt(), 0);
}

// setText emits textChanged and so runs OnTimeChanged again; the test against 00 ends that second
// round.
void ZeroMinuteAt24(const QLineEdit* hour, QLineEdit* minute)
{
    if (hour->text() == QLatin1String("24") && minute->text() != QLatin1String("00"))
        minute->setText(QStringLiteral("00"));
}

} // namespace

TimeSection::TimeSection(QWidget* parent) : QWidget(parent), ui(new Ui::TimeSection)
{
    ui->setupUi(this);
    // An empty entry is accepted so that leaving it brings it to "00".
    const QRegularExpression hours(QStringLiteral("([01]?[0-9]|2[0-4])?"));
    const QRegularExpression minutes(QStringLiteral("([0-5]?[0-9])?"));
    ui->oStartH->setValidator(new QRegularExpressionValidator(hours, ui->oStartH));
    ui->oEndH->setValidator(new QRegularExpressionValidator(hours, ui->oEndH));
    ui->oStartM->setValidator(new QRegularExpressionValidator(minutes, ui->oStartM));
    ui->oEndM->setValidator(new QRegularExpressionValidator(minutes, ui->oEndM));

    connect(ui->oStartH, &QLineEdit::editingFinished, this, &TimeSection::OnStartHEditFinished);
    connect(ui->oStartM, &QLineEdit::editingFinished, this, &TimeSection::OnStartMEditFinished);
    connect(ui->oEndH, &QLineEdit::editingFinished, this, &TimeSection::OnEndHEditFinished);
    connect(ui->oEndM, &QLineEdit::editingFinished, this, &TimeSection::OnEndMEditFinished);
    for (QLineEdit* edit : {ui->oStartH, ui->oStartM, ui->oEndH, ui->oEndM}) {
        connect(edit, &QLineEdit::textChanged, this, &TimeSection::OnTimeChanged);
        edit->setObjectName(QStringLiteral("TimeSectionEdit"));
    }
    setObjectName(QStringLiteral("PanelBackgroud5"));
}

TimeSection::~TimeSection() { delete ui; }

void TimeSection::OnStartHEditFinished()
{
    TwoDigitEntry(ui->oStartH);
    emit editingFinished();
}

void TimeSection::OnStartMEditFinished()
{
    TwoDigitEntry(ui->oStartM);
    emit editingFinished();
}

void TimeSection::OnEndHEditFinished()
{
    TwoDigitEntry(ui->oEndH);
    emit editingFinished();
}

void TimeSection::OnEndMEditFinished()
{
    TwoDigitEntry(ui->oEndM);
    emit editingFinished();
}

void TimeSection::OnTimeChanged()
{
    ZeroMinuteAt24(ui->oStartH, ui->oStartM);
    ZeroMinuteAt24(ui->oEndH, ui->oEndM);
}

void TimeSection::LoadFromPeriod(const CPeriod& period)
{
    SetErrorMark(false);
    ShowTimeEntries(period.strStart, ui->oStartH, ui->oStartM);
    ShowTimeEntries(period.strEnd, ui->oEndH, ui->oEndM);
}

void TimeSection::SaveToPeriod(CPeriod& period) const
{
    period.strStart = EntryTimeText(ui->oStartH, ui->oStartM);
    period.strEnd = EntryTimeText(ui->oEndH, ui->oEndM);
}

void TimeSection::GetTimes(QTime& start, QTime& end) const
{
    start = EntryTime(ui->oStartH, ui->oStartM);
    end = EntryTime(ui->oEndH, ui->oEndM);
}

void TimeSection::SetErrorMark(bool mark)
{
    setStyleSheet(mark ? QStringLiteral(".QFrame{color: #ff0000;}") : QString());
}
