/*
 * Draws one map element, answers the mouse and its menus, and writes changes of place and colour
 * back to the service. RefreshState picks the icon; the icon's size then drives UpdateOutline,
 * whose cached outline, label size and laid-out name are what paint, LabelRect and boundingRect
 * work from. The record m_point is the shared state: edits change it and then store it whole. The
 * mode flag m_review decides what a press means: dragging and the edit menu outside review, live
 * video and alarm actions within it. Results leave as signals, so the item itself never removes
 * itself or opens another map.
 */
#include "map_graphics_item.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QTextOption>
#include <QTimer>

#include "client_codes.h"
#include "map_point_edit.h"
#include "map_widget.h"
#include "pop_info.h"
#include "svc_result_codes.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "video_play_dlg.h"
#include "widget_form.h"

namespace {

// The kind reported for a zone, and for a spot whose channel was not found. The header's initial
// value of m_chnKind is the same number.
const int kNoChannelKind = 10;
// The spot's name: wrapped to this width at most, on a dark backing readable on light
// and dark maps alike.
const int kLabelMaxWidth = 160;
// Added on both sides when the label is sized and once as the offset when the text is drawn, so
// the two places must use the same value.
const int kLabelPad = 3;
// LabelRect places the label with this gap and boundingRect reserves room for it; both must change
// together.
const int kLabelGap = 4;
const QColor kLabelBacking(0, 0, 0, 160);
// Used only to measure the name. The text option in UpdateOutline has to centre and wrap the same
// way, or the drawn lines would not fit the backing.
const int kLabelFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere;
const int kCameraOffline = 2020;

// An icon of the resources; QPixmap::load reads the file's time at every call, which
// costs more than the rest of an item's build.
QPixmap ItemPixmap(const QString& path)
{
    // The pixmap cache is shared by the whole application; the prefix keeps these keys apart from
    // others.
    const QString key = QStringLiteral("emap_item:") + path;
    QPixmap pixmap;
    // A failed load is not cached: the caller gets a null pixmap and the next call tries the file
    // again.
    if (!QPixmapCache::find(key, &pixmap) && pixmap.load(path))
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The outline of an icon size: a label for a zone, a pin for a spot. United paths are
// slow to build and a map has a few sizes, so the last one is kept.
QPainterPath ItemOutline(bool spot, qreal w, qreal h)
{
    // One entry shared by all items, without a lock, so this belongs to the GUI thread. The
    // starting size of -1 x -1 and the empty path make the first call build.
    static bool lastSpot = false;
    static QSizeF lastSize(-1, -1);
    static QPainterPath last;
    if (spot == lastSpot && QSizeF(w, h) == lastSize && !last.isEmpty())
        return last;
    QPainterPath path;
    if (!spot) {
        // Coordinates start at the icon's top left corner. For a 40 x 20 icon the box runs from -3
        // to 43 across and from -2 to 22 down.
        path.addRect(QRectF(-3, -2, w + 6, h + 4));
        QPainterPath pointer;
        // The pointer's base lies at h + 1, one pixel inside the box, so that the union gives one
        // closed contour without a line between them. For a height of 20 the base is at 21 and the
        // tip at 27.
        pointer.addPolygon(QPolygonF({QPointF(w / 2 + 6, h + 1), QPointF(w / 2, h + 7), QPointF(w / 2 - 6, h + 1)}));
        pointer.closeSubpath();
        path = path.united(pointer);
    } else {
        const qreal ew = w + 6;
        const qreal eh = h + 6;
        const qreal cx = w / 2;
        const qreal cy = h / 2;
        path.addEllipse(QRectF(-3, -3, ew, eh));
        QPainterPath pin;
        // 2.828 is twice the square root of 2, which puts the side points on the ellipse at 45
        // degrees; 1.414 puts the tip where the tangents at those points meet, so the sides leave
        // the curve without a kink. For a 24 x 24 icon the ellipse is 30 x 30 around (12, 12), the
        // side points are about (22.6, 22.6) and (1.4, 22.6), and the tip is at about (12, 33.2).
        pin.addPolygon(QPolygonF({QPointF(cx + ew / 2.828, cy + eh / 2.828), QPointF(cx, cy + eh / 1.414),
            QPointF(cx - ew / 2.828, cy + eh / 2.828), QPointF(cx, cy)}));
        pin.closeSubpath();
        path = path.united(pin);
    }
    lastSpot = spot;
    lastSize = QSizeF(w, h);
    last = path;
    return path;
}

} // namespace

MapGraphicsItem::MapGraphicsItem(const CEmapPointBean& point, bool cloudDevice)
    : QObject(nullptr), QGraphicsItem(nullptr)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations);
    m_chnKind = kNoChannelKind;
    m_cloudDevice = cloudDevice;
    m_point = point;
    setToolTip(QString::fromUtf8(m_point.strName.c_str()));
    // Needs m_point and m_cloudDevice set above, and must run before BuildMenus, which chooses the
    // review actions from the channel record read here.
    RefreshState();
    m_review = false;
    m_dotShown = false;
    m_alarm = false;
    m_liveWdt = nullptr;
    m_liveHidden = true;
    BuildMenus();
    m_alarmDot = ItemPixmap(QStringLiteral(":/pic/status/alarm_dot.png"));
    // A child of the item, so it ends with it. It runs only between a start and a stop in
    // setReviewMode or SetAlarmState.
    m_blinkTimer = new QTimer(this);
    connect(m_blinkTimer, &QTimer::timeout, this, &MapGraphicsItem::ShowHideDot);
}

MapGraphicsItem::~MapGraphicsItem()
{
    // The two menus have no parent and would leak without this. The colour submenu goes with the
    // edit menu, and the actions are children of the item.
    delete m_editMenu;
    delete m_reviewMenu;
    delete m_liveWdt;
}

// Both menus are built once, whatever the mode; mousePressEvent picks the one to run.
void MapGraphicsItem::BuildMenus()
{
    m_editMenu = new QMenu;
    m_colorMenu = m_editMenu->addMenu(tr("Color"));
    m_colorGroup = new QActionGroup(this);
    for (int i = 0; i < MAP_COLOR_COUNT; ++i) {
        QAction* action = new QAction(GetMapColorName(i), this);
        m_colorGroup->addAction(action);
        m_colorMenu->addAction(action);
        // An action's place in this list is its colour number: onChangeColor turns the action back
        // into the number with indexOf, so the order must stay that of GetMapColorName.
        m_colorActions << action;
    }
    connect(m_colorGroup, &QActionGroup::triggered, this, &MapGraphicsItem::onChangeColor);
    m_actDelete = new QAction(tr("Delete"), this);
    m_editMenu->addAction(m_actDelete);
    // The canvas deletes the item: only once its menu has closed.
    connect(m_actDelete, &QAction::triggered, this, &MapGraphicsItem::deleteActionTriggered, Qt::QueuedConnection);

    m_reviewMenu = new QMenu;
    m_actLive = new QAction(tr("Live View"), this);
    m_actPlayback = new QAction(tr("Playback"), this);
    m_actShowAlarm = new QAction(tr("Show Alarm Info"), this);
    m_actClearAlarm = new QAction(tr("Clear Alarm"), this);
    connect(m_actLive, &QAction::triggered, this, &MapGraphicsItem::preview);
    connect(m_actPlayback, &QAction::triggered, this, &MapGraphicsItem::playback);
    connect(m_actShowAlarm, &QAction::triggered, this, &MapGraphicsItem::showAlarmActionTriggered);
    connect(m_actClearAlarm, &QAction::triggered, this, &MapGraphicsItem::clearAlarmActionTriggered);
    // A zone's review menu stays empty, and mousePressEvent does not open it.
    if (!IsSpot())
        return;
    // The record RefreshState has just read, when it read one.
    CChannelBean channel;
    // The service is asked again only if RefreshState returned before its channel query, as it
    // does when a cloud device's record cannot be read. A query that ran and found nothing is not
    // repeated.
    const bool found = LastChannel(channel) || (!m_channelRead && Svc()->GetChnInfo(m_point.lLinkId, channel) == 0);
    // Other channel kinds, and spots without a channel, get the two alarm actions only.
    if (found && channel.nKind == CHN_TYPE_VIDEO) {
        m_reviewMenu->addAction(m_actLive);
        m_reviewMenu->addAction(m_actPlayback);
    }
    m_reviewMenu->addAction(m_actShowAlarm);
    m_reviewMenu->addAction(m_actClearAlarm);
}

// Reads the channel afresh and chooses the icon from it. The outline is rebuilt only when the
// icon's size changes; otherwise a repaint is enough.
void MapGraphicsItem::RefreshState()
{
    m_chnKind = kNoChannelKind;
    m_channelRead = false;
    if (!IsSpot()) {
        m_icon = ItemPixmap(QStringLiteral(":/pic/minibtn/hot_area.png"));
    } else {
        CDeviceBean device;
        if (m_cloudDevice) {
            if (Svc()->DevGetElement(m_point.strDevKey, device) != 0) {
                // The last icon stays when the device cannot be read. On the very first call there
                // is no outline yet, and without one the name would not be prepared either.
                if (m_outline.isEmpty())
                    UpdateOutline();
                return;
            }
            // The device key leads to the id, which replaces the one in the record; the channel
            // query below and playback then use it.
            m_point.lLinkId = device.lId;
        }
        CChannelBean channel;
        m_channelFound = Svc()->GetChnInfo(m_point.lLinkId, channel) == 0;
        m_channelRead = true;
        // Kept as the service gave it: the status put in below for a cloud device changes only the
        // local copy, which serves to choose the icon.
        m_channel = channel;
        if (!m_channelFound) {
            m_icon = ItemPixmap(QStringLiteral(":/pic/minibtn/hot_point.png"));
        } else {
            if (m_cloudDevice)
                channel.nStatus = device.statusCode;
            m_chnKind = channel.nKind;
            const QString path = TxtRc::GetChannelIcon(channel, m_cloudDevice);
            m_icon = path.isEmpty() ? QPixmap() : ItemPixmap(path);
        }
    }
    if (m_icon.rect() != m_iconRect || m_outline.isEmpty()) {
        // The scene has to hear of the change while boundingRect still gives the old rectangle, so
        // this comes before m_iconRect is set.
        prepareGeometryChange();
        m_iconRect = m_icon.rect();
        UpdateOutline();
    }
    update();
}

void MapGraphicsItem::UpdateOutline()
{
    const qreal w = m_iconRect.width();
    m_outline = ItemOutline(IsSpot(), w, m_iconRect.height());
    const QFontMetrics metrics(QApplication::font());
    m_shownName = QString::fromUtf8(m_point.strName.c_str());
    // The wrapping width grows with a wide icon: 160 for one 24 pixels wide, 190 for one of 150.
    // The height of 10000 is only room to measure in; the result is the box the text really takes.
    const QRect text = metrics.boundingRect(QRect(0, 0, qMax(kLabelMaxWidth, int(w) + 40), 10000), kLabelFlags, m_shownName);
    prepareGeometryChange();
    // A text of 50 x 15 gives a label of 56 x 21. An empty name gives an empty size and paint
    // draws no label.
    m_labelSize = m_shownName.isEmpty() ? QSizeF() : QSizeF(text.width() + 2 * kLabelPad, text.height() + 2 * kLabelPad);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_nameText.setTextOption(option);
    m_nameText.setTextFormat(Qt::PlainText);
    m_nameText.setText(m_shownName);
    // Centring works within this width, so it has to be the measured one for the lines to sit in
    // the middle of the backing.
    m_nameText.setTextWidth(text.width());
    // Makes the next paint lay the new text out.
    m_namePrepared = false;
}

// Starts centred under the icon and is then corrected against the map's edges. The result depends
// on the item's position and on the zoom, so it is worked out at each call and not stored.
QRectF MapGraphicsItem::LabelRect() const
{
    const qreal w = m_iconRect.width();
    const qreal h = m_iconRect.height();
    QRectF label(QPointF(w / 2 - m_labelSize.width() / 2, h + kLabelGap), m_labelSize);
    if (!scene())
        return label;
    // The item keeps its pixel size at every zoom: the map's edges in the item's pixels.
    qreal zoom = 1;
    // The first view's horizontal scale stands for both axes. Without a view the zoom counts as 1.
    if (!scene()->views().isEmpty())
        zoom = scene()->views().constFirst()->transform().m11();
    const QRectF area = scene()->sceneRect();
    // A map of 1000 x 800 at zoom 0.5 and an item at (900, 780) give a right edge at 50 and a
    // bottom edge at 10. Under a 24 x 24 icon a label 100 wide spans -38 to 62 and starts at 28:
    // it goes above the icon, with its bottom at -4, and then left until it ends at 50.
    const QRectF edges((area.left() - pos().x()) * zoom, (area.top() - pos().y()) * zoom, area.width() * zoom,
        area.height() * zoom);
    if (label.bottom() > edges.bottom())
        label.moveBottom(-kLabelGap);
    if (label.right() > edges.right())
        label.moveRight(edges.right());
    // Tested last so that the left edge wins: a name wider than the map shows its beginning.
    if (label.left() < edges.left())
        label.moveLeft(edges.left());
    return label;
}

QRectF MapGraphicsItem::boundingRect() const
{
    const qreal w = m_iconRect.width();
    const qreal h = m_iconRect.height();
    // The label's every place: under or above the icon, moved sideways by up to its width.
    const qreal lw = m_labelSize.width();
    const qreal lh = m_labelSize.height();
    // With a 24 x 24 icon and a 100 x 20 label this spans -138 to 162 across and -24 to 48 down.
    // It does not depend on position or zoom, so the label can change sides without
    // prepareGeometryChange.
    const QRectF label(w / 2 - lw * 1.5, -lh - kLabelGap, lw * 3, h + 2 * (lh + kLabelGap));
    // The margins around the icon leave room for the outline: for a 24 pixel icon the pin's tip at
    // about 33 is well inside the lower limit of 54.
    return QRectF(-20, -20, w + 40, h + 50).united(label);
}

// Clicks count on the icon's own rectangle only, not on the outline's margin, its pointer or the
// label.
QPainterPath MapGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, m_iconRect.width(), m_iconRect.height()), 5, 5, Qt::RelativeSize);
    return path;
}

void MapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    QColor outline;
    QColor fill;
    QColor selOutline;
    QColor selFill;
    GetMapColors(m_point.nColor, outline, fill, selOutline, selFill);
    const bool selected = isSelected();
    painter->setPen(QPen(selected ? selOutline : outline));
    painter->setBrush(QBrush(selected ? selFill : fill));
    painter->setRenderHint(QPainter::Antialiasing);

    const qreal w = m_iconRect.width();
    const qreal h = m_iconRect.height();
    // Filled with the brush and stroked with the pen.
    painter->drawPath(m_outline);
    painter->drawPixmap(QRectF(0, 0, w, h), m_icon, QRectF(m_icon.rect()));
    if (m_dotShown)
        painter->drawPixmap(QPointF(w, -5), m_alarmDot);
    if (!m_shownName.isEmpty()) {
        const QRectF label = LabelRect();
        painter->setPen(Qt::NoPen);
        painter->setBrush(kLabelBacking);
        painter->drawRoundedRect(label, 3, 3);
        painter->setPen(Qt::white);
        painter->setFont(QApplication::font());
        // Laying out text is the costly part, so it is done at the first paint after UpdateOutline
        // and again only for another font.
        if (!m_namePrepared || m_nameFont != painter->font()) {
            m_namePrepared = true;
            m_nameFont = painter->font();
            m_nameText.prepare(QTransform(), m_nameFont);
        }
        painter->drawStaticText(label.topLeft() + QPointF(kLabelPad, kLabelPad), m_nameText);
    }
}

void MapGraphicsItem::RunMenu(QMenu* menu, QGraphicsSceneMouseEvent* event)
{
    // QGraphicsItem selects on a left press only, so the right press is copied into a left one,
    // with its positions and modifiers, and given to the base class before the menu opens.
    QGraphicsSceneMouseEvent left(QEvent::GraphicsSceneMousePress);
    left.setPos(event->pos());
    left.setScenePos(event->scenePos());
    left.setScreenPos(event->screenPos());
    left.setButtonDownPos(Qt::LeftButton, event->buttonDownPos(Qt::RightButton));
    left.setButtonDownScenePos(Qt::LeftButton, event->buttonDownScenePos(Qt::RightButton));
    left.setButtonDownScreenPos(Qt::LeftButton, event->buttonDownScreenPos(Qt::RightButton));
    left.setButton(Qt::LeftButton);
    left.setButtons(Qt::LeftButton);
    left.setModifiers(event->modifiers());
    QGraphicsItem::mousePressEvent(&left);
    update();
    // Blocks in an event loop of its own until the menu closes, so timers and other events still
    // run meanwhile.
    menu->exec(QCursor::pos());
    QGraphicsItem::mousePressEvent(event);
    // The menu took the button's release: the scene would keep sending this item the
    // presses meant for other items.
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
    update();
}

// The signal goes out before anything else, so its receivers have acted by the time a menu opens.
// In review mode a right press on a zone is handled like an ordinary press.
void MapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit closeAlarmSig();
    else
        emit selectOne(this);

    if (event->button() == Qt::RightButton && !m_review) {
        RunMenu(m_editMenu, event);
    } else if (event->button() == Qt::RightButton && IsSpot()) {
        RunMenu(m_reviewMenu, event);
    } else {
        QGraphicsItem::mousePressEvent(event);
        update();
    }
}

// A drag that follows the pointer while it is over the map and holds the item at the edge once it
// leaves. Review mode and a held Shift key leave the item where it is.
void MapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_review || (event->modifiers() & Qt::ShiftModifier) || !scene())
        return;
    const qreal mx = int(pos().x()) + event->pos().x();
    const qreal my = int(pos().y()) + event->pos().y();
    const QRectF area = scene()->sceneRect();
    const qreal l = area.left();
    const qreal t = area.top();
    const qreal r = area.right();
    const qreal b = area.bottom();
    const qreal w = m_iconRect.width();
    const qreal h = m_iconRect.height();
    const QPointF cursor = pos() + event->pos();
    // Corners come first, since a point beyond a corner also passes the tests for single sides.
    // With a 1000 x 800 map and a 24 x 24 icon, a pointer at (1010, 300) sets x to 976 and leaves
    // y to the pointer. Only the last branch, the base class, moves the other selected items
    // along.
    if (mx > r && my > b)
        setPos(r - w, b - h);
    else if (mx > r && my < t)
        setPos(r - w, t);
    else if (mx < l && my < t)
        setPos(l, t);
    else if (mx < l && my > b)
        setPos(l, b - h);
    else if (mx > r)
        setPos(r - w, cursor.y());
    else if (my < t)
        setPos(cursor.x(), t);
    else if (mx < l)
        setPos(l, cursor.y());
    else if (my > b)
        setPos(cursor.x(), b - h);
    else
        QGraphicsItem::mouseMoveEvent(event);
}

int MapGraphicsItem::SavePosition()
{
    // The record holds whole numbers: 12.9 is stored as 12, while the item stays at 12.9 on the
    // scene.
    m_point.nX = int(pos().x());
    m_point.nY = int(pos().y());
    return Svc()->EmapModifyElement(m_point);
}

void MapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_review) {
        // Outside review each release stores the record, whether or not the item was moved.
        const int rc = SavePosition();
        if (rc != 0)
            ShowFailure(rc);
        // Items dragged along with this one keep their new places too.
        if (scene()) {
            for (QGraphicsItem* other : scene()->selectedItems()) {
                auto* item = dynamic_cast<MapGraphicsItem*>(other);
                if (!item || item == this)
                    continue;
                // Compared in whole numbers, as SavePosition stores them, so a selected item that
                // did not move costs no call to the service.
                if (int(item->pos().x()) == item->m_point.nX && int(item->pos().y()) == item->m_point.nY)
                    continue;
                const int otherRc = item->SavePosition();
                if (otherRc != 0)
                    ShowFailure(otherRc);
            }
        }
        // A failed save of this item ends the release here, before the base class and
        // selectOrignals. A failure of another item only shows its message.
        if (rc != 0)
            return;
    }
    QGraphicsItem::mouseReleaseEvent(event);
    update();
    if (event->button() == Qt::LeftButton)
        emit selectOrignals();
}

void MapGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A zone answers in both modes; a spot opens its live video in review mode and does nothing
    // outside it.
    Q_UNUSED(event);
    if (!IsSpot())
        emit backToSlefMap(m_point.lId);
    else if (m_review)
        preview();
}

QVariant MapGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return QGraphicsItem::itemChange(change, value);
}

void MapGraphicsItem::onChangeColor(QAction* action)
{
    const int index = m_colorActions.indexOf(action);
    // An action that is not one of the colours gives -1, which must not reach the record.
    if (index < 0)
        return;
    m_point.nColor = index;
    const int rc = Svc()->EmapModifyElement(m_point);
    if (rc != 0)
        ShowFailure(rc);
    update();
}

void MapGraphicsItem::setReviewMode(bool review)
{
    m_review = review;
    if (review) {
        std::list<long long> alarms;
        // Entering review asks the service for the element's alarms, and one entry is enough to
        // start the blinking. Later changes come through SetAlarmState.
        Svc()->EmapGetRelatedAlarm(m_point.lId, alarms);
        m_alarm = !alarms.empty();
        if (!m_alarm) {
            m_blinkTimer->stop();
            m_dotShown = false;
            update();
        } else if (!m_blinkTimer->isActive()) {
            // The dot first shows after one interval, 600 ms, and then changes at each timeout.
            m_blinkTimer->start(kBlinkMs);
        }
    } else {
        m_alarm = false;
        m_blinkTimer->stop();
        m_dotShown = false;
        update();
    }
}

void MapGraphicsItem::SetAlarmState(bool alarm)
{
    m_alarm = alarm;
    if (alarm) {
        // Starting a running timer would begin its interval again; alarms arriving faster than
        // every 600 ms would then keep the dot from ever changing.
        if (!m_blinkTimer->isActive())
            m_blinkTimer->start(kBlinkMs);
    } else {
        m_blinkTimer->stop();
        // The timer may stop while the dot is visible, so the flag is cleared too, or the dot
        // would stay painted.
        m_dotShown = false;
        update();
    }
}

void MapGraphicsItem::ShowHideDot()
{
    m_dotShown = !m_dotShown;
    update();
}

void MapGraphicsItem::deleteActionTriggered()
{
    emit deleteItemSelf(this);
}

void MapGraphicsItem::clearAlarmActionTriggered()
{
    emit clearAlarmSig(this, true);
}

void MapGraphicsItem::showAlarmActionTriggered()
{
    emit showAlarmDlgSig(m_point.lId);
}

void MapGraphicsItem::playback()
{
    emit playbackSig(m_point.lLinkId);
}

// Opens the spot's live window or reuses the one it has. The status is read from the service at
// each call and not taken from the last RefreshState.
void MapGraphicsItem::preview()
{
    if (!IsSpot())
        return;
    int status = 0;
    // A record with a device key takes id and status from the device; one without has to lead to a
    // video channel.
    if (!m_point.strDevKey.empty()) {
        CDeviceBean device;
        if (Svc()->DevGetElement(m_point.strDevKey, device) != 0)
            return;
        m_point.lLinkId = device.lId;
        status = device.statusCode;
    } else {
        CChannelBean channel;
        if (Svc()->GetChnInfo(m_point.lLinkId, channel) != 0 || channel.nKind != CHN_TYPE_VIDEO)
            return;
        status = channel.nStatus;
    }
    if (!SvcStatusOnline(status)) {
        // A window left from earlier is closed before the message. Its pointer is cleared before
        // the signal, so that receivers find no window.
        if (m_liveWdt) {
            delete m_liveWdt;
            m_liveWdt = nullptr;
            m_liveHidden = true;
            emit wdtStatusChanged();
        }
        ShowFailure(kCameraOffline);
        return;
    }
    if (!m_liveWdt) {
        // The limit counts only when a new window is needed: with four open, a fifth spot gets the
        // message, while a spot that has its window can play again.
        if (m_canvas && m_canvas->GetLiveWdtCount() >= kMaxLiveWindows) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("Up to %1 channels of live video are allowed.").arg(kMaxLiveWindows)));
            return;
        }
        m_liveWdt = new WidgetForm(true);
        m_liveWdt->setParent(m_canvas, WidgetForm::kOpenerFlags);
        connect(m_liveWdt, &WidgetForm::wdtClosedSelf, this, &MapGraphicsItem::wdtClosedSlot);
    }
    m_liveWdt->SetTitle(QString::fromUtf8(m_point.strName.c_str()));
    m_liveWdt->GetVideoPlayDlg()->PlayLive(m_point.lLinkId);
    emit openVideo(m_liveWdt, this);
    // Set before wdtStatusChanged, whose receivers can read LiveWindowHidden.
    m_liveHidden = false;
    emit wdtStatusChanged();
}

void MapGraphicsItem::wdtClosedSlot(WidgetForm* wdt)
{
    Q_UNUSED(wdt);
    if (m_liveWdt) {
        // The member is cleared and the signals are cut before hiding, so nothing that runs during
        // the close can reach this window through the item or enter this slot again.
        WidgetForm* closing = m_liveWdt;
        m_liveWdt = nullptr;
        closing->disconnect(this);
        closing->hide();
        // Its close may still be under way: deleted from the event loop.
        closing->deleteLater();
    }
    m_liveHidden = true;
    emit wdtStatusChanged();
}

void MapGraphicsItem::showVideoSlot(bool show)
{
    // Hides or shows an open window without closing it; m_liveHidden keeps a visible one from
    // being shown again.
    if (!m_liveWdt)
        return;
    if (!show) {
        m_liveWdt->hide();
        m_liveHidden = true;
    } else if (m_liveHidden) {
        m_liveWdt->show();
        m_liveHidden = false;
    }
}
