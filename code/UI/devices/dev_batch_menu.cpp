/*
 * Opens the menu on a click; exec() keeps popupMenu() waiting until the menu closes, while events
 * go on.
 */
#include "dev_batch_menu.h"

#include <QMenu>

DevBatchMenu::DevBatchMenu(QWidget* parent) : QPushButton(parent), m_pMenu(new QMenu(this))
{
    connect(this, &QPushButton::clicked, this, &DevBatchMenu::popupMenu);
}

QPoint DevBatchMenu::MenuPos() const
{
    return mapToGlobal(QPoint(0, height()));
}

void DevBatchMenu::popupMenu()
{
    m_pMenu->exec(MenuPos());
}
