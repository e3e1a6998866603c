#pragma once
// A video surface that paints the decoded frames of its own window itself: every 40 ms
// it fetches the latest YUV 4:2:0 frame from the library, converts it to RGB and paints
// it stretched or with the frame's aspect ratio kept, with digital zoom by rubber band,
// wheel and panning, a 3D-positioning rectangle and a grid of motion cells. GUI thread.

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QReadWriteLock>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "svc_player.h"

class QLabel;
class QTimer;

class VideoPlayWidget : public QWidget
{
    Q_OBJECT
public:
    static const int kMaxWidth = 4096;
    static const int kMaxHeight = 3072;
    static const int kRows = 18;
    static const int kCols = 22;
    static const int kRefreshMs = 40;

    explicit VideoPlayWidget(QWidget* parent = nullptr);
    ~VideoPlayWidget() override;

    void StartVideo();
    void StopVideo();
    bool IsStopped() const { return m_stopped != 0; }

    // 0 stretch, 1 keep the frame's aspect ratio.
    void SetDisplayMode(qint16 mode) { m_displayMode = mode; }
    qint16 GetDisplayMode() const { return m_displayMode; }
    void SetSelectionPen(const QColor& color) { m_selectionPen = color; }
    void SetText(const QString& text) { m_text = text; }
    QString GetText() const { return m_text; }
    void SetMotionGrid(bool on);
    // Cell flags row by row; 1 marks a cell.
    void SetMotionCells(const int cells[kRows][kCols]);
    // Replaces the frame record (size and planes).
    void SetFrame(const CVideoData& frame);
    // Converts the frame record into the RGB buffer; false (and the last picture kept)
    // when its sizes or planes do not make a whole 4:2:0 frame within the buffer.
    bool ConvertFrame();

    // State read by tests and the pane.
    double GetZoom() const { return m_zoom; }
    bool IsZoomed() const { return m_zoomed; }
    QPointF GetPan() const { return QPointF(m_panX, m_panY); }
    QRectF GetSelection() const { return m_selection; }
    QRectF GetView() const { return m_view; }
    QPointF GetOffset() const { return QPointF(m_offsetX, m_offsetY); }
    QSize GetFrameSize() const { return QSize(m_frameWidth, m_frameHeight); }
    QRect GetCell(int row, int col) const { return m_cells[row][col]; }
    QPixmap GetPicture() const { return m_picture; }
    // The converted frame as an image (null before the first frame).
    QImage GetFrameImage() const;
    int RepaintRequests() const { return m_repaints; }

signals:
    void do3DZoomSignal(QPoint startPos, QPoint stopPos);
    void showVideo();
    void setMotionDetectMacro();
    void mouse_move_in_pane();

public slots:
    void updateVideo();
    void OnSetDigitalZoom(bool on);
    void OnSet3DZoom(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static void BuildTables();
    void Repaint();
    void ClampPan();
    void BuildCells();
    QPointF ClampToWidget(const QPointF& p) const;

    int m_frameWidth = 0;
    int m_frameHeight = 0;
    CVideoData m_frame;
    QTimer* m_timer;
    uchar* m_rgb = nullptr;
    int m_stopped = 1;
    qint16 m_displayMode = 0;
    QReadWriteLock m_frameLock;
    QPainter m_painter;
    QString m_text;
    QLabel* m_textLabel = nullptr;
    QColor m_selectionPen = QColor(248, 248, 248, 255);
    QColor m_markPen = QColor(255, 0, 0, 100);
    QRectF m_selection;
    int m_digitalZoom = 0;
    int m_3DZoom = 0;
    int m_motionGrid = 0;
    double m_zoom = 1.0;
    bool m_zoomed = false;
    QRectF m_view;
    double m_offsetX = 0;
    double m_offsetY = 0;
    QPointF m_press;
    QPointF m_last;
    QPointF m_current;
    double m_panX = 0;
    double m_panY = 0;
    int m_frameReady = 0;
    int m_cellFlags[kRows][kCols] = {};
    QRect m_cells[kRows][kCols];
    QPixmap m_picture;
    int m_repaints = 0;
};
