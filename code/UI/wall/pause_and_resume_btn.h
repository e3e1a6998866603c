#pragma once
// A push button that does not toggle itself: a left press asks for the other state
// through btn_left_clicked, and the owner sets the state it then reads back.

#include <QPushButton>

class PauseAndResumeBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PauseAndResumeBtn(QWidget* parent = nullptr);

signals:
    void btn_left_clicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
