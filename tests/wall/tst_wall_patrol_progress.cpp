// The patrol veil over the wall panel: it keeps the panel from closing and covers it
// while shown; its pause button asks for the other state and never toggles itself.
#include <QPushButton>
#include <QtTest>

#include "pause_and_resume_btn.h"
#include "test_main.h"
#include "wall_patrol_progress.h"

namespace tst_wall_patrol_progress {

// Exercises the veil as the child of a plain widget, with a new panel for each case and no state
// shared between them. One case resizes and closes the parent and reads how the veil reacts; the
// others find the buttons by object name, press them and read the veil's signals through spies. A
// pause request carries the wanted state, and the button shows that state only after a call of
// SetPaused.
class TstWallPatrolProgress : public QObject
{
    Q_OBJECT
private slots:
    void closeAndResize();
    void pauseButton_data();
    void pauseButton();
    void stopButton();
};

void TstWallPatrolProgress::closeAndResize()
{
    QWidget panel;
    panel.resize(400, 300);
    auto* veil = new WallPatrolProgress(&panel);
    QVERIFY(veil->isHidden());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    veil->show();
    QCOMPARE(veil->geometry(), QRect(0, 0, 400, 300));
    // close() returns false when the close event is refused, so this result and the visible panel
    // both show the veil's hold.
    QVERIFY(!panel.close());
    QVERIFY(panel.isVisible());
    panel.resize(520, 260);
    QCOMPARE(veil->geometry(), QRect(0, 0, 520, 260));

    veil->hide();
    panel.resize(300, 200);
    // A hidden veil does not follow its parent: the panel is now 300 x 200, the veil still 520 x
    // 260.
    QCOMPARE(veil->size(), QSize(520, 260));
    QVERIFY(panel.close());
    QVERIFY(!panel.isVisible());
}

void TstWallPatrolProgress::pauseButton_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("tip");
    QTest::newRow("running") << false << "Pause";
    QTest::newRow("paused") << true << "Resume";
}

void TstWallPatrolProgress::pauseButton()
{
    QFETCH(bool, paused);
    QFETCH(QString, tip);

    QWidget panel;
    WallPatrolProgress veil(&panel);
    auto* pause = veil.findChild<PauseAndResumeBtn*>("btnPatrolPauseOrResume");
    QVERIFY(pause);
    QVERIFY(pause->isCheckable());
    veil.SetPaused(paused);
    QCOMPARE(pause->toolTip(), tip);

    QSignalSpy asked(&veil, &WallPatrolProgress::pause_patrol);
    QSignalSpy clicked(pause, &QPushButton::clicked);
    // The right button must ask for nothing; a later left click then accounts for the one request
    // counted.
    QTest::mousePress(pause, Qt::RightButton);
    QTest::mouseRelease(pause, Qt::RightButton);
    QCOMPARE(asked.count(), 0);
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toBool(), !paused);
    // Only SetPaused changes the state.
    QCOMPARE(pause->isChecked(), paused);
    // The request does not travel through the button's clicked signal, so a slot connected to
    // clicked would not run.
    QCOMPARE(clicked.count(), 0);

    veil.SetPauseDisabled(true);
    QVERIFY(!pause->isEnabled());
    veil.SetPauseDisabled(false);
    QVERIFY(pause->isEnabled());
}

void TstWallPatrolProgress::stopButton()
{
    QWidget panel;
    WallPatrolProgress veil(&panel);
    auto* stop = veil.findChild<QPushButton*>("btnPatrolStop");
    QVERIFY(stop);
    QCOMPARE(stop->toolTip(), QStringLiteral("Stop"));
    QSignalSpy stopped(&veil, &WallPatrolProgress::stop_patrol);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(stopped.count(), 1);
}

HALVERN_TEST_MAIN(TstWallPatrolProgress)
#include "tst_wall_patrol_progress.moc"
} // namespace tst_wall_patrol_progress
