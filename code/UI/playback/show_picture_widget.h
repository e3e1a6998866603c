#pragma once
// The picture viewer of the playback page: one picture at a time stretched over the
// viewer, previous and next across every channel's pictures, wheel zoom from 1.0 to 5.0
// about the cursor and dragging to pan. GUI thread only.

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <map>

#include "svc_player.h"

namespace Ui {
class CShowPictureWidget;
}
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

class CShowPictureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CShowPictureWidget(QWidget* parent = nullptr);
    ~CShowPictureWidget() override;

    // Keeps a copy of the search result and shows the first channel's first picture.
    void SetPictures(std::map<CHN_ID, SNAP_LIST>& pictures);
    void ClearPictures();

    // Zoom steps, pan limits and the point kept under the cursor; pure, for the events.
    static double NextZoom(double zoom, int wheelDelta);
    static QPoint ZoomOffset(const QPoint& offset, const QPoint& cursor, double oldZoom, double newZoom);
    static QPoint KeepInside(const QPoint& offset, const QSize& viewer, const QSize& picture);

    // State, for tests and the page.
    double Zoom() const { return m_zoom; }
    QPoint Offset() const { return QPoint(m_offsetX, m_offsetY); }
    QSize DisplaySize() const { return m_display.size(); }
    bool HasPicture() const { return !m_loaded.isNull(); }
    CHN_ID CurrentChannel() const;
    int CurrentIndex() const { return m_index; }

signals:
    void picture_changed(CHN_ID channel, int index);
    void mouse_move();

public slots:
    // Shows the channel's picture at index without reporting it back.
    void PicturePreview(CHN_ID channel, int index);

private slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPicture(int index);
    void LoadCurrent();
    void FitToViewer();
    void TakeChannel(std::map<CHN_ID, SNAP_LIST>::iterator channel);

    Ui::CShowPictureWidget* ui;
    std::map<CHN_ID, SNAP_LIST> m_pictures;
    std::map<CHN_ID, SNAP_LIST>::iterator m_channel;
    QList<CSnapBean> m_current;
    int m_index = -1;
    QPixmap m_loaded;
    QPixmap m_display;
    int m_offsetX = 0;
    int m_offsetY = 0;
    QPoint m_lastPos;
    double m_zoom = 1.0;
};
