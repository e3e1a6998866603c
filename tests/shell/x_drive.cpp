/*
 * Acts as a person at the screen for tests: XDrive sends pointer and key events over its own X
 * connection, and the free functions look at what the screen then shows. Input methods queue fake
 * XTest events and finish through Pause, which sends them and leaves time for a reaction. Check
 * IsValid first, as the other methods use the display without testing it. WaitForWindow repeats
 * Windows through PollUntil until a match or the time-out.
 */
#include "x_drive.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include "app_startup.h"
#include "screen_shot.h"
#include "test_site.h"

// Xlib last: its macros (None, Bool, Status...) clash with Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
// Between two events, so that the program sees each one on its own.
const int kStepMs = 40;

// A window may go away while it is looked at; that is no error here.
int IgnoreError(Display*, XErrorEvent*)
{
    // Xlib's default handler would end the process on such an error; the value returned here is
    // ignored.
    return 0;
}
} // namespace

XDrive::XDrive() : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    int event = 0, error = 0, major = 0, minor = 0;
    m_xtest = XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

XDrive::~XDrive()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XDrive::IsValid() const
{
    return m_display && m_xtest;
}

void XDrive::Pause() const
{
    // Xlib buffers requests, so without the flush the events could still be waiting here during
    // the pause. qWait keeps this process's own event loop running meanwhile.
    XFlush(m_display);
    QTest::qWait(kStepMs);
}

void XDrive::MoveTo(const QPoint& point)
{
    XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), CurrentTime);
    Pause();
}

void XDrive::Press()
{
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    Pause();
}

void XDrive::Release()
{
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    Pause();
}

void XDrive::Click(const QPoint& point)
{
    MoveTo(point);
    Press();
    Release();
}

void XDrive::DragTo(const QPoint& from, const QPoint& to, int steps)
{
    // Sends no button event: call Press before and Release after. Counting from 1 skips from and
    // lands exactly on to: (0,0) to (100,0) in 4 steps visits x = 25, 50, 75, 100.
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * i / steps);
}

bool XDrive::Type(const QString& text)
{
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    for (const QChar c : text) {
        // Printable ASCII characters are their own key symbols.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
        const KeySym sym = c.unicode();
        const KeyCode code = XKeysymToKeycode(m_display, sym);
        if (code == 0)
            return false;
        // Level 0 is the key's symbol without shift. On a US layout 'a' equals it and goes out
        // plain; 'A' is on the same key but differs, so shift is held.
        const bool shifted = XkbKeycodeToKeysym(m_display, code, 0, 0) != sym;
        if (shifted)
            XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
        Pause();
    }
    return true;
}

bool XDrive::Key(const char* name)
{
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    Pause();
    return true;
}

unsigned long XDrive::KeyboardFocus() const
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    return focus;
}

QList<XTopLevel> XDrive::Windows() const
{
    QList<XTopLevel> windows;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Delivers errors of earlier requests to the old handler, so that only those of the calls
    // below are ignored.
    XSync(m_display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        XSetErrorHandler(previous);
        return windows;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        XTopLevel window;
        window.id = children[i];
        window.geometry = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
        window.overrideRedirect = attributes.override_redirect;
        XTextProperty property;
        if (XGetWMName(m_display, children[i], &property) && property.value) {
            window.name = QString::fromUtf8(reinterpret_cast<const char*>(property.value), int(property.nitems));
            XFree(property.value);
        }
        windows << window;
    }
    if (children)
        XFree(children);
    // Errors arrive asynchronously, so collect them all before the process-wide handler is put
    // back.
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return windows;
}

QImage GrabScreen(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

double ShareDiffering(const QImage& a, const QImage& b, int step)
{
    // Null images count as wholly different, even two of them, so failed grabs can't pass as a
    // match.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    int samples = 0, differ = 0;
    // step must be above 0, or the loops never end. An 8x8 image at step 4 gives 4 samples; one
    // differing makes 0.25.
    for (int y = 0; y < a.height(); y += step)
        for (int x = 0; x < a.width(); x += step, ++samples)
            differ += a.pixel(x, y) != b.pixel(x, y);
    return samples ? double(differ) / samples : 0.0;
}

bool PollUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so it runs at least once and again after the final
    // wait.
    while (!done()) {
        if (clock.elapsed() > kServiceWaitMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

QImage SettledGrab(const QRect& area)
{
    QImage last = GrabScreen(area);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kServiceWaitMs) {
        QTest::qWait(250);
        const QImage next = GrabScreen(area);
        // Two equal grabs 250 ms apart count as settled; on time-out the latest grab is returned
        // anyway.
        if (next == last)
            return next;
        last = next;
    }
    return last;
}

XTopLevel XDrive::WaitForWindow(const std::function<bool(const XTopLevel&)>& match) const
{
    XTopLevel found;
    PollUntil([&] {
        // Windows come bottom to top and a later match overwrites an earlier one, which leaves the
        // topmost.
        for (const XTopLevel& window : Windows())
            if (match(window))
                found = window;
        return found.id != 0;
    });
    return found;
}

bool UseProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QString language;
    {
        TestSite site;
        if (!site.IsValid())
            return false;
        language = AppStartup::ReadLanguageCode();
    }
    return ApplyShippedStyleSheet(language);
}
