// The logical channel tree: roots, group labels, group counts and failures.
#include <QtTest>

#include "hook_panel.h"
#include "panel_fixture.h"
#include "test_main.h"

namespace tst_logic_device_panel {

using namespace PanelFixture;

namespace {

// Organisation tree: Site with NVR (1, three video channels, one offline) and a
// one-channel camera (2). Groups: -1 holds sub-groups 1 and 7; 7 holds 8; 9 is a root
// group whose only channel is of the hidden kind 5.
const char* const kOrgs = R"("orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1,
                 "channels": [{"kind": 0, "count": 3, "statuses": [0, 2005, 0]}, {"kind": 5, "count": 1}]},
                {"id": 2, "org": 100, "name": "Cam", "type": 2, "channels": [{"kind": 0, "count": 1}]}])";

// Group -1 counts 4/5: two channels in group 1, one directly in 7 and two in 8, with only channel
// 2 of the NVR offline. The stored names of -1 and 1 never appear in the expected trees, which
// show the labels "Group" and "Default Group"; the others keep their names.
const char* const kGroups = R"("logicGroups": [
    {"id": -1, "name": "stored root", "channels": []},
    {"id": 1, "parent": -1, "name": "stored default", "channels": [[1, 1], [1, 2]]},
    {"id": 7, "parent": -1, "name": "Doors", "kind": 2, "channels": [[2, 1]]},
    {"id": 8, "parent": 7, "name": "Night", "channels": [[1, 3], [1, 4]]},
    {"id": 9, "name": "Hidden", "channels": [[1, 4]]}])";

// The multi-argument arg() fills all places in one pass, so a percent sign inside an inserted text
// is not taken for another place. The roots are pasted as a comma list, and an empty text gives an
// empty array.
QByteArray Site(const QString& roots)
{
    return QString("{%1, \"logicRoots\": [%2], %3}").arg(kOrgs, roots, kGroups).toUtf8();
}

}  // namespace

class TstLogicDevicePanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsRoots_data();
    void buildsRoots();
    void groupNodeTypes();
    void failures_data();
    void failures();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

// Loads no data: each test loads its own JSON, since the list of roots differs per row.
void TstLogicDevicePanel::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
}

void TstLogicDevicePanel::cleanup()
{
    // A forced failure that was not used up would otherwise hit the next row.
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

void TstLogicDevicePanel::buildsRoots_data()
{
    QTest::addColumn<QString>("roots");
    QTest::addColumn<QString>("hooks");
    QTest::addColumn<QStringList>("tree");

    // Counts are online/total. The NVR has 2 of 3 online and the camera 1 of 1, which gives 3/4
    // for the site. The kind 5 channel is neither shown nor counted here, and the one-channel
    // camera appears as its channel without a device node.
    const QStringList orgTree = {"Site(3/4)", "  NVR(2/3)", "    NVR-CH01", "    NVR-CH02", "    NVR-CH03",
                                 "  Cam-CH01"};
    QTest::newRow("no roots: the plain device tree") << "" << "" << orgTree;
    // As a root, 1 stands for the device tree and not for group 1 of kGroups. Dropping device 1
    // also takes its channels out of the site count, so 3/4 becomes 1/1.
    QTest::newRow("root 1 uses the device hooks")
        << "1" << "dropDevice=1" << QStringList{"Site(1/1)", "  Cam-CH01"};
    // Group counts take every listed channel, also the hidden kind and those refused.
    QTest::newRow("groups with labels, channels directly under them")
        << "-1, 1, 9" << ""
        << (QStringList{"Group(4/5)", "  Default Group(1/2)", "    NVR-CH01", "    NVR-CH02", "  Doors(3/3)",
                        "    Night(2/2)", "      NVR-CH03", "    Cam-CH01"}
            + orgTree);
    // Doors loses its camera channel, and Night has only a refused and a hidden one left, so
    // neither gets a node. "Group" still counts 4/5 as if nothing were refused.
    QTest::newRow("refused channels leave the group without node but counted")
        << "-1" << QString("dropChannel=%1,dropChannel=%2").arg(MakeChnId(1, 3)).arg(MakeChnId(2, 1))
        << QStringList{"Group(4/5)", "  Default Group(1/2)", "    NVR-CH01", "    NVR-CH02"};
    // Same nodes and order as with counts; only the numbers in brackets are gone.
    QTest::newRow("bare names") << "-1" << "noCount"
                                << QStringList{"Group", "  Default Group", "    NVR-CH01", "    NVR-CH02", "  Doors",
                                               "    Night", "      NVR-CH03", "    Cam-CH01"};
}

void TstLogicDevicePanel::buildsRoots()
{
    QFETCH(QString, roots);
    QFETCH(QString, hooks);
    QFETCH(QStringList, tree);
    // The site must be loaded before InitTree, which builds the tree from what the site holds
    // then.
    QVERIFY(LoadSite(*m_dir, Site(roots)));
    HookLogicPanel panel(PanelHooks::Parse(hooks));
    panel.InitTree(false, false, false, false);
    QCOMPARE(Dump(&panel), tree);
}

// The node type follows the stored kind: group 7 has kind 2 and becomes a device group, while -1
// and 8 have none and become organisation nodes. A lookup with the wrong type finds no node and
// fails the test.
void TstLogicDevicePanel::groupNodeTypes()
{
    QVERIFY(LoadSite(*m_dir, Site("-1")));
    HookLogicPanel panel;
    panel.InitTree(false, false, false, false);
    QVERIFY(Node(&panel, -1, TREE_NODE_ORG));
    QVERIFY(Node(&panel, 7, TREE_NODE_DEV_GROUP));
    QCOMPARE(Node(&panel, 8, TREE_NODE_ORG)->icon, QString(":/pic/widget/org_normal.png"));
    QVERIFY(Node(&panel, MakeChnId(2, 1), TREE_NODE_CHN_VIDEO));
}

void TstLogicDevicePanel::failures_data()
{
    QTest::addColumn<QString>("roots");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QStringList>("notices");

    QTest::newRow("root list") << "-1" << "OrgGetRootOrgList" << QStringList() << QStringList{"Failed."};
    // The failing root comes first, so an empty tree shows that the group root after it was not
    // built either.
    QTest::newRow("organisations of root 1 stop the build")
        << "1, -1" << "OrgGetOrgList" << QStringList() << QStringList{"Failed."};
    // Only the first record lookup fails, the one for root 8. Root 7 is then built normally, and
    // group 8 still appears below it as "Night", with no notice shown.
    QTest::newRow("group record drops the group silently")
        << "8, 7" << "OrgGetLogicOrgBean" << QStringList{"Doors(3/3)", "  Night(2/2)", "    NVR-CH03", "  Cam-CH01"}
        << QStringList();
    // Night is missing from the count as well as from the tree: Doors shows 1/1 where the full
    // tree has 3/3.
    QTest::newRow("sub-group list reads as none")
        << "7" << "OrgGetSubOrgList" << QStringList{"Doors(1/1)", "  Cam-CH01"} << QStringList();
}

void TstLogicDevicePanel::failures()
{
    QFETCH(QString, roots);
    QFETCH(QString, operation);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, notices);
    QVERIFY(LoadSite(*m_dir, Site(roots)));
    HookLogicPanel panel;
    // Must exist before InitTree runs, so that a notice raised during the build is caught.
    Notices shown;
    // Set after the site is loaded and the panel is made, so the failure is left for the calls of
    // InitTree.
    SimControl::ForceResult(operation.toStdString(), 1, 1);
    panel.InitTree(false, false, false, false);
    // Gives pending notices time to arrive; without it, the rows that expect none could pass too
    // early.
    shown.Settle();
    QCOMPARE(Dump(&panel), tree);
    QCOMPARE(shown.texts, notices);
    // An empty tree alone could also come from clearing a finished one. No group record being
    // asked for proves that the build stopped at root 1.
    if (operation == "OrgGetOrgList")
        QCOMPARE(int(SimControl::CallsOf("OrgGetLogicOrgBean").size()), 0);
}

HALVERN_TEST_MAIN(TstLogicDevicePanel)
#include "tst_logic_device_panel.moc"
} // namespace tst_logic_device_panel
