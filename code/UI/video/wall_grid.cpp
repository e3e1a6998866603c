#include "wall_grid.h"

WallGrid::WallGrid(QWidget* parent) : QFrame(parent) {}

void WallGrid::SetLayoutType(int layoutType)
{
    if (m_layoutType == layoutType)
        return;
    m_layoutType = layoutType;
    update();
}

void WallGrid::SetDrawing(bool drawing)
{
    if (m_drawing == drawing)
        return;
    m_drawing = drawing;
    update();
}
