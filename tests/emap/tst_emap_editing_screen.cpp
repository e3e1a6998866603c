// The e-map's editing dialogs on a real X server with the shipped style sheet:
// "Picture Management" with the demo's three pictures and the map dialog of a hot zone
// with its picture list and colours, kept as PNGs.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "emap_fixture.h"
#include "heavy_pictures.h"
#include "map_pic_dlg.h"
#include "map_picmanage.h"
#include "map_zone_edit.h"
#include "pop_info.h"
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
    void addPictureRefused();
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

// "Add Picture" of an 8000 x 8000 JPEG in "Picture Management": refused at once, and the
// notice with the reason shows over the dialog.
void TstEmapEditingScreen::addPictureRefused()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString path = files.filePath(QStringLiteral("site_plan.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(heavy_pictures::FlatJpeg(8000, 8000, 3, false));
    file.close();
    MapPicManage::SetFilesChooser([&](QWidget*, const QString&, const QString&, const QString&) { return QStringList{path}; });
    QWidget frame;
    frame.resize(1600, 900);
    frame.show();
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetMainFrame(&frame, 1920);
    // Run as the e-map page runs it: modal.
    MapPicDlg dlg(&frame);
    QListWidget* list = dlg.PicList()->List();
    const int count = list->count();
    QStringList shown;
    QImage screen;
    QTimer::singleShot(0, &dlg, [&] {
        if (QTest::qWaitForWindowExposed(&dlg)) {
            const QRect tile = list->visualItemRect(list->item(count - 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
            if (QTest::qWaitFor([pop] { return pop->isVisible(); }, kServiceWaitMs) && WaitPainted(pop)) {
                for (const QLabel* label : pop->findChildren<QLabel*>())
                    shown << label->text();
                screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            }
        }
        dlg.reject();
    });
    dlg.exec();
    QCOMPARE(list->count(), count);
    const QString reason = QCoreApplication::translate(
        "OutsidePicture", "The picture holds too many pixels (%1 x %2) to be shown here; please use a smaller one.")
                               .arg(8000)
                               .arg(8000);
    QVERIFY2(shown.contains(reason), qPrintable(shown.join('|')));
    QVERIFY(HasContent(screen));
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(QStringLiteral(HALVERN_SCREENSHOT_DIR "/emap_add_picture_refused%1.png").arg(suffix)));
    pop->on_btnClose_clicked();
    MapPicManage::SetFilesChooser({});
    PopInfo::ReleaseInstance();
}

HALVERN_TEST_MAIN(TstEmapEditingScreen)
#include "tst_emap_editing_screen.moc"
} // namespace tst_emap_editing_screen
