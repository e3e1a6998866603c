#pragma once
// The questions of an action on ticked devices that says how many it takes and how many
// of them the search hides.
//   if (MyMessagBox::ShowMessage(1, DevTicks::DeleteQuestion(ticked.size(), hidden)) != 1) return;

#include <QCoreApplication>

#include "my_messag_box.h"

class DevTicks
{
    Q_DECLARE_TR_FUNCTIONS(DevTicks)
public:
    static QString DeleteQuestion(int count, int hidden)
    {
        if (hidden > 0)
            return tr("Deleting %1 device(s) may affect existing services; the search hides %2 of them. "
                      "Continue?")
                .arg(count)
                .arg(hidden);
        return tr("Deleting %1 device(s) may affect existing services. Continue?").arg(count);
    }
    // Cancel on the cloud pages: the devices leave local management, and the site's lists.
    static QString ReleaseQuestion(int count, int hidden)
    {
        if (hidden > 0)
            return tr("Taking %1 device(s) out of local management removes them from the site; the search hides %2 "
                      "of them. Continue?")
                .arg(count)
                .arg(hidden);
        return tr("Taking %1 device(s) out of local management removes them from the site. Continue?").arg(count);
    }
    static QString HiddenQuestion(int count, int hidden)
    {
        return tr("%1 device(s) are ticked; the search hides %2 of them. Continue?").arg(count).arg(hidden);
    }
    // The delete question; true for "Yes". For TickedRows::AtAnswer.
    static bool AskDelete(int count, int hidden)
    {
        return MyMessagBox::ShowMessage(1, DeleteQuestion(count, hidden)) == 1;
    }
    // True when none of the ticked devices is hidden, or the operator goes on all the same.
    static bool GoOnWithHidden(int count, int hidden)
    {
        return hidden <= 0 || MyMessagBox::ShowMessage(1, HiddenQuestion(count, hidden)) == 1;
    }
};
