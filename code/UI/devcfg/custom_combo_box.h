#pragma once
// Combo box of the OSD line table: tells a press before it opens its list, and ignores
// the wheel, so that turning it over the table changes nothing and scrolls nothing.

#include <QComboBox>

class CustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
