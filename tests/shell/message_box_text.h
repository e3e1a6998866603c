#pragma once
// The text the shared message box shows, for tests that check what the operator read.

#include <QLabel>
#include <QString>

#include "my_messag_box.h"

inline QString MessageText()
{
    auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"));
    return label ? label->text() : QString();
}

inline void ClearMessage()
{
    if (auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel")))
        label->clear();
}
