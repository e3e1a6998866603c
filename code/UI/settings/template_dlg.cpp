/*
 * Hosts the schedule editor in a dialog for stored templates. The editor emits click_ok, OnClickOk
 * sends its working template to the service manager and reports the outcome in a pop-up, and the
 * flag passed by reference carries the result back.
 */
#include "template_dlg.h"

#include "pop_info.h"
#include "rec_plan_edit.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_template_dlg.h"

TemplateDlg::TemplateDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::TemplateDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(1100);
    ui->widget->SetMode(1);
    // Direct: the editor reads the flag right after emitting.
    connect(ui->widget, &RecPlanEdit::click_ok, this, &TemplateDlg::OnClickOk, Qt::DirectConnection);
}

TemplateDlg::~TemplateDlg()
{
    delete ui;
}

RecPlanEdit* TemplateDlg::Editor() const
{
    return ui->widget;
}

void TemplateDlg::OnClickOk(bool& bResult)
{
    const int ret = CServiceManager::GetInstance()->TempModifyElement(ui->widget->WorkingTemplate());
    // A failed call shows the text for its error code and answers false through bResult.
    if (ret != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret)));
        bResult = false;
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded")));
    bResult = true;
}
