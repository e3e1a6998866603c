/*
 * Keeps the picked date as text and shows it: a calendar click runs setDate_slot, whose date_sig
 * updates the label through a connection made in the constructor.
 */
#include "add_holiday_dlg.h"

#include <QDate>

#include "ui_add_holiday_dlg.h"

namespace {
const char* const kDateFormat = "yyyy-MM-dd";
}

AddHolidayDlg::AddHolidayDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::AddHolidayDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // setupUi has already connected the on_..._clicked slots by the old object names, so renaming
    // the buttons afterwards does not break them.
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    connect(this, &AddHolidayDlg::date_sig, ui->timeLable, &QLabel::setText);
    // No week numbers: the day names need the width.
    ui->calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(ui->calendarWidget, &QCalendarWidget::clicked, this, &AddHolidayDlg::setDate_slot);
    // Set without a click, so accepting at once still yields a date.
    m_strDate = QDate::currentDate().toString(QLatin1String(kDateFormat));
    ui->timeLable->setText(m_strDate);
}

AddHolidayDlg::~AddHolidayDlg()
{
    delete ui;
}

void AddHolidayDlg::setDate_slot()
{
    m_strDate = ui->calendarWidget->selectedDate().toString(QLatin1String(kDateFormat));
    emit date_sig(m_strDate);
}

void AddHolidayDlg::on_okBtn_clicked()
{
    accept();
}

void AddHolidayDlg::on_cancleBtn_clicked()
{
    close();
}
