// The member import's record reader over hostile files, generated streaming into a
// temporary folder: 3,000,000 rows (by default) whose first row opens a quote that never
// closes, and 1 GB without a line end (a sparse file). Time, records read and the peak
// resident memory the reading added. Then the whole import (the worker's reading, its
// rows and its failed-row list, into the stand-in) of a header and 300,000 blank lines,
// and of a header and 200 MB of CR bytes: time, failed rows sent, and the peak memory.
// Run: build/bin/bench/bench_import_reader [rows] [MB without a line end] [blank lines] [MB of CR]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <list>

#include "bounded_line_reader.h"
#include "demo_site.h"
#include "face_lib_form.h"
#include "import_background.h"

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

// The peak resident memory from now on: freed memory given back, the peak reset.
long ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return StatusKb("VmRSS:");
}

void Import(const char* what, const QString& path, int libId)
{
    ImportBackground worker;
    long long failed = 0;
    QString last;
    QObject::connect(&worker, qOverload<CFaceInfo*, const QString&>(&ImportBackground::show_error_msg),
        [&](CFaceInfo* member, const QString& reason) {
            ++failed;
            last = reason;
            worker.TakeFailedRow(member);
            delete member;
        });
    QString message;
    QObject::connect(&worker, qOverload<const QString&>(&ImportBackground::show_error_msg),
        [&](const QString& text) { message = text; });
    long long unlisted = 0;
    QObject::connect(&worker, &ImportBackground::unlisted_rows, [&](qint64 count) { unlisted = count; });
    const long before = ResetPeak();
    QElapsedTimer clock;
    clock.start();
    worker.OnImportFile(libId, path);
    std::printf("import of %s (%.1f MB): %.0f ms; %lld failed rows listed, %lld counted; \"%s\"; peak memory +%.1f MB\n",
        what, QFileInfo(path).size() / 1048576.0, clock.nsecsElapsed() / 1e6, failed, unlisted, qPrintable(message),
        (StatusKb("VmHWM:") - before) / 1024.0);
    std::fflush(stdout);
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
    QFile::remove(quoted);
    QFile::remove(flat);

    const long long blankLines = argc > 3 ? std::atoll(argv[3]) : 300000;
    const long long crMb = argc > 4 ? std::atoll(argv[4]) : 200;
    QByteArray header;
    for (int col = 0; col < 9; ++col)
        header += FaceLibForm::GetTemplateColName(col).toUtf8() + (col < 8 ? "," : "\n");
    const QString blank = dir.filePath(QStringLiteral("blank.csv"));
    const QString cr = dir.filePath(QStringLiteral("cr.csv"));
    {
        QFile file(blank);
        QFile crFile(cr);
        if (!file.open(QIODevice::WriteOnly) || !crFile.open(QIODevice::WriteOnly))
            return 1;
        file.write(header);
        const QByteArray lines(int(qMin<long long>(blankLines, 1 << 20)), '\n');
        for (long long left = blankLines; left > 0; left -= lines.size())
            file.write(lines.constData(), qMin<long long>(left, lines.size()));
        crFile.write(header);
        const QByteArray mb(1 << 20, '\r');
        for (long long n = 0; n < crMb; ++n)
            crFile.write(mb);
    }
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path() + QStringLiteral("/svc")))
        return 1;
    std::list<CFaceLibInfo> libs;
    CServiceManager::GetInstance()->FaceGetLib(0, libs);
    const int libId = libs.empty() ? 1 : int(libs.front().lId);
    Import((QByteArray::number(blankLines) + " blank lines").constData(), blank, libId);
    Import((QByteArray::number(crMb) + " MB of CR bytes").constData(), cr, libId);
    return 0;
}
