#include "patrol_list.h"

QString PatrolList::GetStreamName(int stream)
{
    static QString name;
    switch (stream) {
    case 0:
        name = tr("Main");
        break;
    case 1:
        name = tr("Sub");
        break;
    case 2:
        name = tr("Third");
        break;
    case 255:
        name = tr("Auto");
        break;
    default:
        name.clear();
        break;
    }
    return name;
}
