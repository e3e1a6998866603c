// The video pop-up window and its title bar.
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_play_dlg.h"
#include "widget_form.h"
#include "widget_title.h"

namespace tst_widget_form {

namespace {

// Drives a WidgetForm and its title bar with mouse events built by hand, then reads the outcome
// from the window position, the maximised state, signal counts and child widgets. Every test makes
// its own window, between an init that logs a new TestSite in and a cleanup that drops it. Title
// finds the bar by object name, and Drag and DoubleClick aim at it through Send. Send delivers at
// once, so the handlers have run before the next check. Tests that depend on a visible window wait
// for its exposure first.
WidgetTitle* Title(WidgetForm& form) { return form.findChild<WidgetTitle*>(QStringLiteral("widgetTitle")); }

void Send(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons buttons,
          const QPoint& global)
{
    QMouseEvent e(type, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Press at local x, y, move the pointer by delta with the left button held, release.
void Drag(QWidget* title, const QPoint& at, const QPoint& delta)
{
    // Taken once, before the press: the window moves during the drag, so mapping the point again
    // later would add the window's own shift to the pointer's.
    const QPoint global = title->mapToGlobal(at);
    Send(title, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, global);
    // A move is caused by no button, so the held one appears only in the buttons set.
    Send(title, QEvent::MouseMove, at + delta, Qt::NoButton, Qt::LeftButton, global + delta);
    Send(title, QEvent::MouseButtonRelease, at + delta, Qt::LeftButton, Qt::NoButton, global + delta);
}

void DoubleClick(QWidget* title, const QPoint& at)
{
    Send(title, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, title->mapToGlobal(at));
}

}  // namespace

class TstWidgetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init()
    {
        m_site.reset(new TestSite());
        // A failed check in init makes Qt Test skip the test function, so no test runs without a
        // valid, logged-in site.
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
    }
    void cleanup()
    {
        // The flush comes before the reset, so it runs while the site object still exists.
        SimControl::FlushEvents();
        m_site.reset();
    }
    void construction();
    void paneFillsDialog();
    void doubleClickMaximisesLeftOfButtons();
    void dragMovesWindow();
    void pressOnButtonsStartsNoDrag();
    void notMovable();
    void closeLeavesWindowToOpener();
    void alarmMark();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstWidgetForm::construction()
{
    WidgetForm form(true);
    QCOMPARE(form.objectName(), QStringLiteral("WidgetBK"));
    QCOMPARE(form.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(form.m_key, -1LL);
    // %1 is a placeholder for QString::arg, so this title shows that the text is passed on as it
    // stands and not used as a format.
    form.SetTitle("IPC-Gate%1");
    QCOMPARE(form.GetTitle(), QStringLiteral("IPC-Gate%1"));

    WidgetTitle* title = Title(form);
    QVERIFY(title);
    QCOMPARE(title->GetTitle(), QStringLiteral("IPC-Gate%1"));
    QVERIFY(title->findChild<QFrame*>(QStringLiteral("FrameTitle")));
    QVERIFY(title->findChild<QPushButton*>(QStringLiteral("FrameClose")));
    QCOMPARE(title->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore")), title->GetMaxButton());
    QVERIFY(title->GetMaxButton()->isCheckable());
    // The window has not been shown, so the bar must have this height from construction on.
    QCOMPARE(title->height(), 34);

    // The video dialog sits below the title bar in the window's layout.
    VideoPlayDlg* dlg = form.GetVideoPlayDlg();
    QVERIFY(dlg);
    QCOMPARE(dlg->parentWidget(), &form);
    QVBoxLayout* column = form.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    // indexOf() gives -1 for a widget that is not in the layout, so these two lines check
    // membership as well as order.
    QCOMPARE(column->indexOf(title), 0);
    QCOMPARE(column->indexOf(dlg), 1);

    // The dialog's own signal reaches the opener through the window.
    QSignalSpy relay(&form, &WidgetForm::closePlayView);
    emit dlg->closePlayView();
    QCOMPARE(relay.count(), 1);
}

void TstWidgetForm::paneFillsDialog()
{
    WidgetForm form(false);
    form.resize(500, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    VideoPlayDlg* dlg = form.GetVideoPlayDlg();
    QVERIFY(dlg->isVisible());
    QVERIFY(!dlg->isWindow());
    VideoPlay* pane = dlg->GetPane();
    // The video is drawn into the window of the pane's video area; the pane has none.
    QWidget* area = pane->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"));
    QVERIFY(area);
    // internalWinId() only reports a native window, while winId() would create one and so change
    // what is being tested.
    QCOMPARE(area->internalWinId(), WId(reinterpret_cast<quintptr>(pane->GetPlayWnd())));
    QVERIFY(area->internalWinId());
    QVERIFY(!pane->internalWinId());
    QVERIFY(!pane->acceptDrops());
    QCOMPARE(pane->geometry(), QRect(QPoint(0, 0), dlg->size()));
    // The window keeps one pixel on each side: 500 leaves 498 here, and 640 leaves 638 below.
    QCOMPARE(dlg->width(), 498);
    form.resize(640, 480);
    // Both sides are evaluated again at each try, so the pane is held against the dialog's size of
    // that moment.
    QTRY_COMPARE_WITH_TIMEOUT(pane->geometry(), QRect(QPoint(0, 0), dlg->size()), kServiceWaitMs);
    QCOMPARE(dlg->width(), 638);
}

void TstWidgetForm::doubleClickMaximisesLeftOfButtons()
{
    WidgetForm form(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WidgetTitle* title = Title(form);
    QSignalSpy maxSpy(title, &WidgetTitle::maxWdtSig);

    // The last 70 pixels belong to the buttons. In a bar 500 wide, x 430 and 495 do nothing, and
    // 429 is the rightmost point that maximises.
    DoubleClick(title, QPoint(title->width() - 70, 10));
    DoubleClick(title, QPoint(title->width() - 5, 10));
    QCOMPARE(maxSpy.count(), 0);
    QVERIFY(!form.isMaximized());

    DoubleClick(title, QPoint(title->width() - 71, 10));
    QCOMPARE(maxSpy.count(), 1);
    QVERIFY(form.isMaximized());
    // The button was not clicked, so its checked state has to follow the window. The clicks below
    // rely on that, as click() toggles from the current state.
    QVERIFY(title->GetMaxButton()->isChecked());

    DoubleClick(title, QPoint(20, 10));
    QVERIFY(!form.isMaximized());
    QVERIFY(!title->GetMaxButton()->isChecked());

    // The button does the same.
    title->GetMaxButton()->click();
    QVERIFY(form.isMaximized());
    QVERIFY(title->GetMaxButton()->isChecked());
    title->GetMaxButton()->click();
    QVERIFY(!form.isMaximized());
    QVERIFY(!title->GetMaxButton()->isChecked());
}

void TstWidgetForm::dragMovesWindow()
{
    WidgetForm form(true);
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Read after exposure, because the window system may place the window elsewhere than at 100,
    // 100.
    const QPoint start = form.pos();
    Drag(Title(form), QPoint(20, 10), QPoint(30, 15));
    QCOMPARE(form.pos(), start + QPoint(30, 15));
}

void TstWidgetForm::pressOnButtonsStartsNoDrag()
{
    WidgetForm form(true);
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WidgetTitle* title = Title(form);
    // If the release failed to end this drag, the next move would still shift the window although
    // its press fell on the buttons.
    Drag(title, QPoint(20, 10), QPoint(10, 0));  // an earlier drag, released
    const QPoint start = form.pos();
    Drag(title, QPoint(title->width() - 10, 10), QPoint(40, 20));
    QCOMPARE(form.pos(), start);

    // A move without the left button held moves nothing either.
    const QPoint at(20, 10);
    Send(title, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, title->mapToGlobal(at));
    Send(title, QEvent::MouseMove, at + QPoint(5, 5), Qt::NoButton, Qt::RightButton,
         title->mapToGlobal(at) + QPoint(5, 5));
    QCOMPARE(form.pos(), start);
}

void TstWidgetForm::notMovable()
{
    WidgetForm form(true);
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WidgetTitle* title = Title(form);
    // The drag below is the one that moves the window in dragMovesWindow, so only this setting can
    // make the difference.
    title->SetMovable(false);
    const QPoint start = form.pos();
    Drag(title, QPoint(20, 10), QPoint(30, 15));
    QCOMPARE(form.pos(), start);

    QSignalSpy closed(&form, &WidgetForm::wdtClosedSelf);
    title->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    QCOMPARE(closed.count(), 1);
}

void TstWidgetForm::closeLeavesWindowToOpener()
{
    // A QPointer turns null when its object is deleted, which lets the test tell a hidden window
    // from a destroyed one.
    QPointer<WidgetForm> form = new WidgetForm(false);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QSignalSpy closed(form.data(), &WidgetForm::wdtClosedSelf);

    QVERIFY(form->close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<WidgetForm*>(), form.data());
    QVERIFY(!form->isVisible());
    // deleteLater() only posts an event. Delivering such events here would carry out a deletion
    // requested by close() and clear the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form);

    // Every close reports, however it comes.
    form->show();
    Title(*form)->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    QCOMPARE(closed.count(), 2);
    delete form;
}

void TstWidgetForm::alarmMark()
{
    WidgetForm form(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WidgetTitle* title = Title(form);
    QLabel* mark = title->findChild<QLabel*>(QStringLiteral("lblAlarm"));
    QLabel* text = title->findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(mark && text);
    // isVisible() also needs visible parents, so the window is shown first; otherwise this check
    // would pass whatever the mark's own state.
    QVERIFY(!mark->isVisible());

    title->SetAlarmVisible(true);
    QVERIFY(mark->isVisible());
    QVERIFY(mark->movie());
    QVERIFY(mark->movie()->isValid());
    QCOMPARE(mark->movie()->state(), QMovie::Running);
    // One frame would not animate, and frameCount() gives 0 when the format cannot tell.
    QVERIFY(mark->movie()->frameCount() >= 2);
    QCOMPARE(mark->movie()->currentPixmap().size(), QSize(24, 24));
    // The layout makes room for the mark in a later event, hence the wait. right() is the last
    // pixel inside: a mark 24 wide at x 0 ends at 23, so text from 24 on passes.
    QTRY_VERIFY_WITH_TIMEOUT(mark->geometry().right() < text->geometry().left(), kServiceWaitMs);

    title->SetAlarmVisible(false);
    QVERIFY(!mark->isVisible());
}

HALVERN_TEST_MAIN(TstWidgetForm)
#include "tst_widget_form.moc"
} // namespace tst_widget_form
