#pragma once
// The speed pop-up of a pane's toolbar: a vertical slider over the five forward
// speeds (positions 0 to 4 for codes 3 to 7). It floats as its own frameless window
// and hides itself when it loses activation. GUI thread only.

#include <QWidget>

namespace Ui {
class VideoSpeed;
}

class VideoSpeed : public QWidget
{
    Q_OBJECT
public:
    explicit VideoSpeed(QWidget* parent = nullptr);
    ~VideoSpeed() override;

    // Moves the slider; a change emits setPlaySpeed again.
    void SetSliderValue(int position);
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void setPlaySpeed(int speed);

private slots:
    void on_verticalSlider_valueChanged(int value);

private:
    Ui::VideoSpeed* ui;
};
