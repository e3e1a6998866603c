#pragma once
// Asks for the seconds each view stays on screen in a view sequence (5 to 300, "5" at
// first). Stores nothing; the caller reads GetInterval after exec() returned 1.
//   MultiSeqEditDlg dlg;
//   if (dlg.exec() == QDialog::Accepted) interval = dlg.GetInterval();

#include "dialog_ex.h"

namespace Ui {
class MultiSeqEditDlg;
}

class MultiSeqEditDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MultiSeqEditDlg(QWidget* parent = nullptr);
    ~MultiSeqEditDlg() override;

    // The box's number; 0 when it is empty.
    int GetInterval() const;

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    Ui::MultiSeqEditDlg* ui;
};
