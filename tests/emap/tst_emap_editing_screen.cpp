// The e-map's editing dialogs on a real X server with the shipped style sheet:
// "Picture Management" with the demo's three pictures and the map dialog of a hot zone
// with its picture list and colours, kept as PNGs.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QtTest>

#include "emap_fixture.h"
#include "map_pic_dlg.h"
#include "map_picmanage.h"
#include "map_zone_edit.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"

namespace tst_emap_editing_screen {

class TstEmapEditingScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(ApplyShippedStyleSheet());
        QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    }
    void pictureManagement();
    void mapDialog();
};

void TstEmapEditingScreen::pictureManagement()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QWidget parent;
    MapPicDlg dlg(&parent);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = dlg.PicList()->List();
    QCOMPARE(list->count(), 4);
    list->item(1)->setSelected(true);
    QVERIFY(WaitPainted(&dlg));
    const QImage shot
        = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_picture_management"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {list->item(1)->text()}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

// Zone "Building A" on "Campus", in Yellow.
void TstEmapEditingScreen::mapDialog()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    CEmapPointBean zone;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(2, zone), 0);
    zone.nColor = 3;
    QWidget parent;
    MapZoneEdit dlg(zone, &parent);
    dlg.show();
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_map_dialog"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Building A", QCoreApplication::translate("MapPointEdit", "Yellow")}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    QCOMPARE(dlg.findChild<QComboBox*>("cbxColor")->currentText(), QCoreApplication::translate("MapPointEdit", "Yellow"));
    QCOMPARE(dlg.PicList()->GetCurrentPicId(), 2LL);
}

HALVERN_TEST_MAIN(TstEmapEditingScreen)
#include "tst_emap_editing_screen.moc"
} // namespace tst_emap_editing_screen
