// The e-map's editing dialogs on a real X server with the shipped style sheet:
// "Picture Management" with the demo's three pictures and the map dialog of a hot zone
// with its picture list and colours, kept as PNGs.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "emap_fixture.h"
#include "heavy_pictures.h"
#include "map_pic_dlg.h"
#include "map_picmanage.h"
#include "map_widget.h"
#include "map_zone_edit.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "settle_pictures.h"
#include "shot_checks.h"
#include "test_main.h"

namespace tst_emap_editing_screen {

// Drives the picture and zone dialogs and the canvas over a test site, then checks both their
// state and what reaches the screen. Each test function sets up its own TestSite and windows; the
// ones working on the demo's data log in first, while the last loads a site of its own. The file
// chooser of MapPicManage and the PopInfo instance outlive a test function, so the tests that use
// them also reset them. Tests that add or load pictures wait for SettlePictures before they look
// at the result.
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
    void addPicturesTaken();
    void mapOfAProgressivePhoto();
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
    // Three pictures and a last entry, the tile that adds a picture; the tests below click it at
    // row count - 1.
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
    // Changed only in this local record, before the dialog is built from it; the colour box has to
    // show the value 3 as Yellow.
    zone.nColor = 3;
    QWidget parent;
    MapZoneEdit dlg(zone, &parent);
    dlg.show();
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_map_dialog"));
    QVERIFY(HasContent(shot));
    // The colour name goes through the translation, so the check holds in any language the test
    // runs in; "Building A" is site data and stays as it is.
    QCOMPARE(MissingText(shot, &dlg, {"Building A", QCoreApplication::translate("MapPointEdit", "Yellow")}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
    QCOMPARE(dlg.findChild<QComboBox*>("cbxColor")->currentText(), QCoreApplication::translate("MapPointEdit", "Yellow"));
    QCOMPARE(dlg.PicList()->GetCurrentPicId(), 2LL);
}

// "Add Picture" of an 8000 x 8000 PNG in "Picture Management": refused at once, and the
// notice with the reason (the largest picture a map takes) shows over the dialog.
void TstEmapEditingScreen::addPictureRefused()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QTemporaryDir files;
    QVERIFY(files.isValid());
    // The name says JPEG while the bytes are a PNG, so the size quoted in the notice has to come
    // from the content.
    const QString path = files.filePath(QStringLiteral("site_plan.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(heavy_pictures::HeavyPng(8000, 8000, 8, false));
    file.close();
    // Takes the place of the file dialog, which would otherwise wait for a user. The lambda refers
    // to the local path, so it must not be called once this function has returned.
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
    // Filled while the dialog runs and checked after exec(): a failing QVERIFY inside the lambda
    // would leave only the lambda and not the test.
    QStringList shown;
    QImage screen;
    // exec() blocks until the dialog closes, so the clicks are queued beforehand and run once its
    // event loop has started.
    QTimer::singleShot(0, &dlg, [&] {
        if (QTest::qWaitForWindowExposed(&dlg)) {
            // visualItemRect() counts from the viewport, hence the click goes to the viewport and
            // not to the list itself.
            const QRect tile = list->visualItemRect(list->item(count - 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
            if (QTest::qWaitFor([pop] { return pop->isVisible(); }, kServiceWaitMs) && WaitPainted(pop)) {
                for (const QLabel* label : pop->findChildren<QLabel*>())
                    shown << label->text();
                // Grabs the whole screen, so that the notice and the dialog beneath it land in one
                // picture.
                screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            }
        }
        // Reached on every path, also when the window or the notice never shows; without it exec()
        // would not return and the test would hang.
        dlg.reject();
    });
    dlg.exec();
    QCOMPARE(list->count(), count);
    // A side of 8000 still meets the side limit of 8000; the 8000 x 8000 = 64 million pixels
    // exceed the 12.5 million allowed. One arg() fills both places of %3, and QLocale writes the
    // decimal sign of the current locale, as in "12,5".
    const QString reason = QCoreApplication::translate("OutsidePicture",
        "The picture is too large (%1 x %2 pixels); at most %3 x %3 pixels and %4 million pixels.")
                               .arg(8000)
                               .arg(8000)
                               .arg(8000)
                               .arg(QLocale().toString(12.5, 'f', 1));
    QVERIFY2(shown.contains(reason), qPrintable(shown.join('|')));
    QVERIFY(HasContent(screen));
    // Gives the shot of each language its own file name, so that runs in several languages do not
    // overwrite one another.
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(QStringLiteral(HALVERN_SCREENSHOT_DIR "/emap_add_picture_refused%1.png").arg(suffix)));
    pop->on_btnClose_clicked();
    MapPicManage::SetFilesChooser({});
    PopInfo::ReleaseInstance();
}

// "Add Picture" of a camera's 12-megapixel progressive photo, a BMP whose rows run from
// the top and an 8000 x 8000 JPEG: each is taken and listed with its thumbnail.
void TstEmapEditingScreen::addPicturesTaken()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QTemporaryDir files;
    QVERIFY(files.isValid());
    // The photo has 12 million pixels, below the limit of 12.5 million. The last JPEG has the same
    // 64 million pixels that are refused as a PNG, so the pixel limit must not be applied to it in
    // the same way.
    const struct {
        const char* name;
        QByteArray bytes;
    } pictures[] = {
        {"camera_photo.jpg", heavy_pictures::PhotoJpeg(4000, 3000, true)},
        {"floor_plan.bmp", heavy_pictures::TopDownBmp(640, 400)},
        {"site_8000.jpg", heavy_pictures::FlatJpeg(8000, 8000, 3, false)},
    };
    QStringList paths;
    for (const auto& picture : pictures) {
        // Closed at the end of each round, which flushes it: the files are complete on disk before
        // the chooser hands out their paths.
        QFile file(files.filePath(QLatin1String(picture.name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(picture.bytes), qint64(picture.bytes.size()));
        paths << file.fileName();
    }
    MapPicManage::SetFilesChooser([&](QWidget*, const QString&, const QString&, const QString&) { return paths; });
    // Also runs when a failed check returns early, and before paths is destroyed, because it is
    // declared after it.
    auto chooser = qScopeGuard([] { MapPicManage::SetFilesChooser({}); });
    QWidget frame;
    MapPicDlg dlg(&frame);
    dlg.resize(900, 560);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = dlg.PicList()->List();
    const int count = list->count();
    const QRect tile = list->visualItemRect(list->item(count - 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    // The pictures need not be listed by the time the click returns, so the test waits for all
    // three.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), count + 3, kServiceWaitMs);
    QVERIFY(SettlePictures());
    QStringList names;
    // The new pictures take the place of the add tile and push it down: with 4 entries before,
    // they stand at rows 3, 4 and 5 and the tile moves to row 6.
    for (int row = count - 1; row < count + 2; ++row) {
        names << list->item(row)->text();
        QVERIFY2(!list->item(row)->icon().isNull(), qPrintable(names.last()));
    }
    QCOMPARE(names, QStringList({"camera_photo", "floor_plan", "site_8000"}));
    // Brings the new rows into view, since their names are looked for in the shot.
    list->scrollToBottom();
    QVERIFY(WaitPainted(&dlg));
    const QImage shot
        = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_add_pictures_taken"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {names.at(0), names.at(1), names.at(2)}), QString());
}

// A camera's 12-megapixel progressive photo as a map: decoded at half its size, shown over
// the whole of its own size.
void TstEmapEditingScreen::mapOfAProgressivePhoto()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QVERIFY(LoadEmapSite(site, PicJson(1, 300, 200), MapJson(1, 1)));
    // Overwrites the file of picture 1, which the site records as 300 x 200. The sizes checked
    // below can therefore only come from the file itself.
    QFile file(PicPath(1));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray photo = heavy_pictures::PhotoJpeg(4000, 3000, true);
    QCOMPARE(file.write(photo), qint64(photo.size()));
    file.close();
    MapWidget canvas;
    canvas.resize(900, 600);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    // A list tells a callback that has not come yet (empty) from one that reports failure (false).
    QList<bool> shown;
    QVERIFY(canvas.LoadMap(1, true, [&shown](bool ok) { shown << ok; }));
    QTRY_COMPARE_WITH_TIMEOUT(shown, QList<bool>({true}), kServiceWaitMs);
    QVERIFY(SettlePictures());
    // Picture() holds the decoded pixels, 4000 / 2 by 3000 / 2, while PictureSize() keeps the full
    // size of the photo.
    QCOMPARE(canvas.Picture().size(), QSize(2000, 1500));
    QCOMPARE(canvas.PictureSize(), QSize(4000, 3000));
    QVERIFY(WaitPainted(&canvas));
    const QImage shot
        = ShootScreen(&canvas, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("emap_map_progressive_photo"));
    QVERIFY(HasContent(shot));
}

HALVERN_TEST_MAIN(TstEmapEditingScreen)
#include "tst_emap_editing_screen.moc"
} // namespace tst_emap_editing_screen
