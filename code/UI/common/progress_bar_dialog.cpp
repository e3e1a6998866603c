/*
 * Tells a finished job from a stopped one by two flags. showEvent clears them for each run,
 * OnComplete and NotifyStopped set them, and hideEvent reads them, so hiding the dialog with an
 * unfilled bar counts as a stop.
 */
#include "progress_bar_dialog.h"

#include "ui_progress_bar_dialog.h"

ProgressBarDialog::ProgressBarDialog(QWidget* parent, int maximum) : DialogEx(parent), ui(new Ui::ProgressBarDialog)
{
    ui->setupUi(this);
    ui->progressBar->setMaximum(maximum);
    setWindowTitle(tr("Progress"));
    ui->progressBar->setValue(0);
    // The rename must follow setupUi, which connects on_btnStopSearch_clicked by the button's
    // first name.
    ui->btnStopSearch->setObjectName(QStringLiteral("btnOk"));
    ui->frame_4->setObjectName(QStringLiteral("PanelBackground8"));
}

ProgressBarDialog::~ProgressBarDialog() { delete ui; }

void ProgressBarDialog::OnChangeProgress(int iProgress)
{
    ui->progressBar->setValue(ui->progressBar->value() + iProgress);
}

void ProgressBarDialog::OnComplete()
{
    // Set before reject() hides the dialog, so that hideEvent stays silent.
    m_completed = true;
    ui->progressBar->setValue(ui->progressBar->maximum());
    reject();
}

void ProgressBarDialog::on_btnStopSearch_clicked()
{
    // m_stopNotified is set by the time reject() leads to hideEvent, so the signal goes out once.
    NotifyStopped();
    reject();
}

void ProgressBarDialog::showEvent(QShowEvent* event)
{
    // Each run reports its own stop.
    m_completed = false;
    m_stopNotified = false;
    DialogEx::showEvent(event);
}

void ProgressBarDialog::hideEvent(QHideEvent* /*event*/)
{
    if (!m_completed && ui->progressBar->value() != ui->progressBar->maximum())
        NotifyStopped();
}

void ProgressBarDialog::NotifyStopped()
{
    if (m_stopNotified)
        return;
    m_stopNotified = true;
    emit close_dialog(false);
}
