// The library dialog: add or rename by the record's id, the name rules, refusals that
// keep it open, and the new library arriving through the service's event only.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "custom_edit.h"
#include "face_lib_dlg.h"
#include "face_sink.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "svc_events.h"

namespace tst_face_lib_dlg {

namespace {

QStringList CallsOf(const char* name)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(name))
        out << QString::fromUtf8(call.args.c_str());
    return out;
}

// Returns the id that the service wrote into the record, or -1 when it refused the library.
long long AddLib(int type, const char* name)
{
    CFaceLibInfo lib;
    lib.nType = type;
    lib.strName = name;
    if (CServiceManager::GetInstance()->FaceAddLib(lib) != 0)
        return -1;
    return lib.lId;
}

}  // namespace

class TstFaceLibDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { delete m_site; }
    void ok_data();
    void ok();
    void kindText();
    void nameLength();

private:
    TestSite* m_site = nullptr;
};

void TstFaceLibDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFaceLibDlg::ok_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("id");     // "new", "0", "-3" or "existing"
    QTest::addColumn<QString>("typed");  // null: the record's name left
    QTest::addColumn<QString>("call");   // "add ..." / "edit ..." / empty: none
    QTest::addColumn<QString>("notice"); // empty: accepted, no notice

    // The call column holds the kind, the service function and its arguments; "%1" stands for the
    // id of the library "Old", known only once the test runs.
    QTest::newRow("add blacklist") << 0 << "0" << "Lib A" << "add FaceAddLib 0,Lib A" << "";
    QTest::newRow("add whitelist, negative id") << 1 << "-3" << "Lib B" << "add FaceAddLib 1,Lib B" << "";
    // Names are not trimmed: three blanks pass and reach the service as they are.
    QTest::newRow("blanks are a name") << 0 << "0" << "   " << "add FaceAddLib 0,   " << "";
    QTest::newRow("empty name, no call") << 0 << "0" << "" << "" << "Please enter a name.";
    // A null text leaves the edit alone, so the record's own name is sent; the "" of the
    // empty-name row is not null and clears it.
    QTest::newRow("edit, name unchanged") << 0 << "existing" << QString() << "edit FaceEditLib %1,Old" << "";
    QTest::newRow("edit, renamed") << 0 << "existing" << "New" << "edit FaceEditLib %1,New" << "";
    QTest::newRow("add refused, name exists") << 0 << "0" << "Old" << "add FaceAddLib 0,Old"
                                              << "The name already exists.";
    QTest::newRow("edit refused, name exists") << 0 << "existing" << "Other" << "edit FaceEditLib %1,Other"
                                               << "The name already exists.";
}

void TstFaceLibDlg::ok()
{
    QFETCH(int, type);
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, call);
    QFETCH(QString, notice);
    const long long old = AddLib(0, "Old");
    QVERIFY(old > 0);
    QVERIFY(AddLib(0, "Other") > 0);
    QVERIFY(SimControl::FlushEvents());
    // The calls and events of the two libraries above must be out of the way, or they would count
    // as the dialog's own.
    SimControl::ClearCalls();

    CFaceLibInfo lib;
    lib.nType = type;
    // The id alone decides between the two calls: 0 and -3 add, the positive id of "Old" edits.
    lib.lId = id == "existing" ? old : id.toLongLong();
    if (id == "existing")
        lib.strName = "Old";
    Notices notices;
    FaceSink sink({SvcEvent::FaceLibs::kGroup});
    FaceLibDlg dlg(lib, nullptr);
    auto* edit = dlg.findChild<CustomEdit*>("lineEdit");
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString::fromUtf8(lib.strName.c_str()));
    if (!typed.isNull())
        edit->setText(typed);
    // The style sheet's name, still bound to the OK slot.
    auto* okButton = dlg.findChild<QPushButton*>("btnOk");
    QVERIFY(okButton);
    okButton->click();

    QStringList calls;
    for (const char* name : {"FaceAddLib", "FaceEditLib"})
        for (const QString& args : CallsOf(name))
            calls << QStringLiteral("%1 %2 %3").arg(name == QLatin1String("FaceAddLib") ? "add" : "edit", name, args);
    // Add rows contain no "%1", and arg() then leaves their text as it is.
    QCOMPARE(calls, call.isEmpty() ? QStringList() : QStringList({call.arg(old)}));
    // The dialog closes as accepted exactly when no notice is expected; a refusal keeps it open
    // for another try.
    QCOMPARE(dlg.result() == QDialog::Accepted, notice.isEmpty());
    if (!notice.isEmpty()) {
        notices.Settle(1);
        QCOMPARE(notices.types, QList<int>({0}));
        QCOMPARE(notices.texts, QStringList({notice}));
        // Refusal rows all set a text of their own, so typed is never null here.
        QCOMPARE(edit->text(), typed);  // the operator's input stays
    } else if (call.startsWith("add")) {
        // The dialog refreshes nothing itself: the new library is told by event 79.
        QVERIFY(SimControl::FlushEvents());
        bool added = false;
        // Only a kLibs event whose w2 is 0 counts as the new library; other values of w2 do not.
        for (const FaceEventCopy& event : sink.Events())
            added = added || (event.type == SvcEvent::FaceLibs::kLibs && event.w2 == 0);
        QVERIFY(added);
    }
}

void TstFaceLibDlg::kindText()
{
    const struct {
        int type;
        const char* text;
        // How many log lines about the unknown type are expected: type 5 leaves the label empty
        // and is logged once, the known types not at all.
        int lines;
    } cases[] = {{0, "Blacklist", 0}, {1, "Whitelist", 0}, {5, "", 1}};
    for (const auto& c : cases) {
        // Cleared on each round, so a line logged by one case cannot count for the next.
        SimControl::ClearLog();
        CFaceLibInfo lib;
        lib.nType = c.type;
        FaceLibDlg dlg(lib, nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Face Library"));
        QCOMPARE(dlg.findChild<QLabel*>("lblType")->text(), QString::fromLatin1(c.text));
        QCOMPARE(SimControl::LogLines().filter(QStringLiteral("Invalid face type [5]")).size(), c.lines);
    }
}

void TstFaceLibDlg::nameLength()
{
    CFaceLibInfo lib;
    FaceLibDlg dlg(lib, nullptr);
    auto* edit = dlg.findChild<CustomEdit*>("lineEdit");
    // Twenty-one key presses leave twenty characters: the last is dropped, with no notice, and OK
    // then sends the twenty. The record has no id, so the call is an add.
    QTest::keyClicks(edit, QString(21, QLatin1Char('n')));
    QCOMPARE(edit->text(), QString(20, QLatin1Char('n')));
    QCOMPARE(edit->toolTip(), QStringLiteral("1 to 20 characters"));
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(CallsOf("FaceAddLib"), QStringList({"0," + QString(20, QLatin1Char('n'))}));
}

HALVERN_TEST_MAIN(TstFaceLibDlg)
#include "tst_face_lib_dlg.moc"
} // namespace tst_face_lib_dlg
