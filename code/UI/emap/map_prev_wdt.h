#pragma once
// The overview's thumbnail with the rectangle of the canvas's shown part; dragging the
// rectangle scrolls the canvas. Coordinates are those of a 280 x 210 area in which the
// thumbnail is centred.

#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

namespace Ui {
class MapPrevWdt;
}

class MapPrevWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapPrevWdt(QWidget* parent = nullptr);
    ~MapPrevWdt() override;

    void SetPicSize(double width, double height);
    QRectF Rect() const { return QRectF(m_x, m_y, m_width, m_height); }
    QSizeF PicSize() const { return QSizeF(m_picWidth, m_picHeight); }

signals:
    // The dragged rectangle: its offset from the thumbnail's top-left corner and its size.
    void moveMapSig(double startX, double startY, double width, double height);

public slots:
    void drawRectSlot(double x, double y, double width, double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Ui::MapPrevWdt* ui;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    double m_picWidth = 0;
    double m_picHeight = 0;
    QPoint m_lastPos;
};
