// The face library list while a second program on the same data folder adds, renames and
// deletes libraries: the list follows without a reload by hand and the current library
// stays current.
#include <QtTest>

#include "face_lib_list.h"
#include "other_program.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_face_other_program {

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// "add <name>", "rename <id> <name>" or "delete <id>" of a library of type 0.
OtherProgram::Commands Commands()
{
    // Each entry gives the command word, the number of words after it and the handler. The
    // handlers answer with the service's result, and "add" also passes the new library's id, which
    // the test needs for its later commands.
    return {
        {"add", 1, [](const OtherProgram::Words& words) {
             CFaceLibInfo lib;
             lib.nType = 0;
             lib.strName = words.Text(0);
             const int result = Svc()->FaceAddLib(lib);
             return OtherProgram::Answer(result, lib.lId);
         }},
        {"rename", 2, [](const OtherProgram::Words& words) {
             CFaceLibInfo lib;
             lib.nType = 0;
             // The stored library is read first, so that the edit sends back its other fields
             // unchanged and replaces just the name. If the read fails, the edit is skipped and
             // the read's result is the answer.
             int result = Svc()->FaceGetLibInfo(words.Id(0), lib);
             lib.strName = words.Text(1);
             if (result == 0)
                 result = Svc()->FaceEditLib(lib);
             return OtherProgram::Answer(result);
         }},
        {"delete", 1, [](const OtherProgram::Words& words) { return OtherProgram::Answer(Svc()->FaceDeleteLib(words.Id(0))); }},
    };
}

QStringList Names(FaceLibList& list)
{
    QStringList names;
    for (int row = 0; row < list.Model()->rowCount(); ++row)
        names << list.Model()->index(row, 0).data().toString();
    return names;
}

} // namespace

class TstFaceOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void librariesFollowTheOtherProgram();
};

void TstFaceOtherProgram::librariesFollowTheOtherProgram()
{
    TestSite site;
    QVERIFY(site.IsValid());
    FaceLibList list;
    list.SetLibType(0);
    QVERIFY(list.Model()->rowCount() >= 1);
    // A current library must be chosen before the changes begin; its id is compared again at the
    // end.
    list.findChild<TreeViewEx*>("treeView")->setCurrentIndex(list.Model()->index(0, 0));
    const QVariant current = list.Model()->GetCurrentId();
    const QStringList before = Names(list);

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    // Make returns the new id for "add" and 0 for a "rename" or "delete" that succeeded.
    const long long added = other.Make("add Visitors");
    QVERIFY(added > 0);
    // Names is evaluated anew on each try until the list has caught up. No reload is called here,
    // so the update must come from the list itself.
    QTRY_COMPARE_WITH_TIMEOUT(Names(list), before + QStringList{"Visitors"}, kServiceWaitMs);
    QCOMPARE(other.Make("rename " + QByteArray::number(added) + " Guests"), 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(Names(list), before + QStringList{"Guests"}, kServiceWaitMs);
    QCOMPARE(other.Make("delete " + QByteArray::number(added)), 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(Names(list), before, kServiceWaitMs);
    QCOMPARE(list.Model()->GetCurrentId(), current);
}

// Main gets the test class together with the command table; the command words the test sends
// through Make must match that table.
static int RunFaceOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstFaceOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunFaceOtherProgram)

#include "tst_face_other_program.moc"
} // namespace tst_face_other_program
