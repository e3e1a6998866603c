#pragma once
// Tool buttons of the plan and task lists: ":/pic/button/<name>_normal.png" and
// "<name>_active.png", no disabled picture.

#include <QString>

#include "custom_icon_btn.h"

inline void SetToolIcons(CustomIconBtn* button, const char* name)
{
    const QString base = QStringLiteral(":/pic/button/") + QLatin1String(name);
    button->SetIcons(base + QStringLiteral("_normal.png"), base + QStringLiteral("_active.png"), QString());
}
