#pragma once
// A framed area of the wall canvas that can split itself along a pane layout. With
// drawing off it is a plain QFrame, which the view editor's panes use as their
// background and style by class name ("WallGrid{...}"). GUI thread only.

#include <QFrame>

class WallGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallGrid(QWidget* parent = nullptr);

    // VIDEO_LAYOUT_E of the split lines.
    void SetLayoutType(int layoutType);
    int GetLayoutType() const { return m_layoutType; }
    // Whether the split lines are drawn; off: a plain frame.
    void SetDrawing(bool drawing);
    bool IsDrawing() const { return m_drawing; }

private:
    int m_layoutType = 0;
    bool m_drawing = false;
};
