// The X windows of native child widgets inside alien ones, as a pane grid has them: where
// they stand after their holders move, and what their geometry changes cost the GUI thread
// in waits for the X server.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include "native_child_windows.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_native_child_windows {

namespace {

std::atomic<int> g_replies{0};

// Sees the X events before Qt: counts a property change of one window, which the test makes
// after its geometry changes, so that every event those caused has been handled once it is
// seen (the server sends events in order).
class EventWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& type, void* message, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == watched)
            ++properties;
        return false;
    }
    xcb_window_t watched = 0;
    std::atomic<int> properties{0};
};

// Position of an X window in its parent window, as the server has it.
QPoint ServerPosition(WId window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    info.waitForFinished(kServiceWaitMs);
    QPoint at(-1, -1);
    for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
        if (line.contains("Relative upper-left X:"))
            at.setX(line.split(':').last().trimmed().toInt());
        else if (line.contains("Relative upper-left Y:"))
            at.setY(line.split(':').last().trimmed().toInt());
    }
    return at;
}

} // namespace

// Every reply the X connection waits for passes here: libxcb's reply functions call this
// through the dynamic linker, and the program's own definition comes first.
extern "C" void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e)
{
    using Real = void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "xcb_wait_for_reply"));
    ++g_replies;
    return real(c, request, e);
}

class TstNativeChildWindows : public QObject
{
    Q_OBJECT

private:
    static constexpr int kHolders = 16;
    QWidget* m_top = nullptr;
    QList<QWidget*> m_holders; // alien, as panes are
    QList<QWidget*> m_areas;   // native, filling their holders
    EventWatch m_watch;

    // Holders in a grid of `columns`, each cell shrunk by `inset`.
    void Arrange(int columns, int inset)
    {
        const int rows = (kHolders + columns - 1) / columns;
        const int w = m_top->width() / columns, h = m_top->height() / rows;
        for (int i = 0; i < kHolders; ++i)
            m_holders[i]->setGeometry(QRect((i % columns) * w, (i / columns) * h, w, h).adjusted(inset, inset, -inset, -inset));
    }
    // Handles every X event caused so far.
    bool Settle()
    {
        const int before = m_watch.properties;
        m_top->windowHandle()->setTitle(QStringLiteral("settled %1").arg(before));
        return QTest::qWaitFor([&] { return m_watch.properties > before; }, kServiceWaitMs);
    }
    QString Misplaced() const
    {
        for (QWidget* area : m_areas) {
            if (area->windowHandle()->geometry() != QRect(area->mapTo(m_top, QPoint()), area->size()))
                return QStringLiteral("Qt keeps a window elsewhere");
        }
        for (int i : {0, 5, 15}) {
            if (ServerPosition(m_areas[i]->winId()) != m_areas[i]->mapTo(m_top, QPoint()))
                return QStringLiteral("the server has area %1 elsewhere").arg(i);
        }
        return QString();
    }

private slots:
    void init()
    {
        NativeChildWindows::Install();
        m_top = new QWidget;
        m_top->resize(800, 600);
        m_holders.clear();
        m_areas.clear();
        for (int i = 0; i < kHolders; ++i) {
            auto* holder = new QWidget(m_top);
            auto* layout = new QVBoxLayout(holder);
            layout->setContentsMargins(2, 2, 2, 2);
            auto* area = new QWidget;
            area->setAttribute(Qt::WA_DontCreateNativeAncestors);
            layout->addWidget(area);
            area->winId();
            m_holders << holder;
            m_areas << area;
        }
        Arrange(4, 0);
        m_top->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_top));
        m_watch.watched = xcb_window_t(m_top->winId());
        qApp->installNativeEventFilter(&m_watch);
        QVERIFY(Settle());
    }
    void cleanup()
    {
        qApp->removeNativeEventFilter(&m_watch);
        delete m_top;
        m_top = nullptr;
    }

    // The holders laid out again and again: their windows follow without a wait for the
    // server, and the echoes of the changes cost none either (Qt waits once after each, and
    // walks up the window tree in four more after each echo).
    void geometryChangesCostNoWaits()
    {
        QVERIFY(m_areas[0]->internalWinId() && !m_holders[0]->internalWinId());
        const int before = g_replies;
        const int rounds = 6;
        for (int r = 0; r < rounds; ++r) {
            Arrange(r % 2 ? 8 : 4, r % 3);
            QCoreApplication::processEvents();
        }
        QVERIFY(Settle());
        const int waits = g_replies - before;
        // A few for painting; the changes themselves were some 2 * 16 per round.
        QVERIFY2(waits <= 2 * rounds, qPrintable(QString::number(waits)));
        QCOMPARE(Misplaced(), QString());
    }

    // Qt moves a native window with its alien holder only when the holder is resized too:
    // a pure move (a pane swapped with one of its size) must bring the window along.
    void windowsFollowTheirHoldersMoves()
    {
        for (QWidget* holder : qAsConst(m_holders))
            holder->move(holder->pos() + QPoint(37, 23));
        QCoreApplication::processEvents();
        QVERIFY(Settle());
        QCOMPARE(Misplaced(), QString());
        // A holder moved while hidden is placed when shown.
        m_holders[5]->hide();
        m_holders[5]->move(m_holders[5]->pos() + QPoint(-30, -20));
        m_holders[5]->show();
        QCoreApplication::processEvents();
        QVERIFY(Settle());
        QCOMPARE(Misplaced(), QString());
    }

    // Only child widgets' echoes are dropped: a top-level window moved by someone else
    // (a window manager, here the test) still learns where it is.
    void topLevelStillLearnsItsMoves()
    {
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), QString::number(m_top->winId()), QStringLiteral("140"), QStringLiteral("90")});
        QTRY_COMPARE_WITH_TIMEOUT(m_top->pos(), QPoint(140, 90), kServiceWaitMs);
        QCOMPARE(Misplaced(), QString());
    }
};

HALVERN_TEST_MAIN(TstNativeChildWindows)
#include "tst_native_child_windows.moc"
} // namespace tst_native_child_windows
