/*
 * Remembers the bound pane and reports size changes of an open panel.
 */
#include "ptz_panel_base.h"

PtzPanelBase::PtzPanelBase(QWidget* parent) : QWidget(parent) {}

PtzPanelBase::~PtzPanelBase() = default;

void PtzPanelBase::SetChannel(const QString& name, CHN_ID chn, int pane, N_HWND wnd)
{
    Q_UNUSED(name)
    Q_UNUSED(chn)
    Q_UNUSED(wnd)
    m_lWndId = pane;
}

void PtzPanelBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A closed panel can be resized without the grid hearing of it.
    if (m_bOpen)
        emit sizeChanged();
}
