// The member import file: the row reader over header and cell cases, photo limits and
// paths that must not hang, and the template writer with its failures.
#include <QtTest>

#include <sys/stat.h>

#include "face_lib_form.h"
#include "fault_injection.h"
#include "file_chooser.h"
#include "import_background.h"
#include "notices.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_import_file {

namespace {

// No title holds a comma, so the text splits into exactly nine cells, and its last comma is the
// one before Image Path. The template tests rely on that when they insert the attribute names
// there.
const QString kHeader = QStringLiteral(
    "Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
    "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Image Path");

// The member's fields in one line, for comparing.
QString Describe(const CFaceInfo& m)
{
    // Each attribute becomes "id=value", as in "1=v1 2=v2". A member without attributes gives an
    // empty last field, which is why those expected texts end in a bar.
    QStringList props;
    for (const auto& prop : m.mapProperty)
        props << QStringLiteral("%1=%2").arg(prop.first).arg(QString::fromUtf8(prop.second.c_str()));
    // Eleven fields, always in this order. The photo counts by its size alone, so two photos of
    // equal length compare as the same.
    return QStringList({QString::fromUtf8(m.strName.c_str()), QString::number(m.nGender),
                           QString::fromUtf8(m.strBirth.c_str()), QString::fromUtf8(m.strCountry.c_str()),
                           QString::fromUtf8(m.strProvince.c_str()), QString::fromUtf8(m.strCity.c_str()),
                           QString::number(m.nIdType), QString::fromUtf8(m.strIdNo.c_str()),
                           QString::fromUtf8(m.strPicName.c_str()), QString::number(m.baPic.size()),
                           props.join(QLatin1Char(' '))})
        .join(QLatin1Char('|'));
}

// The content is a run of 'x', not a picture; rows that name such a file still return 0, so the
// row reader needs no photo that decodes. A failed check here returns from this helper only, and
// the calling test goes on, already marked as failed.
void WriteFile(const QString& path, int bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(bytes, 'x')), qint64(bytes));
}

// Attributes 1 to 5 named "Attr1" to "Attr5", enabled as the flags say.
void SetAttributes(const QList<int>& enabled)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CCustomProperty> props;
    for (int id = 1; id <= 5; ++id) {
        CCustomProperty prop;
        prop.lId = id;
        prop.strName = QStringLiteral("Attr%1").arg(id).toStdString();
        prop.nEnable = 1;
        props.push_back(prop);
    }
    QCOMPARE(svc->InitCustomProperty(props), 0);
    // The list goes in with all five enabled, then each is edited to its flag: for {1, 2, 5}, ids
    // 3 and 4 are set to 0. The loop works on copies, so the list itself is not altered.
    for (CCustomProperty prop : props) {
        prop.nEnable = enabled.contains(int(prop.lId)) ? 1 : 0;
        QCOMPARE(svc->FaceEditProperty(prop), 0);
    }
}

}  // namespace

class TstFaceImportFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parseRow_data();
    void parseRow();
    void templateHeader_data();
    void templateHeader();
    void templateFailures();
    void templateFormulaAttribute();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    QString m_oldCwd;
};

void TstFaceImportFile::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The working folder belongs to the whole process and parseRow() moves it, so the old one is
    // kept for cleanup().
    m_oldCwd = QDir::currentPath();
}

void TstFaceImportFile::cleanup()
{
    // The template tests' hooks capture local variables by reference. An empty hook replaces them
    // here, so that no later test calls into variables that are gone.
    FileChooser::SetSaveHook(FileChooser::Hook());
    QDir::setCurrent(m_oldCwd);
    delete m_dir;
    delete m_site;
}

void TstFaceImportFile::parseRow_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");  // "$D" is the fixture folder
    QTest::addColumn<int>("ret");
    QTest::addColumn<QString>("member");

    // A member into which nothing was read: gender, ID type and photo size 0, all texts empty.
    const QString fresh = QStringLiteral("|0|||||0|||0|");
    // The gender is turned round on the way in: cell "0" is stored as 1, and cell "1" as 0.
    QTest::newRow("template order") << kHeader << "Ann,0,1990/1/2,CN,GD,SZ,1,A1,$D/ok.jpg" << 0
                                    << "Ann|1|1990/1/2|CN|GD|SZ|1|A1|ok.jpg|100|";
    // Columns are found by their titles, not by position; titles the reader does not know, here
    // Note and More, are passed over.
    QTest::newRow("other order, extra columns")
        << "Note,Image Path,ID No.,ID Type (0-ID 1-Passport 2-Driver's License),City,Province,Country,"
           "Date of Birth (yyyy/M/d),Gender (0-Male 1-Female),Name,More"
        << "n,$D/ok.jpg,A1,1,SZ,GD,CN,1990/1/2,0,Ann,x" << 0 << "Ann|1|1990/1/2|CN|GD|SZ|1|A1|ok.jpg|100|";
    QTest::newRow("gender 1") << kHeader << "B,1,,,,,0,A,$D/ok.jpg" << 0 << "B|0|||||0|A|ok.jpg|100|";
    QTest::newRow("gender empty") << kHeader << "B,,,,,,0,A,$D/ok.jpg" << 0 << "B|0|||||0|A|ok.jpg|100|";
    // The blank counts: " 0" is not "0", so it ends as 0 like an empty cell, not as 1.
    QTest::newRow("gender blank 0") << kHeader << "B, 0,,,,,0,A,$D/ok.jpg" << 0 << "B|0|||||0|A|ok.jpg|100|";
    // Text that is no number falls back to 0, while the next case shows that a number outside the
    // titled 0 to 2 is kept without a range check.
    QTest::newRow("ID type abc") << kHeader << "B,0,,,,,abc,A,$D/ok.jpg" << 0 << "B|1|||||0|A|ok.jpg|100|";
    QTest::newRow("ID type 7 kept") << kHeader << "B,0,,,,,7,A,$D/ok.jpg" << 0 << "B|1|||||7|A|ok.jpg|100|";
    QTest::newRow("birth as typed, quotes read")
        << kHeader << "\"B\",0,not a date,,,,0,A,$D/ok.jpg" << 0 << "B|1|not a date||||0|A|ok.jpg|100|";
    QTest::newRow("quoted comma and quote") << kHeader << "\"Li, \"\"Wei\"\"\",0,,,,,0,A,$D/ok.jpg" << 0
                                            << "Li, \"Wei\"|1|||||0|A|ok.jpg|100|";
    QTest::newRow("quote inside a name is a character")
        << kHeader << "Sean O\"Brien,0,,,,,0,A,$D/ok.jpg" << 0 << "Sean O\"Brien|1|||||0|A|ok.jpg|100|";
    // A quote opens a quoted field only as the field's first character. Anywhere else it is plain
    // text, and a doubled one stays doubled.
    QTest::newRow("quotes inside fields, not at their start") << kHeader << "a\"b\",0,x\"\"y,,,,0,A\",$D/ok.jpg" << 0
                                                              << "a\"b\"|1|x\"\"y||||0|A\"|ok.jpg|100|";
    // Name and gender were read before the failure and stay in the member; the picture name and
    // the photo stay empty because the row ends at the ID No.
    QTest::newRow("empty ID No. ends the row, photo unread")
        << kHeader << "B,0,,,,,0,,$D/ok.jpg" << 2103 << "B|1|||||0|||0|";
    // Ten cells meet nine titles, so each value after "Li" slips one column: "Na" is the gender
    // and gives 0, "0" becomes the birth date, the next "0" the ID No., and "A" the picture, which
    // does not exist, hence 6.
    QTest::newRow("comma splits the name") << kHeader << "Li,Na,0,,,,,0,A,$D/ok.jpg" << 6
                                           << "Li|0|0||||0|0|A|0|";
    // A cell the row does not have leaves its field as it was. Unlike an ID No. cell that is
    // present but empty, a missing one is no failure.
    QTest::newRow("row shorter than the header") << kHeader << "B,0,1990/1/2" << 0 << "B|1|1990/1/2||||0|||0|";
    // (The import skips a blank line before it reads a row.)
    QTest::newRow("blank line: no name") << kHeader << "" << int(ImportBackground::kNameRefused) << fresh;
    QTest::newRow("no ID No. column") << "Name,Image Path" << "B,$D/ok.jpg" << 0 << "B|0|||||0||ok.jpg|100|";
    QTest::newRow("no Image Path column") << "Name,ID No." << "B,A" << 0 << "B|0|||||0|A||0|";
    QTest::newRow("header of another language") << "姓名,证件号码" << "B," << 0 << fresh;
    // The limit is inclusive: 524288 bytes (512 * 1024) are read whole. One byte more returns 2097
    // and keeps the picture name but none of the bytes.
    QTest::newRow("photo at the limit") << kHeader << "B,0,,,,,0,A,$D/exact.jpg" << 0
                                        << "B|1|||||0|A|exact.jpg|524288|";
    QTest::newRow("photo one byte over") << kHeader << "B,0,,,,,0,A,$D/big.jpg" << 2097
                                         << "B|1|||||0|A|big.jpg|0|";
    QTest::newRow("missing photo") << kHeader << "B,0,,,,,0,A,$D/none.jpg" << 6 << "B|1|||||0|A|none.jpg|0|";
    // Opening a FIFO that has no writer would normally block, and /dev/zero never reaches an end,
    // so both must be refused before any plain read.
    QTest::newRow("FIFO photo") << kHeader << "B,0,,,,,0,A,$D/pipe" << 6 << "B|1|||||0|A|pipe|0|";
    QTest::newRow("device photo") << kHeader << "B,0,,,,,0,A,/dev/zero" << 6 << "B|1|||||0|A|zero|0|";
    QTest::newRow("folder photo") << kHeader << "B,0,,,,,0,A,$D" << 6 << "B|1|||||0|A|*|0|";
    QTest::newRow("relative photo, the import file's folder") << kHeader << "B,0,,,,,0,A,ok.jpg" << 0
                                                              << "B|1|||||0|A|ok.jpg|100|";
    QTest::newRow("relative photo in a sub-folder") << kHeader << "B,0,,,,,0,A,sub/ok.jpg" << 0
                                                    << "B|1|||||0|A|ok.jpg|100|";
    // Attributes 1, 2 and 5 are enabled. The second Attr1 column does not overwrite v1, the
    // disabled Attr4 is dropped, and Attr5 has no column and so no entry.
    QTest::newRow("enabled attributes read, disabled and repeated ignored")
        << kHeader + ",Attr1,Attr2,Attr1,Attr4" << "B,0,,,,,0,A,$D/ok.jpg,v1,v2,w1,v4" << 0
        << "B|1|||||0|A|ok.jpg|100|1=v1 2=v2";
    QTest::newRow("attribute beyond the row") << kHeader + ",Attr1,Attr2" << "B,0,,,,,0,A,$D/ok.jpg,v1" << 0
                                              << "B|1|||||0|A|ok.jpg|100|1=v1";
    QTest::newRow("attributes unread after a failure") << kHeader + ",Attr1" << "B,0,,,,,0,,$D/ok.jpg,v1" << 2103
                                                       << "B|1|||||0|||0|";
}

void TstFaceImportFile::parseRow()
{
    QFETCH(QString, header);
    QFETCH(QString, row);
    QFETCH(int, ret);
    QFETCH(QString, member);
    SetAttributes({1, 2, 5});
    const QString dir = m_dir->path();
    WriteFile(dir + "/ok.jpg", 100);
    WriteFile(dir + "/exact.jpg", 524288);
    WriteFile(dir + "/big.jpg", 524289);
    QCOMPARE(mkfifo(QFile::encodeName(dir + "/pipe").constData(), 0600), 0);
    QVERIFY(QDir(dir).mkpath("sub"));
    WriteFile(dir + "/sub/ok.jpg", 100);
    // The working folder is another: a relative path is found from the import file's.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));

    // The folder goes in before the split, so its path passes through SplitCsv() like typed text.
    row.replace(QLatin1String("$D"), dir);
    CFaceInfo info;
    QStringList headerCells, cells;
    QVERIFY(ImportBackground::SplitCsv(header, headerCells));
    QVERIFY(ImportBackground::SplitCsv(row, cells));
    QCOMPARE(ImportBackground::ParseRow(headerCells, cells, info, dir), ret);
    // The folder's own name is the picture name of the folder case.
    member.replace(QLatin1String("*"), QFileInfo(dir).fileName());
    // Compared after failures as well: what a refused row leaves in the member is part of the
    // expected result.
    QCOMPARE(Describe(info), member);
}

void TstFaceImportFile::templateHeader_data()
{
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QString>("attributes");
    // The attribute texts end in a comma because they are inserted directly before Image Path.
    QTest::newRow("none enabled") << QList<int>() << "";
    QTest::newRow("some enabled") << QList<int>({2, 4}) << "Attr2,Attr4,";
    QTest::newRow("all enabled") << QList<int>({1, 2, 3, 4, 5}) << "Attr1,Attr2,Attr3,Attr4,Attr5,";
}

void TstFaceImportFile::templateHeader()
{
    QFETCH(QList<int>, enabled);
    QFETCH(QString, attributes);
    SetAttributes(enabled);
    Notices notices;
    const QString path = m_dir->path() + "/chosen";
    QStringList asked;
    // Takes the place of the save dialog: it records what the user would be shown and answers with
    // a path that has no suffix.
    FileChooser::SetSaveHook([&](QWidget*, const QString& caption, const QString& name, const QString& filter) {
        asked << caption << name << filter;
        return path;
    });
    FaceLibForm form;
    form.on_btnDownload_clicked();
    QCOMPARE(asked, QStringList({"Download Template", "Template", "Template File(*.csv)"}));
    QFile file(path + ".csv");  // the name typed gets the filter's suffix
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected = kHeader;
    // For attributes 2 and 4 the line ends "ID No.,Attr2,Attr4,Image Path".
    expected.insert(expected.lastIndexOf(QLatin1Char(',')) + 1, attributes);
    // The whole file is compared byte for byte: one line in the local encoding, a single line
    // feed, nothing before or after.
    QCOMPARE(file.readAll(), (expected + "\n").toLocal8Bit());
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({1}));
    QCOMPARE(notices.texts, QStringList({"Template downloaded successfully."}));
}

// An attribute name a spreadsheet would run as a formula goes into the template as text;
// the import finds its column as written and as a spreadsheet saves it back.
void TstFaceImportFile::templateFormulaAttribute()
{
    SetAttributes({1});
    CCustomProperty prop;
    prop.lId = 1;
    prop.nEnable = 1;
    prop.strName = "=cmd|' /C calc'!A0";
    QCOMPARE(CServiceManager::GetInstance()->FaceEditProperty(prop), 0);
    Notices notices;
    const QString path = m_dir->path() + "/chosen";
    FileChooser::SetSaveHook([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    FaceLibForm form;
    form.on_btnDownload_clicked();
    QFile file(path + ".csv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected = kHeader;
    // The template puts an apostrophe before the equals sign, which makes a spreadsheet take the
    // cell as text.
    expected.insert(expected.lastIndexOf(QLatin1Char(',')) + 1, QStringLiteral("'=cmd|' /C calc'!A0,"));
    QCOMPARE(file.readAll(), (expected + "\n").toLocal8Bit());
    WriteFile(m_dir->path() + "/ok.jpg", 100);
    const QString row = "Ann,0,1990/1/2,CN,GD,SZ,0,A1,x," + m_dir->path() + "/ok.jpg";
    // The same header without the apostrophe, as a spreadsheet may save it. The search text starts
    // with the comma, so only the start of that cell is changed.
    const QString saved = QString(expected).replace(QStringLiteral(",'=cmd"), QStringLiteral(",=cmd"));
    for (const QString& header : {expected, saved}) {
        CFaceInfo info;
        // No cell here is quoted or holds a comma, so a plain split will do. The photo's path is
        // absolute, so no folder is passed.
        QCOMPARE(ImportBackground::ParseRow(header.split(QLatin1Char(',')), row.split(QLatin1Char(',')), info), 0);
        QCOMPARE(info.mapProperty.size(), size_t(1));
        QCOMPARE(info.mapProperty.at(1), std::string("x"));
    }
}

void TstFaceImportFile::templateFailures()
{
    SetAttributes({});
    Notices notices;
    QString path;
    // The hook reads path at each call, so every step below sets the next answer by assigning it;
    // empty stands for a cancelled dialog.
    FileChooser::SetSaveHook([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    FaceLibForm form;

    // Cancelled: nothing written, nothing said.
    form.on_btnDownload_clicked();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // A folder that does not exist.
    path = m_dir->path() + "/missing/Template.csv";
    form.on_btnDownload_clicked();
    QVERIFY(!QFile::exists(path));
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({"Failed to open file."}));

    // A full disk: the older file stays as it was, no success notice.
    path = m_dir->path() + "/old.csv";
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // The fault lasts only for this block, so the checks below read the folder under normal
        // conditions.
        FullDisk full(20);
        form.on_btnDownload_clicked();
    }
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    // The old file must be the only entry: a half-written or temporary file left beside it would
    // fail here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"old.csv"}));
    notices.Settle(2);
    // Notices add up over the test: the first 0 is the missing folder's, the second the full
    // disk's.
    QCOMPARE(notices.types, QList<int>({0, 0}));
    QCOMPARE(notices.texts.last(), QStringLiteral("I/O failed."));
}

HALVERN_TEST_MAIN(TstFaceImportFile)
#include "tst_face_import_file.moc"
} // namespace tst_face_import_file
