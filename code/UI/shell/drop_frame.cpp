/*
 * Turns the drop of a module button into one of two signals. HandleDrop compares the area name in
 * the drag data with the frame's own: equal means the button changes place, another known area
 * means it is brought in, and other data is refused.
 */
#include "drop_frame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

DropFrame::DropFrame(QWidget* parent) : QFrame(parent)
{
    setAcceptDrops(true);
}

bool DropFrame::HandleDrop(const QMimeData* data)
{
    if (!data)
        return false;
    const QVariant type = data->property("type");
    // A page tab's drag has a number here and is turned away.
    if (type.userType() != QMetaType::QString)
        return false;
    const QString area = type.toString();
    bool ok = false;
    const int module = data->property("id").toInt(&ok);
    // The home page indexes its buttons by this number.
    if (area.isEmpty() || !ok || module < 0 || module >= BTN_COUNT)
        return false;
    if (area == objectName()) {
        emit drop_start_changepos(static_cast<PAGE_BTN_E>(module));
        return true;
    }
    if (area == QLatin1String(kNormalAreaName) || area == QLatin1String(kBaseAreaName)) {
        emit drop_start(static_cast<PAGE_BTN_E>(module));
        return true;
    }
    return false;
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void DropFrame::dropEvent(QDropEvent* event)
{
    if (HandleDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}
