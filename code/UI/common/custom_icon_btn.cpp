/*
 * Swaps a push button's icon between normal, hover and disabled pictures as the pointer and the
 * enabled state change. SetIcons loads the pictures; an empty hover or disabled name leaves a null
 * icon, at which the event handlers keep the current one.
 */
#include "custom_icon_btn.h"

#include <QEvent>

namespace {
const QSize kIconSize(24, 24);
}

CustomIconBtn::CustomIconBtn(QWidget* parent) : QPushButton(parent) {}

CustomIconBtn::~CustomIconBtn() = default;

void CustomIconBtn::SetIcons(const QString& normalFile, const QString& hoverFile, const QString& disabledFile)
{
    m_normalIcon.addFile(normalFile, kIconSize, QIcon::Normal, QIcon::Off);
    if (hoverFile.isEmpty())
        m_hoverIcon = QIcon();
    else
        m_hoverIcon.addFile(hoverFile, kIconSize, QIcon::Active, QIcon::Off);
    if (disabledFile.isEmpty())
        m_disabledIcon = QIcon();
    else
        m_disabledIcon.addFile(disabledFile, kIconSize, QIcon::Disabled, QIcon::Off);
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
}

void CustomIconBtn::enterEvent(QEvent* event)
{
    if (isEnabled()) {
        if (!m_hoverIcon.isNull())
            setIcon(m_hoverIcon);
    } else if (!m_disabledIcon.isNull()) {
        setIcon(m_disabledIcon);
    }
    QPushButton::enterEvent(event);
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    ShowRestingIcon();
    QPushButton::leaveEvent(event);
}

void CustomIconBtn::changeEvent(QEvent* event)
{
    // isEnabled already gives the new state here. A button enabled under the pointer shows the
    // normal icon until the pointer next enters.
    if (event->type() == QEvent::EnabledChange)
        ShowRestingIcon();
    QPushButton::changeEvent(event);
}

void CustomIconBtn::ShowRestingIcon()
{
    if (isEnabled())
        setIcon(m_normalIcon);
    else if (!m_disabledIcon.isNull())
        setIcon(m_disabledIcon);
}
