#pragma once
// The map canvas of the e-map page: one map's picture as the scene background, its
// hot zones and hot spots as items, the Add Map button, the zoom panel and the
// overview in the bottom-right corner. The view (zoom and scroll) is saved with the
// map once the operator stops changing it, and before another map, a hide or the end,
// so each map reopens with the view it was left in.

#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <functional>
#include <list>
#include <string>

#include "svc_devices.h"
#include "svc_emap.h"
#include "svc_session.h"
#include "svc_types.h"

class MapAlarmDlg;
class MapGraphicsItem;
class MapPlaybackDlg;
class MapPreviewPanel;
class MapScene;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;
class WidgetForm;

class MapWidget : public QGraphicsView
{
    Q_OBJECT
public:
    // The cloud account user "config.ini" names (UTF-8), read afresh.
    static void GetCloudUser(std::string& user);
    // Where the alarm text window goes for a cursor position.
    static QPoint AlarmDlgPos(const QPoint& cursor);
    // A view change is saved once the view has been still this long.
    static constexpr int kViewSaveDelayMs = 500;
    explicit MapWidget(QWidget* parent = nullptr);
    ~MapWidget() override;

    // Loading, navigation and zoom.
    // Shows the map, at once or, for a picture costly to decode, once a worker has
    // decoded it (the shown map stays meanwhile). shown gets whether it was shown, before
    // this returns or later; not at all when another load or a clear comes first. False
    // when the map is known at once not to be shown.
    using Shown = std::function<void(bool shown)>;
    bool LoadMap(COMMON_ID mapId, bool resetView, const Shown& shown = Shown());
    void ClearMap();
    bool LoadRootMap();
    void ShowMapControls(bool hasMap);
    void RestoreViewState();
    void UpdatePreviewRect();
    void SaveThumbnail();
    void RaiseControls();
    void RestorePreviewPanel();

    // Items, filter and modes.
    void LoadItems();
    void AddItem(const CEmapPointBean& point);
    void ConnectItem(MapGraphicsItem* item);

    void ApplyFilter();
    void SetReviewMode(bool review);
    void OnMapChanged(COMMON_ID mapId, int flag);
    void RefreshChnLater();

    // Editing.
    bool AddChannelSpot(CHN_ID chn, bool quiet, double x, double y);
    void AddGroupSpots(COMMON_ID group, double x, double y);
    void AddDeviceSpots(DEV_ID device, double x, double y);
    void AddSpotRow(const QList<CHN_ID>& channels, double x, double y);
    void OpenChosen(const QList<COMMON_ID>& ids, int choice);

    // Review.
    int GetLiveWdtCount();
    void RefreshAlarmLater();

    // State the tests read.
    const CEmapBean& CurrentMap() const { return m_curMap; }
    double ZoomLevel() const { return m_zoom; }
    int FitLevel() const { return m_fitLevel; }
    QSizeF FittedSize() const { return QSizeF(m_fitWidth, m_fitHeight); }
    QSizeF ThumbSize() const { return QSizeF(m_thumbWidth, m_thumbHeight); }
    const QPixmap& Picture() const { return m_pic; }
    // The map's own size, in which its spots lie (its picture may be decoded smaller).
    QSize PictureSize() const { return m_picSize; }
    QSlider* ZoomSlider() const { return m_slider; }
    MapPreviewPanel* PreviewPanel() const { return m_previewPanel; }
    bool OverviewExpanded() const { return m_overviewExpanded; }
    const QList<MapGraphicsItem*>& Items() const { return m_items; }
    const QList<CHN_TYPE_E>& FilterKinds() const { return m_filterKinds; }
    bool ReviewMode() const { return m_reviewMode; }
    bool SelectMode() const { return m_selectMode; }

signals:
    void drawRectSig(double x, double y, double width, double height);
    void root_map_exist(bool exist);
    void show_video(bool show);
    void openVideo(WidgetForm* liveWdt, QPoint pos);
    void current_map(CEmapBean& map);
    void updateCloseAll(bool anyOpen);
    void setBtnVisible(bool visible);
    void setSelChecked(bool checked);
    void setAlarmCheck(bool checked);
    void setVideoCheck(bool checked);
    void setDoorCheck(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private slots:
    void addMapBtnClick();
    void OnZoomin();
    void OnZoomout();
    void OnReset();
    void RubberBandDragMode();
    void ScrollHandDragMode();
    void sliderValueChanged(int value);
    void hScrollBarValueChanged(int hVar);
    void vScrollBarValueChanged(int vVar);
    void resetPos(int w, int h, bool isShow);
    void moveMapSlot(double startX, double startY, double width, double height);
    void backParentMapSlot(COMMON_ID mapId);
    void onDelGrapItem(MapGraphicsItem* item);
    void DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots);
    void selectOneSlot(MapGraphicsItem* item);

public slots:
    void onAddArea();
    void onEdit();
    void onDel();
    void OnClearAlarm();
    void showAlarmDlg(COMMON_ID itemId);
    void playbackVideo(CHN_ID chn);
    void goToSelfMap(COMMON_ID mapId);
    void clearAlarmSlot(MapGraphicsItem* item, bool isShowMsg);
    void FindItem(COMMON_ID elementId);
    void ClosePlaybackSlot();
    void OnRefreshAlarm();
    void closeAlarmDlg();
    void OnUpdateCloseAll();
    void OnSelect(bool on);
    void OnClearSel();
    void OnFilterMap();
    void OnFilterMap(QList<CHN_TYPE_E>& kinds);
    void OnAlarmFilter(bool on);
    void OnVideoFilter(bool on);
    void OnDoorFilter(bool on);
    void openVideoSlot(WidgetForm* liveWdt, MapGraphicsItem* item);
    void closeAllLiveWdtSlot();
    void OnRefreshChn();

private:
    // ApplyFilter; right after a build each item's own channel read serves.
    void FilterItems(bool readChannels);
    // The fit exponent i: the smallest whole i from `from` with 1.02^i at least the
    // larger of the picture's ratios to the canvas.
    int FitExponent(int from) const;
    void ComputeFit(int from);
    // The rest of a load once m_pic holds the map's picture.
    bool ShowMap(COMMON_ID mapId, bool resetView);
    // The view is written once it has been still for a moment (a zoom or a drag is a
    // burst of changes), and at once by FlushView.
    void SaveViewLater();
    void FlushView();
    // Lets a new item keep its painted picture between zoom steps while the map's fit.
    void KeepItemPicture(MapGraphicsItem* item);

    QPixmap m_pic;
    // The picture's own size: the scene's, where a large map decoded smaller is drawn.
    QSize m_picSize{0, 0};
    quint64 m_loadTurn = 0;
    bool m_loadPending = false;
    COMMON_ID m_findAfterLoad = -1;
    double m_zoom = 400;
    MapScene* m_scene = nullptr;
    QSlider* m_slider = nullptr;
    QScrollBar* m_hBar = nullptr;
    QScrollBar* m_vBar = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnReset = nullptr;
    QPushButton* m_btnZoomIn = nullptr;
    QPushButton* m_btnZoomOut = nullptr;
    QWidget* m_zoomPanel = nullptr;
    int m_fitLevel = 400;
    double m_picWidth = 0;
    double m_picHeight = 0;
    bool m_alarmShowPending = false;
    bool m_alarmShown = false;
    double m_fitWidth = 0;
    double m_fitHeight = 0;
    bool m_fitPending = false;
    bool m_overviewDriving = false;
    double m_thumbWidth = 0;
    double m_thumbHeight = 0;
    bool m_overviewExpanded = true;
    bool m_loading = false;
    bool m_reviewMode = false;
    bool m_chnRefreshPending = false;
    bool m_alarmRefreshPending = false;
    bool m_alarmFilter = true;
    bool m_doorFilter = true;
    bool m_videoFilter = true;
    bool m_selectMode = false;
    CEmapBean m_curMap;
    QList<MapGraphicsItem*> m_items;
    QList<CHN_TYPE_E> m_filterKinds;
    MapAlarmDlg* m_alarmDlg = nullptr;
    MapPreviewPanel* m_previewPanel = nullptr;
    MapPlaybackDlg* m_playbackDlg = nullptr;
    QTimer* m_saveTimer = nullptr;
    // What the pictures of the items added since the last load take, in KiB.
    int m_itemPicturesKb = 0;
    static constexpr int kPictureCacheBaseKb = 10 * 1024; // Qt's own default
    static constexpr int kPictureCacheMaxKb = 96 * 1024;
    // The view the store holds for the current map, as far as the canvas knows.
    int m_storedH = 0;
    int m_storedV = 0;
    int m_storedZoom = 0;
};
