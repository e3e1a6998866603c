#pragma once
// The timeline's time ruler: the horizontal header of TimelineView. It owns the visible
// time window (centre and span) and the shown date, draws ticks, lock flags, the play
// marker and the time under the pointer, and is panned by dragging and stepping.
// GUI thread only.

#include <QDate>
#include <QHeaderView>
#include <QPoint>
#include <QString>
#include <QVector>
#include <list>

#include "svc_player.h"

class TimeLineViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    static const int kLevelCount = 11;

    struct Tick
    {
        int x;
        long long time;     // seconds since 1970 of the label
    };

    explicit TimeLineViewHeader(QWidget* parent = nullptr);
    ~TimeLineViewHeader() override;

    // Geometry, callable with numbers. The time at pixel x of a section W wide.
    static int TimeAtPixel(double centre, int span, double x, int width);
    // Pixel of time t for a section starting at left, W wide.
    static int PixelOfTime(double centre, int span, double t, int left, int width);
    // Ticks of a section from left to left + width - 1; tz is the local offset in seconds.
    static QVector<Tick> TickPositions(double centre, int span, long tickCount, int left, int width, int tz);
    // Centre after a zoom from span s0 to s1 that keeps the time under pixel p in place.
    static long long ZoomCentre(double centre, int s0, int s1, double p, int width);
    // The zone offset the ruler draws with: standard offset plus an hour in summer time.
    static int LocalOffset();
    static int LevelSpan(int level);
    static int LevelTicks(int level);

    void SetZoomLevel(int level);
    void SetCenterTime(int t);
    void SetPlayTime(int t);
    void SetTipPos(int x);
    int GetTipTime() const;
    int GetStartTime() const;
    void SetLockList(std::list<CPlaybackLockInfo>* locks);
    void SetPlaybackType(int type);
    // Holds the window inside the shown day while bCrossDay is off.
    void ClampToDay();
    // Moves the shown date by a day when the centre left it, then repaints and reports.
    void FollowDate();

    double CenterTime() const { return m_centre; }
    int Span() const { return m_span; }
    long TickCount() const { return m_tickCount; }
    QDate ShownDate() const { return m_date; }
    double TipPos() const { return m_tipPos; }
    int PlayTime() const { return m_playTime; }

    bool bCrossDay = true;

signals:
    void timeLineChanged(long lCenterTime, long lShowTime);
    void date_changed(QDate date);
    void sigtimeTip(double pos);
    void sig_repaint();
    void sig_setTipPosOri();
    void click_header();

public slots:
    void onClickLeft();
    void onClickRight();
    void onSetTipPosOri();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int SectionWidth() const;
    void Step(int direction);
    void Report();
    long long DayStart() const;
    long long DayEnd() const;

    std::vector<int> m_levelSpans;
    std::vector<long> m_levelTicks;
    double m_centre = 0;
    int m_span = 86400;
    long m_tickCount = 12;
    QDate m_date;
    double m_tipPos = -1;
    double m_tipPosOri = -1;
    int m_playTime = 0;
    int m_playbackType = 0;
    std::list<CPlaybackLockInfo>* m_lockList = nullptr;
    QPoint m_lastPoint;
};
