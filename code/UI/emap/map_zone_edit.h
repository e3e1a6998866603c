#pragma once
// The map and hot-zone dialog: names a map, chooses its picture and, below a top-level
// map, its icon colour; adds the element or stores the change.

#include "dialog_ex.h"
#include "svc_emap.h"

namespace Ui {
class MapZoneEdit;
}
class MapPicManage;

class MapZoneEdit : public DialogEx
{
    Q_OBJECT
public:
    MapZoneEdit(const CEmapPointBean& point, QWidget* parent);
    ~MapZoneEdit() override;

    MapPicManage* PicList() const;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::MapZoneEdit* ui;
    CEmapPointBean m_point;
    bool m_add = false;
};
