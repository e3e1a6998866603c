// Records of an operator's CSV file as common CSV readers read them: line ends, quotes
// inside and at the start of fields, quoted fields past the record limit or never closed,
// lines past it, and large files generated on the fly (read in bounded memory).
#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

#include "bounded_line_reader.h"
#include "test_main.h"

namespace tst_bounded_line_reader {

namespace {

// Every record, each as "W:", "L:" or "U:" (whole, too long, unclosed) and its bytes.
QStringList ReadAll(QIODevice& device, int maxBytes, bool skipBlank = false)
{
    BoundedLineReader reader(device);
    QStringList records;
    QByteArray record;
    BoundedLineReader::Status status;
    for (;;) {
        if (skipBlank)
            reader.SkipBlankLines();
        if (!reader.ReadRecord(record, maxBytes, &status))
            break;
        const char* mark = status == BoundedLineReader::Whole ? "W:" : status == BoundedLineReader::TooLong ? "L:" : "U:";
        records << QString::fromLatin1(mark) + QString::fromUtf8(record);
    }
    return records;
}

// Rows of a member file, written streaming: row 0 opens a quote that never closes when
// asked; returns the rows written.
qint64 WriteRows(QFile& file, qint64 rows, bool openQuote)
{
    QByteArray chunk;
    for (qint64 n = 0; n < rows; ++n) {
        if (n == 0 && openQuote)
            chunk += '"';
        chunk += "Member " + QByteArray::number(n) + ",0,1990/1/2,CN,GD,SZ,0,ID" + QByteArray::number(n) + ",photo.jpg\n";
        if (chunk.size() > (1 << 20)) {
            if (file.write(chunk) != chunk.size())
                return -1;
            chunk.clear();
        }
    }
    return file.write(chunk) == chunk.size() ? rows : -1;
}

} // namespace

class TstBoundedLineReader : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void blankLinesSkipped_data();
    void blankLinesSkipped();
    void neverClosingQuoteInFirstRow();
    void gigabyteWithoutLineEnd();
};

void TstBoundedLineReader::records_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("line feeds") << QByteArray("a,1\nb,2\n") << 64 << QStringList{"W:a,1", "W:b,2"};
    QTest::newRow("carriage returns only") << QByteArray("a,1\rb,2\rc,3") << 64 << QStringList{"W:a,1", "W:b,2", "W:c,3"};
    QTest::newRow("CR LF") << QByteArray("a,1\r\nb,2\r\n") << 64 << QStringList{"W:a,1", "W:b,2"};
    QTest::newRow("mixed, blank lines kept") << QByteArray("a\r\r\nb\n\nc\n\rd") << 64
                                            << QStringList{"W:a", "W:", "W:b", "W:", "W:c", "W:", "W:d"};
    QTest::newRow("no final line end") << QByteArray("a\nb") << 64 << QStringList{"W:a", "W:b"};
    QTest::newRow("quote inside a plain field") << QByteArray("Ann,1\nSean O\"Brien,2\nBob,3\n") << 64
                                                << QStringList{"W:Ann,1", "W:Sean O\"Brien,2", "W:Bob,3"};
    QTest::newRow("odd quotes inside plain fields") << QByteArray("a\"b,c\"\"\"d,e\"\nf\n") << 64
                                                    << QStringList{"W:a\"b,c\"\"\"d,e\"", "W:f"};
    QTest::newRow("quoted field over lines") << QByteArray("\"a\r\nb\rc\",1\nz\n") << 64
                                             << QStringList{"W:\"a\r\nb\rc\",1", "W:z"};
    QTest::newRow("doubled quote, comma in quotes") << QByteArray("\"x\"\"y, z\",1\nw") << 64
                                                    << QStringList{"W:\"x\"\"y, z\",1", "W:w"};
    QTest::newRow("text after the closing quote") << QByteArray("\"ab\"cd,1\nz") << 64
                                                  << QStringList{"W:\"ab\"cd,1", "W:z"};
    QTest::newRow("quote opening a later field") << QByteArray("a,\"b\nc\",d\ne") << 64
                                                 << QStringList{"W:a,\"b\nc\",d", "W:e"};
    QTest::newRow("quote never closed: its first line fails, the rest read again")
        << QByteArray("\"a,1\nb,2\r\nc,3\n") << 64 << QStringList{"U:\"a,1", "W:b,2", "W:c,3"};
    QTest::newRow("quote never closed on the last line") << QByteArray("x\n\"a,1") << 64
                                                         << QStringList{"W:x", "U:\"a,1"};
    QTest::newRow("quote never closed after CR") << QByteArray("\"a\rb\rc") << 64
                                                 << QStringList{"U:\"a", "W:b", "W:c"};
    QTest::newRow("line past the limit") << QByteArray("0123456789\nab\n") << 8 << QStringList{"L:01234567", "W:ab"};
    QTest::newRow("line at the limit") << QByteArray("01234567\r\nab") << 8 << QStringList{"W:01234567", "W:ab"};
    QTest::newRow("line past the limit, quotes in the rest ignored")
        << QByteArray("0123456789,\"x\ny\",z\nab\n") << 8 << QStringList{"L:01234567", "W:y\",z", "W:ab"};
    QTest::newRow("quoted field past the limit: its first line fails, the rest read again")
        << QByteArray("\"a\nbcdefghijk\nz\n") << 8 << QStringList{"U:\"a", "L:bcdefghi", "W:z"};
    QTest::newRow("quoted first line past the limit") << QByteArray("\"abcdefghijk\nz\n") << 8
                                                       << QStringList{"L:\"abcdefg", "W:z"};
    QTest::newRow("quoted field closing within the limit") << QByteArray("\"a\nb\"\nz") << 8
                                                            << QStringList{"W:\"a\nb\"", "W:z"};
    QTest::newRow("CR LF across a chunk") << QByteArray(65535, 'x') + "\r\ny" << 100000
                                          << QStringList{"W:" + QString(65535, 'x'), "W:y"};
    QTest::newRow("line past the limit across chunks")
        << QByteArray(200000, 'x') + "\rz" << 65536 << QStringList{"L:" + QString(65536, 'x'), "W:z"};
    QTest::newRow("empty file") << QByteArray() << 64 << QStringList();
}

void TstBoundedLineReader::records()
{
    QFETCH(QByteArray, file);
    QFETCH(int, limit);
    QFETCH(QStringList, records);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(ReadAll(buffer, limit), records);
}

// Blank lines passed over as the import reads (SkipBlankLines before each record): no
// record for them, whatever their line ends and wherever the chunks end.
void TstBoundedLineReader::blankLinesSkipped_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("blank lines and runs of CR") << QByteArray("\n\na\r\r\r\nb\n\n\r\n") << QStringList{"W:a", "W:b"};
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r\r") << QStringList();
    QTest::newRow("CR ending a chunk, LF starting the next")
        << QByteArray(65535, 'x') + "\r\n\n\rz" << QStringList{"W:" + QString(65535, 'x'), "W:z"};
    QTest::newRow("200,000 CR bytes over chunks") << QByteArray(200000, '\r') + "a\r" + QByteArray(70000, '\n')
                                                  << QStringList{"W:a"};
    // Inside a quoted field a line end is the field's.
    QTest::newRow("blank lines inside quotes kept") << QByteArray("a\r\n\n\"b\n\nc\"\n") << QStringList{"W:a", "W:\"b\n\nc\""};
}

void TstBoundedLineReader::blankLinesSkipped()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, records);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(ReadAll(buffer, 100000, true), records);
}

// A quote opened in the first row and never closed takes that row alone: every later row
// is read. The full 3,000,000 rows are bench/import_reader's; here 200,000 (13 MB), far
// past the limit all the same.
void TstBoundedLineReader::neverClosingQuoteInFirstRow()
{
    const qint64 kRows = 200000;
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(WriteRows(file, kRows, true), kRows);
    QVERIFY(file.seek(0));
    BoundedLineReader reader(file);
    QByteArray record;
    BoundedLineReader::Status status;
    QVERIFY(reader.ReadRecord(record, 64 * 1024, &status));
    QCOMPARE(int(status), int(BoundedLineReader::Unclosed));
    QCOMPARE(record, QByteArray("\"Member 0,0,1990/1/2,CN,GD,SZ,0,ID0,photo.jpg"));
    qint64 whole = 0;
    qint64 other = 0;
    QByteArray last;
    while (reader.ReadRecord(record, 64 * 1024, &status)) {
        ++(status == BoundedLineReader::Whole ? whole : other);
        last = record;
    }
    QCOMPARE(other, qint64(0));
    QCOMPARE(whole, kRows - 1);
    QCOMPARE(last, "Member " + QByteArray::number(kRows - 1) + ",0,1990/1/2,CN,GD,SZ,0,ID" + QByteArray::number(kRows - 1)
                       + ",photo.jpg");
    QCOMPARE(reader.Position(), file.size());
}

// 1 GB without a line end (a sparse file: no disk written) is one record, cut at the
// limit, and the file is read to its end.
void TstBoundedLineReader::gigabyteWithoutLineEnd()
{
    const qint64 kSize = qint64(1) << 30;
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write("Name,\"ID No."), qint64(12));
    QVERIFY(file.resize(kSize));
    QVERIFY(file.seek(0));
    BoundedLineReader reader(file);
    QByteArray record;
    BoundedLineReader::Status status;
    QVERIFY(reader.ReadRecord(record, 64 * 1024, &status));
    QCOMPARE(int(status), int(BoundedLineReader::TooLong));
    QCOMPARE(record.size(), 64 * 1024);
    QVERIFY(record.startsWith("Name,\"ID No."));
    QVERIFY(!reader.ReadRecord(record, 64 * 1024, &status));
    QCOMPARE(reader.Position(), kSize);
}

HALVERN_TEST_GUILESS_MAIN(TstBoundedLineReader)
#include "tst_bounded_line_reader.moc"
} // namespace tst_bounded_line_reader
