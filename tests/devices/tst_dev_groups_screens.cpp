// The device management page (devices with discovery results, and the "Group" tab with
// the cameras of "Gate") and the "Import Camera" dialog, on a real X server with the
// shipped style sheet.
#include <QAbstractItemView>
#include <QDir>
#include <QTabWidget>
#include <QListWidget>
#include <QtTest>

#include "client_codes.h"
#include "dev_cloud.h"
#include "dev_fixture.h"
#include "dev_manage_form.h"
#include "dev_manage_group.h"
#include "dev_page_screens.h"
#include "dev_search_form.h"
#include "group_dev_model_ex.h"
#include "group_fixture.h"
#include "group_import.h"
#include "group_show_dev.h"
#include "test_main.h"
#include "tree_view_ex.h"

namespace tst_dev_groups_screens {

class TstDevGroupsScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void importDialog();
    void kindsWholeInAWiderFont();

private:
    TestSite* m_site = nullptr;
};

void TstDevGroupsScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    DevCloud::InstallPage();
    // "Gate" also holds one camera of "NVR-B", which brings its four.
    std::list<CCameraInfo> cameras(1);
    cameras.front().strId = std::to_string(MakeChnId(2, 3));
    QCOMPARE(Svc()->GroupImportCamera(2, cameras), 0);
}

void TstDevGroupsScreens::cleanupTestCase()
{
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstDevGroupsScreens::page()
{
    DevManageForm page;
    for (DevSearchForm* form : page.findChildren<DevSearchForm*>("oSearch"))
        form->SetCycleInterval(3600000);
    DevSearchForm* search = page.findChild<QWidget*>("oPageEncode")->findChild<DevSearchForm*>("oSearch");
    page.InitPage();
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SettlePage();
    QTRY_VERIFY_WITH_TIMEOUT(
        search->findChild<QAbstractItemView*>("oOnlineEnctableView")->model()->rowCount() >= 2, kServiceWaitMs);
    ShootPage(&page, "dev_manage_devices", {"NVR-A"});

    page.Tabs()->setCurrentIndex(1);
    auto* list = page.findChild<DevManageGroup*>(QStringLiteral("oGroupWidget"));
    QModelIndex gate = GroupFixture::NodeIndex(list->Model(), qlonglong(2));
    list->findChild<TreeViewEx*>(QStringLiteral("treeView"))->setCurrentIndex(gate);
    list->on_pushTreeItemButton(-1, gate);
    auto* cameras = page.findChild<GroupShowDev*>(QStringLiteral("oGroupWidgetView"));
    QCOMPARE(cameras->Rows().size(), 4);
    QCOMPARE(cameras->Model()->index(3, 1).data().toString(),
        GroupDevModelEx::tr("%1 (%n cameras)", nullptr, 4).arg("NVR-B"));
    cameras->Model()->setData(cameras->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    ShootPage(&page, "dev_manage_groups", {"Gate"});
}

void TstDevGroupsScreens::importDialog()
{
    GroupImport dlg;
    dlg.SelectGroup(2);
    QModelIndex ipc = dlg.DeviceModel()->index(0, 0);
    dlg.DeviceModel()->setData(dlg.DeviceModel()->index(0, 0, ipc), Qt::Checked, Qt::CheckStateRole);
    dlg.findChild<TreeViewEx*>(QStringLiteral("oGroupTree"))->expandAll();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The cameras "NVR-B" brings are listed under it.
    ShootPage(&dlg, "group_import", {"Import Selected", "IPC-Gate-CH01", "NVR-B-CH03"});
}

// The device kinds show whole in a font wider than the program's.
void TstDevGroupsScreens::kindsWholeInAWiderFont()
{
    const WiderAppFont wider;
    DevManageForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QListWidget* kinds = page.KindList();
    QCOMPARE(kinds->count(), 4);
    // Each entry (icon and text) as wide as it needs in the list's room.
    for (int row = 0; row < kinds->count(); ++row)
        QVERIFY2(kinds->sizeHintForIndex(kinds->model()->index(row, 0)).width() <= kinds->viewport()->width(),
            qPrintable(kinds->item(row)->text()));
}

HALVERN_TEST_MAIN(TstDevGroupsScreens)
#include "tst_dev_groups_screens.moc"
} // namespace tst_dev_groups_screens
