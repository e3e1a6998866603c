#pragma once
// The "Window Info" dialog: a wall window's position and size in wall pixels. Each
// change of a field reports the typed rectangle, for the canvas's live outline.
// Rectangles are (left, top, right, bottom) with right = X + width and bottom =
// Y + height. GUI thread only.

#include <QRect>

#include "dialog_ex.h"

namespace Ui {
class WallScreenInfo;
}

class WallScreenInfo : public DialogEx
{
    Q_OBJECT
public:
    WallScreenInfo(int& minWidth, int& minHeight, int& wallWidth, int& wallHeight, QWidget* parent = nullptr);
    ~WallScreenInfo() override;

    // Fills the four fields; the width and height ranges stay as they are.
    void SetArea(QRect& oArea);
    void GetArea(QRect& oArea);

signals:
    void sig_AreaChanged(QRect& oArea);

public slots:
    void OnTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::WallScreenInfo* ui;
    int m_minWidth;
    int m_minHeight;
    int m_wallWidth;
    int m_wallHeight;
};
