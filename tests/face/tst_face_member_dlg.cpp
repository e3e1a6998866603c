// The member editor over one table of cases: what the form shows of a stored member and
// of the service's attribute list, the validation order, what a save stores (read back
// from the stand-in), refusals that keep the dialog open, and the photo kept by an edit.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>
#include <atomic>

#include "face_lib_member_dlg.h"
#include "face_pictures.h"
#include "heavy_pictures.h"
#include "outside_picture.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_face_member_dlg {

namespace {

// Store imports into this library, the dialogs are opened on it and ReadMember searches it, so all
// three must keep using the same id.
const long long kLib = 2;  // "Blacklist B", used by no task

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The service's attribute list ("id:enabled" each), written straight into the store:
// the stand-in itself only ever seeds ids 1 to 5.
bool SetAttributes(const QStringList& attrs)
{
    // Once a step fails, the "ok &&" chain skips the later exec calls, and the caller sees false.
    bool ok = true;
    {
        // The connection and its query live in this inner block so that both are destroyed before
        // removeDatabase runs. Qt warns that a connection is still in use if either outlives that
        // call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("props"));
        db.setDatabaseName(SimControl::StorePath());
        ok = db.open();
        QSqlQuery q(db);
        // Clearing the table first makes it hold just the given entries. An empty list therefore
        // leaves no attributes at all, which the "no attribute list" row needs.
        ok = ok && q.exec(QStringLiteral("DELETE FROM face_props"));
        for (const QString& attr : attrs) {
            const QStringList parts = attr.split(':');
            q.prepare(QStringLiteral("INSERT INTO face_props (id, enable, name) VALUES (?, ?, ?)"));
            q.addBindValue(parts[0].toInt());
            q.addBindValue(parts[1].toInt());
            // The name is derived from the id, so "3:1" is stored as "Attr 3", the label text that
            // edit() expects beside row 3.
            q.addBindValue(QStringLiteral("Attr %1").arg(parts[0]));
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("props"));
    return ok;
}

// Splits each text at its first '=', so a value may itself contain one. "1=" yields key 1 with an
// empty string, which is not the same as a missing key: the editor shows a row for the first and
// hides it for the second.
std::map<long long, std::string> Props(const QStringList& values)
{
    std::map<long long, std::string> map;
    for (const QString& v : values)
        map[v.section('=', 0, 0).toLongLong()] = v.section('=', 1).toStdString();
    return map;
}

// The stored values; the stand-in reads a missing value as an empty one, so neither is listed.
QStringList PropTexts(const std::map<long long, std::string>& map)
{
    QStringList out;
    // The map iterates in ascending id order, so the expected lists in the table must be written
    // in that order too.
    for (const auto& p : map)
        if (!p.second.empty())
            out << QStringLiteral("%1=%2").arg(p.first).arg(QString::fromStdString(p.second));
    return out;
}

// Looks for the member in the one page of up to 100 that the query returns. A failed query or an
// id not on that page gives false and leaves the output untouched.
bool ReadMember(long long id, CFaceInfo& out)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 100;
    int total = 0;
    std::list<CFaceInfo> members;
    if (Svc()->FaceQueryLib(kLib, cond, total, members) != 0)
        return false;
    for (const CFaceInfo& m : members)
        if (m.lId == id) {
            out = m;
            return true;
        }
    return false;
}

// The order here must match the "stored" column of edit_data(): name, gender, birth, ID type, ID
// number. Numbers become text so that one list comparison covers all five.
QStringList Fields(const CFaceInfo& m)
{
    return {QString::fromStdString(m.strName), QString::number(m.nGender), QString::fromStdString(m.strBirth),
        QString::number(m.nIdType), QString::fromStdString(m.strIdNo)};
}

}  // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so every case gets
// a new TestSite and its own stored member.
class TstFaceMemberDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { delete m_site; }
    void edit_data();
    void edit();
    void photoKept();
    void costlyPhotoFromAWorker();

private:
    // A member of library 2 with a photo, stored through the import call.
    long long Store(CFaceInfo& member);

    TestSite* m_site = nullptr;
};

void TstFaceMemberDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

// Changes the caller's member as well as storing it: city, country and a 30 x 40 photo are
// overwritten, and the id is read from it after the import. The province is left alone, and edit()
// relies on it being empty. A refused import gives -1, which the callers catch by asking for an id
// above 0.
long long TstFaceMemberDlg::Store(CFaceInfo& member)
{
    member.strCountry = "China";
    member.strCity = "Suzhou";
    member.baPic = PngBytes(Filled(30, 40, Qt::magenta));
    if (Svc()->FaceImport(kLib, member) != 0)
        return -1;
    return member.lId;
}

// Each row gives the member and attribute list before the dialog opens, the input, what the form
// shows, and what the store holds after OK. The values must follow the order and exact types of
// the columns, hence the spelled-out QList<int> and QStringList.
void TstFaceMemberDlg::edit_data()
{
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("idType");
    QTest::addColumn<QStringList>("props");      // the member's "id=value"
    QTest::addColumn<QStringList>("attrs");      // the service's "id:enabled"
    QTest::addColumn<QStringList>("typed");      // "name=", "idno=", "birth=yyyy-MM-dd", "male", "prop1=" ...
    // The three "shown" columns are checked before any input is applied. A row that picks
    // 1985-03-07 therefore still expects the stored 1990-12-05 here.
    QTest::addColumn<QList<int>>("shownRows");
    QTest::addColumn<QDate>("shownDate");
    QTest::addColumn<QString>("shownIdType");
    QTest::addColumn<QString>("notice");         // empty: saved and closed
    QTest::addColumn<QStringList>("stored");     // name, gender, birth, ID type, ID number after OK
    QTest::addColumn<QStringList>("storedProps");  // "id=value", empty values left out
    QTest::addColumn<int>("logLines");           // "Invalid face custom attribute [7]"

    const QStringList all{"1:1", "2:1", "3:1", "4:1", "5:1"};
    const QStringList five{"1=One", "2=Two", "3=Three", "4=Four", "5=Five"};
    // The date the form is expected to show when the stored birth cannot be parsed, as with
    // "5.12.1990" or an empty text.
    const QDate initial(2000, 1, 1);
    QTest::newRow("unchanged female, birth round trip")
        << 0 << "1990/12/5" << 0 << five << all << QStringList() << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5)
        << "ID No." << "" << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    // Nothing is typed, yet the save changes the gender: 7 selects the male button, and that
    // button is written back as 1.
    QTest::newRow("non-zero gender opens male, saved as 1")
        << 7 << "1990/12/5" << 1 << five << all << QStringList() << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5)
        << "Passport" << "" << QStringList({"Old", "1", "1990/12/5", "1", "ID-1"}) << five << 0;
    QTest::newRow("female chosen") << 1 << "1990/12/5" << 0 << five << all << QStringList({"female"})
                                   << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5) << "ID No." << ""
                                   << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    QTest::newRow("date picked, no leading zeros")
        << 0 << "1990/12/5" << 0 << five << all << QStringList({"birth=1985-03-07"}) << QList<int>({1, 2, 3, 4, 5})
        << QDate(1990, 12, 5) << "ID No." << "" << QStringList({"Old", "0", "1985/3/7", "0", "ID-1"}) << five << 0;
    // The form shows 2000-01-01 here, but a date the user did not touch must not replace the
    // stored text. Only picking a date, as in the next row, overwrites it.
    QTest::newRow("unparseable birth kept on rename")
        << 0 << "5.12.1990" << 0 << five << all << QStringList({"name=New Name"}) << QList<int>({1, 2, 3, 4, 5})
        << initial << "ID No." << "" << QStringList({"New Name", "0", "5.12.1990", "0", "ID-1"}) << five << 0;
    QTest::newRow("unparseable birth, date picked")
        << 0 << "5.12.1990" << 0 << five << all << QStringList({"birth=1985-03-07"}) << QList<int>({1, 2, 3, 4, 5})
        << initial << "ID No." << "" << QStringList({"Old", "0", "1985/3/7", "0", "ID-1"}) << five << 0;
    QTest::newRow("empty birth kept") << 0 << "" << 0 << five << all << QStringList() << QList<int>({1, 2, 3, 4, 5})
                                      << initial << "ID No." << "" << QStringList({"Old", "0", "", "0", "ID-1"})
                                      << five << 0;
    QTest::newRow("ID type 3 is Other") << 0 << "1990/12/5" << 3 << five << all << QStringList({"idtype=Passport"})
                                        << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5) << "Other" << ""
                                        << QStringList({"Old", "0", "1990/12/5", "1", "ID-1"}) << five << 0;
    // The box has four entries, so type 7 selects none of them and its text is empty. Saving in
    // that state stores 0, not the original 7.
    QTest::newRow("unknown ID type shows none, saved 0")
        << 0 << "1990/12/5" << 7 << five << all << QStringList() << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5)
        << "" << "" << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    // Row 2 is hidden because the list disables it, rows 3 to 5 because the member has no such
    // values. After the save, attribute 1 has become "Uno" while the hidden attribute 2 still
    // holds "Two".
    QTest::newRow("disabled attribute hidden, not saved")
        << 0 << "1990/12/5" << 0 << QStringList({"1=One", "2=Two"}) << QStringList({"1:1", "2:0", "3:1", "4:1", "5:1"})
        << QStringList({"prop1=Uno"}) << QList<int>({1}) << QDate(1990, 12, 5) << "ID No." << ""
        << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << QStringList({"1=Uno", "2=Two"}) << 0;
    QTest::newRow("enabled attribute the member lacks: hidden")
        << 0 << "1990/12/5" << 0 << QStringList({"1=One"}) << all << QStringList() << QList<int>({1})
        << QDate(1990, 12, 5) << "ID No." << "" << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"})
        << QStringList({"1=One"}) << 0;
    // Key 1 is present with an empty value, so its row is shown and can be filled. Clearing row 3
    // stores an empty value, which PropTexts leaves out, so only "1=Typed" remains.
    QTest::newRow("empty value shown and sent") << 0 << "1990/12/5" << 0 << QStringList({"1=", "3=Three"}) << all
                                                << QStringList({"prop1=Typed", "prop3="}) << QList<int>({1, 3})
                                                << QDate(1990, 12, 5) << "ID No." << ""
                                                << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"})
                                                << QStringList({"1=Typed"}) << 0;
    QTest::newRow("ids the list lacks stay hidden, not saved")
        << 0 << "1990/12/5" << 0 << five << QStringList({"1:1", "2:1", "3:1"}) << QStringList({"prop2=Dos"})
        << QList<int>({1, 2, 3}) << QDate(1990, 12, 5) << "ID No." << ""
        << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"})
        << QStringList({"1=One", "2=Dos", "3=Three", "4=Four", "5=Five"}) << 0;
    QTest::newRow("no attribute list: all hidden")
        << 0 << "1990/12/5" << 0 << five << QStringList() << QStringList() << QList<int>() << QDate(1990, 12, 5)
        << "ID No." << "" << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    // The form has rows for ids 1 to 5 only. Id 7 must produce one log line and leave the other
    // five rows working.
    QTest::newRow("id outside 1 to 5 logged, skipped")
        << 0 << "1990/12/5" << 0 << five << QStringList({"1:1", "2:1", "3:1", "4:1", "5:1", "7:1"}) << QStringList()
        << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5) << "ID No." << ""
        << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 1;
    // The picked date is there to show that a refused form stores nothing: the birth stays
    // 1990/12/5.
    QTest::newRow("empty name") << 0 << "1990/12/5" << 0 << five << all << QStringList({"name=", "birth=1985-03-07"})
                                << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5) << "ID No."
                                << "Please enter a name." << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"})
                                << five << 0;
    QTest::newRow("name and ID number empty: the name first")
        << 0 << "1990/12/5" << 0 << five << all << QStringList({"name=", "idno="}) << QList<int>({1, 2, 3, 4, 5})
        << QDate(1990, 12, 5) << "ID No." << "Please enter a name."
        << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    // Typed or pasted: a control character is no part of a name.
    QTest::newRow("name holding a tab") << 0 << "1990/12/5" << 0 << five << all << QStringList({"name=Ann\tLee"})
                                        << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5) << "ID No."
                                        << "The name holds a control character; please remove it."
                                        << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    QTest::newRow("empty ID number") << 0 << "1990/12/5" << 0 << five << all << QStringList({"idno="})
                                     << QList<int>({1, 2, 3, 4, 5}) << QDate(1990, 12, 5) << "ID No."
                                     << "Please enter an ID number."
                                     << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
    // Only a truly empty field is refused. Blanks are neither trimmed nor rejected, and they reach
    // the store unchanged.
    QTest::newRow("blanks are a name and a number")
        << 0 << "1990/12/5" << 0 << five << all << QStringList({"name=  ", "idno= "}) << QList<int>({1, 2, 3, 4, 5})
        << QDate(1990, 12, 5) << "ID No." << "" << QStringList({"  ", "0", "1990/12/5", "0", " "}) << five << 0;
    // "refuse" is not form input: edit() turns it into a forced result for FaceEditInfo. "refused"
    // likewise stands for the error text that belongs to that code.
    QTest::newRow("refused by the service") << 0 << "1990/12/5" << 0 << five << all
                                            << QStringList({"name=New Name", "refuse"}) << QList<int>({1, 2, 3, 4, 5})
                                            << QDate(1990, 12, 5) << "ID No." << "refused"
                                            << QStringList({"Old", "0", "1990/12/5", "0", "ID-1"}) << five << 0;
}

// Stores the member, opens the editor on it, compares the form, applies the input, presses OK,
// then checks the notice and the stored member. The read-back runs for refused input too, where
// the old values must still be there.
void TstFaceMemberDlg::edit()
{
    QFETCH(int, gender);
    QFETCH(QString, birth);
    QFETCH(int, idType);
    QFETCH(QStringList, props);
    QFETCH(QStringList, attrs);
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, shownRows);
    QFETCH(QDate, shownDate);
    QFETCH(QString, shownIdType);
    QFETCH(QString, notice);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, storedProps);
    QFETCH(int, logLines);

    CFaceInfo member;
    member.strName = "Old";
    member.strIdNo = "ID-1";
    member.nGender = gender;
    member.strBirth = birth.toStdString();
    member.nIdType = idType;
    member.mapProperty = Props(props);
    QVERIFY(Store(member) > 0);
    QVERIFY(SetAttributes(attrs));
    // Cleared after the setup, so the log lines and calls counted below come from the dialog and
    // not from Store.
    SimControl::ClearLog();
    SimControl::ClearCalls();
    const int refusal = 2104;
    if (typed.contains("refuse"))
        SimControl::ForceResult("FaceEditInfo", refusal);

    Notices notices;
    FaceLibMemberDlg dlg(static_cast<int>(kLib), member, nullptr);
    QCOMPARE(dlg.windowTitle(), QString());
    auto* name = dlg.findChild<QLineEdit*>("oName");
    auto* idNo = dlg.findChild<QLineEdit*>("oIdNo");
    auto* date = dlg.findChild<QDateEdit*>("oBirth");
    auto* box = dlg.findChild<QComboBox*>("comboIdType");
    QCOMPARE(name->text(), QStringLiteral("Old"));
    QCOMPARE(dlg.findChild<QLineEdit*>("oCity")->text(), QStringLiteral("Suzhou"));
    QCOMPARE(dlg.findChild<QLineEdit*>("oProvince")->text(), QString());
    QCOMPARE(dlg.findChild<QRadioButton*>("radioMale")->isChecked(), gender != 0);
    QCOMPARE(dlg.findChild<QRadioButton*>("radioFemale")->isChecked(), gender == 0);
    QCOMPARE(date->date(), shownDate);
    QCOMPARE(box->currentText(), shownIdType);
    QCOMPARE(box->count(), 4);
    QList<int> shown;
    for (int n = 1; n <= 5; ++n) {
        auto* label = dlg.findChild<QLabel*>(QStringLiteral("labelProperty%1").arg(n));
        auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("oProperty%1").arg(n));
        // The dialog is never shown in this test, so isVisible() would be false for every row.
        // isHidden() reports what was hidden explicitly.
        QCOMPARE(label->isHidden(), edit->isHidden());
        if (edit->isHidden())
            continue;
        shown << n;
        QCOMPARE(label->text(), QStringLiteral("Attr %1").arg(n));
        QCOMPARE(edit->text(), QString::fromStdString(member.mapProperty[n]));
    }
    QCOMPARE(shown, shownRows);
    QCOMPARE(SimControl::LogLines().count(QStringLiteral("L3 Invalid face custom attribute [7]")), logLines);

    // Entries are applied in list order. One without '=' such as "female" is all key with an empty
    // value, and "refuse" matches no branch because it was dealt with above.
    for (const QString& t : typed) {
        const QString key = t.section('=', 0, 0);
        const QString value = t.section('=', 1);
        if (key == "name")
            name->setText(value);
        else if (key == "idno")
            idNo->setText(value);
        else if (key == "birth")
            date->setDate(QDate::fromString(value, Qt::ISODate));
        else if (key == "male" || key == "female")
            dlg.findChild<QRadioButton*>(key == "male" ? "radioMale" : "radioFemale")->setChecked(true);
        else if (key == "idtype")
            box->setCurrentText(value);
        else if (key.startsWith("prop"))
            dlg.findChild<QLineEdit*>(QStringLiteral("oProperty%1").arg(key.mid(4)))->setText(value);
    }
    // Taken from the field rather than from the table, so the later check compares with what the
    // field really held when OK was pressed.
    const QString nameTyped = name->text();
    // The click runs the OK handler before it returns, so the result can be read at once. A dialog
    // that stays open keeps the result 0, which is not Accepted.
    dlg.findChild<QPushButton*>("btnOk")->click();

    QCOMPARE(dlg.result() == QDialog::Accepted, notice.isEmpty());
    // A service refusal comes after the form's own checks, so one call is expected for it as for a
    // successful save. A notice about the input must mean that no call was made.
    const bool validated = notice.isEmpty() || notice == "refused";
    QCOMPARE(int(SimControl::CallsOf("FaceEditInfo").size()), validated ? 1 : 0);
    if (!notice.isEmpty()) {
        notices.Settle(1);
        QCOMPARE(notices.types, QList<int>({0}));
        QCOMPARE(notices.texts, QStringList({notice == "refused" ? TxtErrCode::GetInstance()->GetErrorText(refusal)
                                                                 : notice}));
        QCOMPARE(name->text(), nameTyped);  // the input stays
    }
    CFaceInfo after;
    QVERIFY(ReadMember(member.lId, after));
    QCOMPARE(Fields(after), stored);
    QCOMPARE(PropTexts(after.mapProperty), storedProps);
    QCOMPARE(QString::fromStdString(after.strCity), QStringLiteral("Suzhou"));
}

// Only the name is edited, and the stored photo must equal the original byte for byte. A photo
// re-encoded from the label would fail even if it looked the same.
void TstFaceMemberDlg::photoKept()
{
    CFaceInfo member;
    member.strName = "Photo";
    member.strIdNo = "ID-2";
    QVERIFY(Store(member) > 0);
    const QByteArray photo = member.baPic;
    FaceLibMemberDlg dlg(static_cast<int>(kLib), member, nullptr);
    // Shown stretched to 154 x 186.
    const QImage shown = dlg.findChild<QLabel*>("labelPic")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), QSize(154, 186));
    // The centre of the 154 x 186 area. The photo is one flat colour, so scaling cannot alter the
    // expected value.
    QCOMPARE(shown.pixelColor(77, 93), QColor(Qt::magenta));
    dlg.findChild<QLineEdit*>("oName")->setText("Renamed");
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CFaceInfo after;
    QVERIFY(ReadMember(member.lId, after));
    QCOMPARE(QString::fromStdString(after.strName), QStringLiteral("Renamed"));
    QCOMPARE(after.baPic, photo);

    // Bytes that are no picture: an empty picture area.
    CFaceInfo broken = member;
    // This copy is never stored; it only goes to the constructor, which must cope with undecodable
    // bytes.
    broken.baPic = QByteArray("not a picture");
    FaceLibMemberDlg empty(static_cast<int>(kLib), broken, nullptr);
    QVERIFY(empty.findChild<QLabel*>("labelPic")->pixmap(Qt::ReturnByValue).isNull());
}

// A photo too costly for the GUI thread is decoded on a worker and shown when it comes.
void TstFaceMemberDlg::costlyPhotoFromAWorker()
{
    // The member goes straight to the dialog, because Store would replace the large photo with its
    // small one.
    CFaceInfo member;
    member.strName = "Photo";
    member.strIdNo = "ID-3";
    member.baPic = heavy_pictures::FlatJpeg(8000, 8000, 1, false); // 1000 x 1000 for a face
    // Guards the premise: if this picture counted as quick to decode, the test would no longer
    // exercise the worker path.
    QVERIFY(!OutsidePicture::QuickToDecode(member.baPic, OutsidePicture::Face));
    // Atomic because the watch increments these on whichever thread decodes, while the test reads
    // them on the GUI thread.
    std::atomic<int> onGuiThread{0};
    std::atomic<int> decodes{0};
    OutsidePicture::SetDecodeWatchForTest([&](const QByteArray&) {
        ++decodes;
        if (QThread::currentThread() == qApp->thread())
            ++onGuiThread;
    });
    // The watch refers to the local counters, so it must be removed before they go, also when a
    // check returns early. Being declared after them and before the dialog, the guard runs once
    // the dialog is destroyed and while the counters still exist.
    auto unwatch = qScopeGuard([] { OutsidePicture::SetDecodeWatchForTest(nullptr); });
    FaceLibMemberDlg dlg(static_cast<int>(kLib), member, nullptr);
    auto* picture = dlg.findChild<QLabel*>("labelPic");
    // Waiting this way keeps the event loop running, which the GUI thread needs to receive the
    // worker's result.
    QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap(Qt::ReturnByValue).isNull(), kServiceWaitMs);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
    // Checked together with the next line: zero decodes on the GUI thread would prove nothing if
    // the watch had never been called.
    QCOMPARE(decodes.load(), 1);
    QCOMPARE(onGuiThread.load(), 0);
}

HALVERN_TEST_MAIN(TstFaceMemberDlg)
#include "tst_face_member_dlg.moc"
} // namespace tst_face_member_dlg
