// The demo DC wall with its control panel under a real X server with the shipped style
// sheet: a live sub-window selected, then the LED page, and the "Window Info" dialog of a
// live sub-window. Kept as PNGs for people to look at.
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "client_codes.h"
#include "scene_fixture.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_wall_ctrl_panel.h"
#include "wall_ctrl_panel.h"
#include "wall_pane.h"
#include "wall_wnd_info.h"

namespace tst_wall_ctrl_panel_screens {

namespace {

// Pixels that differ from the button's corner, the background.
int DrawnPixels(const QImage& image)
{
    // The count relies on the top left pixel being background. With a drawn corner, the
    // surroundings would be counted instead of the icon.
    const QRgb back = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != back;
    return drawn;
}

// Every icon button without text shows a picture.
void CheckIcons(QWidget* root)
{
    // The search goes through all levels below root. Buttons that are hidden or carry text are
    // passed over. A failed check leaves this helper only: the test counts as failed, but the
    // caller goes on to its next picture.
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->isVisible() && b->text().isEmpty())
            QVERIFY2(DrawnPixels(b->grab().toImage()) >= 20, qPrintable(b->objectName()));
    }
}

} // namespace

// A single test walks through three pictures, and each one is saved before its contents are
// checked.
class TstWallCtrlPanelScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dcWall();
};

void TstWallCtrlPanelScreens::initTestCase()
{
    UseSmallMediaClips();
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath() also succeeds when the directory exists already, so repeated runs are fine.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstWallCtrlPanelScreens::dcWall()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QWidget page;
    auto* lay = new QVBoxLayout(&page);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // The fixture must be declared after page. Adding its canvas to the layout makes page the
    // canvas's parent, and the canvas is a member, not a heap object. Destroyed first, it takes
    // itself out of page; the other way round, page would try to delete it.
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(960, 420)));
    lay->addWidget(&f.scene, 1);
    // The panel is owned by page and deleted with it.
    auto* panel = new WallCtrlPanel(&page);
    lay->addWidget(panel);
    page.resize(960, 640);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    panel->SetWallScene(&f.scene);

    WallPane* live = nullptr;
    // Takes the first sub-window that has a channel and does not belong to a sequence display; the
    // !live test keeps later ones from replacing it.
    for (WallScreen* s : f.scene.GetScreens()) {
        for (WallPane* p : s->GetPanes()) {
            if (!live && !s->IsSeqDisplay() && p->GetSubWndInfo().lChnId > 0)
                live = p;
        }
    }
    QVERIFY(live);
    CVideoWallSceneSubWndInfo sub = live->GetSubWndInfo();
    // The live state is written into the sub-window's record, so the picture does not depend on a
    // stream having started.
    sub.nState = WALL_SUBWND_LIVE;
    live->SetSubWndInfo(sub);
    emit live->pane_selected(live, false);
    panel->SetCurPane(live);
    QVERIFY(WaitPainted(&page));
    QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), "wall_ctrl_panel_window");
    QVERIFY(HasContent(shot));
    // The helper returns the texts it did not find. Comparing with an empty string makes a failure
    // print them.
    QCOMPARE(MissingText(shot, &page, {"Window"}), QString());
    QCOMPARE(FirstBlankButton(panel), QString());
    CheckIcons(panel);

    // The same panel is reused, so the second picture shows the LED page reached by a real click.
    panel->ui->btnLED->click();
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), "wall_ctrl_panel_leds");
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Virtual LED"}), QString());
    QCOMPARE(FirstBlankButton(panel), QString());
    CheckIcons(panel);

    CVideoWallWndDeCodeInfo info;
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kSceneDcWall, live->GetWndId(), sub.nSubId, info), 0);
    // The dialog gets the record with the forced live state together with the decoding details
    // that the service holds for the same window and sub-window.
    WallWndInfo dlg(sub, info, live);
    dlg.show();
    QVERIFY(WaitPainted(&dlg));
    shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), "wall_wnd_info");
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Window Info", "Refresh"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

HALVERN_TEST_MAIN(TstWallCtrlPanelScreens)
#include "tst_wall_ctrl_panel_screens.moc"
} // namespace tst_wall_ctrl_panel_screens
