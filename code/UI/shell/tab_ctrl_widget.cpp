/*
 * Accepts dragged tabs and reports their page, and sizes the strip to the taller of its text and
 * its layout. IsTabDrag recognises a drag on entry and again in HandleDrop, which checks the page
 * number and emits drop_enter before the drop is accepted.
 */
#include "tab_ctrl_widget.h"
#include "client_codes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>

TabCtrlWidget::TabCtrlWidget(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

QSize TabCtrlWidget::sizeHint() const
{
    const QSize own = QLabel::sizeHint();
    return layout() ? QSize(own.width(), qMax(own.height(), layout()->totalSizeHint().height())) : own;
}

QSize TabCtrlWidget::minimumSizeHint() const
{
    const QSize own = QLabel::minimumSizeHint();
    return layout() ? QSize(own.width(), qMax(own.height(), layout()->totalMinimumSize().height())) : own;
}

bool TabCtrlWidget::IsTabDrag(const QMimeData* data)
{
    if (!data)
        return false;
    // The module buttons put a text into "type"; only a number names a tab drag.
    const QVariant type = data->property("type");
    if (!type.isValid() || type.userType() == QMetaType::QString)
        return false;
    bool ok = false;
    return type.toInt(&ok) == kTabDragType && ok;
}

bool TabCtrlWidget::HandleDrop(const QMimeData* data)
{
    if (!IsTabDrag(data))
        return false;
    bool ok = false;
    // A missing "id" gives an invalid QVariant, whose toInt clears ok, so it is refused like a
    // page out of range.
    const int page = data->property("id").toInt(&ok);
    // The tab bars index their pages by this number.
    if (!ok || page < 0 || page >= TAB_PAGE_COUNT)
        return false;
    emit drop_enter(static_cast<TAB_PAGE_E>(page));
    return true;
}

void TabCtrlWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only to a widget that accepted the drag, so a refusal here already keeps
    // dropEvent away.
    if (IsTabDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TabCtrlWidget::dropEvent(QDropEvent* event)
{
    if (HandleDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}
