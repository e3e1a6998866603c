// The member import's record reader over hostile files, generated streaming into a
// temporary folder: 3,000,000 rows (by default) whose first row opens a quote that never
// closes, and 1 GB without a line end (a sparse file). Time, records read and the peak
// resident memory the reading added.
// Run: build/bin/bench/bench_import_reader [rows]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "bounded_line_reader.h"

namespace {

long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}

void Read(const char* what, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const long before = StatusKb("VmHWM:");
    QElapsedTimer clock;
    clock.start();
    BoundedLineReader reader(file);
    QByteArray record;
    BoundedLineReader::Status status;
    long long counts[3] = {0, 0, 0};
    while (reader.ReadRecord(record, 64 * 1024, &status))
        ++counts[status];
    std::printf("%s (%.1f MB): %.0f ms; %lld whole, %lld too long, %lld unclosed; peak memory +%.1f MB\n", what,
        file.size() / 1048576.0, clock.nsecsElapsed() / 1e6, counts[0], counts[1], counts[2],
        (StatusKb("VmHWM:") - before) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long rows = argc > 1 ? std::atoll(argv[1]) : 3000000;
    const long long flatMb = argc > 2 ? std::atoll(argv[2]) : 1024;
    QTemporaryDir dir;
    const QString quoted = dir.filePath(QStringLiteral("quoted.csv"));
    {
        QFile file(quoted);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk = "Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
                           "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Image Path\n\"";
        for (long long n = 0; n < rows; ++n) {
            chunk += "Member " + QByteArray::number(n) + ",0,1990/1/2,CN,GD,SZ,0,ID" + QByteArray::number(n)
                     + ",photo.jpg\n";
            if (chunk.size() > (1 << 20)) {
                file.write(chunk);
                chunk.clear();
            }
        }
        file.write(chunk);
    }
    const QString flat = dir.filePath(QStringLiteral("flat.csv"));
    {
        QFile file(flat);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(flatMb) << 20))
            return 1;
    }
    Read(QByteArray::number(rows) + " rows, a quote never closed in the first", quoted);
    Read(QByteArray::number(flatMb) + " MB without a line end", flat);
    return 0;
}
