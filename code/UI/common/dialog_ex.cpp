/*
 * Gives a frameless dialog what a window frame would otherwise supply: maximising, closing and
 * resizing by its edges. The title bar's signals drive the first two. Mouse moves with the left
 * button up pick the edge or corner under the pointer, and moves with it held apply that choice to
 * the geometry. The maximised state is kept here and mirrored in the title bar, so both have to
 * change together.
 */
#include "dialog_ex.h"

#include <QMouseEvent>

#include "dialog_title.h"
#include "screen_place.h"

namespace {

const int kTitleHeight = 30;

bool InBand(int v, int low, int high)
{
    return v >= low && v <= high;
}

} // namespace

DialogEx::DialogEx(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    m_pTitle = new DialogTitle(this);
    m_pTitle->move(1, 1);
    connect(m_pTitle, &DialogTitle::maxWdtSig, this, &DialogEx::OnMaxWindow);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &DialogEx::OnCloseWindow);
}

// Deleting the child here also takes it off the dialog's list of children, so the QWidget
// destructor does not delete it a second time.
DialogEx::~DialogEx()
{
    delete m_pTitle;
    m_pTitle = nullptr;
}

void DialogEx::SetTitle(const QString& title)
{
    m_pTitle->SetTitle(title);
}

void DialogEx::SetMaxEnable(bool bEnable)
{
    m_bMaxEnable = bEnable;
    m_pTitle->SetMaxBtnVisible(false);
}

void DialogEx::OnMaxWindow()
{
    if (m_bMaxEnable) {
        m_bMax = !m_bMax;
        if (m_bMax) {
            // Taken before the window changes, because geometry() would later return the maximised
            // rectangle and the restore below would have no size to go back to.
            m_rcNormal = geometry();
            setContentsMargins(0, 0, 0, 0);
            showMaximized();
            m_pTitle->m_bMax = true;
            m_pTitle->SetMaxChecked(true);
        } else {
            setContentsMargins(1, 1, 1, 1);
            showNormal();
            setGeometry(m_rcNormal);
            m_pTitle->m_bMax = false;
            m_pTitle->SetMaxChecked(false);
        }
    }
    update();
}

void DialogEx::OnCloseWindow()
{
    // Restores the normal size first, so that a dialog object shown again does not start out
    // maximised.
    if (m_bMax)
        OnMaxWindow();
    reject();
}

// Keeps the title bar as wide as the dialog: at a width of 400 it spans 398 pixels from x = 1, or
// all 400 when maximised. OnMaxWindow flips m_bMax before it shows the new state, so the resize
// that follows already takes the right branch.
void DialogEx::resizeEvent(QResizeEvent* event)
{
    if (m_bMax)
        m_pTitle->setGeometry(0, 0, width(), kTitleHeight);
    else
        m_pTitle->setGeometry(1, 1, width() - 2, kTitleHeight);
    QDialog::resizeEvent(event);
}

void DialogEx::showEvent(QShowEvent* event)
{
    m_pTitle->SetTitle(windowTitle());
    // A dialog of fixed size has nothing to maximise. Clearing the flag also turns off resizing by
    // the edges, which mouseMoveEvent checks.
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || minimumSize() == maximumSize()) {
        m_bMaxEnable = false;
        m_pTitle->SetMaxBtnVisible(false);
    }
    // Forms built after the base constructor must not hide the title bar.
    m_pTitle->raise();
    // Plain widget showing: QDialog would place the dialog over its parent.
    QWidget::showEvent(event);
    if (isWindow())
        ScreenPlace::KeepInside(this);
}

// Drops a resize cursor left from the edge. m_zone is kept, so a drag that runs outside the dialog
// goes on.
void DialogEx::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QDialog::leaveEvent(event);
}

void DialogEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bLeftPressed = true;
    QDialog::mousePressEvent(event);
}

void DialogEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bLeftPressed = false;
    QDialog::mouseReleaseEvent(event);
}

// Each edge has a band of seven pixels, two outside the frame and four further in than the edge
// pixel. Corners are tested first because a point there lies in two bands. For a frame at (100,
// 100) of 300 x 200 the right edge is 399, so (397, 101) is in the right and top bands and gives
// ZoneTopRight.
DialogEx::ResizeZone DialogEx::ZoneAt(const QRect& frame, const QPoint& p)
{
    const int l = frame.left(), t = frame.top(), r = frame.right(), b = frame.bottom();
    const bool inLeft = InBand(p.x(), l - 2, l + 4);
    const bool inRight = InBand(p.x(), r - 4, r + 2);
    const bool inTop = InBand(p.y(), t - 2, t + 4);
    const bool inBottom = InBand(p.y(), b - 4, b + 2);
    if (inTop && inLeft)
        return ZoneTopLeft;
    if (inBottom && inRight)
        return ZoneBottomRight;
    if (inBottom && inLeft)
        return ZoneBottomLeft;
    if (inTop && inRight)
        return ZoneTopRight;
    if (inLeft)
        return ZoneLeft;
    if (inRight)
        return ZoneRight;
    if (inTop)
        return ZoneTop;
    if (inBottom)
        return ZoneBottom;
    return ZoneNone;
}

Qt::CursorShape DialogEx::ZoneCursor(ResizeZone zone)
{
    switch (zone) {
    case ZoneTopLeft:
    case ZoneBottomRight:
        return Qt::SizeFDiagCursor;
    case ZoneBottomLeft:
    case ZoneTopRight:
        return Qt::SizeBDiagCursor;
    case ZoneLeft:
    case ZoneRight:
        return Qt::SizeHorCursor;
    case ZoneTop:
    case ZoneBottom:
        return Qt::SizeVerCursor;
    case ZoneNone:
        break;
    }
    return Qt::ArrowCursor;
}

QRect DialogEx::ResizedGeometry(
    const QRect& frame, ResizeZone zone, const QPoint& p, const QSize& minSize, const QSize& maxSize)
{
    int l = frame.left(), t = frame.top(), r = frame.right(), b = frame.bottom();
    const int x = p.x(), y = p.y();
    switch (zone) {
    case ZoneNone:
        return frame;
    case ZoneTop:
        t = y - 1;
        break;
    case ZoneBottom:
        b = y + 1;
        break;
    case ZoneLeft:
        l = x - 1;
        break;
    case ZoneRight:
        r = x + 1;
        break;
    case ZoneTopLeft:
        t = y - 1;
        l = x - 1;
        break;
    case ZoneTopRight:
        t = y - 1;
        r = x + 1;
        break;
    case ZoneBottomLeft:
        b = y + 1;
        l = x - 1;
        break;
    case ZoneBottomRight:
        b = y + 1;
        r = x + 1;
        break;
    }
    // QRect's right and bottom are the last pixels inside, hence the + 1. With left 100, right 399
    // and a minimum width of 200, dragging the left edge to x = 250 gives l = 249 and w = 151, so
    // l returns to 100. Otherwise the dialog would be pushed along once its size stops changing.
    // The right and bottom edges are not put back here; resize() holds the size within the limits.
    const int w = r - l + 1;
    if (w >= maxSize.width() || w <= minSize.width())
        l = frame.left();
    const int h = b - t + 1;
    if (h >= maxSize.height() || h <= minSize.height())
        t = frame.top();
    return QRect(l, t, r - l + 1, b - t + 1);
}

void DialogEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pTitle->m_bMax)
        return;
    // Pointer and frame are both in global coordinates, since dragging the left or top edge moves
    // the dialog and local positions would shift with it.
    const QPoint p(qRound(event->screenPos().x()), qRound(event->screenPos().y()));
    const QRect frame(mapToGlobal(QPoint(0, 0)), size());
    // The zone is chosen only while the button is up and then stays for the whole drag, even when
    // the pointer leaves the band.
    if (!m_bLeftPressed) {
        m_zone = ZoneAt(frame, p);
        if (minimumSize() == maximumSize() || !m_bMaxEnable)
            m_zone = ZoneNone;
        setCursor(ZoneCursor(m_zone));
        return;
    }
    if (m_zone == ZoneNone)
        return;
    const QRect target = ResizedGeometry(frame, m_zone, p, minimumSize(), maximumSize());
    resize(target.size());
    move(target.topLeft());
}
