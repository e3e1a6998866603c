/*
 * Asks for a scene name: the caller may preset it with SetName, runs the dialog and reads it with
 * GetName. OK closes the dialog only when there is text.
 */
#include "wall_scene_edit.h"

#include "pop_info.h"
#include "ui_wall_scene_edit.h"

WallSceneEdit::WallSceneEdit(QWidget* parent) : DialogEx(parent), ui(new Ui::WallSceneEdit)
{
    // Must run before the renaming below, because it connects the on_..._clicked slots by the
    // buttons' original object names.
    ui->setupUi(this);
    // The style sheet's names; the by-name connections above stay in force.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->SetEditType(CUSTOM_EDIT_TEXT, 20, 1);
}

WallSceneEdit::~WallSceneEdit()
{
    delete ui;
}

void WallSceneEdit::SetName(const QString& name)
{
    ui->lineEdit->setText(name);
}

QString WallSceneEdit::GetName() const
{
    return ui->lineEdit->text();
}

void WallSceneEdit::on_btnOK_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The scene name cannot be empty.")));
        return;
    }
    accept();
}

void WallSceneEdit::on_btnCancel_clicked()
{
    reject();
}
