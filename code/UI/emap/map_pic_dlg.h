#pragma once
// "Picture Management": lists every map picture, imports new ones and deletes the
// selected ones with the maps that use them.

#include "dialog_ex.h"

namespace Ui {
class MapPicDlg;
}
class MapPicManage;

class MapPicDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapPicDlg(QWidget* parent = nullptr);
    ~MapPicDlg() override;

    MapPicManage* PicList() const;

private slots:
    void on_btnDel_clicked();
    void on_okBtn_clicked();

private:
    Ui::MapPicDlg* ui;
};
