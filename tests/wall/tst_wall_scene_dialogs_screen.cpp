// "Scene Info" and "Custom" under a real X server with the shipped style sheet; kept as
// PNGs for people to look at.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>

#include "custom_wall.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_scene_edit.h"

namespace tst_wall_scene_dialogs_screen {

namespace {

// Shows two wall dialogs on screen, saves a picture of each and checks that the expected words and
// button faces were really drawn. ShootDialog() returns a null image when the dialog is not
// painted in time, which the HasContent() check after it is there to catch.
QImage ShootDialog(QWidget* dlg, const QString& name)
{
    dlg->show();
    if (!WaitPainted(dlg))
        return QImage();
    return ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
}

} // namespace

class TstWallSceneDialogsScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sceneInfo();
    void customSplit();
};

void TstWallSceneDialogsScreen::initTestCase()
{
    // A fixed style keeps the pictures independent of the desktop's own; the style sheet is
    // applied on top.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath(".") creates the screenshot directory itself with any missing parents, and also
    // succeeds when it already exists.
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstWallSceneDialogsScreen::sceneInfo()
{
    WallSceneEdit dlg;
    dlg.SetName(QStringLiteral("Night shift"));
    const QImage shot = ShootDialog(&dlg, QStringLiteral("wall_scene_info"));
    QVERIFY(HasContent(shot));
    // Comparing with an empty string makes a failure print the missing text.
    QCOMPARE(MissingText(shot, &dlg, {"Scene Info", "Night shift", "OK"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstWallSceneDialogsScreen::customSplit()
{
    CustomWall dlg(3, 4, 8, 8);
    const QImage shot = ShootDialog(&dlg, QStringLiteral("wall_custom_split"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Row", "Column", "OK"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

HALVERN_TEST_MAIN(TstWallSceneDialogsScreen)
#include "tst_wall_scene_dialogs_screen.moc"
} // namespace tst_wall_scene_dialogs_screen
