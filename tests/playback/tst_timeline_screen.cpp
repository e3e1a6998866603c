// The timeline on a real X server with the shipped style sheet: a day of recordings on
// the three sources, tags, a lock and the play marker, kept as a PNG for people to look at.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

#include "color_table.h"
#include "playback_timeline_form.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "time_line_view_header.h"
#include "timeline_fixture.h"
#include "timeline_view.h"

namespace tst_timeline_screen {

using namespace TimelineFixture;

// Builds a made-up day of recordings, tags and one lock, feeds it to a PlayBackTimelineForm in a
// shown window, and saves a picture of the result. The form gets its records first, then the
// visible rows, tags, locks, play source and play time, and last the lock to show. The only
// automatic check on the drawing is that the normal record colour and the lock fill turn up
// somewhere in the first row; the rest is left to whoever looks at the picture.
class TstTimelineScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetZone("Europe/Berlin");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(ApplyShippedStyleSheet());
        QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
        QVERIFY(site.IsValid());
        QCOMPARE(site.Login(), 0);
    }

    void demoDay()
    {
        // Yesterday is over, so even the recordings late in the evening lie in the past.
        const QDate day = QDate::currentDate().addDays(-1);
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        const int types[] = {18, 1, 10, 5, 18, 18, 1};
        for (RECORD_SRC_E source : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP}) {
            RECORD_LIST& list = records[source];
            for (int h = 0; h < 24; h += 2) {
                CRecordBean rec;
                rec.nSource = source;
                // The source's value shifts the minutes, so the rows do not line up. A value of 1
                // gives recordings from 00:05 to 01:37, 02:05 to 03:37 and so on.
                rec.nBegin = LocalSecs(day, h, source * 5);
                rec.nEnd = LocalSecs(day, h + 1, 40 - source * 3);
                // Twelve recordings step through the seven types and wrap round, with a different
                // starting type for each source. With a value of 1, hour 0 takes types[1] and hour
                // 12 takes types[0].
                rec.nType = types[(h / 2 + source) % 7];
                list.push_back(rec);
            }
        }
        std::list<CPlaybackTagInfo> tags;
        for (int h : {3, 9, 15}) {
            CPlaybackTagInfo tag;
            tag.nTime = LocalSecs(day, h, 20);
            tag.strName = "Gate";
            tags.push_back(tag);
        }
        std::list<CPlaybackLockInfo> locks(1);
        locks.front().strId = "1";
        locks.front().nBegin = LocalSecs(day, 16);
        locks.front().nEnd = LocalSecs(day, 18);
        locks.front().strRemarks = "Delivery";

        QWidget window;
        window.setObjectName(QStringLiteral("PlaybackWindow"));
        window.resize(900, 200);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* form = new PlayBackTimelineForm(&window);
        layout->addWidget(form);
        const CHN_ID chn = MakeChnId(1, 1);
        form->SetRecords(chn, day, &records, 18, -1);
        form->ShowSourceRows(true, true, true);
        form->SetTags(chn, day, tags);
        form->SetLocks(chn, day, locks);
        form->SetPlaySource(RECORD_SRC_CENTER);
        // The lock range is drawn only when there is a play time, so the check for its colour
        // depends on this call.
        form->SetPlayTime(LocalSecs(day, 10, 30));
        form->OnShowLock(&locks.front());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kServiceWaitMs));
        QApplication::processEvents();

        const QImage image = window.grab().toImage();
        const QString path = QStringLiteral(HALVERN_SCREENSHOT_DIR) + QStringLiteral("/playback_timeline.png");
        // Saved before the colours are checked, so the picture is there to look at even when those
        // checks fail.
        QVERIFY(image.save(path));
        // The rows carry spans in the record colours.
        const QImage rows = form->View()->viewport()->grab().toImage();
        bool normal = false;
        bool lock = false;
        // The whole width is searched, as the columns depend on the layout. y = 10 is inside the
        // bar of the first row, the one that carries the lock range.
        for (int x = 0; x < rows.width(); ++x) {
            normal = normal || QColor(rows.pixel(x, 10)) == UI_COLOR_TABLE[34];
            lock = lock || QColor(rows.pixel(x, 10)) == UI_COLOR_TABLE[51];
        }
        QVERIFY(normal);
        QVERIFY(lock);
    }

private:
    TestSite site;
};

HALVERN_TEST_MAIN(TstTimelineScreen)
#include "tst_timeline_screen.moc"
} // namespace tst_timeline_screen
