/*
 * Creates the three access-control pages once and puts those the logged-in user has a right to
 * into the tab widget. InitPage does the work and OnPageShow runs it again, so changed rights take
 * effect at the next showing.
 */
#include "access_ctrl_form.h"

#include "access_ctrl_chn_form.h"
#include "access_ctrl_person_form.h"
#include "access_ctrl_rcd_form.h"
#include "client_codes.h"
#include "ui_access_ctrl_form.h"

namespace {
const int kRightRecords = 16;
const int kRightDoors = 17;
const int kRightPersons = 18;
}

AccessCtrlForm::AccessCtrlForm(QWidget* parent) : PageForm(parent), ui(new Ui::AccessCtrlForm)
{
    ui->setupUi(this);
    m_rcdForm = new AccessCtrlRcdForm(ui->tabWidget);
    m_chnForm = new AccessCtrlChnForm(ui->tabWidget);
    m_personForm = new AccessCtrlPersonForm(ui->tabWidget);
}

AccessCtrlForm::~AccessCtrlForm()
{
    // Deleting ui frees only the struct of widget pointers; the pages are deleted here, whether or
    // not they have a tab at the moment.
    delete m_rcdForm;
    delete m_chnForm;
    delete m_personForm;
    delete ui;
}

void AccessCtrlForm::InitPage()
{
    // clear() removes the tabs but does not delete their pages, so the same three objects can be
    // added again below.
    ui->tabWidget->clear();
    const bool records = Svc()->SessionQueryUserPermission(kRightRecords) != 0;
    const bool doors = Svc()->SessionQueryUserPermission(kRightDoors) != 0;
    const bool persons = Svc()->SessionQueryUserPermission(kRightPersons) != 0;
    if (doors) {
        m_chnForm->show();
        ui->tabWidget->addTab(m_chnForm, tr("Manual Control"));
    } else {
        // A page without a tab is still a child widget and could appear along with its parent
        // unless hidden.
        m_chnForm->hide();
    }
    if (records) {
        m_rcdForm->show();
        ui->tabWidget->addTab(m_rcdForm, tr("Entry/Exit Records"));
        m_rcdForm->resetPage();
    } else {
        m_rcdForm->hide();
    }
    if (persons) {
        m_personForm->show();
        ui->tabWidget->addTab(m_personForm, tr("Personnel Management"));
        m_personForm->ClearAll();
    } else {
        m_personForm->hide();
    }
    ui->tabWidget->setCurrentIndex(0);
}

void AccessCtrlForm::OnPageShow()
{
    InitPage();
}
