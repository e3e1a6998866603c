/*
 * Lets the user choose between overwriting the current item and saving under a new name.
 * SetCurrentView presets the two radio buttons, the OK slot accepts only a usable choice, and
 * IsSaveAs reads the result afterwards.
 */
#include "view_save_dlg.h"

#include <QButtonGroup>

#include "pop_info.h"
#include "ui_view_save_dlg.h"

namespace {

const int kSaveNameMax = 20;
const int kSaveNameMin = 1;

}  // namespace

ViewSaveDlg::ViewSaveDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::ViewSaveDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Renamed for the style sheet after the slots were connected by name.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->oViewName->SetEditType(CUSTOM_EDIT_TEXT, kSaveNameMax, kSaveNameMin);

    // Exclusive, so checking one button unchecks the other and IsSaveAs needs to look at only one
    // of them.
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(ui->btnSave);
    m_pGroup->addButton(ui->btnSaveAs);
    connect(ui->btnSaveAs, &QRadioButton::toggled, ui->oViewName, &QWidget::setEnabled);
}

ViewSaveDlg::~ViewSaveDlg()
{
    delete m_pGroup;
    delete ui;
}

void ViewSaveDlg::SetCurrentView(long long id, const QString& name)
{
    if (id >= 1) {
        ui->btnSave->setEnabled(true);
        ui->btnSave->setText(tr("Save (%1)").arg(name));
        ui->btnSave->setChecked(true);
        // Set directly as well, because toggled fires only on a change of state and would stay
        // silent if "Save As" was already unchecked.
        ui->oViewName->setEnabled(false);
    } else {
        ui->btnSave->setEnabled(false);
        ui->btnSaveAs->setChecked(true);
        ui->oViewName->setEnabled(true);
    }
}

bool ViewSaveDlg::IsSaveAs(QString& name) const
{
    if (!ui->btnSaveAs->isChecked())
        return false;
    name = ui->oViewName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
    // The name matters only for "Save As"; an empty one keeps the dialog open.
    if (ui->btnSaveAs->isChecked() && ui->oViewName->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The name cannot be empty.")));
        return;
    }
    accept();
}

void ViewSaveDlg::on_btnCancel_clicked() { reject(); }
