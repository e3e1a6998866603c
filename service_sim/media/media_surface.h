#pragma once
// The picture of a playing window: a child widget the engine puts inside the
// window and removes again. It lives on the GUI thread; the player hands it
// pictures through the window's frame box, already scaled to its pixel size.
// The GUI thread polls the boxes of all surfaces on one timer and never waits for a
// box a player holds: a player put off by other work while holding a lock the GUI
// thread waits for would stall it. Each poll is the GUI thread's beat for the players'
// work gate, which leaves it a core while it is late.

#include <QImage>
#include <QStaticText>
#include <QWidget>

class QPainter;
#include <functional>
#include <memory>

struct MediaFrameBox;

class MediaSurface : public QWidget
{
public:
    MediaSurface(QWidget* pane, std::shared_ptr<MediaFrameBox> box);
    ~MediaSurface() override;

    // Called once with the first picture shown, and when the surface is destroyed.
    std::function<void()> onShown;
    std::function<void()> onGone;
    // Set when the next picture shown is to be announced.
    void AnnounceNextPicture() { m_announce = true; }
    // Announces now if no picture has been painted since AnnounceNextPicture(): a
    // window that is covered or has no area to paint still plays.
    void AnnounceIfPending();
    // Takes the picture waiting in the box and repaints; shown again when it was idle.
    void TakeFrame();
    // The player reached its end: the last picture goes and the window shows through
    // until the next picture.
    void ShowIdle();
    // Milliseconds between two polls of the boxes.
    static constexpr int kPollMs = 5;
    // Takes the pictures waiting for every surface (GUI thread).
    static void PollAll();
    // Pictures painted.
    qint64 Painted() const { return m_painted; }
    // Drawn over every picture, in the surface's coordinates (none when empty).
    std::function<void(QPainter&, const QRect&)> overlay;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateTarget();
    void DrawOsdAreas(QPainter& painter);

    std::shared_ptr<MediaFrameBox> m_box;
    QImage m_image;
    QRectF m_zoom;
    qint64 m_timeMs = 0;
    bool m_fresh = false;
    bool m_announce = false;
    bool m_idle = false;
    qint64 m_painted = 0;
    QStaticText m_clock;
    qint64 m_clockSecond = -1;
    int m_clockPixels = 0;
};
