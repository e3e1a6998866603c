#pragma once
// One element drawn on the map canvas: a hot spot (a channel placed on the map) or a
// hot zone (a sub-map shown as a labelled link). Keeps its pixel size at every zoom,
// saves its position and colour in edit mode, blinks while its channel reports an
// alarm in review mode, and owns at most one live-video window.

#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QStaticText>

#include "svc_devices.h"
#include "svc_emap.h"
#include "svc_types.h"

class MapWidget;
class QAction;
class QActionGroup;
class QMenu;
class QTimer;
class WidgetForm;

class MapGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    static constexpr int kBlinkMs = 600;
    static constexpr int kMaxLiveWindows = 4;

    MapGraphicsItem(const CEmapPointBean& point, bool cloudDevice);
    ~MapGraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void RefreshState();
    void SetAlarmState(bool alarm);

    void SetCanvas(MapWidget* canvas) { m_canvas = canvas; }
    const CEmapPointBean& Element() const { return m_point; }
    bool IsSpot() const { return m_point.nKind == 0; }
    int ChannelKind() const { return m_chnKind; }
    // The channel record the last RefreshState read of the spot's channel; false when
    // it read none or found none.
    bool LastChannel(CChannelBean& channel) const
    {
        channel = m_channel;
        return m_channelRead && m_channelFound;
    }
    WidgetForm* LiveWindow() const { return m_liveWdt; }
    bool LiveWindowHidden() const { return m_liveHidden; }
    bool AlarmFlag() const { return m_alarm; }
    bool DotShown() const { return m_dotShown; }
    bool ReviewMode() const { return m_review; }
    const QTimer* BlinkTimer() const { return m_blinkTimer; }
    QRect IconRect() const { return m_iconRect; }
    // The name as shown, whole and wrapped, and its backing's rectangle in the item's pixels:
    // under the icon, above it where the map's bottom edge would cut it, moved in from the
    // map's side edges.
    QString ShownName() const { return m_shownName; }
    QRectF LabelRect() const;
    const QPixmap& Icon() const { return m_icon; }
    QMenu* EditMenu() const { return m_editMenu; }
    QMenu* ReviewMenu() const { return m_reviewMenu; }

signals:
    void backToSlefMap(COMMON_ID mapId);
    void clearAlarmSig(MapGraphicsItem* item, bool isShowMsg);
    void deleteItemSelf(MapGraphicsItem* item);
    void showAlarmDlgSig(COMMON_ID itemId);
    void playbackSig(COMMON_ID chn);
    void openVideo(WidgetForm* liveWdt, MapGraphicsItem* item);
    void closeAlarmSig();
    void selectOne(MapGraphicsItem* item);
    void selectOrignals();
    void wdtStatusChanged();

public slots:
    void deleteActionTriggered();
    void setReviewMode(bool review);
    void ShowHideDot();
    void clearAlarmActionTriggered();
    void showAlarmActionTriggered();
    void preview();
    void playback();
    void wdtClosedSlot(WidgetForm* wdt);
    void showVideoSlot(bool show);
    void onChangeColor(QAction* action);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void BuildMenus();
    // Runs the menu at the press as a left click would select the item first.
    void RunMenu(QMenu* menu, QGraphicsSceneMouseEvent* event);
    // Writes the position into the record and stores it; the library's result.
    int SavePosition();
    // The outline and the shown name follow the icon's size; painted often, built once.
    void UpdateOutline();

    bool m_review = false;
    bool m_dotShown = false;
    QRect m_iconRect;
    QPixmap m_icon;
    QPixmap m_alarmDot;
    QPainterPath m_outline;
    QString m_shownName;
    QSizeF m_labelSize;
    // The shown name laid out once (again only when the painter's font differs).
    QStaticText m_nameText;
    QFont m_nameFont;
    bool m_namePrepared = false;
    QTimer* m_blinkTimer = nullptr;
    CEmapPointBean m_point;
    int m_chnKind = 10;
    CChannelBean m_channel;
    bool m_channelRead = false;
    bool m_channelFound = false;
    WidgetForm* m_liveWdt = nullptr;
    MapWidget* m_canvas = nullptr;
    bool m_liveHidden = true;
    QMenu* m_editMenu = nullptr;
    QMenu* m_reviewMenu = nullptr;
    QMenu* m_colorMenu = nullptr;
    QAction* m_actDelete = nullptr;
    QAction* m_actShowAlarm = nullptr;
    QAction* m_actClearAlarm = nullptr;
    QAction* m_actLive = nullptr;
    QAction* m_actPlayback = nullptr;
    QList<QAction*> m_colorActions;
    QActionGroup* m_colorGroup = nullptr;
    bool m_alarm = false;
    bool m_cloudDevice = false;
};
