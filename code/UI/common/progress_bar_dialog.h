#pragma once
// Modal progress dialog with a Stop button, for one long job (an export). The job
// reports progress with OnChangeProgress and its end with OnComplete; the dialog
// tells once, through close_dialog(false), that it was stopped or closed before
// completion. exec() returns QDialog::Rejected in every case.

#include "dialog_ex.h"

namespace Ui {
class ProgressBarDialog;
}

class ProgressBarDialog : public DialogEx
{
    Q_OBJECT
public:
    ProgressBarDialog(QWidget* parent, int maximum);
    ~ProgressBarDialog() override;

signals:
    // Stopped or closed before completion; never emitted with true.
    void close_dialog(bool bSucceed);

public slots:
    // Advances the bar by a step; a sum outside the bar's range leaves it unchanged.
    void OnChangeProgress(int iProgress);
    // The job is done: the bar fills and the dialog closes without close_dialog.
    void OnComplete();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_btnStopSearch_clicked();

private:
    void NotifyStopped();

    Ui::ProgressBarDialog* ui;
    bool m_completed = false;
    bool m_stopNotified = false;
};
