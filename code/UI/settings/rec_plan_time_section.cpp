/*
 * Moves a day plan between its 8 periods and 8 pairs of time field and resource box, and passes
 * the operator's actions on as signals. LoadPeriods fills the fields, the operator edits them, and
 * OnTimeEdited checks all 8 together before it emits edit_timesection(). SavePeriods then copies
 * the fields into a day plan. The constructor fills m_fields and m_resources, which the other
 * methods index by period number, so it must finish before any of them runs.
 */
#include "rec_plan_time_section.h"

#include <QListView>
#include <QMouseEvent>

#include "pop_info.h"
#include "svc_schedule.h"
#include "time_section.h"
#include "ui_rec_plan_time_section.h"

RecPlanTimeSection::RecPlanTimeSection(QWidget* parent) : QWidget(parent), ui(new Ui::RecPlanTimeSection)
{
    ui->setupUi(this);
    // Period i lives at index i of both arrays, while the form numbers its widgets from 1:
    // oTimeSection1 and comboBox1 belong to period 0.
    TimeSection* fields[8] = {ui->oTimeSection1, ui->oTimeSection2, ui->oTimeSection3, ui->oTimeSection4,
        ui->oTimeSection5, ui->oTimeSection6, ui->oTimeSection7, ui->oTimeSection8};
    QComboBox* boxes[8] = {ui->comboBox1, ui->comboBox2, ui->comboBox3, ui->comboBox4, ui->comboBox5, ui->comboBox6,
        ui->comboBox7, ui->comboBox8};
    for (int i = 0; i < 8; ++i) {
        m_fields[i] = fields[i];
        m_resources[i] = boxes[i];
        // Finishing an edit in any one field checks all 8 again, since a change there can make it
        // overlap any other.
        connect(fields[i], &TimeSection::editingFinished, this, &RecPlanTimeSection::OnTimeEdited);
        boxes[i]->setView(new QListView(boxes[i]));
    }
    ui->comboBox->setView(new QListView(ui->comboBox));
    // Style-sheet name, given after the by-name connections were made.
    ui->oDeleteBtn->setObjectName(QStringLiteral("CloseBtn2"));
}

RecPlanTimeSection::~RecPlanTimeSection() { delete ui; }

TimeSection* RecPlanTimeSection::Field(int period) const
{
    return (period >= 0 && period < 8) ? m_fields[period] : nullptr;
}

void RecPlanTimeSection::LoadPeriods(const CDayPlan& day)
{
    for (int i = 0; i < 8; ++i) {
        const CPeriod& period = day.aPeriod[i];
        m_fields[i]->LoadFromPeriod(period);
        QComboBox* box = m_resources[i];
        if (period.nRes == -1) {
            box->setCurrentIndex(-1);
            continue;
        }
        // Items are matched by the number before '[', so "12[Name]" stands for resource 12; an
        // item without a bracket must be a number as a whole. Selecting by code does not emit
        // activated(), so loading never raises sel_resource().
        for (int item = 0; item < box->count(); ++item) {
            const QString text = box->itemText(item);
            const int cut = text.indexOf(QLatin1Char('['));
            bool ok = false;
            const int number = (cut < 0 ? text : text.left(cut)).toInt(&ok);
            if (ok && number == period.nRes) {
                box->setCurrentIndex(item);
                break;
            }
        }
    }
}

// Nothing is checked here: the fields are stored as they stand, so the call belongs after
// edit_timesection().
void RecPlanTimeSection::SavePeriods(CDayPlan& day) const
{
    for (int i = 0; i < 8; ++i)
        m_fields[i]->SaveToPeriod(day.aPeriod[i]);
}

QString RecPlanTimeSection::GetResourceText(int period) const
{
    return (period >= 0 && period < 8) ? m_resources[period]->currentText() : QString();
}

void RecPlanTimeSection::SetResourceList(const QStringList& texts)
{
    for (QComboBox* box : m_resources)
        box->addItems(texts);
}

void RecPlanTimeSection::ShowResourceRow(bool show)
{
    for (QComboBox* box : m_resources)
        box->setVisible(show);
}

void RecPlanTimeSection::ShowDeleteButton(bool show) { ui->oDeleteBtn->setVisible(show); }

void RecPlanTimeSection::SetCopyTargets(const QStringList& texts)
{
    ui->comboBox->clear();
    ui->comboBox->addItems(texts);
}

void RecPlanTimeSection::SetCopyEnabled(bool enabled) { ui->comboBox->setEnabled(enabled); }

void RecPlanTimeSection::on_oDeleteBtn_clicked() { emit del_row(); }

void RecPlanTimeSection::on_comboBox_activated(int index) { emit copy_to(index); }

// The signal carries the period's index, one less than the number in the box's name; the item
// chosen is read separately through GetResourceText.
void RecPlanTimeSection::on_comboBox1_activated(int) { emit sel_resource(0); }
void RecPlanTimeSection::on_comboBox2_activated(int) { emit sel_resource(1); }
void RecPlanTimeSection::on_comboBox3_activated(int) { emit sel_resource(2); }
void RecPlanTimeSection::on_comboBox4_activated(int) { emit sel_resource(3); }
void RecPlanTimeSection::on_comboBox5_activated(int) { emit sel_resource(4); }
void RecPlanTimeSection::on_comboBox6_activated(int) { emit sel_resource(5); }
void RecPlanTimeSection::on_comboBox7_activated(int) { emit sel_resource(6); }
void RecPlanTimeSection::on_comboBox8_activated(int) { emit sel_resource(7); }

void RecPlanTimeSection::OnTimeEdited()
{
    int start[8];
    int end[8];
    bool empty[8];
    for (int i = 0; i < 8; ++i) {
        QTime s;
        QTime e;
        m_fields[i]->GetTimes(s, e);
        start[i] = s.msecsSinceStartOfDay();
        end[i] = e.msecsSinceStartOfDay();
        // 00:00 to 00:00 marks an unused period, which both checks below pass over.
        empty[i] = start[i] == 0 && end[i] == 0;
    }
    // Equal times fail too, so 10:00 to 10:00 is refused. This runs before the overlap check,
    // which relies on each used period having its start before its end.
    for (int i = 0; i < 8; ++i) {
        if (empty[i] || start[i] < end[i])
            continue;
        m_fields[i]->SetErrorMark(true);
        PopMsg msg(0, tr("The start time of the %1 time period should be earlier than the end time.").arg(i + 1));
        PopInfo::GetInstance()->ShowMsg(msg);
        return;
    }
    // Each pair is tried in both orders, because a period that encloses another has neither end
    // inside it. With 08:00-12:00 and 09:00-10:00 the first order finds nothing, the second finds
    // 09:00 within 08:00-12:00. Bounds count, so 08:00-09:00 and 09:00-10:00 are refused as well.
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            if (j == i || empty[i] || empty[j])
                continue;
            const bool startIn = start[i] >= start[j] && start[i] <= end[j];
            const bool endIn = end[i] >= start[j] && end[i] <= end[j];
            if (!startIn && !endIn)
                continue;
            m_fields[i]->SetErrorMark(true);
            m_fields[j]->SetErrorMark(true);
            PopMsg msg(0, tr("The %1 time period and the %2 time period overlap.").arg(i + 1).arg(j + 1));
            PopInfo::GetInstance()->ShowMsg(msg);
            return;
        }
    }
    for (TimeSection* field : m_fields)
        field->SetErrorMark(false);
    emit edit_timesection();
}

void RecPlanTimeSection::mouseMoveEvent(QMouseEvent* event)
{
    // The arrow comes back on a move with no button held; during a drag with the left button alone
    // the cursor is left as it is.
    if (event->buttons() != Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}
