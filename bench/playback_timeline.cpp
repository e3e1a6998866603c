// Repainting a 600 px playback timeline that holds a day with a recording every minute on
// all three sources and 100 tags, at the whole-day level and at the 300 s level.
//   bench_playback_timeline [repaints]     (default 200)
#include <QApplication>
#include <QDateTime>
#include <cstdio>

#include "bench_util.h"
#include "playback_timeline_form.h"
#include "time_line_view_header.h"
#include "timeline_view.h"

using namespace bench;

// Fills one timeline form with a dense day, then times forced repaints at two zoom levels, each
// sample being the CPU time of the view and its ruler together.
int main(int argc, char** argv)
{
    // The platform is read when QApplication is constructed, so the default has to be set before
    // it; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repaints = argc > 1 ? atoi(argv[1]) : 200;

    // Yesterday is a finished day, so no record or tag lies in the future.
    const QDate day = QDate::currentDate().addDays(-1);
    const int dayStart = static_cast<int>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    for (RECORD_SRC_E source : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP}) {
        for (int minute = 0; minute < 1440; ++minute) {
            CRecordBean rec;
            rec.nSource = source;
            rec.nBegin = dayStart + minute * 60;
            rec.nEnd = rec.nBegin + 50;
            // Minutes 0, 7, 14 and so on get type 1, 206 of the 1440 per source; the others get
            // 18.
            rec.nType = (minute % 7 == 0) ? 1 : 18;
            records[source].push_back(rec);
        }
    }
    std::list<CPlaybackTagInfo> tags(100);
    int n = 0;
    // Tags fall at 0, 800, 1600 s and so on; the last, 99 * 800 = 79200 s, is 22 hours in, still
    // inside the day.
    for (CPlaybackTagInfo& tag : tags)
        tag.nTime = dayStart + 800 * n++;

    PlayBackTimelineForm form;
    form.SetRecords(-1, day, &records, 18, -1);
    form.ShowSourceRows(true, true, true);
    form.SetTags(-1, day, tags);
    form.SetPlayTime(dayStart + 36000);
    form.show();
    TimelineView* view = form.View();
    // The form is wider than its view by whatever surrounds it, so that difference is added to
    // bring the view itself to 600 px.
    form.resize(600 + (form.width() - view->width()), form.height());
    Settle();
    std::printf("view width %d px, %d records, %zu tags\n", view->width(), 3 * 1440, tags.size());

    for (int level : {10, 0}) {
        form.Ruler()->SetZoomLevel(level);
        form.Ruler()->SetCenterTime(dayStart + 43200);
        Settle();
        QVector<double> times;
        for (int i = 0; i < repaints; ++i) {
            const double t0 = ThreadCpuMs();
            // repaint() paints before it returns, whereas update() would only queue a paint event
            // outside the timed span.
            view->viewport()->repaint();
            form.Ruler()->viewport()->repaint();
            times.append(ThreadCpuMs() - t0);
        }
        const Stats s = Summarise(times);
        std::printf("span %6d s: repaint median %.2f ms, p95 %.2f ms, worst %.2f ms (goal < 16 ms)\n",
                    form.Ruler()->Span(), s.median, s.p95, s.worst);
    }
    return 0;
}
