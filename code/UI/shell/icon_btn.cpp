/*
 * Builds a module button from a form with an icon and a title, and keeps it wide enough for the
 * title in the current language.
 */
#include "icon_btn.h"

#include <QFontMetrics>
#include <QtGlobal>

#include "color_table.h"
#include "ui_icon_btn.h"

IconBtn::IconBtn(PAGE_BTN_E module, QWidget* parent) : ModuleBtnBase(module, parent), ui(new Ui::IconBtn)
{
    ui->setupUi(this);
    Setup(ui->icon, 8, QColor(0, 0, 0, 0), UI_COLOR_TABLE[2], UI_COLOR_TABLE[1]);
    const QString title = ModuleName(module);
    ui->lblName->setText(title);

    // Long translated titles widen the button.
    QFont titleFont = font();
    titleFont.setPixelSize(12);
    // The extra 10 pixels are margin: a title 80 pixels wide asks for 90, a short one falls back
    // to the icon's width.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + 10;
    setMinimumWidth(qMax(ui->icon->width(), titleWidth));
}

IconBtn::~IconBtn()
{
    delete ui;
}
