/*
 * Edits one monitoring task in a form and stores it through the service. The constructor sets
 * defaults, fills the library list and, for an existing task, reads the record and hands it to
 * SetTaskInfo. OK checks the fields in turn, builds a new record from them and adds or modifies
 * according to the mode fixed at construction. The dialog is accepted only after the service has
 * returned 0; a refusal leaves it open with the input intact.
 */
#include "face_config_dlg.h"

#include <QCalendarWidget>
#include <QListView>
#include <list>

#include "custom_edit.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_face.h"
#include "svc_manager.h"
#include "text_fit.h"
#include "txt_err_code.h"
#include "ui_face_config_dlg.h"

namespace {

const int kTaskDlgChannelNode = 8;
const char* const kTaskDlgEditFormat = "yyyy/MM/dd HH:mm:ss";
const char* const kTaskDlgServiceFormat = "yyyy-MM-dd hh:mm:ss";

void TaskDlgFail(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

QDateTime FaceConfigDlg::MinValidTime()
{
    // East of UTC local midnight of 1970-01-01 lies before the epoch: the later one.
    const QDateTime midnight(QDate(1970, 1, 1), QTime(0, 0, 0));
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
    // At UTC+8 local midnight is second -28800, so the epoch, 08:00 local time, is returned. At
    // UTC-5 midnight is second 18000 and is returned itself.
    return midnight < epoch ? epoch : midnight;
}

QDateTime FaceConfigDlg::MaxValidTime()
{
    // Signed 32-bit seconds run out on 19 January 2038, so the end of 2037 fits in every time
    // zone.
    return QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59));
}

FaceConfigDlg::FaceConfigDlg(int taskId, int libType, QWidget* parent)
    : DialogEx(parent), ui(new Ui::FaceConfigDlg), m_bAdd(taskId == -1), m_nTaskId(taskId), m_nLibType(libType)
{
    ui->setupUi(this);
    // Renaming has to wait until after setupUi, which finds the form's on_..._clicked slots by
    // object name.
    ui->thresholdSlider->setObjectName(QStringLiteral("sliderPublic"));
    ui->framedown->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->label->setObjectName(QStringLiteral("SelectMonitorDevice"));
    ui->frameOkCancel->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnStar->setObjectName(QStringLiteral("Star"));
    ui->btnStar_2->setObjectName(QStringLiteral("Star"));
    ui->btnStar_3->setObjectName(QStringLiteral("Star"));
    ui->threhold_label->setObjectName(QStringLiteral("Percentage"));
    ui->label_4->setObjectName(QStringLiteral("BetweenTime"));
    ui->labelNote->setObjectName(QStringLiteral("TipText"));
    ui->label_2->setObjectName(QStringLiteral("TipText"));
    // The "~" between the times as wide as it is in the font (the form leaves it 10 px).
    KeepWideForText(ui->label_4, 0, false);
    // The section title's 30 px hold its margins and the ink of its text, taller where the
    // font's glyphs need it.
    ui->label->ensurePolished();
    const QMargins frame = ui->label->contentsMargins();
    // With text ink of 24 px, a label margin of 5 and no frame margins this gives 34, more than
    // the 30 px limit, so both height limits are raised to 34. Ink of 18 px gives 28 and changes
    // nothing.
    const int titleHeight = QFontMetrics(ui->label->font()).tightBoundingRect(ui->label->text()).height()
        + 2 * ui->label->margin() + frame.top() + frame.bottom();
    if (titleHeight > ui->label->maximumHeight()) {
        ui->label->setMinimumHeight(titleHeight);
        ui->label->setMaximumHeight(titleHeight);
    }

    ui->oNameEdit->SetEditType(CUSTOM_EDIT_TEXT, 20, 1);
    m_nEnable = 1;

    const QDate today = QDate::currentDate();
    for (QDateTimeEdit* edit : {ui->dateTimeEdit_start, ui->dateTimeEdit_end}) {
        edit->setDisplayFormat(QLatin1String(kTaskDlgEditFormat));
        edit->setCalendarPopup(true);
        // Seconds before 1970 or past 2037 do not fit the task's fields.
        edit->setDateTimeRange(MinValidTime(), MaxValidTime());
    }
    // A new task starts out valid for the whole of today.
    ui->dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    // Connected before the range and value are set, so those changes already reach the percentage
    // label.
    connect(ui->thresholdSlider, &QSlider::valueChanged, this, &FaceConfigDlg::setThreholdValue);
    ui->thresholdSlider->setMaximum(100);
    ui->thresholdSlider->setMinimum(1);
    ui->thresholdSlider->setValue(90);

    InitLibCombo();
    ui->oLibCombo->setView(new QListView(ui->oLibCombo));
    // A filled combo box selects its first entry by itself. Clearing that makes the user choose a
    // library, because OK refuses index -1.
    ui->oLibCombo->setCurrentIndex(-1);

    if (libType == FACE_LIB_BLACK)
        ui->labelNote->setText(tr("Alarm reports when similarity exceeds the threshold"));
    else if (libType == FACE_LIB_WHITE)
        ui->labelNote->setText(tr("Alarm reports when similarity is below the threshold"));

    // A new task keeps the defaults set so far; the rest only concerns an existing one.
    if (m_bAdd)
        return;
    CFaceTaskInfo task;
    const int ret = CServiceManager::GetInstance()->FaceGetTaskInfo(taskId, task);
    if (ret != 0) {
        // Saving a default record over the task would lose it: the dialog does not open.
        TaskDlgFail(TxtErrCode::GetInstance()->GetErrorText(ret));
        m_bReady = false;
        return;
    }
    SetTaskInfo(task);
}

FaceConfigDlg::~FaceConfigDlg()
{
    delete ui;
}

int FaceConfigDlg::exec()
{
    if (!m_bReady) {
        // Keeps result() in line with the value returned here, since the dialog never ran.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return DialogEx::exec();
}

void FaceConfigDlg::setThreholdValue(int value)
{
    ui->threhold_label->setText(QStringLiteral("%1%").arg(value));
}

void FaceConfigDlg::InitLibCombo()
{
    std::list<CFaceLibInfo> libs;
    CServiceManager::GetInstance()->FaceGetLib(m_nLibType, libs);
    ui->oLibCombo->clear();
    for (const CFaceLibInfo& lib : libs) {
        // The id is stored as qlonglong, the type SetTaskInfo uses when it searches for it.
        if (lib.nType == m_nLibType)
            ui->oLibCombo->addItem(QString::fromUtf8(lib.strName.c_str()), QVariant(qlonglong(lib.lId)));
    }
}

void FaceConfigDlg::SetTaskInfo(CFaceTaskInfo& task)
{
    ui->oNameEdit->setText(QString::fromUtf8(task.strName.c_str()));
    // findData gives -1 for a library that is not in the list. Nothing is selected then, and OK
    // asks for a choice.
    ui->oLibCombo->setCurrentIndex(ui->oLibCombo->findData(QVariant(qlonglong(task.lLibId))));
    const QString format = QLatin1String(kTaskDlgServiceFormat);
    // The service's time text is parsed back, so the format constant must match what
    // GetLocalTimeString writes. A text that does not parse leaves the edit unchanged.
    ui->dateTimeEdit_start->setDateTime(QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(int(task.nStartTime))), format));
    ui->dateTimeEdit_end->setDateTime(QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(int(task.nEndTime))), format));
    ui->thresholdSlider->setValue(task.nThreshold);
    ui->discript_textEdit->setPlainText(QString::fromUtf8(task.strRemark.c_str()));
    QList<qlonglong> ids;
    for (long long chn : task.lstChnId)
        ids.append(chn);
    ui->olistPanel->SetCheckItems(ids, kTaskDlgChannelNode, true);
    // The form has no field for this state; it is kept so that saving does not switch a disabled
    // task on.
    m_nEnable = task.nEnable;
}

void FaceConfigDlg::on_btnOk_clicked()
{
    const QString name = ui->oNameEdit->text();
    if (name.isEmpty()) {
        TaskDlgFail(tr("Please enter a task name."));
        return;
    }
    if (ui->oLibCombo->currentIndex() < 0) {
        TaskDlgFail(tr("Please select a library."));
        return;
    }
    const QDateTime start = ui->dateTimeEdit_start->dateTime();
    const QDateTime end = ui->dateTimeEdit_end->dateTime();
    // Equal times are refused too, as the period would be empty.
    if (start >= end) {
        TaskDlgFail(tr("The start time should be earlier than the end time."));
        return;
    }
    QList<CHN_ID> channels;
    if (!ui->olistPanel->GetSelectChannels(channels, true))
        return;

    CFaceTaskInfo task;
    // This is -1 for a new task.
    task.lId = m_nTaskId;
    // The record is built from scratch, so a field added to the task must be set here too, or a
    // modified task is sent with that field's default.
    task.nEnable = m_nEnable;
    task.lLibId = ui->oLibCombo->currentData().toInt();
    task.nLibType = m_nLibType;
    task.strName = name.toUtf8().toStdString();
    task.strRemark = ui->discript_textEdit->toPlainText().toUtf8().toStdString();
    task.nThreshold = ui->thresholdSlider->value();
    for (const CHN_ID& chn : qAsConst(channels))
        task.lstChnId.push_back(chn);
    // toTime_t gives unsigned UTC seconds and cannot express times before 1970; the range set on
    // the edits keeps such times out.
    task.nStartTime = start.toTime_t();
    task.nEndTime = end.toTime_t();

    CServiceManager* svc = CServiceManager::GetInstance();
    const int ret = m_bAdd ? svc->FaceAddTaskInfo(task) : svc->FaceModifyTaskInfo(task);
    if (ret != 0) {
        TaskDlgFail(TxtErrCode::GetInstance()->GetErrorText(ret));
        return;
    }
    accept();
}

void FaceConfigDlg::on_btnCancel_clicked()
{
    reject();
}
