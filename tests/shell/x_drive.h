#pragma once
// Pointer and keys sent to the test's X server as if by a person (XTest), and the
// server's top-level windows as another program sees them.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

struct XTopLevel {
    unsigned long id = 0;
    QString name;
    QRect geometry;
    bool overrideRedirect = false;
};

class XDrive
{
public:
    XDrive();
    ~XDrive();
    XDrive(const XDrive&) = delete;
    XDrive& operator=(const XDrive&) = delete;

    // Whether the display opened and has the XTest extension.
    bool IsValid() const;

    void MoveTo(const QPoint& point);
    void Press();
    void Release();
    void Click(const QPoint& point);
    // Moves with the left button held, in steps, from the pointer's place to point.
    void DragTo(const QPoint& from, const QPoint& to, int steps);
    // Types printable ASCII text on the keyboard (shift where the key map needs it).
    bool Type(const QString& text);
    // Presses and releases the key of an X key symbol's name ("Return").
    bool Key(const char* name);

    // The window that has the keyboard focus (0 for none, 1 for the pointer's window).
    unsigned long KeyboardFocus() const;
    // Mapped children of the root window, bottom to top.
    QList<XTopLevel> Windows() const;
    // The topmost mapped window that matches, waiting for it; an empty one on time-out.
    XTopLevel WaitForWindow(const std::function<bool(const XTopLevel&)>& match) const;

private:
    void Pause() const;

    struct _XDisplay* m_display = nullptr;
    bool m_xtest = false;
};

// The screen as another program sees it, for the real-program tests.
QImage GrabScreen(const QRect& area);
// The share of sampled pixels (every step-th of every step-th row) that differ between
// two grabs of one size; 1 for grabs of different sizes.
double ShareDiffering(const QImage& a, const QImage& b, int step = 4);
// Polls until done or the service wait has passed; whether it came.
bool PollUntil(const std::function<bool()>& done);
// A grab once the area stops changing.
QImage SettledGrab(const QRect& area);
// This process's widgets drawn as the program draws its own: style, the font of the
// configured language and the shipped style sheet. Whether the sheet was read.
bool UseProgramLook();
