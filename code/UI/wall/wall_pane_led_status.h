#pragma once
// The small black bar at the top-right corner of an LED text box: the disable, edit and
// delete buttons, or the box's area in wall pixels while a coordinate dialog runs.

#include <QWidget>

namespace Ui {
class WallPaneLedStatus;
}

class WallPaneLedStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneLedStatus(QWidget* parent = nullptr);
    ~WallPaneLedStatus() override;

    Ui::WallPaneLedStatus* ui = nullptr;
};
