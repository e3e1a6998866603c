#pragma once
// The thin position slider over recorded video: a release asks for that position in
// thousandths of the slider's width.

#include <QSlider>

class CustomSlider : public QSlider
{
    Q_OBJECT
public:
    CustomSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CustomSlider() override;

    // Thousandths of width at x: x rounded to the nearest pixel, truncated toward zero.
    static int ReleasePosition(double x, int width);

signals:
    void moveToPos(int pos);
    void setCtrlPanel();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
