#pragma once
// "Add Item" of the wall section: picks the PZ walls of online decoders that have no
// keyboard number yet.

#include "dialog_ex.h"

namespace Ui {
class Keyboard_JQWall_Dlg;
}
class TreeModel;

class Keyboard_JQWall_Dlg : public DialogEx
{
    Q_OBJECT
public:
    explicit Keyboard_JQWall_Dlg(QWidget* parent = nullptr);
    ~Keyboard_JQWall_Dlg() override;

    void BuildWallTree();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::Keyboard_JQWall_Dlg* ui;
    TreeModel* m_model = nullptr;
};
