#pragma once
// The map colours of hot spots and zones, and "Hot Spot Info": renames a hot spot and
// changes its colour; the linked channel is shown but cannot be changed.

#include <QColor>
#include <QString>

#include "dialog_ex.h"
#include "svc_emap.h"

namespace Ui {
class MapPointEdit;
}

// A hot spot's or zone's colour; any value outside 1 to 6 is named and drawn as green.
enum MAP_COLOR_E {
    MAP_COLOR_GREEN = 0,
    MAP_COLOR_WHITE = 1,
    MAP_COLOR_RED = 2,
    MAP_COLOR_YELLOW = 3,
    MAP_COLOR_BLUE = 4,
    MAP_COLOR_GRAY = 5,
    MAP_COLOR_BLACK = 6,
    MAP_COLOR_COUNT = 7
};

QString GetMapColorName(int color);
// Outline and fill of an unselected item, and of a selected one.
void GetMapColors(int color, QColor& outline, QColor& fill, QColor& selOutline, QColor& selFill);

class MapPointEdit : public DialogEx
{
    Q_OBJECT
public:
    MapPointEdit(const CEmapPointBean& point, QWidget* parent);
    ~MapPointEdit() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::MapPointEdit* ui;
    CEmapPointBean m_point;
};
