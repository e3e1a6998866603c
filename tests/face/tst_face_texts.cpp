// The face text functions: every code of each table, values outside the tables and the
// log lines they write.
#include <QtTest>

#include "face_lib_form.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_texts {

namespace {

// Level-3 lines of the face library page's log since the site was fresh.
int InvalidLines()
{
    // Matches on the prefix only, so a line with an unexpected code or wording still raises the
    // count.
    return SimControl::LogLines().filter(QRegularExpression(QStringLiteral("^L3 Invalid "))).size();
}

}  // namespace

class TstFaceTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just each function, so every row
    // gets a TestSite of its own.
    void init();
    void cleanup() { delete m_site; }
    void texts_data();
    void texts();
    void genderFollowsNonZero();

private:
    // Owned here: init() creates it and cleanup() deletes it. It points to a live site only
    // between those two.
    TestSite* m_site = nullptr;
};

void TstFaceTexts::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFaceTexts::texts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");  // empty: no line

    QTest::newRow("library 0") << "lib" << 0 << "Blacklist" << "";
    QTest::newRow("library 1") << "lib" << 1 << "Whitelist" << "";
    QTest::newRow("library 2") << "lib" << 2 << "" << "Invalid face type [2]";
    QTest::newRow("library -1") << "lib" << -1 << "" << "Invalid face type [-1]";
    QTest::newRow("ID 0") << "id" << 0 << "ID" << "";
    QTest::newRow("ID 1") << "id" << 1 << "Passport" << "";
    QTest::newRow("ID 2") << "id" << 2 << "Driver's License" << "";
    // 3 and 7 both read as "Other"; only the logged column tells the valid code from the invalid
    // one.
    QTest::newRow("ID 3, a valid Other") << "id" << 3 << "Other" << "";
    QTest::newRow("ID 7") << "id" << 7 << "Other" << "Invalid ID type [7]";
    QTest::newRow("ID -1") << "id" << -1 << "Other" << "Invalid ID type [-1]";
    const char* const columns[] = {"Name", "Gender (0-Male 1-Female)", "Date of Birth (yyyy/M/d)", "Country",
        "Province", "City", "ID Type (0-ID 1-Passport 2-Driver's License)", "ID No.", "Image Path"};
    // The bound must match the nine entries of columns. A new template column needs a new entry, a
    // higher bound and a new code for the "column 9" row, which stands for the first value past
    // the end.
    for (int col = 0; col < 9; ++col)
        QTest::newRow(qPrintable(QStringLiteral("column %1").arg(col))) << "col" << col << columns[col] << "";
    QTest::newRow("column 9") << "col" << 9 << "" << "Invalid template col [9]";
    QTest::newRow("column -1") << "col" << -1 << "" << "Invalid template col [-1]";
}

void TstFaceTexts::texts()
{
    QFETCH(QString, function);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, logged);
    // Clearing comes after init() has set up the site, so the count below covers only the one call
    // made by this row.
    SimControl::ClearLog();
    QString got;
    if (function == "lib")
        got = FaceLibForm::GetLibTypeText(value);
    else if (function == "id")
        got = FaceLibForm::GetIdTypeText(value);
    else
        got = FaceLibForm::GetTemplateColName(value);
    QCOMPARE(got, text);
    // Checks the number of lines as well as the text: for "ID 7" exactly one line may appear and
    // it must be the expected one, while for "ID 3" even a single line fails the row.
    QCOMPARE(InvalidLines(), logged.isEmpty() ? 0 : 1);
    if (!logged.isEmpty())
        QVERIFY(TestSite::Logged(3, logged));
}

void TstFaceTexts::genderFollowsNonZero()
{
    QCOMPARE(FaceLibForm::GetGenderText(true), QStringLiteral("Male"));
    QCOMPARE(FaceLibForm::GetGenderText(false), QStringLiteral("Female"));
    // The comparison happens before the call: 2 != 0 is true, so a code other than 0 and 1 gets
    // the same text as 1.
    const int gender = 2;
    QCOMPARE(FaceLibForm::GetGenderText(gender != 0), QStringLiteral("Male"));
}

HALVERN_TEST_MAIN(TstFaceTexts)
#include "tst_face_texts.moc"
} // namespace tst_face_texts
