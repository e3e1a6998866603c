#pragma once
// A push button of device tool rows that opens its own menu just below itself; the
// owner adds the actions.

#include <QPushButton>

class QMenu;

class DevBatchMenu : public QPushButton
{
    Q_OBJECT
public:
    explicit DevBatchMenu(QWidget* parent = nullptr);

    QMenu* GetMenu() const { return m_pMenu; }
    // Where the menu opens: the global position of the button's bottom-left corner.
    QPoint MenuPos() const;

public slots:
    void popupMenu();

private:
    QMenu* m_pMenu;
};
