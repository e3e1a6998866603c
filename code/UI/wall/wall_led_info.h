#pragma once
// The "LED Configuration" dialog: one virtual LED text box of a wall, created or
// edited and saved with the library. Positions are edited in wall pixels; the canvas
// converts them to and from wall units, checks the area and sizes automatic fonts
// through the signals, which it connects directly before SetLedInfo. Rectangles are
// (left, top, right, bottom) with right = left + width and bottom = top + height.
// One dialog per modal run. GUI thread only.

#include <QColor>
#include <QRect>
#include <functional>

#include "dialog_ex.h"
#include "svc_wall.h"

namespace Ui {
class WallLedInfo;
}

class WallLedInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit WallLedInfo(QWidget* parent = nullptr);
    ~WallLedInfo() override;

    // Fills the dialog once, after the signals are connected; copies both records.
    void SetLedInfo(
        long long lWallId, CVideoWallLEDBean& oLed, CKVJCapability& oCap, int& nWallWidth, int& nWallHeight);
    // The record as the last save attempt left it.
    void GetLedInfo(CVideoWallLEDBean& oLed);

    // Runs the colour chooser: the chosen colour, invalid when cancelled.
    static QColor GetColor();
    // The chooser GetColor runs: a non-native colour dialog unless a test installs its own.
    using ColorChooser = std::function<QColor()>;
    static void SetColorChooser(const ColorChooser& chooser);

signals:
    void sig_AreaChanged(QRect& oArea);
    void convert_pos_2_pixel(QRect oPos, QRect& oPixel);
    void convert_pixel_2_pos(QRect oPixel, QRect& oPos);
    void sign_CheckLedArea(COMMON_ID lLedId, QRect& oArea, bool& bValid);
    void sign_CalcAutoSize(CVideoWallLEDBean& oLed);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void setMovingSpeedValue(int value);
    void setBackParencyValue(int value);
    void on_btnFontColor_clicked();
    void on_btnBackColor_clicked();
    void OnCoordTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PositionComplete() const;

    Ui::WallLedInfo* ui;
    long long m_lWallId = -1;
    CVideoWallLEDBean m_oLed;
    CKVJCapability m_oCap;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
};
