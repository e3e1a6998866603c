#pragma once
// The small module button of the home page's Basic area: icon and title.

#include "module_btn.h"

namespace Ui {
class IconBtn;
}

class IconBtn : public ModuleBtnBase
{
    Q_OBJECT
public:
    IconBtn(PAGE_BTN_E module, QWidget* parent = nullptr);
    ~IconBtn() override;

private:
    Ui::IconBtn* ui;
};
