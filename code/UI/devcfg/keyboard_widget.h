#pragma once
// The network keyboard page: the camera numbers above, the PZ wall numbers below.

#include <QWidget>

namespace Ui {
class KeyboardWidget;
}

class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent = nullptr);
    ~KeyboardWidget() override;

private:
    Ui::KeyboardWidget* ui;
};
