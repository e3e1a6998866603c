/*
 * Renames before polishing, because polish matches style rules against the current name.
 */
#include "restyle.h"

#include <QStyle>
#include <QWidget>

void Restyle(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
