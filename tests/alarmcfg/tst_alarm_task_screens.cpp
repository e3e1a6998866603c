// The alarm-to-wall task editor on the PZ wall with placed channels, the task tree and
// the task list on a real X server with the shipped style sheet, over the demo site, kept
// as PNGs for people to look at. Fails when a visible button is blank.
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "alarm_config_link_wall.h"
#include "alarm_config_wall.h"
#include "alarm_config_wall_dlg.h"
#include "alarm_task_panel.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"

namespace tst_alarm_task_screens {

// The three shots share one site and one login, so a shot should only show things and not store
// any change that the next one would see.
class TstAlarmTaskScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    // Null until initTestCase gets that far. If an earlier check there fails, the delete in
    // cleanupTestCase does nothing.
    TestSite* m_site = nullptr;
};

void TstAlarmTaskScreens::initTestCase()
{
    // Applied before any window exists, so the shots show the shipped look from their first paint.
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmTaskScreens::cleanupTestCase()
{
    delete m_site;
}

void TstAlarmTaskScreens::shots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // a text the shot shows
    QTest::newRow("editor") << "alarm_task_editor"
                            << "Video Channel";
    QTest::newRow("wall step") << "alarm_task_wall_step"
                               << "90";
    QTest::newRow("task list") << "alarm_task_list"
                               << "Add";
}

void TstAlarmTaskScreens::shots()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // Owns whichever window the row builds, so a failed check that leaves the function early still
    // destroys it.
    std::unique_ptr<QWidget> window;
    std::function<void()> afterShow;
    if (name == QLatin1String("alarm_task_editor")) {
        auto* dlg = new AlarmConfigWallDlg(1, -1);
        window.reset(dlg);
        dlg->resize(1043, 756);
        // The yard window selected, with a sub-window showing a channel.
        afterShow = [dlg] {
            // Runs after the window is shown, when the panes have their place. The click picks the
            // second pane of window number 2.
            for (WallScreen* screen : dlg->Scene()->GetScreens())
                if (screen->GetWndInfo().nWndNo == 2)
                    QTest::mouseClick(screen->GetPanes().value(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        };
    } else if (name == QLatin1String("alarm_task_wall_step")) {
        auto* step = new AlarmConfigLinkWall;
        window.reset(step);
        CLinkWallBean entry;
        entry.lTaskId = 2;
        entry.nPlayTime = 90;
        std::list<CLinkWallBean> entries{entry};
        // The 90 given here is the text that the "wall step" row looks for in the picture.
        step->SetLinkActions(entries);
    } else {
        auto* list = new AlarmConfigWall;
        window.reset(list);
        // Ticks the second row, so the picture shows both a ticked and an unticked box.
        list->Model()->setData(list->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        list->resize(700, 300);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (afterShow)
        afterShow();
    QVERIFY(WaitPainted(window.get()));

    const QImage shot = ShootScreen(window.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
    QVERIFY(HasContent(shot));
    // An empty result means that the text was found; otherwise the comparison prints what is
    // missing.
    QCOMPARE(MissingText(shot, window.get(), {text}), QString());
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->width() < 4)
            continue;
        const QImage image = button->grab().toImage();
        // A button is blank if every pixel equals its top left one. Both loops stop at the first
        // pixel that differs, so only a blank button is read to the end.
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y)
            for (int x = 0; x < image.width() && blank; ++x)
                blank = image.pixel(x, y) == image.pixel(0, 0);
        QVERIFY2(!blank, qPrintable(button->objectName()));
    }
}

HALVERN_TEST_MAIN(TstAlarmTaskScreens)
#include "tst_alarm_task_screens.moc"
} // namespace tst_alarm_task_screens
