#include "native_child_windows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <xcb/xproto.h>

namespace {

// Qt's X11 plugin waits after a geometry change of a window that has a parent window and no
// transient parent. The top level a child window lies in is its transient parent in every
// sense.
QWindow* TopOf(QWindow* window)
{
    while (window->parent())
        window = window->parent();
    return window;
}

// Makes `window`, a child window, skip the waits: its transient parent is `top`.
void SkipWaitUnder(QWindow* window, QWindow* top)
{
    if (window->transientParent() != top)
        window->setTransientParent(top);
}

// The same for the windows of `widget` and of its descendants that are not windows: after a
// move, Qt may have cleared it, and windows inside a moved one have another top level.
void SkipWaits(QWidget* widget)
{
    if (widget->isWindow())
        return;
    if (QWindow* window = widget->windowHandle()) {
        QWindow* top = TopOf(window);
        SkipWaitUnder(window, top != window ? top : nullptr);
    }
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            SkipWaits(static_cast<QWidget*>(child));
    }
}

// Drops the configure events of child widgets' windows (see the header).
class EchoFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& type, void* message, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
            return false;
        // Qt hands the event to the window it was reported to.
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const QWidget* widget = QWidget::find(WId(configure->event));
        return widget && !widget->isWindow();
    }
};

// After each move of an alien widget the windows of its topmost native descendants, which
// Qt leaves under the old window (drawn there and deleted with it while their widgets still
// point at them), go to the window they belong in, as Qt 6 does: that of their nearest
// native ancestor within their own top level, or none until that top level gets its window
// (Qt gives them to it then). A child window skips the waits from when it is given to its
// parent window, and again after its widget moves (Qt's own reparenting clears what skips
// them, and the windows inside a moved one keep theirs).
class Follower : public QObject
{
public:
    explicit Follower(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            qApp->installNativeEventFilter(&m_echoes);
    }
    ~Follower() override
    {
        if (qApp)
            qApp->removeNativeEventFilter(&m_echoes);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ParentChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // A native widget's own window (and so its subtree) is moved by Qt.
            if (!widget->internalWinId())
                Rehome(widget, HostWindow(widget));
            SkipWaits(widget);
        } else if (type == QEvent::Move && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->internalWinId() && !widget->isWindow() && widget->isVisible())
                PlaceLater(widget);
        } else if (type == QEvent::ChildAdded && watched->isWindowType()) {
            // A window given to another (made, or handed over by Qt or by this follower):
            // told before it knows its new parent.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWindowType())
                SkipWaitUnder(static_cast<QWindow*>(child), TopOf(static_cast<QWindow*>(watched)));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QWindow* HostWindow(QWidget* widget)
    {
        while (!widget->isWindow()) {
            widget = widget->parentWidget();
            if (widget->internalWinId())
                return widget->windowHandle();
        }
        return nullptr;
    }

    // Places the moved widgets' windows once the turn's moves and resizes are done: a widget
    // moved by a layout is resized right after, and its native descendants with it.
    void PlaceLater(QWidget* widget)
    {
        if (m_movedSet.contains(widget))
            return;
        m_movedSet.insert(widget);
        m_moved.append(widget);
        if (m_moved.size() == 1)
            QMetaObject::invokeMethod(this, &Follower::PlaceMoved, Qt::QueuedConnection);
    }

    void PlaceMoved()
    {
        const QList<QPointer<QWidget>> moved = std::exchange(m_moved, {});
        m_movedSet.clear();
        for (const QPointer<QWidget>& widget : moved) {
            if (widget && widget->isVisible())
                Place(widget);
        }
    }

    // Puts the windows of the topmost native descendants of a moved alien widget where their
    // widgets now are; the others are children of those windows and move with them.
    static void Place(QWidget* widget)
    {
        for (QObject* child : widget->children()) {
            if (!child->isWidgetType())
                continue;
            auto* descendant = static_cast<QWidget*>(child);
            if (descendant->isWindow())
                continue;
            if (!descendant->internalWinId()) {
                Place(descendant);
                continue;
            }
            QWindow* window = descendant->windowHandle();
            QWidget* host = descendant->nativeParentWidget();
            if (!window || !host || window->parent() != host->windowHandle())
                continue;
            const QRect where(descendant->mapTo(host, QPoint()), descendant->size());
            if (window->geometry() != where)
                window->setGeometry(where);
        }
    }

    // Gives the windows of the topmost native descendants of an alien widget to `target`;
    // their own descendants' windows are their children and follow.
    static void Rehome(QWidget* widget, QWindow* target)
    {
        for (QObject* child : widget->children()) {
            if (!child->isWidgetType())
                continue;
            auto* descendant = static_cast<QWidget*>(child);
            if (descendant->isWindow()) {
                if (!descendant->internalWinId())
                    Rehome(descendant, nullptr);
            } else if (QWindow* window = descendant->windowHandle()) {
                if (window->parent() != target)
                    window->setParent(target);
            } else {
                Rehome(descendant, target);
            }
        }
    }

    EchoFilter m_echoes;
    QList<QPointer<QWidget>> m_moved;
    QSet<const QWidget*> m_movedSet; // the same, to look up
};

} // namespace

namespace NativeChildWindows {

void Install()
{
    static QPointer<Follower> follower;
    if (!follower && qApp)
        follower = new Follower(qApp);
}

} // namespace NativeChildWindows
