#pragma once
// The network keyboard page. Not built yet: it shows its title and says so.

#include <QWidget>

class KeyboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWidget(QWidget* parent = nullptr);
};
