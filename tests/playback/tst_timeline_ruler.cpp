// The timeline ruler: tick placement, mapping pixels to times, dragging, stepping across
// midnight with and without cross-day moving, zooming about the pointer, lock flags and
// the play marker.
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include "color_table.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "time_line_view_header.h"
#include "timeline_fixture.h"
#include "timeline_view.h"

namespace tst_timeline_ruler {

using namespace TimelineFixture;

namespace {

// A view 600 px wide over three rows; the ruler's one section covers the width.
struct Ruler
{
    // Three rows and one column: the single column is what gives the ruler its one section.
    // Declared before the view, so it is destroyed after it.
    QStandardItemModel model{3, 1};
    TimelineView view;
    TimeLineViewHeader* header = nullptr;

    // The view has to be shown and the events processed for the layout to give the section its 600
    // px, which the pixel sums below rely on. WA_DontShowOnScreen does this without a window
    // appearing.
    Ruler()
    {
        view.setModel(&model);
        header = view.Header();
        header->setSectionResizeMode(QHeaderView::Stretch);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(600, 120);
        view.show();
        QApplication::processEvents();
    }
    void Centre(const QDate& day, int h, int m = 0, int s = 0) { header->SetCenterTime(LocalSecs(day, h, m, s)); }
};

// Finds the level back from a span, or -1. The first match wins, so two levels sharing a span
// would make zoom() fail for the higher one.
int LevelOfSpan(int span)
{
    for (int level = 0; level < TimeLineViewHeader::kLevelCount; ++level) {
        if (TimeLineViewHeader::LevelSpan(level) == span)
            return level;
    }
    return -1;
}

}  // namespace

class TstTimelineRuler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetZone("Europe/Berlin");
    }
    void cleanup()
    {
        // dayTicks changes the zone of the whole process, so it is put back after every case,
        // failed ones included.
        SetZone("Europe/Berlin");
    }

    void dayTicks_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo");
    }
    void dayTicks()
    {
        QFETCH(QByteArray, zone);
        SetZone(zone.constData());
        // Today, not a fixed date, because LocalOffset() gives the offset of the present moment
        // and the ticks are laid out with it.
        const QDate today = QDate::currentDate();
        const int noon = LocalSecs(today, 12);
        const int tz = TimeLineViewHeader::LocalOffset();
        QCOMPARE(tz, static_cast<int>(QDateTime::currentDateTime().offsetFromUtc()));

        // 86400 s in 12 ticks over 600 px make a tick every 7200 s and 50 px: the fourth is at x =
        // 150 and stands for 06:00 local time. Midnight at the end would fall on x = 600, outside
        // the section, so there are 12 ticks and not 13.
        const auto ticks = TimeLineViewHeader::TickPositions(noon, 86400, 12, 0, 600, tz);
        QCOMPARE(ticks.size(), 12);
        for (int i = 0; i < ticks.size(); ++i) {
            QCOMPARE(ticks[i].x, 50 * i);
            QCOMPARE(ticks[i].time, static_cast<long long>(LocalSecs(today, 2 * i)));
        }
        QCOMPARE(QString::fromStdString(CCommonUtil::GetLocalTimeString2(static_cast<int>(ticks[0].time))),
                 QStringLiteral("00:00"));
        // A section that starts further right keeps the spacing.
        const auto shifted = TimeLineViewHeader::TickPositions(noon, 86400, 12, 18, 600, tz);
        QCOMPARE(shifted.first().x, 18);

        // Painted: tick lines in the tick colour at those columns, background between.
        Ruler r;
        r.Centre(today, 12);
        r.header->SetZoomLevel(10);
        QCOMPARE(r.header->sectionSize(0), 600);
        const QImage image = Grab(r.header);
        QCOMPARE(QColor(image.pixel(50, 8)), UI_COLOR_TABLE[27]);
        QCOMPARE(QColor(image.pixel(300, 8)), UI_COLOR_TABLE[27]);
        // Column 75 is halfway between the ticks at 50 and 100. It has the line colour at y = 15
        // but is background again at y = 18.
        QCOMPARE(QColor(image.pixel(75, 18)), UI_COLOR_TABLE[29]);
        QCOMPARE(QColor(image.pixel(75, 15)), UI_COLOR_TABLE[27]);
    }

    void mappingAndDrag()
    {
        // The first argument is the time at the centre, so column 0 is 1000 - 150 = 850. Column
        // 599 is 850 + 299.5, and the half second is dropped.
        QCOMPARE(TimeLineViewHeader::TimeAtPixel(1000, 300, 0, 600), 850);
        QCOMPARE(TimeLineViewHeader::TimeAtPixel(1000, 300, 300, 600), 1000);
        QCOMPARE(TimeLineViewHeader::TimeAtPixel(1000, 300, 599, 600), 1149);

        Ruler r;
        const QDate day(2026, 3, 10);
        r.Centre(day, 10);
        r.header->SetZoomLevel(0);
        QCOMPARE(r.header->Span(), 300);
        QWidget* vp = r.header->viewport();
        // 300 s over 600 px is half a second a pixel. Dragging 10 px to the right pulls earlier
        // times into view, so the centre goes back 5 s.
        SendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
        SendMouse(vp, QEvent::MouseMove, QPoint(110, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(r.header->CenterTime(), LocalSecs(day, 10) - 5.0);
        QCOMPARE(r.header->TipPos(), 110.0);
        // The tip is read in the moved window: its start is the centre less 150 s, and 110 px add
        // 55 s.
        QCOMPARE(r.header->GetTipTime(), LocalSecs(day, 10) - 5 - 150 + 55);
        // From 110 back to 90 is 20 px or 10 s, which takes the centre from -5 to +5, the same as
        // 10 px left of the press point.
        SendMouse(vp, QEvent::MouseMove, QPoint(90, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(r.header->CenterTime(), LocalSecs(day, 10) + 5.0);
        // Moving without the button only moves the tip.
        SendMouse(vp, QEvent::MouseButtonRelease, QPoint(90, 10), Qt::LeftButton, Qt::NoButton);
        SendMouse(vp, QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::NoButton);
        QCOMPARE(r.header->CenterTime(), LocalSecs(day, 10) + 5.0);
        QCOMPARE(r.header->TipPos(), 200.0);
    }

    void stepAcrossMidnight()
    {
        Ruler r;
        const QDate day(2026, 3, 10);
        r.header->SetZoomLevel(0);
        r.Centre(day, 0, 0, 30);
        // The spies are attached after the zoom and the centring, so they count only what the
        // clicks cause.
        QSignalSpy dates(r.header, &TimeLineViewHeader::date_changed);
        QSignalSpy windows(r.header, &TimeLineViewHeader::timeLineChanged);
        r.header->onClickLeft();
        // At this level a click moves the window by 60 s: 00:00:30 becomes 23:59:30 of the day
        // before.
        QCOMPARE(r.header->CenterTime(), double(LocalSecs(day.addDays(-1), 23, 59, 30)));
        // The shown date goes by the centre, not the window's start, which was already in the
        // previous day before the click.
        QCOMPARE(r.header->ShownDate(), day.addDays(-1));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first().first().toDate(), day.addDays(-1));
        QCOMPARE(windows.last().at(0).toLongLong(), static_cast<long long>(LocalSecs(day.addDays(-1), 23, 59, 30)));
        r.header->onClickRight();
        QCOMPARE(r.header->ShownDate(), day);
        QCOMPARE(dates.count(), 2);

        // Held inside the day with cross-day off, on both sides.
        r.header->bCrossDay = false;
        // A centre of 00:02:30 puts the window's start exactly on midnight, so the clicks to the
        // left have no room at all.
        r.Centre(day, 0, 2, 30);
        r.header->onClickLeft();
        r.header->onClickLeft();
        r.header->onClickLeft();
        QCOMPARE(r.header->GetStartTime(), LocalSecs(day, 0));
        QCOMPARE(r.header->ShownDate(), day);
        r.Centre(day, 23, 57, 30);
        r.header->onClickRight();
        r.header->onClickRight();
        // The day's last second is 23:59:59, so the window's end is held there and not at
        // 24:00:00.
        QCOMPARE(r.header->GetStartTime() + 300, LocalSecs(day, 23, 59, 59));
        QCOMPARE(r.header->ShownDate(), day);
        QCOMPARE(dates.count(), 2);
    }

    void wholeDayOverhang()
    {
        // The day from 00:00:00 to 23:59:59 is one second shorter than the whole-day span.
        Ruler r;
        const QDate day(2026, 3, 10);
        r.header->bCrossDay = false;
        r.header->SetZoomLevel(10);
        r.Centre(day, 12);
        // The window cannot fit, so one edge sticks out by a second. After centring, the end is
        // held at 23:59:59 and the start falls to 23:59:59 of the day before.
        QCOMPARE(r.header->GetStartTime(), LocalSecs(day, 0) - 1);
        // The side moved towards decides: a click to the left puts the start on midnight, a click
        // to the right puts the end back on 23:59:59.
        r.header->onClickLeft();
        QCOMPARE(r.header->GetStartTime(), LocalSecs(day, 0));
        r.header->onClickRight();
        QCOMPARE(r.header->GetStartTime(), LocalSecs(day, 0) - 1);
        QCOMPARE(r.header->ShownDate(), day);
    }

    void zoom_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("fromLevel");
        QTest::addColumn<int>("toLevel");
        // At 144 s a pixel, column 480 is 19:12:00. In the 300 s window it lies 240 s from the
        // start, so the window has to begin at about 19:08:00.
        QTest::newRow("right quarter, in") << 480 << 10 << 0;
        QTest::newRow("right quarter, one step") << 470 << 10 << 9;
        QTest::newRow("left, out") << 37 << 2 << 7;
        // Without a tip there is no time under the pointer to hold, so the centre must stay
        // exactly the same.
        QTest::newRow("buttons keep the centre") << -1 << 10 << 3;
    }
    void zoom()
    {
        QFETCH(int, tip);
        QFETCH(int, fromLevel);
        QFETCH(int, toLevel);
        Ruler r;
        const QDate day(2026, 3, 10);
        r.header->SetZoomLevel(fromLevel);
        r.Centre(day, 12);
        // Set after the first zoom and the centring, so that only the zoom under test works about
        // the pointer.
        r.header->SetTipPos(tip);
        const int before = r.header->GetTipTime();
        const double centre = r.header->CenterTime();
        r.header->SetZoomLevel(toLevel);
        QCOMPARE(r.header->Span(), TimeLineViewHeader::LevelSpan(toLevel));
        QCOMPARE(r.header->TickCount(), long(TimeLineViewHeader::LevelTicks(toLevel)));
        if (tip > 0)
            QVERIFY2(qAbs(r.header->GetTipTime() - before) <= 1,
                     qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(r.header->GetTipTime())));
        else
            QCOMPARE(r.header->CenterTime(), centre);
        QCOMPARE(LevelOfSpan(r.header->Span()), toLevel);

        QSignalSpy windows(r.header, &TimeLineViewHeader::timeLineChanged);
        // Levels above 10 are ignored: the span stays and no timeLineChanged goes out.
        r.header->SetZoomLevel(11);
        r.header->SetZoomLevel(12);
        QCOMPARE(r.header->Span(), TimeLineViewHeader::LevelSpan(toLevel));
        QCOMPARE(windows.count(), 0);
    }

    void lockFlags()
    {
        Ruler r;
        const QDate day(2026, 3, 10);
        r.header->SetZoomLevel(0);   // 300 s over 600 px: x = 2 (t - start) + 1
        r.Centre(day, 10);
        const int start = r.header->GetStartTime();
        std::list<CPlaybackLockInfo> locks(2);
        locks.front().nBegin = start + 290;   // x = 581
        locks.back().nBegin = start + 299;    // x = 599, the rightmost column
        r.header->SetLockList(&locks);
        const QImage image = Grab(r.header);
        const int bottom = r.header->height() - 1;
        QVERIFY(QColor(image.pixel(581, bottom - 2)) != UI_COLOR_TABLE[29]);
        // A flag that would start on the rightmost column is left out, so the pixel keeps the
        // background colour.
        QCOMPARE(QColor(image.pixel(599, bottom - 2)), UI_COLOR_TABLE[29]);
    }

    void hoveredFlags()
    {
        Ruler r;
        const QDate day(2026, 3, 10);
        r.header->SetZoomLevel(0);
        r.Centre(day, 10);
        const int start = r.header->GetStartTime();
        std::list<CPlaybackLockInfo> locks(2);
        locks.front().nBegin = start + 100;   // x = 201
        locks.front().strRemarks = "A";
        // Both flags start at the same second, so one pointer position at x = 205 hits the two of
        // them.
        locks.back().nBegin = start + 100;
        locks.back().strRemarks = "WWWWWWWWWWWW";
        r.header->SetLockList(&locks);
        const int bottom = r.header->height() - 1;
        SendMouse(r.header->viewport(), QEvent::MouseMove, QPoint(205, bottom - 3), Qt::NoButton, Qt::NoButton);
        const QImage image = Grab(r.header);
        // Measured in the application's font, so that the sampled column lies past the short text
        // whatever the font's width.
        const int shortWidth = QApplication::fontMetrics().boundingRect(QStringLiteral("A")).width();
        // The later flag's longer text sets the box; the tip box is not drawn (it would
        // cover the columns left of the pointer).
        QCOMPARE(QColor(image.pixel(201 + 15 + shortWidth + 12, 16)), UI_COLOR_TABLE[32]);
        QCOMPARE(QColor(image.pixel(170, 8)), UI_COLOR_TABLE[29]);

        // Away from the flags the tip box shows instead.
        SendMouse(r.header->viewport(), QEvent::MouseMove, QPoint(400, 2), Qt::NoButton, Qt::NoButton);
        const QImage tip = Grab(r.header);
        // Column 370 is 30 px left of the pointer, about as far as the column sampled above, but
        // here the tip box covers it.
        QVERIFY(QColor(tip.pixel(370, 12)) != UI_COLOR_TABLE[29]);
        QCOMPARE(QColor(tip.pixel(201 + 15 + shortWidth + 12, 16)), UI_COLOR_TABLE[29]);
    }

    void playMarker_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("shown");
        QTest::newRow("inside") << 150 << true;
        QTest::newRow("none") << -1 << false;
    }
    void playMarker()
    {
        QFETCH(int, offset);
        QFETCH(bool, shown);
        Ruler r;
        const QDate day(2026, 3, 10);
        r.header->SetZoomLevel(0);
        r.Centre(day, 10);
        const int start = r.header->GetStartTime();
        // -1 is passed on as it is and means no play time; 150 s after the start is column 2 * 150
        // + 1 = 301.
        r.header->SetPlayTime(offset > 0 ? start + offset : offset);
        const QImage image = Grab(r.header);
        const int bottom = r.header->height() - 1;
        // Compares whether the pixel differs from the background with whether a marker is
        // expected, so one line serves both rows of data.
        QCOMPARE(QColor(image.pixel(301, bottom - 1)) != UI_COLOR_TABLE[29], shown);
    }
};

HALVERN_TEST_MAIN(TstTimelineRuler)
#include "tst_timeline_ruler.moc"
} // namespace tst_timeline_ruler
