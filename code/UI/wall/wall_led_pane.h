#pragma once
// An LED text box on the wall canvas: the LED's text with its font, colours,
// transparency and alignment, scaled to the canvas, moved and resized like any box of
// the canvas. While the mouse is over it a small bar offers disable, edit and delete;
// while a coordinate dialog runs the bar shows the box's area in wall pixels. The box
// calls no library: it reports requests as signals and the canvas feeds it the record
// again. GUI thread only.

#include "svc_wall.h"
#include "wall_pane_base.h"
#include "wall_types.h"

namespace Ui {
class WallLedPane;
}

class WallPaneLedStatus;

class WallLedPane : public WallPaneBase
{
    Q_OBJECT
public:
    // pMaxX, pMaxY: the wall's size in wall units (the canvas's); parent: the canvas.
    WallLedPane(int* pMaxX, int* pMaxY, QWidget* parent);
    ~WallLedPane() override;

    void SetLedInfo(CVideoWallLEDBean& oLed);
    void SetTransparency(CVideoWallLEDBean& oLed);
    void SetAlignment(CVideoWallLEDBean& oLed);
    void SetLedEnable(bool bEnable);
    void UpdateFont();
    // Places the box again on its area and scales its font, after the canvas changed.
    void Rescale();
    void UpdateStatusBar();

    void SetLedId(COMMON_ID lLedId) { m_lLedId = lLedId; }
    COMMON_ID GetLedId() const { return m_lLedId; }
    bool IsLedEnabled() const { return m_bEnabled; }
    QString GetText() const;
    QString GetStyle() const;
    WallPaneLedStatus* GetStatusBar() const { return m_pStatus; }

signals:
    void led_moved(COMMON_ID lLedId, QRect& oArea);
    void led_closed(COMMON_ID lLedId);
    void led_edited(COMMON_ID lLedId);
    void led_enabled(COMMON_ID lLedId, bool bEnable);
    void cal_RealPointSize(LED_FONT_SIZE_E eSize, double& dSize);

public slots:
    void OnLedMoved(QRect& oArea);
    void OnClose();
    void OnEdit();
    void OnDisable();
    void OnShowCoord(bool bShow);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::WallLedPane* ui = nullptr;
    COMMON_ID m_lLedId = -1;
    bool m_bEnabled = true;
    bool m_bShowCoord = false;
    bool m_bHovered = false;
    CVideoWallFontInfo m_oFont;
    WallPaneLedStatus* m_pStatus = nullptr;
};
