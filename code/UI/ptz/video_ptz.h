#pragma once
// The PTZ control panel of a pane grid, in its least form: it binds to a pane, shows the
// channel's name, speed and presets for a PTZ camera and hides for any other channel,
// offers 3D positioning and a close button. The grid creates it through the video
// area's hook, which InstallGridPanel fills. GUI thread only.

#include "ptz_panel_base.h"

class QLabel;
class QPushButton;

class VideoPtz : public PtzPanelBase
{
    Q_OBJECT
public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    // Makes every pane grid created from now on build its PTZ panel as a VideoPtz.
    static void InstallGridPanel();

    void SetChannel(const QString& name, CHN_ID chn, int pane, N_HWND wnd) override;

    CHN_ID GetChnId() const { return m_lChnId; }
    N_HWND GetPlayWnd() const { return m_hWnd; }
    QString GetName() const;
    int GetSpeed() const { return m_nSpeed; }
    int GetPresetCount() const { return m_nPresets; }

private slots:
    void OnClose();
    void On3DPosition(bool on);

private:
    void Reset();

    CHN_ID m_lChnId = -1;
    N_HWND m_hWnd = nullptr;
    int m_nSpeed = 0;
    int m_nPresets = 0;
    QLabel* m_pName;
    QLabel* m_pSpeed;
    QLabel* m_pPresets;
    QPushButton* m_p3D;
    QPushButton* m_pClose;
};
