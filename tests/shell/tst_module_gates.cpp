// Module and page gates: capabilities and rights granted and refused through the
// test control, with the library calls each gate makes, in order.
#include <QtTest>

#include "frame.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_module_gates {

namespace {

// One gate and what opens it. "page" selects whether "number" is a page or a module. gates_data()
// turns each entry into one to five rows, depending on how many conditions it has, and gates()
// derives the expected library calls from the same fields.
struct Gate {
    bool page;
    int number;
    int capability;  // -1: always allowed
    int right;       // -1: capability only
    int otherRight;  // -1: none; else either right grants
};

// Every module and every page with the capability and rights that admit it.
const Gate kGates[] = {
    {false, 0, -1, -1, -1}, {false, 1, 0, 0, -1},   {false, 2, 3, 1, -1},   {false, 3, 14, 3, 4},
    {false, 4, 6, 7, -1},   {false, 5, 2, 9, -1},   {false, 6, 7, 2, -1},   {false, 7, 8, -1, -1},
    {false, 8, 12, 32, -1}, {false, 9, 1, 11, -1},  {false, 10, 10, 5, 6},  {false, 11, 11, 13, -1},
    {false, 12, 4, 28, -1}, {false, 13, 5, 29, -1}, {false, 14, 15, 49, -1}, {false, 15, 16, -1, -1},
    {true, 0, -1, -1, -1},  {true, 1, 0, 0, -1},    {true, 2, 0, 0, -1},    {true, 3, 0, 0, -1},
    {true, 4, 0, 0, -1},    {true, 5, 3, 1, -1},    {true, 6, 14, 3, 4},    {true, 7, 6, 7, -1},
    {true, 8, 2, 9, -1},    {true, 9, 7, 2, -1},    {true, 10, 8, -1, -1},  {true, 11, 1, 11, -1},
    {true, 12, 10, 5, 6},   {true, 13, 11, 13, -1}, {true, 14, 4, 28, -1},  {true, 15, 5, 29, -1},
    {true, 16, 15, 49, -1}, {true, 17, 16, -1, -1},
};

// The cast does no range check, so numbers such as -1 or 18 reach the gate unchanged.
// outOfRangeRefused() depends on that.
bool Ask(bool page, int number)
{
    return page ? Frame::IsPageAllowed(static_cast<TAB_PAGE_E>(number))
                : Frame::IsModuleAllowed(static_cast<PAGE_BTN_E>(number));
}

// The gate calls since the log was cleared, as "Name(args)".
QStringList GateCalls()
{
    QStringList calls;
    for (const SimControl::Call& c : SimControl::Calls()) {
        // Keeps only the three calls that gates are tested for, so other recorded library calls
        // cannot disturb the comparison.
        if (c.name == "GetDevVersion" || c.name == "GetUiCapability" || c.name == "SessionQueryUserPermission")
            calls << QString::fromStdString(c.name + "(" + c.args + ")");
    }
    return calls;
}

} // namespace

// All rows share one logged-in site, and grants stay in force from row to row. Each row therefore
// has to set everything its own gate depends on.
class TstModuleGates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gates_data();
    void gates();
    void outOfRangeRefused_data();
    void outOfRangeRefused();

private:
    // A pointer, so that the site is created and logged in within initTestCase(), where a failure
    // is reported as a test result.
    TestSite* m_site = nullptr;
};

// One login; every row sets the capability and rights it depends on.
void TstModuleGates::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstModuleGates::cleanupTestCase()
{
    delete m_site;
    m_site = nullptr;
}

void TstModuleGates::gates_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("capability");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("otherRight");
    QTest::addColumn<bool>("capGranted");
    QTest::addColumn<bool>("rightGranted");
    QTest::addColumn<bool>("otherGranted");
    QTest::addColumn<bool>("allowed");
    for (const Gate& g : kGates) {
        const QString name = QStringLiteral("%1 %2").arg(g.page ? "page" : "module").arg(g.number);
        auto row = [&](const char* what, bool cap, bool right, bool other, bool allowed) {
            // The name combines the gate and the case, as in "module 3, first right refused,
            // second granted", so a failure names both.
            QTest::newRow(qPrintable(name + ", " + what))
                << g.page << g.number << g.capability << g.right << g.otherRight << cap << right << other << allowed;
        };
        row("everything granted", true, true, true, true);
        // Without a capability there is nothing to refuse, so modules and pages of this kind get a
        // single row.
        if (g.capability < 0)
            continue;
        row("capability refused", false, true, true, false);
        if (g.right < 0)
            continue;
        // Refuses both rights at once; for a gate with one right the last flag has no effect.
        row("rights refused", true, false, false, false);
        // With two alternatives, either one alone must be enough. Module 3 thus gets five rows,
        // while module 7, with a capability only, gets two.
        if (g.otherRight >= 0) {
            row("first right refused, second granted", true, false, true, true);
            row("first right granted, second refused", true, true, false, true);
        }
    }
}

void TstModuleGates::gates()
{
    QFETCH(bool, page);
    QFETCH(int, number);
    QFETCH(int, capability);
    QFETCH(int, right);
    QFETCH(int, otherRight);
    QFETCH(bool, capGranted);
    QFETCH(bool, rightGranted);
    QFETCH(bool, otherGranted);
    QFETCH(bool, allowed);

    if (capability >= 0)
        SimControl::SetUiCapability(capability, capGranted);
    if (right >= 0)
        SimControl::Grant(right, rightGranted);
    if (otherRight >= 0)
        SimControl::Grant(otherRight, otherGranted);
    // Cleared after the setup and right before the question, so only the calls made by the gate
    // itself are compared.
    SimControl::ClearCalls();

    QCOMPARE(Ask(page, number), allowed);

    // The home page asks nothing; every other gate asks the version first.
    QStringList expected;
    // Module 0 is always allowed too, yet it still asks for the version; only page 0 makes no
    // call.
    if (!(page && number == 0))
        expected << "GetDevVersion()";
    if (capability >= 0)
        expected << QStringLiteral("GetUiCapability(%1)").arg(capability);
    // A refused capability ends the check, so no right may be queried after it.
    if (capGranted && right >= 0)
        expected << QStringLiteral("SessionQueryUserPermission(%1)").arg(right);
    // The second right is queried even when the first is granted. With everything granted, module
    // 3 gives GetDevVersion(), GetUiCapability(14), SessionQueryUserPermission(3) and
    // SessionQueryUserPermission(4).
    if (capGranted && otherRight >= 0)
        expected << QStringLiteral("SessionQueryUserPermission(%1)").arg(otherRight);
    QCOMPARE(GateCalls(), expected);
}

void TstModuleGates::outOfRangeRefused_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");
    // 16 and 18 are the first numbers after the last module, 15, and the last page, 17. Modules
    // and pages have different log texts.
    QTest::newRow("module 16") << false << 16 << "Invalid btn [16]";
    QTest::newRow("module -1") << false << -1 << "Invalid btn [-1]";
    QTest::newRow("page 18") << true << 18 << "Invalid tab page [18]";
    QTest::newRow("page -1") << true << -1 << "Invalid tab page [-1]";
}

void TstModuleGates::outOfRangeRefused()
{
    QFETCH(bool, page);
    QFETCH(int, number);
    QFETCH(QString, line);
    // Grants every capability number up to 16, the highest in kGates, so a refusal cannot be put
    // down to a missing capability.
    for (int capability = 0; capability <= 16; ++capability)
        SimControl::SetUiCapability(capability, true);
    SimControl::ClearLog();
    SimControl::ClearCalls();
    QVERIFY(!Ask(page, number));
    QVERIFY2(TestSite::Logged(4, line), qPrintable(SimControl::LogLines().join('\n')));
    QCOMPARE(GateCalls().indexOf(QRegularExpression("^(GetUiCapability|SessionQueryUserPermission)")), -1);
}

HALVERN_TEST_MAIN(TstModuleGates)
#include "tst_module_gates.moc"
} // namespace tst_module_gates
