#pragma once
// The client's date chooser: a title with year and month, a day grid that marks the
// recording days of one month, a month picker and a year picker, and an optional time
// row. Confined to the years 2001 to 2036. GUI thread only.

#include <QCalendarWidget>
#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include "svc_record_month.h"

namespace Ui {
class CustomCalendar;
}

// The day grid: paints every cell itself and marks the days of the month that the
// handed-in month record describes.
class CalendarPlayback : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit CalendarPlayback(QWidget* parent = nullptr);
    ~CalendarPlayback() override;

    void SetRecordMonth(const CRecMonthResult& month);
    void ClearRecordMonth();

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    CRecMonthResult m_recMonth;
};

class CustomCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCalendar(QWidget* parent = nullptr);
    ~CustomCalendar() override;

    // 0 embedded grid, 1 a day, 2 a day and a time, 3 a month.
    void SetCalendarMode(int mode);
    // 1 "HH:mm", 2 "HH", anything else "HH:mm:ss".
    void SetTimeFormat(int precision);
    void SetTimeVisible(bool visible);
    QDate GetSelectedDate() const;
    void SetDateTime(const QDateTime& dateTime);
    // As SetDateTime; a year outside 2001 to 2036 is first replaced, in the caller's
    // object, by today at 00:00:00.
    void ShowDateTime(QDateTime& dateTime);
    // The year and month that the title shows.
    void GetCurrentPage(int& year, int& month);
    void SetRecordMonth(const CRecMonthResult& month);
    void ClearRecordMonth();

    // Year picker page of a year: 0 for 2001 to 2012, 1 for 2013 to 2024, 2 for 2025
    // to 2036; an earlier year is logged and gives 0.
    int YearPage(int year);
    // Writes the page's twelve years on the picker buttons; another page is logged.
    void ShowYearPage(int page);
    // 1 to 12 for a translated month name; another text is logged and gives 1.
    int MonthFromName(const QString& name);

signals:
    void selection_changed(QDate oDate);
    void calendar_clicked(QDate oDate);
    void selected_datetime(QDateTime);
    void currentpage_changed(int lYear, int lMonth);

private slots:
    void OnBtnPreClicked();
    void OnBtnNextClicked();
    void OnCurCalendarPageChanged(int year, int month);
    void OnCalendarSelectionChanged();
    void OnCalendarDateClicked(QDate date);
    void OnBtnYearClick();
    void OnBtnMonthClick();
    void OnBtnOkClick();
    void OnBtn1Click();
    void OnBtn2Click();
    void OnBtn3Click();
    void OnBtn4Click();
    void OnBtn5Click();
    void OnBtn6Click();
    void OnBtn7Click();
    void OnBtn8Click();
    void OnBtn9Click();
    void OnBtn10Click();
    void OnBtn11Click();
    void OnBtn12Click();

private:
    void ShowMonthNames();
    void ApplyPickedText(const QString& text);
    int TitleYear() const;

    Ui::CustomCalendar* ui;
    QStringList m_monthNames;
    int m_mode = 0;
    int m_pickerPage = 0; // 0 day grid, 1 month picker, 2 year picker
};
