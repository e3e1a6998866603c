#pragma once
// "Custom": rows and columns of a wall split, each within 1 and its maximum.

#include "dialog_ex.h"

namespace Ui {
class CustomWall;
}

class CustomWall : public DialogEx
{
    Q_OBJECT
public:
    CustomWall(int nRows, int nCols, int nMaxRows, int nMaxCols, QWidget* parent = nullptr);
    ~CustomWall() override;

    // The entered numbers; 0 for a text that is not a number.
    void GetRowCol(int& nRows, int& nCols) const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::CustomWall* ui;
};
