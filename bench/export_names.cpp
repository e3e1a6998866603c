// An export's pictures into a folder that already holds many of their names: 200 pictures
// named cam.jpg (by default) into an "Image" holding cam.jpg, cam_2.jpg ... cam_3000.jpg.
// Run: build/bin/bench/bench_export_names [pictures] [taken]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "export_pictures.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pictures = argc > 1 ? std::atoi(argv[1]) : 200;
    const int taken = argc > 2 ? std::atoi(argv[2]) : 3000;
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("Image"));
    QDir().mkdir(image);
    for (int n = 1; n <= taken; ++n) {
        QFile file(image + (n == 1 ? QStringLiteral("/cam.jpg") : QStringLiteral("/cam_%1.jpg").arg(n)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    const QByteArray bytes(20 * 1024, 'j');
    QElapsedTimer clock;
    clock.start();
    ExportPictures out(dir.filePath(QStringLiteral("records.csv")));
    if (!out.MakeFolder())
        return 1;
    QString path;
    int written = 0;
    for (int i = 0; i < pictures; ++i)
        written += out.Write(QStringLiteral("cam.jpg"), bytes, path) == ExportPictures::Written ? 1 : 0;
    std::printf("%d pictures named cam.jpg into a folder of %d taken names: %d written in %.1f ms, the last %s\n",
        pictures, taken, written, clock.nsecsElapsed() / 1e6, qPrintable(QFileInfo(path).fileName()));
    return 0;
}
