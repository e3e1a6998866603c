// The member import dialog: the file chooser, the import of good and refused rows in file
// order, its messages and progress, closing and destroying it while an import runs.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QScopeGuard>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include "face_import_dlg.h"
#include "import_background.h"
#include "face_pictures.h"
#include "file_chooser.h"
#include "my_messag_box.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_face_import_dlg {

namespace {

// Drives the dialog through its child widgets, found by object name, with CSV files written to a
// temporary folder. Start() sets the path and clicks the upload button; the import then runs on a
// worker while the case waits for IsIdle(). Results are read from four places: the calls
// SimControl recorded, the failed rows in the table, the notices, and the RefreshLater signals.
// Message boxes and the file chooser are answered by queued answers and a hook, which cleanup()
// clears along with the service latency.
const QString kHeader = QStringLiteral(
    "Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
    "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Image Path");

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The message box is a shared instance whose label still holds its text after the box has been
// answered, so cases read it after the click that raised it.
QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
}

// Gives -1 when the site has no library. Callers pass the result straight to the dialog.
long long FirstLib()
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(0, libs);
    return libs.empty() ? -1 : libs.front().lId;
}

// Reads the model and not the view, so what comes back is the cell's own text, however narrow the
// column is.
QString Cell(QTableView* table, int row, int col, int role = Qt::DisplayRole)
{
    return table->model()->index(row, col).data(role).toString();
}

// The table's rows, cells joined by "|".
QStringList TableRows(QTableView* table)
{
    QStringList rows;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < table->model()->columnCount(); ++col)
            cells << Cell(table, row, col);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Names of the members the calls of an operation carried ("lib,name" arguments).
QStringList CalledNames(const std::string& operation)
{
    // section(',', 1) keeps everything after the first comma: "7,Ann" gives "Ann", and a name that
    // has commas itself stays whole.
    QStringList names;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        names << QString::fromStdString(call.args).section(QLatin1Char(','), 1);
    return names;
}

} // namespace

class TstFaceImportDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void browse();
    void noFileAndUnreadableFile();
    void headerOnly();
    void goodAndRefusedRows();
    void failedRowsBacklogListedWhole();
    void longLines();
    void importFiles_data();
    void importFiles();
    void rowsAndTheirReasons_data();
    void rowsAndTheirReasons();
    void utf8WithByteOrderMark();
    void failedRowsCountedPerImport();
    void closeAsksWhileImporting();
    void escapeStopsThroughDestructor();
    void destroyDuringLastRowReturns();

private:
    QString Write(const QString& name, const QStringList& rows);
    QString Photo(const QString& name);
    void Start(FaceImportDlg& dlg, const QString& path);
    // Both are made in init() and deleted in cleanup(), so each case has its own site and an empty
    // folder.
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstFaceImportDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TstFaceImportDlg::cleanup()
{
    // An answer that a failed case left in the queue would otherwise reply to a box of the next
    // case.
    MyMessagBox::ClearTestAnswers();
    FileChooser::SetOpenHook(nullptr);
    // Some cases slow this call down and may fail before they restore it, so the reset belongs
    // here.
    SimControl::SetLatency("FaceImport", 0);
    delete m_dir;
    delete m_site;
}

// Joins the rows with LF and ends the last one as well, so {"h", "r"} becomes "h\nr\n". The text
// is written in the local encoding. An empty path comes back when the file cannot be opened.
QString TstFaceImportDlg::Write(const QString& name, const QStringList& rows)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write((rows.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
    return path;
}

// Writes a real PNG of 64 by 80 pixels. The path is returned even if the file could not be opened,
// so such a failure shows up later as a refused row.
QString TstFaceImportDlg::Photo(const QString& name)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(PngBytes(Filled(64, 80, Qt::darkCyan)));
    return path;
}

// Returns as soon as the click has been handled, with the import still to run. Callers wait for
// IsIdle() before they look at results, except where they check the running state itself.
void TstFaceImportDlg::Start(FaceImportDlg& dlg, const QString& path)
{
    dlg.findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(path);
    dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->click();
}

void TstFaceImportDlg::browse()
{
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("Edit"));
    QStringList asked;
    QString answer = m_dir->path() + QStringLiteral("//sub/../members.csv");
    // Captures answer by reference, so changing the variable later changes what the chooser
    // returns. The parent is recorded as "1" when it is this dialog.
    FileChooser::SetOpenHook([&](QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
        asked << QString::number(parent == &dlg) << caption << dir << filter;
        return answer;
    });
    dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    QCOMPARE(asked, QStringList({"1", "Select File", "", "Import File(*.csv)"}));
    // The chosen path held a double slash and "sub/.."; the edit shows it cleaned up, although no
    // folder "sub" was ever made.
    QCOMPARE(edit->text(), m_dir->filePath(QStringLiteral("members.csv")));
    answer.clear();  // cancelled: the path stays
    dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    QCOMPARE(edit->text(), m_dir->filePath(QStringLiteral("members.csv")));
}

void TstFaceImportDlg::noFileAndUnreadableFile()
{
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    QSignalSpy refresh(&dlg, &FaceImportDlg::RefreshLater);
    // Queued before the click, since the box is raised and answered inside it.
    MyMessagBox::QueueTestAnswer(1);
    dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->click();
    QCOMPARE(BoxText(), QStringLiteral("Please select the file to import."));
    // Without a path no import starts, so neither the start nor the end signal is sent.
    QCOMPARE(refresh.count(), 0);
    QVERIFY(dlg.IsIdle());

    const QString missing = m_dir->filePath(QStringLiteral("gone.csv"));
    Start(dlg, missing);
    // Even a missing file starts an import: the dialog is busy once Start() returns, and the
    // failure arrives from the worker.
    QVERIFY(!dlg.IsIdle());
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Please select a valid file."}));
    QCOMPARE(notices.types, QList<int>({0}));
    QVERIFY(TestSite::Logged(4, QStringLiteral("Open file [%1] failed").arg(missing)));
    // A failed import still sends its pair of signals: (true, true) at the start and (false, true)
    // at the end.
    QCOMPARE(refresh.count(), 2);
    QCOMPARE(refresh.at(0), QVariantList({true, true}));
    QCOMPARE(refresh.at(1), QVariantList({false, true}));

    // Neither a folder nor a pipe is read: a pipe without writer would block the worker,
    // and closing the dialog would wait for it.
    const QString fifo = m_dir->filePath(QStringLiteral("pipe.csv"));
    // Mode 0600 lets the owner read and write the pipe, so its permissions are not what gets it
    // refused.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {m_dir->path(), fifo}) {
        Start(dlg, path);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
        QVERIFY(TestSite::Logged(4, QStringLiteral("Open file [%1] failed").arg(path)));
    }
    notices.Settle(3);
    // mid(1) skips the missing file's notice, checked above; the folder and the pipe add one each.
    QCOMPARE(notices.texts.mid(1), QStringList({"Please select a valid file.", "Please select a valid file."}));
}

void TstFaceImportDlg::headerOnly()
{
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    SimControl::ClearCalls();
    Start(dlg, Write(QStringLiteral("header.csv"), {kHeader}));
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Empty file."}));
    // With no member rows there is no photo to process, and the progress frame is hidden once the
    // import is over.
    QVERIFY(SimControl::CallsOf("FaceProcessPic").empty());
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("oProgress"))->isHidden());
}

void TstFaceImportDlg::goodAndRefusedRows()
{
    const long long lib = FirstLib();
    const QString photo = Photo(QStringLiteral("a.png"));
    const QString junk = m_dir->filePath(QStringLiteral("junk.png"));
    {
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QString big = m_dir->filePath(QStringLiteral("big.png"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte more than 512 KB: 512 * 1024 + 1 = 524289. The bytes are no picture either, but
        // the row is listed with the text of error 2097, not as an image that failed to parse.
        file.write(QByteArray(524289, 'x'));
    }
    // Rows: good, no ID number, good, undecodable photo, too large a photo, an ID number
    // the library holds (the first row's), good.
    const QStringList rows = {kHeader,
        QStringLiteral("Ann,1,1990/1/2,CN,GD,SZ,0,A100,%1").arg(photo),
        QStringLiteral("Bob,0,1980/3/4,CN,ZJ,HZ,1,,%1").arg(photo),
        QStringLiteral("Cid,0,1970/5/6,US,CA,LA,2,C300,%1").arg(photo),
        QStringLiteral("Dee,1,2000/7/8,FR,IDF,Paris,0,D400,%1").arg(junk),
        QStringLiteral("Eve,1,2001/1/1,DE,BE,Berlin,1,E500,%1").arg(big),
        QStringLiteral("Fay,1,2002/2/2,JP,KT,Tokyo,2,A100,%1").arg(photo),
        QStringLiteral("Gus,0,1999/9/9,UK,EN,York,0,G700,%1").arg(photo)};
    const QString path = Write(QStringLiteral("members.csv"), rows);

    Notices notices;
    FaceImportDlg dlg(int(lib), nullptr);
    auto* bar = dlg.findChild<QProgressBar*>(QStringLiteral("UploadProcessBar"));
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    // Filled from valueChanged, which Qt sends only when the value really changes, so a repeated
    // value does not appear. The idle state is noted at the same moment, to compare the two step
    // by step.
    QList<int> progress;
    QList<bool> idleAtProgress;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        progress << value;
        idleAtProgress << dlg.IsIdle();
    });
    QSignalSpy refresh(&dlg, &FaceImportDlg::RefreshLater);
    SimControl::ClearCalls();
    Start(dlg, path);
    // Both buttons are off as soon as Start() returns, so neither a second import nor another file
    // can be chosen while this one runs.
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->isEnabled());
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Import finished."}));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->isEnabled());

    // Refused rows never reach the service; the others go through both calls in file order.
    QCOMPARE(CalledNames("FaceImport"), QStringList({"Ann", "Cid", "Fay", "Gus"}));
    // Seven rows less Bob without an ID number and Eve with too large a photo.
    QCOMPARE(int(SimControl::CallsOf("FaceProcessPic").size()), 5);  // Dee's photo fails here
    TxtErrCode* codes = TxtErrCode::GetInstance();
    // Codes are shown as words: gender 0 and 1 as Male and Female, ID type 0, 1 and 2 as ID,
    // Passport and Driver's License. Rows come in file order, whether they were refused before the
    // service call or by it.
    QCOMPARE(TableRows(table),
        QStringList({QStringLiteral("Bob|Male|1980/3/4|CN ZJ HZ|Passport||%1").arg(codes->GetErrorText(2103)),
            QStringLiteral("Dee|Female|2000/7/8|FR IDF Paris|ID|D400|Failed to parse image."),
            QStringLiteral("Eve|Female|2001/1/1|DE BE Berlin|Passport|E500|%1").arg(codes->GetErrorText(2097)),
            QStringLiteral("Fay|Female|2002/2/2|JP KT Tokyo|Driver's License|A100|%1").arg(codes->GetErrorText(2104))}));
    // The file has nine columns. Country, province and city share one cell, the image path is left
    // out and the reason is added: 9 - 2 - 1 + 1 = 7.
    QCOMPARE(table->model()->columnCount(), 7);
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Error Info"));

    // Progress climbs below 100 while importing; 100 comes last, and turns the dialog idle.
    QVERIFY(progress.size() >= 2);
    QCOMPARE(progress.last(), 100);
    // Leaves out the last entry, the 100 checked above. The others have to be below 100, strictly
    // rising, and seen while the dialog was busy.
    for (int i = 0; i + 1 < progress.size(); ++i) {
        QVERIFY2(progress[i] < 100 && !idleAtProgress[i], qPrintable(QString::number(progress[i])));
        if (i > 0)
            QVERIFY(progress[i] > progress[i - 1]);
    }
    QCOMPARE(refresh.count(), 2);
    QCOMPARE(refresh.at(0), QVariantList({true, true}));
    QCOMPARE(refresh.at(1), QVariantList({false, true}));

    // A second import starts with an empty table.
    const QString second = Write(QStringLiteral("second.csv"),
        {kHeader, QStringLiteral("Hal,0,1990/1/1,CN,GD,SZ,0,,%1").arg(photo)});
    Start(dlg, second);
    // Read before the event loop turns again, so it is the click that empties the table and not
    // the new import's first row.
    QCOMPARE(table->model()->rowCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(2);
    QCOMPARE(TableRows(table).size(), 1);
    QVERIFY(TableRows(table).first().startsWith(QStringLiteral("Hal|")));
    // A null row is logged and not listed.
    dlg.OnShowImportMsg(nullptr, QStringLiteral("x"));
    QCOMPARE(TableRows(table).size(), 1);
    QVERIFY(TestSite::Logged(4, QStringLiteral("pFaceInfo is null")));
}

void TstFaceImportDlg::failedRowsBacklogListedWhole()
{
    // A good row is held in its service call while failed rows pile up, as when the
    // worker outruns the screen; then it goes on and the import ends.
    const QString photo = Photo(QStringLiteral("a.png"));
    const QString path
        = Write(QStringLiteral("one.csv"), {kHeader, QStringLiteral("Ann,0,1990/1/1,CN,GD,SZ,0,B1,%1").arg(photo)});
    const int kBacklog = 5000;
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    // Takes the row count at the moment the end signal arrives. The list also shows how often that
    // signal came, as one entry is expected.
    QList<int> rowsAtEnd;
    connect(&dlg, &FaceImportDlg::RefreshLater, this, [&](bool importing, bool) {
        if (!importing)
            rowsAtEnd << table->model()->rowCount();
    });
    // Long enough to hold Ann's call while the backlog is built. Setting the latency back to 0
    // further down lets the waiting call go on.
    SimControl::SetLatency("FaceImport", 60000);
    SimControl::ClearCalls();
    Start(dlg, path);
    // The rows are added only after the call is recorded, when the worker is known to be inside
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("FaceImport").size() == 1, kServiceWaitMs);
    for (int n = 0; n < kBacklog; ++n) {
        // The row is handed over to the dialog; the test keeps no pointer and does not delete it.
        auto* member = new CFaceInfo;
        member->strName = "F" + std::to_string(n);
        dlg.OnShowImportMsg(member, QStringLiteral("Reason %1").arg(n));
    }
    // The event loop keeps turning while the backlog goes into the table.
    int turnsWhileFilling = 0;
    // An interval of 0 fires whenever the event loop has handled its waiting events, so the ticks
    // count turns of the loop while rows are still missing from the table.
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        if (table->model()->rowCount() < kBacklog)
            ++turnsWhileFilling;
    });
    tick.start(0);
    SimControl::SetLatency("FaceImport", 0);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    QVERIFY(turnsWhileFilling > 0);

    // Whole and in arrival order when the import ends; the end message comes after.
    QCOMPARE(rowsAtEnd, QList<int>({kBacklog}));
    QCOMPARE(table->model()->rowCount(), kBacklog);
    // Compares by hand and fails with the row's number and content, as a plain comparison over
    // 5000 rows would not say which one differs.
    for (int n = 0; n < kBacklog; ++n) {
        if (Cell(table, n, 0) != QStringLiteral("F%1").arg(n) || Cell(table, n, 6) != QStringLiteral("Reason %1").arg(n))
            QFAIL(qPrintable(QStringLiteral("row %1: %2").arg(n).arg(TableRows(table).value(n))));
    }
    QCOMPARE(Cell(table, kBacklog - 1, 6, Qt::ToolTipRole), QStringLiteral("Reason %1").arg(kBacklog - 1));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Import finished."}));
    QCOMPARE(CalledNames("FaceImport"), QStringList({"Ann"}));
}

// Lines far past the record limit, written in chunks: each fails as one row, the rows
// after them import, and the table lays out no more than a short cut of any cell.
void TstFaceImportDlg::longLines()
{
    const QString photo = Photo(QStringLiteral("a.png"));
    const QString path = m_dir->filePath(QStringLiteral("long.csv"));
    // One megabyte, written again and again, so the test itself never holds a line of 300 MB in
    // memory.
    const QByteArray chunk(1 << 20, 'n');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((kHeader + QLatin1Char('\n')).toLocal8Bit());
        file.write(QStringLiteral("Ann,0,1990/1/1,CN,GD,SZ,0,A1,%1\n").arg(photo).toLocal8Bit());
        for (int megabytes : {300, 20, 1}) {
            // The name cell runs on for the whole line.
            file.write(QByteArray::number(megabytes) + "MB");
            for (int n = 0; n < megabytes; ++n)
                QVERIFY(file.write(chunk) == chunk.size());
            file.write(",1,2000/1/1,FR,IDF,Paris,0,X1," + photo.toLocal8Bit() + "\r\n");
        }
        // A quote opened over 2,000 lines of 41 bytes, never closed: past the limit its
        // first line fails alone, and the lines it took in are read as rows (each without
        // an ID number).
        file.write("\"Quoted\n");
        // Each line is 30 letters, 10 characters of cells and a line end. 2,000 of them make
        // 82,000 bytes, more than the 64 KB named in the reason for long rows.
        for (int n = 0; n < 2000; ++n)
            file.write(QByteArray(30, 'q') + ",0,,,,,0,,\n");
        // A good row after all the damaged ones, to show that reading finds its place again.
        file.write(QStringLiteral("Bob,1,1991/1/1,CN,ZJ,HZ,0,B2,%1\n").arg(photo).toLocal8Bit());
    }
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    dlg.show();
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    // The longest gap between turns of the GUI thread's event loop.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        // restart() returns the time since the last tick and begins the next measurement in one
        // step.
        longestStall = qMax(longestStall, sinceTick.restart());
    });
    SimControl::ClearCalls();
    sinceTick.start();
    tick.start(5);
    Start(dlg, path);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Import finished."}));
    // Painted with the failed rows in it.
    dlg.repaint();
    QTest::qWait(0);
    // Takes in the gap since the last tick, which the timer may not have reported yet. The figure
    // is logged and no limit is set for it.
    longestStall = qMax(longestStall, sinceTick.restart());
    tick.stop();
    qInfo("longest stall of the GUI thread: %lld ms", longestStall);

    QCOMPARE(CalledNames("FaceImport"), QStringList({"Ann", "Bob"}));
    // The first rows listed, the rest counted in the last.
    const int listed = ImportBackground::kMaxListedRows;
    QCOMPARE(table->model()->rowCount(), listed + 1);
    // Failed rows are the three long lines, the open quote and the 2,000 lines after it: 2,004 in
    // all, less those listed. The number is formatted with the locale's separators, as in the
    // dialog.
    QCOMPARE(Cell(table, listed, 6),
        QStringLiteral("%1 more rows failed and are not listed.").arg(QLocale().toString(4 + 2000 - listed)));
    // The closing row belongs to no member, so its name cell is empty.
    QCOMPARE(Cell(table, listed, 0), QString());
    const QString reason = QStringLiteral("The row is longer than 64 KB.");
    QCOMPARE(Cell(table, 3, 0), QStringLiteral("Quoted"));
    QCOMPARE(Cell(table, 3, 6), QStringLiteral("The row has a quote that is not closed."));
    const QString noId = TxtErrCode::GetInstance()->GetErrorText(2103);
    // Rows 0 to 2 are the long lines and row 3 is the open quote, so the lines that the quote had
    // taken in begin at row 4.
    for (int row = 4; row < listed; ++row) {
        if (Cell(table, row, 0) != QString(30, 'q') || Cell(table, row, 6) != noId)
            QFAIL(qPrintable(TableRows(table).value(row)));
    }
    const QStringList prefixes{"300MB", "20MB", "1MB"};
    for (int row = 0; row < 3; ++row) {
        const QString name = Cell(table, row, 0);
        // 299 characters of the name and the ellipsis. The tooltip holds the same short text, so
        // hovering does not lay out a huge string either.
        QCOMPARE(name.size(), 300);
        QVERIFY2(name.startsWith(prefixes[row] + QStringLiteral("nnn")) && name.endsWith(QChar(0x2026)), qPrintable(name.left(20)));
        QCOMPARE(Cell(table, row, 0, Qt::ToolTipRole), name);
        // Only the cells within the limit are known: the rest of the line was skipped.
        QCOMPARE(Cell(table, row, 5), QString());
        QCOMPARE(Cell(table, row, 6), reason);
    }
}

void TstFaceImportDlg::importFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");  // member rows written
    QTest::addColumn<QList<int>>("notImported");  // rows (from 0) that never reach FaceImport
    QTest::addColumn<QStringList>("failed");  // "name|reason" of the table's rows; a name ending in "*" is a prefix

    const QString tooLong = QStringLiteral("The row is longer than 64 KB.");
    const QString unclosed = QStringLiteral("The row has a quote that is not closed.");
    // The quote stands in the middle of the name Sean O"Brien, where it is plain text: the name is
    // imported with it and no row fails.
    QTest::newRow("stray quote in row 3 of 1,000") << "quote in a name" << 1000 << QList<int>() << QStringList();
    QTest::newRow("CR line ends only, 1,000 rows") << "CR" << 1000 << QList<int>() << QStringList();
    QTest::newRow("CR, LF and CR LF mixed") << "mixed" << 6 << QList<int>() << QStringList();
    // The quote is put before the name, so the commas after it become part of the name cell. That
    // is why the expected name runs on into the gender and the date. Only row 0 is lost; the other
    // 999 are imported.
    QTest::newRow("quote never closed in row 1 of 1,000 (past the limit)")
        << "open quote" << 1000 << QList<int>{0} << QStringList{"Member 0,0,1990/1/2*|" + unclosed};
    QTest::newRow("quote never closed in row 1 of 10 (to the end of the file)")
        << "open quote" << 10 << QList<int>{0} << QStringList{"Member 0,0,1990/1/2*|" + unclosed};
    QTest::newRow("quote never closed in the last row")
        << "open quote last" << 10 << QList<int>{9} << QStringList{"Member 9,0,1990/1/2*|" + unclosed};
    // The header is listed like a failed row, under its first cell "Name", while the three members
    // below it are still imported.
    QTest::newRow("header past the limit, its columns still read")
        << "long header" << 3 << QList<int>() << QStringList{"Name|" + tooLong};
    // Resizing an empty file leaves a hole that reads as zero bytes. The file counts as one row
    // that is too long and has no name, and the import ends normally.
    QTest::newRow("1 GB without a line end") << "gigabyte" << 0 << QList<int>() << QStringList{"|" + tooLong};
}

// Files a reader of common CSV files takes: each row is imported or listed with its
// reason, none lost. Generated streaming; the 1 GB file is sparse.
void TstFaceImportDlg::importFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    QFETCH(QList<int>, notImported);
    QFETCH(QStringList, failed);
    // The rows name the photo as plain "a.png", without a folder; it lies beside the CSV file, and
    // the rows are expected to import with it.
    Photo(QStringLiteral("a.png"));
    const QString path = m_dir->filePath(QStringLiteral("members.csv"));
    QStringList expected;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One line end for the whole file, unless the kind is "mixed", where each member row picks
        // its own and just the header uses this one.
        const QByteArray end = kind == QLatin1String("CR") ? "\r" : "\n";
        if (kind == QLatin1String("gigabyte")) {
            QVERIFY(file.resize(qint64(1) << 30));
        } else {
            QByteArray header = kHeader.toLocal8Bit();
            // An extra cell of 71,680 bytes behind the nine real columns takes the header past 64
            // KB and leaves the columns themselves readable.
            if (kind == QLatin1String("long header"))
                header += ',' + QByteArray(70 * 1024, 'h');
            QByteArray chunk = header + end;
            const QList<QByteArray> ends{"\r", "\n", "\r\n"};
            for (int n = 0; n < rows; ++n) {
                QString name = QStringLiteral("Member %1").arg(n);
                if (kind == QLatin1String("quote in a name") && n == 2)
                    name = QStringLiteral("Sean O\"Brien");
                QByteArray row = QStringLiteral("%1,0,1990/1/2,CN,GD,SZ,0,ID%2,a.png").arg(name).arg(n).toLocal8Bit();
                // Opens a quote at the very start of the row, the place where it begins a quoted
                // cell, and leaves it open.
                if ((kind == QLatin1String("open quote") && n == 0) || (kind == QLatin1String("open quote last") && n == rows - 1))
                    row.prepend('"');
                // The mixed kind goes round by row number: row 0 ends in CR, row 1 in LF, row 2 in
                // CR LF, row 3 in CR again.
                chunk += row + (kind == QLatin1String("mixed") ? ends[n % 3] : end);
                // Built in file order, because the calls are compared as a list and not as a set.
                if (!notImported.contains(n))
                    expected << name;
                // Writes out what has gathered once it passes a megabyte; the rest, or a small
                // file as a whole, is written after the loop.
                if (chunk.size() > (1 << 20)) {
                    QCOMPARE(file.write(chunk), qint64(chunk.size()));
                    chunk.clear();
                }
            }
            QCOMPARE(file.write(chunk), qint64(chunk.size()));
        }
    }
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    SimControl::ClearCalls();
    Start(dlg, path);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Import finished."}));
    QCOMPARE(CalledNames("FaceImport"), expected);
    QCOMPARE(table->model()->rowCount(), failed.size());
    for (int row = 0; row < failed.size(); ++row) {
        const QString name = failed[row].section(QLatin1Char('|'), 0, 0);
        // The tooltip is used where there is one, and the cell's own text where the tooltip is
        // empty.
        const QString shown = Cell(table, row, 0, Qt::ToolTipRole).isEmpty() ? Cell(table, row, 0) : Cell(table, row, 0, Qt::ToolTipRole);
        // A trailing "*" is cut off and the rest is compared as a prefix: "Member 0,0,1990/1/2*"
        // fits a cell that goes on with the rest of the line.
        QVERIFY2(name.endsWith(QLatin1Char('*')) ? shown.startsWith(name.chopped(1)) : shown == name, qPrintable(shown.left(80)));
        QCOMPARE(Cell(table, row, 6), failed[row].section(QLatin1Char('|'), 1));
    }
}

// Files as spreadsheets and editors write them: the members imported, every other row
// listed with its own reason ("name|reason"), and the notice that ends the import.
void TstFaceImportDlg::rowsAndTheirReasons_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QString>("notice");
    const QByteArray h = kHeader.toUtf8();
    // Builds a complete row of nine cells. The id makes the ID number unique, as the service
    // refuses a number that the library already holds.
    const auto row = [](const char* name, int id) {
        return QByteArray(name) + ",0,1990/1/2,CN,GD,SZ,0,ID" + QByteArray::number(id) + ",a.png";
    };
    const QString finished = QStringLiteral("Import finished.");
    const QStringList none;
    QTest::newRow("blank lines between rows")
        << h + "\n\n" + row("Ann", 1) + "\n\n\n\r\n\r" + row("Bob", 2) + "\n\n" << QStringList{"Ann", "Bob"} << none
        << finished;
    // A run of CR without any LF is a run of blank lines, and none of them becomes a failed row.
    QTest::newRow("runs of CR only") << h + "\r\r\r\r" + row("Ann", 1) + "\r\r\r" + row("Bob", 2) + "\r\r\r\r"
                                     << QStringList{"Ann", "Bob"} << none << finished;
    QTest::newRow("blank lines before the header") << "\r\n\n" + h + "\n" + row("Ann", 1) + "\n" << QStringList{"Ann"}
                                                   << none << finished;
    // Blank lines do not count as members, so the notice is the one for a file with nothing but a
    // header.
    QTest::newRow("blank lines alone after the header") << h + "\n\n\r\n\r\r\n" << none << none
                                                        << QStringLiteral("Empty file.");
    // A row whose cells are empty or hold just a space is passed over like a blank line, even when
    // it has fewer cells than the header, as ", ,," has.
    QTest::newRow("a spreadsheet's blank rows") << h + "\n,,,,,,,,\n" + row("Ann", 1) + "\n, ,,\n"
                                                << QStringList{"Ann"} << none << finished;
    // The mark stands on a line of its own here, and the header is still found on the line after
    // it.
    QTest::newRow("UTF-8 byte-order mark, then a blank line")
        << "\xef\xbb\xbf\n" + h + "\n" + row("Zoë", 1) + "\n" << QStringList{"Zoë"} << none << finished;
    // A short row names the first column it lacks; the photo is never read.
    QTest::newRow("rows without their last columns")
        << h + "\nAlice\nBob,0,1990/1/2,CN,GD,SZ,0\n" + row("Carol", 3) + "\n" << QStringList{"Carol"}
        << QStringList{"Alice|The row has no cell for the column \"Gender (0-Male 1-Female)\".",
               "Bob|The row has no cell for the column \"ID No.\"."}
        << finished;
    // Refused as the member dialog refuses them.
    const QString control = QStringLiteral("The name holds a control character; please remove it.");
    // The zero byte needs QByteArray with an explicit length of 7, or the literal would end after
    // "Ann"; the failed row is listed as "Ann" for that reason. The space in "Ann Lee" is no
    // control character, and that row is imported.
    QTest::newRow("names the member dialog refuses")
        << h + "\n" + row("", 1) + "\n" + QByteArray("Ann\0Lee", 7) + row("", 2) + "\n" + row("Ann\tLee", 3) + "\n"
               + row("Ann\x7fLee", 4) + "\n" + row("Ann Lee", 5) + "\n"
        << QStringList{"Ann Lee"}
        << QStringList{"|Please enter a name.", "Ann|" + control, "Ann\tLee|" + control, "Ann\x7fLee|" + control}
        << finished;
    // Refused once, before any row.
    const QString utf16 = QStringLiteral("The file is saved as UTF-16 text; please save it as UTF-8 and import it again.");
    const QString header16 = kHeader + "\n" + QString::fromUtf8(row("Ann", 1)) + "\n";
    // The text in units of that many bytes, the lowest first or last.
    const auto units = [&header16](int bytes, bool littleEnd) {
        // For the letter N (0x4E) in two bytes this gives 4E 00 with the lowest first and 00 4E
        // with it last; in four bytes, 4E 00 00 00 and 00 00 00 4E.
        QByteArray out;
        for (const QChar c : header16)
            for (int i = 0; i < bytes; ++i)
                out += char(c.unicode() >> (8 * (littleEnd ? i : bytes - 1 - i)));
        return out;
    };
    QTest::newRow("UTF-16 little-endian") << "\xff\xfe" + units(2, true) << none << none << utf16;
    QTest::newRow("UTF-16 big-endian") << "\xfe\xff" + units(2, false) << none << none << utf16;
    QTest::newRow("UTF-16 little-endian without a mark") << units(2, true) << none << none << utf16;
    QTest::newRow("UTF-16 big-endian without a mark") << units(2, false) << none << none << utf16;
    // The four bytes are CR and LF in UTF-16 little-endian, so the first line has no text to
    // recognise the encoding by.
    QTest::newRow("UTF-16 without a mark, its first line empty")
        << QByteArray("\r\0\n\0", 4) + units(2, true) << none << none << utf16;
    const QString utf32 = QStringLiteral("The file is saved as UTF-32 text; please save it as UTF-8 and import it again.");
    // The UTF-32 mark begins with the same FF FE as the UTF-16 one; the two zero bytes after it
    // tell them apart. They are also why the length of 4 is given.
    QTest::newRow("UTF-32 little-endian") << QByteArray("\xff\xfe\0\0", 4) + units(4, true) << none << none << utf32;
    QTest::newRow("UTF-32 big-endian") << QByteArray("\0\0\xfe\xff", 4) + units(4, false) << none << none << utf32;
    const QString notUtf8
        = QStringLiteral("The file holds bytes that are not UTF-8 text; please save it as UTF-8 and import it again.");
    // F6 is an o with dots in Latin-1, but no valid sequence in UTF-8. Ann's row before it is
    // sound and still not imported, since the file is refused as a whole.
    QTest::newRow("bytes that are not UTF-8 in row 2")
        << h + "\n" + row("Ann", 1) + "\n" + row("Bj\xf6rn", 2) + "\n" << none << none << notUtf8;
    // E4 announces a character of three bytes, and the file ends after the second.
    QTest::newRow("a character cut at the end") << h + "\n" + row("Ann", 1) + "\n\xe4\xb8" << none << none << notUtf8;
}

void TstFaceImportDlg::rowsAndTheirReasons()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, imported);
    QFETCH(QStringList, failed);
    QFETCH(QString, notice);
    if (QTextCodec::codecForLocale()->name() != "UTF-8")
        QSKIP("the rows are written in UTF-8, the import reads the local encoding");
    Photo(QStringLiteral("a.png"));
    const QString path = m_dir->filePath(QStringLiteral("members.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    SimControl::ClearCalls();
    Start(dlg, path);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.wholeTexts, QStringList({notice}));
    QCOMPARE(CalledNames("FaceImport"), imported);
    QStringList shown;
    // Joins name and reason in the form the data rows use, so one comparison covers the number of
    // rows, their order and their texts.
    for (int r = 0; r < table->model()->rowCount(); ++r)
        shown << Cell(table, r, 0) + QLatin1Char('|') + Cell(table, r, 6);
    QCOMPARE(shown, failed);
}

// A spreadsheet's "CSV UTF-8" starts with a byte-order mark: read as UTF-8 whatever the
// local encoding.
void TstFaceImportDlg::utf8WithByteOrderMark()
{
    QTextCodec* local = QTextCodec::codecForLocale();
    // With GB18030 as the local encoding, a reader that ignored the mark would turn the UTF-8
    // bytes of the first name into other characters.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GB18030"));
    // The codec holds for the whole process, so it is put back on every way out, a failed check
    // included.
    auto restore = qScopeGuard([local] { QTextCodec::setCodecForLocale(local); });
    const QString photo = Photo(QStringLiteral("a.png"));
    const QString path = m_dir->filePath(QStringLiteral("bom.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xef\xbb\xbf" + (kHeader + QLatin1Char('\n')).toUtf8());
        file.write(QStringLiteral("\u674e\u96f7,0,1990/1/1,CN,GD,SZ,0,U1,%1\r\n").arg(photo).toUtf8());
        // Has no ID number, so the case also sees a failed row listed correctly under the other
        // encoding.
        file.write(QStringLiteral("Bob,0,1990/1/1,CN,GD,SZ,0,,%1\r\n").arg(photo).toUtf8());
    }
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    SimControl::ClearCalls();
    Start(dlg, path);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(CalledNames("FaceImport"), QStringList({QStringLiteral("\u674e\u96f7")}));
    QCOMPARE(TableRows(table),
        QStringList({QStringLiteral("Bob|Male|1990/1/1|CN GD SZ|ID||%1").arg(TxtErrCode::GetInstance()->GetErrorText(2103))}));
}

// A second import in the dialog lists its own failed rows from the first: the count of
// the one before does not carry over.
void TstFaceImportDlg::failedRowsCountedPerImport()
{
    QStringList rows = {kHeader};
    // Exactly as many failing rows as the table lists, so each has a row and no closing count is
    // added. One more failure carried over into the next import would already go past the limit.
    for (int n = 0; n < ImportBackground::kMaxListedRows; ++n)
        rows << QStringLiteral("Short %1").arg(n);
    const QString first = Write(QStringLiteral("first.csv"), rows);
    const QString second = Write(QStringLiteral("second.csv"), {kHeader, QStringLiteral("Last")});
    Notices notices;
    FaceImportDlg dlg(int(FirstLib()), nullptr);
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    Start(dlg, first);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    QCOMPARE(table->model()->rowCount(), ImportBackground::kMaxListedRows);
    Start(dlg, second);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(2);
    QCOMPARE(notices.texts, QStringList({"Import finished.", "Import finished."}));
    // The row shows the member's name; a count left over from the first import would have put the
    // closing text with an empty name here.
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("Last"));
    QCOMPARE(table->model()->rowCount(), 1);
}

void TstFaceImportDlg::closeAsksWhileImporting()
{
    const QString photo = Photo(QStringLiteral("a.png"));
    QStringList rows = {kHeader};
    // arg(i) fills both places marked %1, so row 0 is M0 with the number N0. The ID numbers
    // differ, and no row is refused as a duplicate.
    for (int i = 0; i < 6; ++i)
        rows << QStringLiteral("M%1,0,1990/1/1,CN,GD,SZ,0,N%1,%2").arg(i).arg(photo);
    const QString path = Write(QStringLiteral("slow.csv"), rows);
    Notices notices;
    // Declared outside the block, because the dialog's destructor still sends a signal that is
    // written here.
    QList<QVariantList> refresh;
    int importsAtYes = 0;
    {
        FaceImportDlg dlg(int(FirstLib()), nullptr);
        connect(&dlg, &FaceImportDlg::RefreshLater, this, [&](bool a, bool b) { refresh << QVariantList({a, b}); });
        // Six rows at 300 ms each take about 1.8 seconds, which leaves time to close the dialog in
        // the middle.
        SimControl::SetLatency("FaceImport", 300);
        SimControl::ClearCalls();
        Start(dlg, path);
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("FaceImport").size() >= 1, kServiceWaitMs);

        MyMessagBox::QueueTestAnswer(0);  // No: goes on
        dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(BoxText(), QStringLiteral("Closing the page will stop face data import. Continue?"));
        QVERIFY(!dlg.IsIdle());
        // One more call after this count shows that the import went on after the No.
        const int before = int(SimControl::CallsOf("FaceImport").size());
        QTRY_VERIFY_WITH_TIMEOUT(int(SimControl::CallsOf("FaceImport").size()) > before, kServiceWaitMs);

        MyMessagBox::QueueTestAnswer(1);  // Yes: stops after the row under way
        dlg.OnCloseWindow();  // the title bar's close
        importsAtYes = int(SimControl::CallsOf("FaceImport").size());
        // The start, and the end sent by the close itself. The No in between sent nothing.
        QCOMPARE(refresh.size(), 2);
        QCOMPARE(refresh.last(), QVariantList({false, true}));
    }
    // The destructor repeats the stop without a reload and waited for the worker.
    QCOMPARE(refresh.size(), 3);
    QCOMPARE(refresh.last(), QVariantList({false, false}));
    // Unchanged after the destructor: the row under way was finished and no further one was begun.
    QCOMPARE(int(SimControl::CallsOf("FaceImport").size()), importsAtYes);
    QVERIFY(importsAtYes < 6);
    RunTimersDueWithin(10);
    QCOMPARE(notices.types.size(), 0);  // a stopped import sends no end message

    // Idle close: no question asked (none queued), the dialog rejects.
    FaceImportDlg idle(int(FirstLib()), nullptr);
    // A new QDialog already has the result Rejected, so it is set to Accepted first; otherwise the
    // check below would pass without the click.
    idle.setResult(QDialog::Accepted);
    idle.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(idle.result(), int(QDialog::Rejected));
}

void TstFaceImportDlg::escapeStopsThroughDestructor()
{
    const QString photo = Photo(QStringLiteral("a.png"));
    QStringList rows = {kHeader};
    for (int i = 0; i < 6; ++i)
        rows << QStringLiteral("M%1,0,1990/1/1,CN,GD,SZ,0,N%1,%2").arg(i).arg(photo);
    const QString path = Write(QStringLiteral("slow.csv"), rows);
    SimControl::SetLatency("FaceImport", 300);
    SimControl::ClearCalls();
    QList<QVariantList> refresh;
    int imports = 0;
    {
        FaceImportDlg dlg(int(FirstLib()), nullptr);
        connect(&dlg, &FaceImportDlg::RefreshLater, this, [&](bool a, bool b) { refresh << QVariantList({a, b}); });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Start(dlg, path);
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("FaceImport").size() >= 1, kServiceWaitMs);
        // Escape goes to QDialog's reject and not through OnCloseWindow(), so the dialog hides
        // while the worker is still busy and the destructor has to stop it.
        QTest::keyClick(&dlg, Qt::Key_Escape);  // rejects without the question
        QVERIFY(dlg.isHidden());
        imports = int(SimControl::CallsOf("FaceImport").size());
    }
    // No (false, true) here: the import was not ended by the close button, so the destructor's
    // (false, false) follows the start directly.
    QCOMPARE(refresh, QList<QVariantList>({{true, true}, {false, false}}));
    QCOMPARE(int(SimControl::CallsOf("FaceImport").size()), imports);
    QVERIFY(imports < 6);
}

void TstFaceImportDlg::destroyDuringLastRowReturns()
{
    // The last row's service call is under way when the dialog goes: the worker then
    // reports the refused row and the end while the dialog waits for it.
    const QString photo = Photo(QStringLiteral("a.png"));
    // Both rows carry the number S1, so the service takes Ann and refuses Twin, which gives the
    // worker a failed row to report at the very end.
    const QString path = Write(QStringLiteral("two.csv"),
        {kHeader, QStringLiteral("Ann,0,1990/1/1,CN,GD,SZ,0,S1,%1").arg(photo),
            QStringLiteral("Twin,0,1990/1/1,CN,GD,SZ,0,S1,%1").arg(photo)});
    SimControl::SetLatency("FaceImport", 500);
    SimControl::ClearCalls();
    // Made on the heap so that the test can choose the moment of destruction.
    auto* dlg = new FaceImportDlg(int(FirstLib()), nullptr);
    Start(*dlg, path);
    // The second call is recorded while its 500 ms of latency still lie ahead, so the delete below
    // falls inside it.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("FaceImport").size() == 2, kServiceWaitMs);
    delete dlg;  // hangs for ever where the worker's progress waits for this thread
    QCOMPARE(CalledNames("FaceImport"), QStringList({"Ann", "Twin"}));
    RunTimersDueWithin(10);  // the refused row's copy, never shown, is freed with the worker
}

HALVERN_TEST_MAIN(TstFaceImportDlg)
#include "tst_face_import_dlg.moc"
} // namespace tst_face_import_dlg
