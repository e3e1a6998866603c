// The user management page after an "admin" login and "User Info" with its rights
// pickers, on a real X server with the shipped style sheet.
#include <QDir>
#include <QTreeView>
#include <QtTest>

#include "dialog_fixture.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "user_form.h"

namespace tst_user_screens {

using namespace UserFixture;

// Renders the user page and the account dialog to screenshots and checks them for content,
// expected texts and blank buttons. initTestCase applies the style sheet, makes the output
// directory and logs in once, so both tests share one site and one session. Both tests pass
// through Shoot; the dialog test also compares check box colours in its own shot, because the
// tree's model does not report the partly checked state it draws.
class TstUserScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void dialog();

private:
    TestSite* m_site = nullptr;
};

namespace {

// A failed check returns from this helper but not from the test that called it: the failure is
// recorded and the caller runs on.
void Shoot(QWidget* w, const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, w, texts), QString());
    QCOMPARE(FirstBlankButton(w), QString());
}

} // namespace

void TstUserScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstUserScreens::cleanupTestCase()
{
    // Flushed before the delete, so that what is still pending is handled while the site exists.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstUserScreens::page()
{
    UserForm page;
    page.InitPage();
    page.resize(900, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* table = page.findChild<QTableView*>(QStringLiteral("tableView"));
    QCOMPARE(table->model()->rowCount(), 6);
    // Ticks the fourth of the six rows, so the shot holds a checked box beside unchecked ones.
    table->model()->setData(table->model()->index(3, 0), Qt::Checked, Qt::CheckStateRole);
    Shoot(&page, "user_page",
        {QCoreApplication::translate("UserModel", "Username"), QCoreApplication::translate("UserModel", "User Level"),
            "manager1", QString(UserInfo::GetLevelText(2)), "Add", "Delete"});
}

void TstUserScreens::dialog()
{
    UserDialog d;
    QVERIFY(QTest::qWaitForWindowExposed(d.dlg));
    d.name->setText(QStringLiteral("new-admin"));
    d.ClickText(500);
    QCOMPARE(d.tabs->count(), 2);
    QVERIFY(d.camera->isVisible());
    for (QTreeView* tree : d.dlg->findChildren<QTreeView*>())
        tree->expandAll();
    // Every camera ticked but one: the root's box drawn partly checked, not empty.
    auto* cameras = d.camera->findChild<QTreeView*>();
    QAbstractItemModel* model = cameras->model();
    const QModelIndex root = model->index(0, 0);
    QVERIFY(model->setData(root, Qt::Checked, Qt::CheckStateRole));
    QModelIndex leaf = root;
    // Follows first children down to a node without any, so the untick below has to work its way
    // up through each level to the root.
    while (model->rowCount(leaf) > 0)
        leaf = model->index(0, 0, leaf);
    QVERIFY(model->setData(leaf, Qt::Unchecked, Qt::CheckStateRole));
    // The model answers plain Unchecked for the root, so the partly checked look can be tested in
    // the drawn pixels alone.
    QCOMPARE(model->data(root, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(WaitPainted(d.dlg));
    const QImage shot = ShootScreen(d.dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("user_info_rights"));
    QCOMPARE(MissingText(shot, d.dlg,
                 {QCoreApplication::translate("PrivilegeModel", "User Permissions"), QString(UserInfo::GetRightText(500)),
                     "Camera", "Device", "NVR-A"}),
        QString());
    QCOMPARE(FirstBlankButton(d.dlg), QString());
    auto boxMiddle = [&](const QModelIndex& index) {
        const QRect r = cameras->visualRect(index);
        // For a row from y 0 to 29 this gives (29 - 13) / 2 + 8 = 16, and x is 11 pixels in from
        // the left edge.
        return QPoint(r.left() + 3 + 8, r.top() + (r.bottom() - r.top() - 13) / 2 + 8);
    };
    const QColor partial(0x33, 0x9c, 0xff);
    QCOMPARE(ShotColour(shot, d.dlg, cameras->viewport(), boxMiddle(root)), partial);
    // The unticked leaf must differ, or a tree that paints every box in this colour would pass.
    QVERIFY(ShotColour(shot, d.dlg, cameras->viewport(), boxMiddle(leaf)) != partial);
    d.ClickText(700);
    QVERIFY(d.device->isVisible());
    Shoot(d.dlg, "user_info_devices", {QString(UserInfo::GetRightText(700)), "Device", "IPC-Gate"});
}

HALVERN_TEST_MAIN(TstUserScreens)
#include "tst_user_screens.moc"
} // namespace tst_user_screens
