// The timeline's row painter, painted into an image and checked at sampled pixels:
// recording spans and their colours, the lock range, tags, the clip range, the play and
// tip lines, and the log lines for missing data.
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include "color_table.h"
#include "playback_timeline_delegate.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_timeline_rows {

namespace {

// Each case fills a Rows fixture, has the delegate paint three rows side by side into one
// in-memory image, and compares single pixels with entries of the colour table. The delegate works
// from pointers to the fixture's fields, so a case can change a field and paint again without
// setting it up anew. The window starts at kStart and the image is 600 px wide, so a span of 300 s
// gives 2 px a second and expected columns can be worked out by hand. Row 0 shows the centre's
// records, row 1 the device's and row 2 the backup's.
const int kWidth = 600;
// Has to agree with the height the delegate's sizeHint reports, which barAndStrip checks.
const int kRowHeight = 26;
const long kStart = 1000000;   // window start; the mapping needs no zone

CRecordBean Rec(int begin, int end, int type = 18)
{
    CRecordBean rec;
    rec.nBegin = begin;
    rec.nEnd = end;
    rec.nType = type;
    return rec;
}

// The widget's fields the painter points at, and three painted rows.
struct Rows
{
    QStandardItemModel model{3, 1};
    PlayBackTimelineDelegate delegate;
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CHN_ID channel = 5;
    // -1 stands for no time in this field and the three below; the cases add kStart only to real
    // times.
    int playTime = -1;
    int clipStart = -1;
    int lockStart = -1;
    int lockEnd = -1;
    std::list<CPlaybackTagInfo> tags;
    // Zero matches none of the three rows, so unless a case sets a source there is no play row and
    // Bar() expects entry 46 everywhere.
    RECORD_SRC_E source = static_cast<RECORD_SRC_E>(0);
    QImage image;

    // The delegate is handed addresses of this object's own members, so a Rows must not be copied
    // or moved. SetTimeWindow takes the centre of the window, hence kStart + span / 2 to make
    // column 0 fall on kStart.
    explicit Rows(long span = 86400)
    {
        delegate.SetData(&records, &channel, &playTime, &clipStart);
        delegate.SetLockRange(&lockStart, &lockEnd);
        delegate.SetTagList(&tags);
        delegate.SetTimeWindow(kStart + span / 2, span);
    }
    void Paint()
    {
        // Set on every paint, because cases change the source between two paints.
        delegate.SetPlaySource(&source);
        image = QImage(kWidth, 3 * kRowHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        for (int row = 0; row < 3; ++row) {
            QStyleOptionViewItem option;
            option.rect = QRect(0, row * kRowHeight, kWidth, kRowHeight);
            delegate.paint(&painter, option, model.index(row, 0));
        }
    }
    // The colour inside the bar of a row at x.
    QColor At(int row, int x, int y = 10) const { return QColor(image.pixel(x, row * kRowHeight + y)); }
    // The background a sample should show where nothing is drawn over the bar; it depends on the
    // play row, so call it after Paint().
    QColor Bar(int row) const { return UI_COLOR_TABLE[row == delegate.PlayRow() ? 45 : 46]; }
};

}  // namespace

class TstTimelineRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(site.IsValid());
    }

    void barAndStrip()
    {
        Rows r;
        r.source = RECORD_SRC_DEVICE;
        r.Paint();
        QCOMPARE(r.delegate.PlayRow(), 1);
        QCOMPARE(r.At(0, 300), UI_COLOR_TABLE[46]);
        QCOMPARE(r.At(1, 300), UI_COLOR_TABLE[45]);
        // y = 20 lies below the bar, in the strip, while the default y = 10 of At() is inside the
        // bar.
        QCOMPARE(r.At(2, 300, 20), UI_COLOR_TABLE[44]);
        QCOMPARE(r.At(1, 300, 1), UI_COLOR_TABLE[47]);
        QCOMPARE(r.delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 26);
    }

    void shortRecording()
    {
        // 10 s at the whole-day level is about 0.07 px: drawn 5 px wide, ending at its end.
        Rows r;
        // The end second counts as recorded: 43200 to 43209 is 10 s, and 43210 * 600 / 86400 is
        // just over 300, so the last column is 299.
        r.records[RECORD_SRC_CENTER] = {Rec(kStart + 43200, kStart + 43209)};
        r.Paint();
        for (int x = 295; x <= 299; ++x)
            QCOMPARE(r.At(0, x), UI_COLOR_TABLE[34]);
        QCOMPARE(r.At(0, 294), r.Bar(0));
        QCOMPARE(r.At(0, 300), r.Bar(0));
    }

    void spansKeptInside()
    {
        Rows r(300);   // 2 px a second
        // The first two records stick out of the window on either side and are cut to columns 1
        // and 598. The first one ends with second 50, so it fills up to (50 + 1) * 2 = 102, not
        // included.
        r.records[RECORD_SRC_DEVICE] = {Rec(kStart - 100, kStart + 50), Rec(kStart + 250, kStart + 400),
                                        Rec(kStart + 100, -1), Rec(-1, kStart + 200)};
        r.Paint();
        QCOMPARE(r.At(1, 0), r.Bar(1));
        QCOMPARE(r.At(1, 1), UI_COLOR_TABLE[34]);
        QCOMPARE(r.At(1, 101), UI_COLOR_TABLE[34]);
        QCOMPARE(r.At(1, 102), r.Bar(1));
        QCOMPARE(r.At(1, 598), UI_COLOR_TABLE[34]);
        QCOMPARE(r.At(1, 599), r.Bar(1));
        // Records with a start or end of -1 are not drawn.
        QCOMPARE(r.At(1, 300), r.Bar(1));
        // Columns 200 and 300 are seconds 100 and 150. Both half-open records would cover them if
        // -1 were taken as an open end.
        QCOMPARE(r.At(1, 200), r.Bar(1));
        // Other rows hold other sources.
        QCOMPARE(r.At(0, 50), r.Bar(0));

        // Spans starting on the left column or ending on the right one stay inside too.
        r.records[RECORD_SRC_BACKUP] = {Rec(kStart, kStart + 20), Rec(kStart + 280, kStart + 299)};
        r.Paint();
        QCOMPARE(r.At(2, 0), r.Bar(2));
        QCOMPARE(r.At(2, 1), UI_COLOR_TABLE[34]);
        QCOMPARE(r.At(2, 598), UI_COLOR_TABLE[34]);
        QCOMPARE(r.At(2, 599), r.Bar(2));
    }

    void typeColours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("entry");
        QTest::newRow("VCA 10") << 10 << 33;
        QTest::newRow("smart 5") << 5 << 39;
        QTest::newRow("event 1") << 1 << 37;
        QTest::newRow("6") << 6 << 37;
        QTest::newRow("8") << 8 << 37;
        QTest::newRow("9") << 9 << 37;
        QTest::newRow("all 18") << 18 << 34;
        QTest::newRow("other 2") << 2 << 34;
    }
    void typeColours()
    {
        QFETCH(int, type);
        QFETCH(int, entry);
        Rows r(300);
        r.records[RECORD_SRC_BACKUP] = {Rec(kStart + 10, kStart + 100, type)};
        r.Paint();
        // Column 100 is second 50, well inside the record from second 10 to 100.
        QCOMPARE(r.At(2, 100), UI_COLOR_TABLE[entry]);
    }

    void lockRange_data()
    {
        QTest::addColumn<int>("lockStart");
        QTest::addColumn<int>("lockEnd");
        QTest::addColumn<int>("playTime");
        QTest::addColumn<int>("from");   // first and last inner column, -1 none drawn
        QTest::addColumn<int>("to");
        QTest::newRow("shown") << 100 << 200 << 250 << 202 << 397;
        QTest::newRow("no play time") << 100 << 200 << -1 << -1 << -1;
        // An end of 0 means the range is still being marked, and the play time serves as its other
        // end: seconds 100 to 150 are columns 200 to 300, less the outline.
        QTest::newRow("marking, play after") << 100 << 0 << 150 << 202 << 297;
        // With the play time before the lock start the two ends swap, so 200 and 100 give the same
        // columns as a finished range from 100 to 200.
        QTest::newRow("marking, play before") << 200 << 0 << 100 << 202 << 397;
    }
    void lockRange()
    {
        QFETCH(int, lockStart);
        QFETCH(int, lockEnd);
        QFETCH(int, playTime);
        QFETCH(int, from);
        QFETCH(int, to);
        Rows r(300);
        r.lockStart = kStart + lockStart;
        // 0 and -1 are passed on unshifted, as adding kStart would turn them into real times.
        r.lockEnd = lockEnd > 0 ? kStart + lockEnd : lockEnd;
        r.playTime = playTime > 0 ? kStart + playTime : playTime;
        r.Paint();
        const QColor fill = UI_COLOR_TABLE[51];
        if (from < 0) {
            // Column 250 is second 125, inside the range that would be drawn if there were a play
            // time.
            QCOMPARE(r.At(0, 250), r.Bar(0));
            return;
        }
        QCOMPARE(r.At(0, from), fill);
        QCOMPARE(r.At(0, to), fill);
        QCOMPARE(r.At(0, (from + to) / 2, 1), UI_COLOR_TABLE[42]);   // outline
        // Eight columns away clears both the outline and the play line, which in the marking case
        // sits at 301, right beside the range's end.
        QCOMPARE(r.At(0, to + 8), r.Bar(0));
        QCOMPARE(r.At(0, from - 8), r.Bar(0));
        // The lock range belongs to row 0 alone.
        QVERIFY(r.At(1, from + 1) != fill);
        QVERIFY(r.At(2, from + 1) != fill);
    }

    void tagsAndClip()
    {
        Rows r(300);
        CPlaybackTagInfo tag;
        tag.nTime = kStart + 50;   // x = 100
        CPlaybackTagInfo none;
        r.tags = {tag, none};
        // The clip runs from here to the play time, seconds 200 to 250 or columns 400 to 500, so
        // column 450 is its middle.
        r.clipStart = kStart + 200;
        r.playTime = kStart + 250;
        r.Paint();
        QCOMPARE(r.At(0, 100), UI_COLOR_TABLE[50]);
        QCOMPARE(r.At(1, 100), r.Bar(1));
        QCOMPARE(r.At(2, 100), r.Bar(2));
        // No play row: no clip.
        QCOMPARE(r.At(0, 450), r.Bar(0));
        QCOMPARE(r.At(1, 450), r.Bar(1));

        r.source = RECORD_SRC_BACKUP;
        r.Paint();
        // The clip follows the play source: only the row being played carries it.
        QCOMPARE(r.At(2, 450), UI_COLOR_TABLE[43]);
        QCOMPARE(r.At(0, 450), r.Bar(0));
        QCOMPARE(r.At(1, 450), r.Bar(1));
    }

    void playAndTipLines()
    {
        Rows r(300);
        // The play line is drawn one column right of the plain mapping: 100 * 2 + 1.
        r.playTime = kStart + 100;   // x = 201
        r.delegate.GettimeTipPos(333.6);
        r.Paint();
        for (int row = 0; row < 3; ++row) {
            // y = 3 and y = 22 lie near the top and bottom of the row, so the line has to run
            // through its height.
            QCOMPARE(r.At(row, 201, 3), UI_COLOR_TABLE[40]);
            QCOMPARE(r.At(row, 201, 22), UI_COLOR_TABLE[40]);
            QCOMPARE(r.At(row, 333, 12), UI_COLOR_TABLE[40]);
            QCOMPARE(r.At(row, 335, 12), r.Bar(row));
        }
        // At the window's left edge the line lands on left + 1 and is drawn; none without a tip.
        r.playTime = kStart;
        r.delegate.GettimeTipPos(-1);
        r.Paint();
        QCOMPARE(r.At(0, 1, 12), UI_COLOR_TABLE[40]);
        QCOMPARE(r.At(0, 333, 12), r.Bar(0));
        Rows wide(1200);
        // At half a pixel a second, two seconds before the start give -1 + 1 = 0. A line on the
        // left edge itself is not drawn.
        wide.playTime = kStart - 2;   // x = left
        wide.Paint();
        QCOMPARE(wide.At(0, 0, 12), wide.Bar(0));
        QCOMPARE(wide.At(0, 1, 12), wide.Bar(0));
    }

    void missingPointers()
    {
        PlayBackTimelineDelegate bare;
        QStandardItemModel model(3, 1);
        QImage image(kWidth, kRowHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, kWidth, kRowHeight);
            bare.paint(&painter, option, model.index(0, 0));
        }
        // Without SetData the painter logs at level 3 and returns, leaving the image black.
        QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid param (pChn: 0, pRec: 0)")));
        QCOMPARE(QColor(image.pixel(300, 10)), QColor(Qt::black));

        Rows r(300);
        r.delegate.SetTagList(nullptr);
        r.playTime = kStart + 100;
        r.Paint();
        QVERIFY(TestSite::Logged(3, QStringLiteral("pRecTagMap is null")));
        // A missing tag list is logged but does not end the painting; the play line still appears.
        QCOMPARE(r.At(0, 201, 12), UI_COLOR_TABLE[40]);

        QCOMPARE(PlayBackTimelineDelegate::SourceOfRow(2), int(RECORD_SRC_BACKUP));
        // A row outside 0 to 2 gives source 0 and a log line at level 4.
        QCOMPARE(PlayBackTimelineDelegate::SourceOfRow(3), 0);
        QVERIFY(TestSite::Logged(4, QStringLiteral("Invalid play row[3]")));
    }

private:
    TestSite site;
};

HALVERN_TEST_MAIN(TstTimelineRows)
#include "tst_timeline_rows.moc"
} // namespace tst_timeline_rows
