#pragma once
// A framed area that draws the dotted split lines of a pane layout (VIDEO_LAYOUT_E) over
// its frame and style sheet, so that one rectangle shows how a decoder output or window
// is divided into panes. With drawing off it is a plain QFrame, which the view editor's
// panes use as their background and style by class name ("WallGrid{...}"). GUI thread only.

#include <QFrame>

class WallGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallGrid(QWidget* parent = nullptr);

    // VIDEO_LAYOUT_E of the split lines; 0 at first.
    void SetLayoutType(int layoutType);
    int GetLayoutType() const { return m_layoutType; }
    // Whether the split lines are drawn; off at first: a plain frame.
    void SetDrawing(bool drawing);
    bool IsDrawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_layoutType = 0;
    bool m_drawing = false;
};
