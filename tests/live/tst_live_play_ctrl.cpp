// The live control bar: its buttons and tooltips, pause and resume, the sequence
// buttons' state, full screen, the layout chooser and the pointer test.
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "live_play_ctrl.h"
#include "play_ctrl_layout.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_live_play_ctrl {

namespace {

QPushButton* Button(LivePlayCtrl& bar, const char* name) { return bar.findChild<QPushButton*>(name); }

// Which of Pause and Resume the bar shows.
QString Shown(LivePlayCtrl& bar)
{
    const bool pause = !Button(bar, "Pause")->isHidden();
    const bool resume = !Button(bar, "Resume")->isHidden();
    return pause && resume ? "both" : pause ? "Pause" : resume ? "Resume" : "none";
}

QList<bool> SequenceButtonsEnabled(LivePlayCtrl& bar)
{
    QList<bool> enabled;
    for (const char* name : {"Next", "Previous", "Pause", "Resume"})
        enabled << Button(bar, name)->isEnabled();
    return enabled;
}

}  // namespace

class TstLivePlayCtrl : public QObject
{
    Q_OBJECT

private slots:
    void buttonsByTheirStyleNames();
    void pauseAndResumeSwap();
    void updatePlayCtrl_data();
    void updatePlayCtrl();
    void fullScreenButton();
    void chooserOpensAboveLayoutButton();
    void isMouseOver_data();
    void isMouseOver();
};

void TstLivePlayCtrl::buttonsByTheirStyleNames()
{
    LivePlayCtrl bar;
    const QList<QPair<const char*, QString>> buttons{
        {"btnLayout", "Layout"},       {"SaveViewAs", "Save View"}, {"CloseAll", "Close All Windows"},
        {"SnapAll", "Snapshot All"},   {"Pause", "Pause"},          {"Resume", "Resume"},
        {"Previous", "Previous"},      {"Next", "Next"},            {"btnFullScreen", "Full Screen"}};
    for (const auto& b : buttons) {
        QPushButton* button = Button(bar, b.first);
        QVERIFY2(button, b.first);
        QCOMPARE(button->toolTip(), b.second);
        QVERIFY(button->text().isEmpty());
    }
    QCOMPARE(bar.findChildren<QLabel*>("PlayCtrlDivider").size(), 6);
    QWidget* panel = bar.findChild<QWidget*>("PlayCtrlPanel");
    QVERIFY(panel);
    QCOMPARE(panel->minimumHeight(), 42);
    QCOMPARE(panel->maximumHeight(), 42);
    QVERIFY(Button(bar, "btnFullScreen")->isCheckable());
    // The sequence buttons are usable until the page first says otherwise.
    QCOMPARE(SequenceButtonsEnabled(bar), QList<bool>({true, true, true, true}));
    QCOMPARE(Shown(bar), QString("Pause"));
    QVERIFY(bar.GetLayoutPopup()->isHidden());
}

void TstLivePlayCtrl::pauseAndResumeSwap()
{
    LivePlayCtrl bar;
    bar.show();
    QTest::mouseClick(Button(bar, "Pause"), Qt::LeftButton);
    QCOMPARE(Shown(bar), QString("Resume"));
    QVERIFY(bar.IsPaused());
    QTest::mouseClick(Button(bar, "Resume"), Qt::LeftButton);
    QCOMPARE(Shown(bar), QString("Pause"));
    QVERIFY(!bar.IsPaused());
    bar.SetPause(true);
    QCOMPARE(Shown(bar), QString("Resume"));
    bar.SetPause(false);
    QCOMPARE(Shown(bar), QString("Pause"));
}

void TstLivePlayCtrl::updatePlayCtrl_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing runs") << false << false << "Pause";
    QTest::newRow("runs") << true << false << "Pause";
    QTest::newRow("runs paused") << true << true << "Resume";
    QTest::newRow("stopped while paused") << false << true << "Resume";
}

void TstLivePlayCtrl::updatePlayCtrl()
{
    QFETCH(bool, enable);
    QFETCH(bool, paused);
    QFETCH(QString, shown);
    LivePlayCtrl bar;
    // From the opposite state, so that every button has to change.
    bar.UpdatePlayCtrl(!enable, !paused);
    bar.UpdatePlayCtrl(enable, paused);
    QCOMPARE(SequenceButtonsEnabled(bar), QList<bool>({enable, enable, enable, enable}));
    QCOMPARE(Shown(bar), shown);
    QCOMPARE(bar.IsPaused(), paused);
}

void TstLivePlayCtrl::fullScreenButton()
{
    LivePlayCtrl bar;
    QPushButton* full = Button(bar, "btnFullScreen");
    QVERIFY(!full->isChecked());
    bar.SetFullScreen(true);
    QVERIFY(full->isChecked());
    QCOMPARE(full->toolTip(), QString("Exit Full Screen"));
    bar.SetFullScreen(false);
    QVERIFY(!full->isChecked());
    QCOMPARE(full->toolTip(), QString("Full Screen"));
}

void TstLivePlayCtrl::chooserOpensAboveLayoutButton()
{
    QWidget window;
    window.resize(900, 600);
    auto* bar = new LivePlayCtrl(&window);
    bar->setGeometry(0, 500, 900, 42);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PlayCtrlLayout* chooser = bar->GetLayoutPopup();
    QPushButton* layout = Button(*bar, "btnLayout");

    layout->click();
    QVERIFY(!chooser->isHidden());
    const QPoint button = layout->mapToGlobal(QPoint(0, 0));
    QCOMPARE(chooser->geometry().left(), button.x());
    // Its bottom row ends 6 pixels above the button.
    QCOMPARE(chooser->geometry().bottom(), button.y() - 6);
    layout->click();
    QVERIFY(chooser->isHidden());

    // Hiding the bar takes the open chooser with it.
    layout->click();
    QVERIFY(!chooser->isHidden());
    bar->hide();
    QVERIFY(chooser->isHidden());
}

void TstLivePlayCtrl::isMouseOver_data()
{
    QTest::addColumn<QPoint>("offset");  // from the bar's top-left pixel
    QTest::addColumn<bool>("over");
    // The bar is 300 x 42 pixels: x 0 to 299, y 0 to 41 inside it.
    QTest::newRow("top-left corner") << QPoint(0, 0) << false;
    QTest::newRow("one pixel inside") << QPoint(1, 1) << true;
    QTest::newRow("middle") << QPoint(150, 20) << true;
    QTest::newRow("left border") << QPoint(0, 20) << false;
    QTest::newRow("right border") << QPoint(299, 20) << false;
    QTest::newRow("inside the right border") << QPoint(298, 40) << true;
    QTest::newRow("bottom border") << QPoint(150, 41) << false;
    QTest::newRow("below") << QPoint(150, 60) << false;
    QTest::newRow("above") << QPoint(150, -1) << false;
}

void TstLivePlayCtrl::isMouseOver()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, over);
    // The bar sits well away from the desktop's corner, inside a parent that is moved
    // too, so that a position relative to the parent or the desktop misses it.
    QWidget window;
    window.setGeometry(200, 150, 700, 400);
    auto* bar = new LivePlayCtrl(&window);
    bar->setGeometry(100, 300, 300, 42);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint origin = bar->mapToGlobal(QPoint(0, 0));
    QCursor::setPos(origin + offset);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), origin + offset, kServiceWaitMs);
    QCOMPARE(bar->IsMouseOver(), over);
}

HALVERN_TEST_MAIN(TstLivePlayCtrl)
#include "tst_live_play_ctrl.moc"
} // namespace tst_live_play_ctrl
