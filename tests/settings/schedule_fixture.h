#pragma once
// What the schedule editor and page tests share: buttons found by their text (the form
// renames them for the style sheet), holiday lists and periods.

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "add_holiday_dlg.h"
#include "next_dialog.h"
#include "rec_plan_edit.h"
#include "svc_schedule.h"

namespace ScheduleFixture {

inline QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// "Select": the button that carries the template menu.
inline QPushButton* SelectButton(RecPlanEdit* editor)
{
    for (QPushButton* b : editor->findChildren<QPushButton*>())
        if (b->menu())
            return b;
    return nullptr;
}

inline QStringList MenuTexts(RecPlanEdit* editor)
{
    QStringList out;
    if (QPushButton* select = SelectButton(editor))
        for (QAction* a : select->menu()->actions())
            out << a->text();
    return out;
}

inline QStringList HolidayRows(RecPlanEdit* editor)
{
    QStringList out;
    for (int row = 8; row < editor->RowCount(); ++row)
        out << editor->RowLabel(row);
    return out;
}

inline CPlanBean Periods(int day, const char* start, const char* end)
{
    CPlanBean plan;
    plan.aDay[day].stDay.aPeriod[0].strStart = start;
    plan.aDay[day].stDay.aPeriod[0].strEnd = end;
    return plan;
}

inline void AddHolidays(CPlanBean& plan, int count)
{
    for (int i = 0; i < count; ++i) {
        CExPlanBean h;
        h.nNo = i + 1;
        h.strDate = QDate(2027, 2, 1 + i).toString("yyyy-MM-dd").toStdString();
        plan.lstHoliday.push_back(h);
    }
}

// Accepts the next holiday dialog with that date clicked, or cancels it (empty date).
inline void AnswerHoliday(const QDate& date)
{
    OnNextDialog([date](QDialog* dialog) {
        auto* dlg = qobject_cast<AddHolidayDlg*>(dialog);
        if (!dlg) {
            dialog->reject();
            return;
        }
        if (!date.isValid()) {
            Button(dlg, QStringLiteral("Cancel"))->click();
            return;
        }
        auto* calendar = dlg->findChild<QCalendarWidget*>();
        calendar->setSelectedDate(date);
        emit calendar->clicked(date);
        Button(dlg, QStringLiteral("OK"))->click();
    });
}

// Closes (answers No to) any message box that opens while it lives, and notes it.
struct QuestionWatch {
    QuestionWatch()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->inherits("MyMessagBox")) {
                ++asked;
                modal->close();
            }
        });
        timer.start(5);
    }
    QTimer timer;
    int asked = 0;
};

}  // namespace ScheduleFixture
