#pragma once
// Notice that the program is already running, with an OK button.

#include "dialog_ex.h"

namespace Ui {
class ExitDialog;
}

class ExitDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit ExitDialog(QWidget* parent = nullptr);
    ~ExitDialog() override;

private slots:
    void on_btnOK_clicked();
    void on_btnClose_clicked();

private:
    Ui::ExitDialog* ui;
};
