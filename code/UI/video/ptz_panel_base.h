#pragma once
// What a pane grid needs of its floating PTZ panel. The panel itself belongs to the
// PTZ area, which builds on this area; it installs its factory in VideoAreaHooks and
// the grid creates the panel through it. GUI thread only.

#include <QString>
#include <QWidget>

#include "svc_types.h"

class PtzPanelBase : public QWidget
{
    Q_OBJECT
public:
    explicit PtzPanelBase(QWidget* parent = nullptr);
    ~PtzPanelBase() override;

    // Binds the panel to a pane and keeps the pane's number; the PTZ panel loads the
    // channel, this base keeps only the binding.
    virtual void SetChannel(const QString& name, CHN_ID chn, int pane, N_HWND wnd);

    // Read and written by the grid: the operator wants the panel shown, and the pane
    // it is bound to (-1 none).
    bool m_bOpen = false;
    int m_lWndId = -1;

signals:
    // The panel's close button cleared the open flag and hid the panel.
    void ptzClosed();
    // Digital zoom of the pane must end before 3D positioning starts.
    void setDigitalOffSig(int pane);
    // The panel was resized while open.
    void sizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
