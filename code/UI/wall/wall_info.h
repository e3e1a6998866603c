#pragma once
// The "Video Wall Info" dialog: a wall's rows and columns and, for a PZ wall of
// small-pitch LED screens, the pixel size of a screen and of the last column and row.
// Calls no library operation; the caller copies the values with GetWallInfo after
// an accepted run. GUI thread only.

#include "dialog_ex.h"
#include "svc_wall.h"

namespace Ui {
class WallInfo;
}

class WallInfo : public DialogEx
{
    Q_OBJECT
public:
    WallInfo(CVideoWallInfo& oWall, CKVJCapability& oCap, QWidget* parent = nullptr);
    ~WallInfo() override;

    // Rows, columns, the LED pitch flag and the four pixel sizes; an empty or 0 last
    // column or row size becomes the screen's size. Other fields stay as they were.
    void GetWallInfo(CVideoWallInfo& oWall);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnLedCheckToggled(bool checked);
    void OnRowChanged();
    void OnColChanged();

private:
    Ui::WallInfo* ui;
    int m_nPixelWidth = 0;
    int m_nPixelHeight = 0;
};
