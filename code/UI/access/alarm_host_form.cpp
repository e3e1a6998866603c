#include "alarm_host_form.h"

#include "alarm_host_chn_form.h"
#include "alarm_host_group_form.h"
#include "client_codes.h"
#include "ui_alarm_host_form.h"

namespace {

const int kRightPartitions = 14;
const int kRightZones = 15;

} // namespace

AlarmHostForm::AlarmHostForm(QWidget* parent) : PageForm(parent), ui(new Ui::AlarmHostForm)
{
    ui->setupUi(this);
    m_pGroupForm = new AlarmHostGroupForm(ui->tabWidget);
    m_pChnForm = new AlarmHostChnForm(ui->tabWidget);
}

AlarmHostForm::~AlarmHostForm()
{
    delete m_pGroupForm;
    delete m_pChnForm;
    delete ui;
}

void AlarmHostForm::InitPage()
{
    ui->tabWidget->clear();
    // Every right is asked before any tab is added.
    const bool partitions = Svc()->SessionQueryUserPermission(kRightPartitions) != 0;
    const bool zones = Svc()->SessionQueryUserPermission(kRightZones) != 0;
    // A form without its tab stays a child of the tab widget: hidden, or it would be
    // drawn over it.
    if (partitions) {
        m_pGroupForm->show();
        ui->tabWidget->addTab(m_pGroupForm, tr("Partition"));
    } else {
        m_pGroupForm->hide();
    }
    if (zones) {
        m_pChnForm->show();
        ui->tabWidget->addTab(m_pChnForm, tr("Zone"));
    } else {
        m_pChnForm->hide();
    }
    ui->tabWidget->setCurrentIndex(0);
}
