#pragma once
// The "Customer Service" dialog: the maker's support contacts in four framed panels.

#include "dialog_ex.h"

namespace Ui {
class CustomerServiceDlg;
}

class CustomerServiceDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CustomerServiceDlg(QWidget* parent = nullptr);
    ~CustomerServiceDlg() override;

    Ui::CustomerServiceDlg* Form() const { return ui; }

private:
    Ui::CustomerServiceDlg* ui;
};
