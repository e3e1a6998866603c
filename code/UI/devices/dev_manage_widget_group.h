#pragma once
// A form placing a group list beside the cameras of a group; no code creates it.

#include <QWidget>

namespace Ui {
class devManage_widgetGroup;
}

class devManage_widgetGroup : public QWidget
{
    Q_OBJECT
public:
    explicit devManage_widgetGroup(QWidget* parent = nullptr);
    ~devManage_widgetGroup() override;

private:
    Ui::devManage_widgetGroup* ui;
};
