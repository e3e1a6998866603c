/*
 * Turns mouse drags into a new rectangle for the box in two stages. While no button is down, moves
 * pick a zone from the pointer's place near the edges; a left press on a box that is not fixed
 * freezes that zone, and later moves shift or resize the widget in canvas pixels only. The release
 * converts the result to wall units, fits it to the wall and emits it. Pixels and wall units meet
 * only in the convert signals, whose slots must answer before the emit returns.
 */
#include "wall_pane_base.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QThread>

#include "svc_manager.h"
#include "ui_wall_pane_base.h"
#include "wall_scene.h"

namespace {

const char* const kWallPaneBaseLogSource = "code/UI/wall_panebase";
// Width of the bands inside each edge that resize the box, less one.
const int kWallEdgeBand = 2;

} // namespace

WallPaneBase::WallPaneBase(int* pMaxX, int* pMaxY, QWidget* parent)
    : QWidget(parent), ui(new Ui::WallPaneBase), m_pMaxX(pMaxX), m_pMaxY(pMaxY), m_pScene(parent)
{
    ui->setupUi(this);
}

WallPaneBase::~WallPaneBase()
{
    delete ui;
}

// A wall extent of zero is logged and leaves the stored area and the widget as they were.
void WallPaneBase::SetArea(QRect area)
{
    if (*m_pMaxX == 0 || *m_pMaxY == 0) {
        CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
            kWallPaneBaseLogSource, __LINE__, QString("Invalid param: %1 %2").arg(*m_pMaxX).arg(*m_pMaxY));
        return;
    }
    m_rcArea = area;
    QRect rect;
    emit convert_pos_2_screen(area, rect);
    setGeometry(rect);
}

void WallPaneBase::RefreshGeometry()
{
    SetArea(m_rcArea);
}

void WallPaneBase::UpdateHoverZone(const QPoint& global)
{
    if (m_bFixed)
        return;
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    const int x = global.x();
    const int y = global.y();
    // The bands include both ends: on a box covering global x 50 to 149, left is 50 to 52 and
    // right is 147 to 149.
    const bool left = tl.x() <= x && x <= tl.x() + kWallEdgeBand;
    const bool right = br.x() - kWallEdgeBand <= x && x <= br.x();
    const bool top = tl.y() <= y && y <= tl.y() + kWallEdgeBand;
    const bool bottom = br.y() - kWallEdgeBand <= y && y <= br.y();
    struct Rule {
        bool hit;
        int zone;
        Qt::CursorShape shape;
    };
    // The first hit wins, so the corners stand before the edges they overlap, and the last entry,
    // hit by any point, stands for a plain move.
    const Rule rules[] = {
        {top && left, ZoneTopLeft, Qt::SizeFDiagCursor},
        {bottom && right, ZoneBottomRight, Qt::SizeFDiagCursor},
        {bottom && left, ZoneBottomLeft, Qt::SizeBDiagCursor},
        {top && right, ZoneTopRight, Qt::SizeBDiagCursor},
        {left, ZoneLeft, Qt::SizeHorCursor},
        {right, ZoneRight, Qt::SizeHorCursor},
        {top, ZoneTop, Qt::SizeVerCursor},
        {bottom, ZoneBottom, Qt::SizeVerCursor},
        {true, ZoneInside, Qt::ArrowCursor},
    };
    for (const Rule& rule : rules) {
        if (rule.hit) {
            m_nZone = rule.zone;
            setCursor(rule.shape);
            return;
        }
    }
}

void WallPaneBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Accepted even when the box is fixed, so the press does not travel on to the canvas.
    event->accept();
    if (m_bFixed)
        return;
    m_bPressed = true;
    m_bMoved = false;
    // frameGeometry is relative to the canvas while the pointer is global, so a later pointer
    // minus this offset is already a canvas position: box at 120, press at 500, offset 380,
    // pointer at 530 puts the box at 150.
    if (m_nZone == ZoneInside)
        m_ptPressOffset = event->screenPos().toPoint() - frameGeometry().topLeft();
    else
        grabMouse();
}

void WallPaneBase::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->screenPos().toPoint();
    if (!m_bPressed) {
        UpdateHoverZone(global);
        return;
    }
    if (m_nZone == ZoneInside) {
        if (!m_bFixed)
            DragMove(global);
        event->accept();
        return;
    }
    DragResize(global);
}

void WallPaneBase::DragMove(const QPoint& global)
{
    m_bMoved = true;
    auto* pScene = qobject_cast<WallScene*>(m_pScene);
    QPoint to = global - m_ptPressOffset;
    if (pScene) {
        const int w = pScene->GetContentWidth();
        const int h = pScene->GetContentHeight();
        // Keeps the box on the canvas: with a content width of 800, a 200-wide box asked to x 650
        // would reach 850 and is put at 600.
        if (to.x() < 0)
            to.setX(0);
        else if (to.x() + width() > w)
            to.setX(w - width());
        if (to.y() < 0)
            to.setY(0);
        else if (to.y() + height() > h)
            to.setY(h - height());
    }
    move(to);
}

void WallPaneBase::DragResize(const QPoint& global)
{
    m_bMoved = true;
    const QPoint p = m_pScene ? m_pScene->mapFromGlobal(global) : global;
    const QRect cur = geometry();
    int left = cur.left();
    int top = cur.top();
    int right = cur.right();
    int bottom = cur.bottom();
    // setGeometry enforces the minimum size from the top-left corner, so a top dragged too far
    // would push the box down; it stays where it was instead. With bottom 199 and minimum height
    // 50, y 148 is taken and 149 is not.
    const auto dragTop = [&] {
        if (bottom - p.y() > minimumHeight())
            top = p.y();
    };
    const auto dragLeft = [&] {
        if (right - p.x() > minimumWidth())
            left = p.x();
    };
    switch (m_nZone) {
    case ZoneTop:
        dragTop();
        break;
    case ZoneBottom:
        bottom = p.y() - 1;
        break;
    case ZoneLeft:
        dragLeft();
        break;
    case ZoneRight:
        right = p.x() - 1;
        break;
    case ZoneTopLeft:
        dragLeft();
        dragTop();
        break;
    case ZoneBottomLeft:
        left = p.x();
        bottom = p.y() - 1;
        break;
    case ZoneBottomRight:
        right = p.x() - 1;
        bottom = p.y() - 1;
        break;
    case ZoneTopRight:
        top = p.y();
        right = p.x() - 1;
        break;
    default:
        return;
    }
    auto* pScene = qobject_cast<WallScene*>(m_pScene);
    if (pScene) {
        const int w = pScene->GetContentWidth();
        const int h = pScene->GetContentHeight();
        if (left < 0)
            left = 0;
        else if (right > w)
            right = w;
        if (top < 0)
            top = 0;
        else if (bottom > h)
            bottom = h;
    }
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

int WallPaneBase::ToPosX(int px)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_x(px, pos);
    return pos;
}

int WallPaneBase::ToPosY(int px)
{
    qint32 pos = 0;
    emit convert_screen_2_pos_y(px, pos);
    return pos;
}

void WallPaneBase::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Release();
}

void WallPaneBase::Release()
{
    m_bPressed = false;
    const QPoint tl = mapToParent(QPoint(0, 0));
    const QPoint br = mapToParent(QPoint(width() - 1, height() - 1));
    QRect area = m_rcArea;
    int left = area.left();
    int top = area.top();
    int right = area.right();
    int bottom = area.bottom();
    // Only the dragged sides are converted; the others keep their stored wall units, so pixel
    // rounding cannot shift them.
    const int zone = m_nZone;
    if (zone == ZoneTop || zone == ZoneTopLeft || zone == ZoneTopRight)
        top = ToPosY(tl.y());
    if (zone == ZoneBottom || zone == ZoneBottomLeft || zone == ZoneBottomRight)
        bottom = ToPosY(br.y());
    if (zone == ZoneLeft || zone == ZoneTopLeft || zone == ZoneBottomLeft)
        left = ToPosX(tl.x());
    if (zone == ZoneRight || zone == ZoneBottomRight || zone == ZoneTopRight)
        right = ToPosX(br.x());
    if (zone != ZoneInside) {
        // Ends the grab taken at the press, ahead of the early return below. The zone falls back
        // to a move until the next hover sets it.
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_nZone = ZoneInside;
    } else if (m_bMoved) {
        const int oldLeft = left;
        const int oldTop = top;
        left = ToPosX(tl.x());
        top = ToPosY(tl.y());
        if (auto* pScene = qobject_cast<WallScene*>(m_pScene))
            m_oWallInfo = pScene->GetWallInfo();
        // Without nLedPitch a move carries the size over in wall units: 100 to 299 with the left
        // now at 150 becomes 150 to 349. With it, both corners are converted on their own.
        if (m_oWallInfo.nLedPitch) {
            right = ToPosX(br.x());
            bottom = ToPosY(br.y());
        } else {
            right += left - oldLeft;
            bottom += top - oldTop;
        }
    }
    if (m_bFixed || !m_bMoved)
        return;
    const int mX = *m_pMaxX;
    const int mY = *m_pMaxY;
    // Pushes the area back onto the wall, keeping its span to within one unit and cutting it if it
    // exceeds the wall: with mX 1920, 1800 to 2000 becomes 1719 to 1920.
    if (left < 0) {
        right = qMin(mX, right - left + 1);
        left = 0;
    } else if (right > mX) {
        left = qMax(0, mX - (right - left) - 1);
        right = mX;
    }
    if (top < 0) {
        bottom = qMin(mY, bottom - top + 1);
        top = 0;
    } else if (bottom > mY) {
        top = qMax(0, mY - (bottom - top) - 1);
        bottom = mY;
    }
    // A drag that ends where it began emits nothing.
    if (left != area.left() || top != area.top() || right != area.right() || bottom != area.bottom()) {
        area = QRect(QPoint(left, top), QPoint(right, bottom));
        emit pane_moved(area);
    }
}
