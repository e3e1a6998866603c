#pragma once
// "Add Item" of the camera section: picks camera group members without a keyboard
// number, of online devices that are not cloud devices.

#include "dialog_ex.h"

namespace Ui {
class Keyboard_Device_Dlg;
}
class TreeModel;

class Keyboard_Device_Dlg : public DialogEx
{
    Q_OBJECT
public:
    explicit Keyboard_Device_Dlg(QWidget* parent = nullptr);
    ~Keyboard_Device_Dlg() override;

    void BuildCameraTree();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(QString text);

private:
    Ui::Keyboard_Device_Dlg* ui;
    TreeModel* m_model = nullptr;
    QString m_filter;
};
