#pragma once
// The black strip over a wall window: the coordinate label on the left and the edit,
// lock and close buttons on the right. The lock button only shows that the window is
// fixed. The window reaches the widgets through ui. GUI thread only.

#include <QWidget>

namespace Ui {
class WallScreenStatus;
}

class WallScreenStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallScreenStatus(QWidget* parent = nullptr);
    ~WallScreenStatus() override;

    Ui::WallScreenStatus* ui = nullptr;
};
