// The cloud device page as the main window shows it, on a real X server with the
// shipped style sheet: device management's "Cloud Device" page, the login to the demo
// account through "Cloud Login", both lists, and "Device Details" (PNGs, _chs in Chinese).
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include "app_startup.h"
#include "custom_check.h"
#include "data_config_ini.h"
#include "dev_cloud.h"
#include "dev_cloud_detail.h"
#include "dev_cloud_login.h"
#include "dev_cloud_mine.h"
#include "dev_cloud_mine_manage.h"
#include "dev_cloud_share.h"
#include "dev_cloud_share_manage.h"
#include "dev_manage_form.h"
#include "frame_fixture.h"
#include "next_dialog.h"
#include "screen_shot.h"
#include "test_main.h"

namespace tst_cloud_frame_screens {

namespace {

// Walks through the cloud page inside the real main window and saves pictures on the way.
// initTestCase() applies the style sheet and creates the picture folder; the single test then
// opens device management, picks the cloud entry, logs in through the dialog and opens the
// details. Dialog handlers are armed before the click that opens the dialog, and
// DisarmNextDialogs() afterwards confirms that they ran. A failed check in this helper marks the
// test as failed but returns from the helper alone.
void Save(QWidget* w, const QString& name)
{
    QVERIFY(HasContent(ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), name)));
}

int Rows(QWidget* page)
{
    return page->findChild<QTableView*>(QStringLiteral("oTableView"))->model()->rowCount();
}

// The button of the page showing text (the page renames its buttons for the style sheet).
QAbstractButton* Button(QWidget* page, const QString& text)
{
    // The first button with exactly this text wins. The text has to be in the current language,
    // which is why the caller passes it through tr().
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TstCloudFrameScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cloudPageInTheMainWindow();
};

void TstCloudFrameScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstCloudFrameScreens::cloudPageInTheMainWindow()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    // The settings file goes before InitAfterLogin() runs, so settings left by an earlier run
    // cannot influence the window.
    QFile::remove(DataConfigIni::Path());
    Frame& frame = *fx.frame;
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.OpenPage(TAB_DEVICE);
    auto* devices = qobject_cast<DevManageForm*>(frame.Page(TAB_DEVICE));
    QVERIFY(devices);
    QListWidget* kinds = devices->KindList();
    QVERIFY(kinds);
    // Exactly one entry may match. Selecting it must also switch the page stack, which is checked
    // through currentWidget() below.
    const QList<QListWidgetItem*> found = kinds->findItems(DevManageForm::tr("Cloud Device"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    kinds->setCurrentItem(found.first());
    auto* page = devices->findChild<DevCloud*>(QStringLiteral("oPageCloud"));
    QVERIFY(page);
    QCOMPARE(devices->PageStack()->currentWidget(), page);
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), kServiceWaitMs);
    QVERIFY(page->findChild<QWidget*>(QStringLiteral("oUnregPanel"))->isVisible());

    // "Login" opens "Cloud Login"; the demo account logs in.
    OnNextDialog([](QDialog* dialog) {
        auto* login = qobject_cast<DevCloudLogin*>(dialog);
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("demo@cloud"));
        dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(QLatin1String(kDemoPassword));
        // The picture is taken with both fields filled and before the login is pressed, while the
        // dialog is sure to be open.
        Save(dialog, QStringLiteral("cloud_frame_login"));
        QCOMPARE(dialog->windowTitle(), DevCloudLogin::tr("Cloud Login"));
        login->on_oLogin_clicked();
    });
    page->findChild<QWidget*>(QStringLiteral("oUnregPanel"))->findChild<QAbstractButton*>(QStringLiteral("btnPublic"))->click();
    QVERIFY(DisarmNextDialogs());
    // The page may still be busy after the dialog has closed. The panel, the account name and the
    // row counts are read once its task has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!page->IsTaskRunning(), kServiceWaitMs);
    QVERIFY(page->findChild<QWidget*>(QStringLiteral("oRegPanel"))->isVisible());
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QStringLiteral("demo@cloud"));
    // These two lists hold the devices already added here, 2 own and 1 shared. The details dialog
    // lists the whole account, 6 and 3.
    QCOMPARE(Rows(page->findChild<DevCloudMine*>()), 2);
    QCOMPARE(Rows(page->findChild<DevCloudShare*>()), 1);
    Save(&frame, QStringLiteral("cloud_frame_page"));

    // "Device Details" with every device of the account.
    OnNextDialog([](QDialog* dialog) {
        QVERIFY(qobject_cast<DevCloudDetail*>(dialog));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(Rows(dialog->findChild<DevCloudMineManage*>()), 6);
        QCOMPARE(Rows(dialog->findChild<DevCloudShareManage*>()), 3);
        Save(dialog, QStringLiteral("cloud_frame_details"));
        // The handler closes the dialog itself, so that the test can go on after the click that
        // opened it.
        dialog->close();
    });
    Button(page, DevCloud::tr("Device Details"))->click();
    QVERIFY(DisarmNextDialogs());
    // Pending events are delivered while the window still exists; the fixture is destroyed at the
    // end of this function.
    SimControl::FlushEvents(kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstCloudFrameScreens)
#include "tst_cloud_frame_screens.moc"
} // namespace tst_cloud_frame_screens
