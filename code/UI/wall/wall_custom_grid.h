#pragma once
// The frame inside the area outline overlay: paints the white outline along its own
// geometry instead of the frame's drawing; the inside stays transparent. GUI thread only.

#include <QFrame>

class WallCustomGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallCustomGrid(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_outline; // from the geometry at every paint; empty at first
};
