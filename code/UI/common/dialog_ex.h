#pragma once
// Base of the frameless dialogs: its own title bar across the top 30 pixels, a
// 1-pixel border, moved by the title bar, maximised/restored and closed from it,
// resized by dragging its edges and corners within its minimum and maximum size.
// Subclasses build their form inside it and leave the top 30 pixels free.

#include <QDialog>
#include <QRect>

class DialogTitle;

class DialogEx : public QDialog
{
    Q_OBJECT
public:
    // The edge or corner under the pointer.
    enum ResizeZone {
        ZoneNone,
        ZoneTop,
        ZoneBottom,
        ZoneLeft,
        ZoneRight,
        ZoneTopLeft,
        ZoneBottomLeft,
        ZoneTopRight,
        ZoneBottomRight
    };

    explicit DialogEx(QWidget* parent);
    ~DialogEx() override;

    // Shows text in the title bar; every show puts the window title back.
    void SetTitle(const QString& title);
    // Stores whether maximising (and resizing) is allowed; hides the maximise button.
    void SetMaxEnable(bool bEnable);

    // The zone and cursor for a pointer at p over a dialog whose pixels span frame
    // (global coordinates).
    static ResizeZone ZoneAt(const QRect& frame, const QPoint& p);
    static Qt::CursorShape ZoneCursor(ResizeZone zone);
    // The geometry a drag of zone to p asks for: the left and top edges stay when the
    // width or height would reach the minimum or maximum.
    static QRect ResizedGeometry(
        const QRect& frame, ResizeZone zone, const QPoint& p, const QSize& minSize, const QSize& maxSize);

public slots:
    void OnMaxWindow();
    virtual void OnCloseWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    DialogTitle* m_pTitle = nullptr;

private:
    bool m_bMax = false;
    QRect m_rcNormal;
    bool m_bMaxEnable = true;
    ResizeZone m_zone = ZoneNone;
    bool m_bLeftPressed = false;
};
