#include "view_panel.h"

ViewPanel::ViewPanel(QWidget* parent)
    : QWidget(parent)
{
}

ViewPanel::~ViewPanel() = default;

void ViewPanel::Update(CEventBean& event)
{
    Q_UNUSED(event);
}

void ViewPanel::InitTree() {}

qint64 ViewPanel::GetCurrentViewId()
{
    return -1;
}

void ViewPanel::ShowButtonBar(bool show)
{
    Q_UNUSED(show);
}

void ViewPanel::ResetPanel() {}

void ViewPanel::setCurView(CViewBean view)
{
    Q_UNUSED(view);
}
