#pragma once
// The floating fisheye panel: the mount of the selected pane's fisheye camera and the
// display mode its picture is dewarped to. The panel calls no library operation; each
// choice leaves it as fisheye_fixptzmode, which the pane grid hands to the pane.
// GUI thread only.

#include <QDialog>
#include <QPoint>
#include <QString>

class QMouseEvent;
class QPushButton;

namespace Ui {
class CFisheyeEx;
}

// Mount: 0 ceiling, 1 desktop, 2 wall. Display mode: 0 "Original Image", 1 to 4, 7 to 12.
// Both are passed to the library unchanged.
typedef int FISHEYE_FIX_MODE_E;
typedef int FISHEYE_PTZ_MODE_E;

class CFisheyeEx : public QDialog
{
    Q_OBJECT
public:
    explicit CFisheyeEx(QWidget* parent = nullptr);
    ~CFisheyeEx() override;

    // The grid's refresh from the pane's player; emits nothing.
    void SetFixPtzMode(int fixMode, int ptzMode);
    void SetPaneInfo(int paneIndex, const QString& name);
    void GetFixPtzMode(int& fixMode, int& ptzMode) const;
    // A choice made from code, with the effect and signal of the buttons.
    void SetFixMode(int fixMode);
    void SetPtzMode(int ptzMode);

    // Read and written by the grid: the panel is open for it, and the pane it shows.
    bool m_bShow = false;
    int m_lWndId = -1;

signals:
    void fisheye_fixptzmode(int lWndId, FISHEYE_FIX_MODE_E lFixMode, FISHEYE_PTZ_MODE_E lPtzMode, bool bisFisheye);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void on_btnCeil_clicked();
    void on_btnTable_clicked();
    void on_btnWall_clicked();
    void on_btnOriginal_clicked();
    void on_btn180_clicked();
    void on_btn360_1PTZ_clicked();
    void on_btn360_6PTZ_clicked();
    void on_btnFish_3PTZ_clicked();
    void on_btnFish_LEFT_4PTZ_clicked();
    void on_btnFish_8PTZ_clicked();
    void on_btnPanorama_clicked();
    void on_btnPr_3PTZ_clicked();
    void on_btnPr_4PTZ_clicked();
    void on_btnPr_8PTZ_clicked();
    void on_btnClose_clicked();

private:
    QPushButton* ModeButton(int ptzMode) const;
    void StyleMountButtons(int fixMode);
    void StyleModeButtons(int ptzMode);
    void OfferModes(int fixMode);

    Ui::CFisheyeEx* ui;
    int m_lFixMode = 0;
    int m_lPtzMode = 0;
    int m_lStyledMode = 0;
    QString m_strChnName;
    // The eleven display-mode buttons, indexed by mode (5 and 6 have none).
    QPushButton* m_modeButtons[13] = {};
    QPoint m_ptPress;
};
