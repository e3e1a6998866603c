/*
 * Creates the two counting tabs when BuildPage runs and passes the page's login and close hooks on
 * to them. Both hooks use the tab pointers unchecked, so BuildPage must have run first.
 */
#include "passenger_form.h"

#include "passenger_real.h"
#include "passenger_report.h"
#include "ui_passenger_form.h"

PassengerForm::PassengerForm(QWidget* parent) : PageForm(parent), ui(new Ui::PassengerForm)
{
    BuildNowOrLater();
}

void PassengerForm::BuildPage()
{
    ui->setupUi(this);
    m_pReal = new PassengerReal(ui->tabWidget);
    m_pReport = new PassengerReport(ui->tabWidget);
    connect(m_pReal, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    ui->tabWidget->addTab(m_pReal, tr("Realtime Statistics"));
    ui->tabWidget->addTab(m_pReport, tr("Report Statistics"));
}

PassengerForm::~PassengerForm()
{
    // Frees the generated struct; the tabs belong to tabWidget.
    delete ui;
}

void PassengerForm::InitPage()
{
    m_pReport->InitReport();
    m_pReal->ResetDevice();
}

void PassengerForm::OnPageClose()
{
    m_pReport->CloseReport();
    m_pReal->StopRealCounting();
}
