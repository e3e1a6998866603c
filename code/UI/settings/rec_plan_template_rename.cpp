/*
 * Wraps one line edit in a dialog: the caller presets the text with SetName and reads the edited
 * text with GetName once the dialog has been accepted.
 */
#include "rec_plan_template_rename.h"

#include "custom_edit.h"
#include "ui_rec_plan_template_rename.h"

RecPlanTemplateRename::RecPlanTemplateRename(QWidget* parent) : DialogEx(parent), ui(new Ui::RecPlanTemplateRename)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed only after setupUi has connected the on_..._clicked slots by the buttons' form
    // names; both then share one style-sheet name.
    ui->oOkBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->lineEdit->SetEditType(CUSTOM_EDIT_TEXT, 64, 1);
}

RecPlanTemplateRename::~RecPlanTemplateRename()
{
    delete ui;
}

void RecPlanTemplateRename::SetName(const QString& name)
{
    ui->lineEdit->setText(name);
}

QString RecPlanTemplateRename::GetName() const
{
    return ui->lineEdit->text();
}

void RecPlanTemplateRename::on_oOkBtn_clicked()
{
    accept();
}

void RecPlanTemplateRename::on_oCancelBtn_clicked()
{
    close();
}
