/*
 * Stacks a button above its centred caption without margins or gaps; the item starts without a
 * parent, so whoever creates it must place it.
 */
#include "grid_item_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GridItemWidget::GridItemWidget(const QString& caption, const QString& buttonObjectName)
    : QWidget(nullptr), m_pLayout(new QVBoxLayout(this)), m_pButton(new QPushButton(this)),
      m_pLabel(new QLabel(caption, this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pButton->setObjectName(buttonObjectName);
    m_pLayout->addWidget(m_pButton);
    m_pLayout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
}
