// Converting 1920 x 1080 YUV 4:2:0 frames to RGB in the self-drawing video surface, one
// frame per call as its 40 ms refresh does (goal: well inside the 40 ms refresh).
// Thread CPU time per frame; run pinned to one core: taskset -c 0 bench_video_convert [frames].
#include <QApplication>
#include <QTextStream>
#include <QVector>
#include <random>

#include "bench_util.h"
#include "video_play_widget.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int w = 1920;
    const int h = 1080;
    const int frames = argc > 1 ? qMax(1, atoi(argv[1])) : 200;
    std::mt19937 rng(7);
    CVideoData frame;
    frame.nNewFrame = 1;
    frame.nWidth = w;
    frame.nHeight = h;
    frame.baY.resize(size_t(w) * h);
    frame.baU.resize(size_t(w) * h / 4);
    frame.baV.resize(size_t(w) * h / 4);
    for (char& c : frame.baY)
        c = char(rng());
    for (char& c : frame.baU)
        c = char(rng());
    for (char& c : frame.baV)
        c = char(rng());

    VideoPlayWidget widget;
    widget.SetFrame(frame);
    widget.ConvertFrame(); // the buffer is allocated with the first frame
    QVector<double> times;
    for (int i = 0; i < frames; ++i) {
        const double t0 = bench::ThreadCpuMs();
        widget.ConvertFrame();
        times << bench::ThreadCpuMs() - t0;
    }
    const bench::Stats s = bench::Summarise(times);
    QTextStream(stdout) << QStringLiteral("convert %1x%2, %3 frames: median %4 ms, p95 %5 ms, worst %6 ms\n")
                               .arg(w).arg(h).arg(frames).arg(s.median, 0, 'f', 2).arg(s.p95, 0, 'f', 2)
                               .arg(s.worst, 0, 'f', 2);
    return 0;
}
