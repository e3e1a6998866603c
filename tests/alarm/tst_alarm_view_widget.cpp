// The alarm-linked live view window against the stand-in and its media engine: what
// one alarm shows and plays, how panes close by play time, the limits on alarms and
// links, the two locks, the link-view switch, locating on the map, reset, window
// states, and copies still queued when the window goes.
#include <QAbstractItemModelTester>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "alarm_view_fixture.h"
#include "custom_check.h"
#include "notices.h"
#include "table_view_ex.h"
#include "test_main.h"

namespace tst_alarm_view_widget {

using namespace alarm_test;

// Each test gets its own logged-in site and a new window, raises alarms through SimControl and
// reads the result from the window's tables, grid and panes. An alarm first enters the list and is
// shown by a later refresh; tests either wait for that refresh or call OnRefresh themselves to go
// on at once. The play time ticks are likewise driven by calling OnTimeout, so the closing of
// panes does not depend on the clock.
class TstAlarmViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void linkedView();
    void repeatedAndEmptyAlarms();
    void alarmCap();
    void linksBeyondPaneLimit();
    void idsSharingLowHalf();
    void lockLayout();
    void lockCurrentView();
    void linkViewOff();
    void locateOnMap();
    void reset();
    void windowStates();
    void closeOnlyHides();
    void queuedCopyFreedWithWindow();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<AlarmViewWidget> m_w;
    TableViewEx* SrcTable() const { return m_w->findChild<TableViewEx*>(QStringLiteral("srcDevTable")); }
    TableViewEx* LinkTable() const { return m_w->findChild<TableViewEx*>(QStringLiteral("destDevTable")); }
    QString Cell(TableViewEx* table, int row, int column) const
    {
        return table->model()->index(row, column).data().toString();
    }
    // The play timer's ticks are driven by its slot: the running timer is checked and
    // then held off.
    void HoldPlayTimer() const
    {
        // Active here only after a refresh has shown an alarm, so call this after the refresh. A
        // failed check returns from this helper only, and the calling test runs on.
        QVERIFY(m_w->GetPlayTimer()->isActive());
        QCOMPARE(m_w->GetPlayTimer()->interval(), 1000);
        // One day in milliseconds, 86400000, still fits an int. The timer stays active instead of
        // being stopped, so later isActive checks still tell what the window itself did.
        m_w->GetPlayTimer()->setInterval(24 * 3600 * 1000);
    }
    // The selected row of the alarm table, -1 none.
    int SelectedAlarmRow() const
    {
        const QModelIndexList rows = SrcTable()->selectionModel()->selectedRows();
        // Anything but exactly one selected row counts as none, so two selected rows would give -1
        // as well.
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

void TstAlarmViewWidget::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_w.reset(new AlarmViewWidget(5));
    // The testers watch both models through every insert and removal of the test and report a
    // broken model as a test failure. The window is their parent, so they go with it.
    new QAbstractItemModelTester(
        SrcTable()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_w.get());
    new QAbstractItemModelTester(
        LinkTable()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_w.get());
}

void TstAlarmViewWidget::cleanup()
{
    SimControl::FlushEvents();
    // The window goes before the site, since it is attached to the site's services until it is
    // destroyed.
    m_w.reset();
    m_site.reset();
}

void TstAlarmViewWidget::linkedView()
{
    QSignalSpy shown(m_w.get(), &AlarmViewWidget::show_alarm_view);
    QCOMPARE(m_w->GetGrid()->GetSelPane(), 0);
    // One attachment is made by building the window; queuedCopyFreedWithWindow checks that it is
    // given back.
    QCOMPARE(SimControl::AttachedCount(4), 1);
    // The site has no channel 90, so this link checks that an unknown channel still gets a row and
    // a pane.
    const CHN_ID unknown = MakeChnId(1, 90);
    // The numbers are play times in ticks, given to channels 1, 2 and 3 in turn. With the unknown
    // channel's 1, the four panes have 2, 0, 1 and 1.
    std::list<CLinkLiveBean> links = Links({2, 0, 1});
    links.emplace_back(unknown, 1);
    const CAlarmBean alarm = LinkAlarm(11);
    QVERIFY(Deliver(*m_w, alarm, links));
    QCOMPARE(shown.count(), 1);
    // Shown by the refresh a second later.
    QVERIFY(m_w->IsRefreshPending());
    QVERIFY(m_w->GetShownChannels().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->IsRefreshPending(), kServiceWaitMs);
    // The timer is started by the refresh, so it can be held only now, before real ticks mix with
    // those made below.
    HoldPlayTimer();

    QCOMPARE(SrcTable()->model()->rowCount(), 1);
    QCOMPARE(Cell(SrcTable(), 0, 0), QStringLiteral("NVR-A:11"));
    QCOMPARE(Cell(SrcTable(), 0, 1), QStringLiteral("Motion Detection Started"));
    QCOMPARE(Cell(SrcTable(), 0, 2), QStringLiteral("2026-03-04 05:06:07"));
    QCOMPARE(SelectedAlarmRow(), 0);
    CChannelBean channel;
    // The expected name is asked from the service, so the table is compared with what the site
    // really holds.
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(1, 2), channel), 0);
    QCOMPARE(LinkTable()->model()->rowCount(), 4);
    QCOMPARE(Cell(LinkTable(), 0, 0), QStringLiteral("1"));
    QCOMPARE(Cell(LinkTable(), 3, 0), QStringLiteral("4"));
    QCOMPARE(Cell(LinkTable(), 1, 1), QString::fromStdString(channel.strName));
    // The unknown channel has its number in the first column but no data at all for a name, not
    // even an empty text.
    QVERIFY(!LinkTable()->model()->index(3, 1).data().isValid());
    // Four links fit the four panes of this layout.
    QCOMPARE(m_w->GetGrid()->GetCurLayout(), VIDEO_LAYOUT_3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(PlaysSoon(Pane(*m_w, i), MakeChnId(1, 1 + i)), qPrintable(QString::number(i)));
    // This pane is judged by the last live request made for its window, which must name the
    // unknown channel and carry 255.
    QTRY_COMPARE_WITH_TIMEOUT(LastLive(Pane(*m_w, 3)->GetPlayWnd()), Live(unknown, 255), kServiceWaitMs);

    // Panes close at the tick of their play time; play time 0 stays; the timer stops
    // at the longest.
    m_w->OnTimeout();
    // Tick 1 reaches the play time of pane 2, while pane 0 with play time 2 goes on.
    QVERIFY(StoppedSoon(Pane(*m_w, 2)));
    QVERIFY(m_w->GetPlayTimer()->isActive());
    QVERIFY(PlaysSoon(Pane(*m_w, 0), MakeChnId(1, 1)));
    m_w->OnTimeout();
    QVERIFY(StoppedSoon(Pane(*m_w, 0)));
    // Tick 2 closes pane 0. As 2 is the longest play time, the timer stops and the count returns
    // to 0 for the next alarm. Pane 1 with play time 0 plays on.
    QVERIFY(!m_w->GetPlayTimer()->isActive());
    QCOMPARE(m_w->GetTickCount(), 0);
    QVERIFY(PlaysSoon(Pane(*m_w, 1), MakeChnId(1, 2)));

    // Every 4/42 asks to be shown, a repeated one too.
    SimControl::RaiseLinkLive(alarm, links);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kServiceWaitMs);
}

void TstAlarmViewWidget::repeatedAndEmptyAlarms()
{
    QVERIFY(Deliver(*m_w, LinkAlarm(1), Links({0, 0})));
    // Called directly instead of waiting for the timer; it also ends the pending refresh, which
    // the check for a dropped repeat relies on.
    m_w->OnRefresh();
    QCOMPARE(m_w->GetShownChannels(), (QList<CHN_ID>{MakeChnId(1, 1), MakeChnId(1, 2)}));
    // The same id again, even with another record and links, is dropped.
    CAlarmBean again = LinkAlarm(1);
    // The name and the number of links both differ, so a repeat taken by mistake would show as
    // three links instead of two.
    again.strSrcName = "other";
    SimControl::RaiseLinkLive(again, Links({0, 0, 0}));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The copy was queued before the flush returned.
    QCoreApplication::sendPostedEvents(m_w.get());
    // The queued copy has been handled by now, so these checks judge an alarm that was dropped and
    // not one still on its way.
    QVERIFY(!m_w->IsRefreshPending());
    QCOMPARE(m_w->GetAlarms().size(), 1);
    QCOMPARE(m_w->GetLinks(1).size(), size_t(2));
    QCOMPARE(m_w->GetShownChannels().size(), 2);

    // An alarm without links comes into view but leaves the panes and the link table.
    QVERIFY(Deliver(*m_w, LinkAlarm(2), {}));
    m_w->OnRefresh();
    QCOMPARE(m_w->GetCurrentAlarm().lAlarmId, 2LL);
    // Row 0 is the newest alarm. The alarm in view and the selected row move on to alarm 2, while
    // the panes and the link table still hold the two channels of alarm 1.
    QCOMPARE(SelectedAlarmRow(), 0);
    QCOMPARE(m_w->GetShownChannels().size(), 2);
    QCOMPARE(LinkTable()->model()->rowCount(), 2);
    QVERIFY(PlaysSoon(Pane(*m_w, 1), MakeChnId(1, 2)));
}

void TstAlarmViewWidget::alarmCap()
{
    QVERIFY(Deliver(*m_w, LinkAlarm(1), Links({0, 0, 0})));
    m_w->OnRefresh();
    // Locks the current view, so the alarms that follow fill the list without replacing alarm 1 in
    // the panes.
    m_w->findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->SetChecked(true);
    const QList<CHN_ID> shown = m_w->GetShownChannels();
    for (int id = 2; id <= 300; ++id)
        SimControl::RaiseLinkLive(LinkAlarm(id), Links({5}));
    QVERIFY(Deliver(*m_w, LinkAlarm(301), Links({5})));
    // 301 alarms came in and 300 are kept, newest first: 301 stands at the front, 2 at the back,
    // and alarm 1 was dropped together with its links.
    QCOMPARE(m_w->GetAlarms().size(), 300);
    QCOMPARE(m_w->GetAlarms().first().lAlarmId, 301LL);
    QCOMPARE(m_w->GetAlarms().last().lAlarmId, 2LL);
    QVERIFY(m_w->GetLinks(1).empty());
    QCOMPARE(m_w->GetLinks(2).size(), size_t(1));
    // The alarm in view went from the list; its channels stay.
    m_w->OnRefresh();
    // The alarm in view is kept apart from the list, so it outlives its row; with no row left to
    // select, the selection is empty.
    QCOMPARE(m_w->GetCurrentAlarm().lAlarmId, 1LL);
    QCOMPARE(m_w->GetShownChannels(), shown);
    QCOMPARE(SelectedAlarmRow(), -1);
}

void TstAlarmViewWidget::linksBeyondPaneLimit()
{
    QList<int> times;
    for (int i = 0; i < 70; ++i)
        times << 0;
    std::list<CLinkLiveBean> links = Links(times);
    // Links repeats 13 channels, so the 70th link would name channel 5, which is shown anyway. A
    // channel of another device makes it visible that the links past the limit are cut.
    links.back().lChnId = MakeChnId(2, 1);
    QVERIFY(Deliver(*m_w, LinkAlarm(7), links));
    m_w->OnRefresh();
    QCOMPARE(m_w->GetGrid()->GetCurLayout(), VIDEO_LAYOUT_20);
    QCOMPARE(m_w->GetShownChannels().size(), 64);
    // 63 % 13 is 11, so the 64th pane plays channel 12.
    QCOMPARE(m_w->GetShownChannels().at(63), MakeChnId(1, 1 + 63 % 13));
    QVERIFY(!m_w->GetShownChannels().contains(MakeChnId(2, 1)));
    QVERIFY(PlaysSoon(Pane(*m_w, 63), MakeChnId(1, 1 + 63 % 13)));
}

void TstAlarmViewWidget::idsSharingLowHalf()
{
    const long long low = 77;
    // This is 4294967373, whose lower 32 bits are 77 again. If ids were cut to 32 bits anywhere,
    // the second alarm would be taken for a repeat or would share the links of the first.
    const long long high = (1LL << 32) + 77;
    QVERIFY(Deliver(*m_w, LinkAlarm(low), Links({0})));
    std::list<CLinkLiveBean> other{CLinkLiveBean(MakeChnId(2, 1), 0), CLinkLiveBean(MakeChnId(2, 2), 0)};
    QVERIFY(Deliver(*m_w, LinkAlarm(high), other));
    m_w->OnRefresh();
    QCOMPARE(m_w->GetAlarms().size(), 2);
    QCOMPARE(m_w->GetLinks(low).size(), size_t(1));
    QCOMPARE(m_w->GetLinks(high).size(), size_t(2));
    QCOMPARE(m_w->GetShownChannels(), (QList<CHN_ID>{MakeChnId(2, 1), MakeChnId(2, 2)}));
    // The newer alarm is in row 0, so row 1 is the one with the low id.
    m_w->RefreshWindow(SrcTable()->model()->index(1, 0));
    QCOMPARE(m_w->GetShownChannels(), (QList<CHN_ID>{MakeChnId(1, 1)}));
}

void TstAlarmViewWidget::lockLayout()
{
    m_w->findChild<CustomCheck*>(QStringLiteral("ckLock"))->SetChecked(true);
    // A new window already has this layout, and the lock holds it there.
    QCOMPARE(m_w->GetGrid()->GetCurLayout(), VIDEO_LAYOUT_3);
    // Nine links would need a larger layout; with the layout locked only the four visible panes
    // are checked, and they play the first four links in order.
    QVERIFY(Deliver(*m_w, LinkAlarm(9), Links({0, 0, 0, 0, 0, 0, 0, 0, 0})));
    m_w->OnRefresh();
    QCOMPARE(m_w->GetGrid()->GetCurLayout(), VIDEO_LAYOUT_3);
    for (int i = 0; i < 4; ++i)
        QVERIFY(PlaysSoon(Pane(*m_w, i), MakeChnId(1, 1 + i)));
    m_w->findChild<CustomCheck*>(QStringLiteral("ckLock"))->SetChecked(false);
    QVERIFY(Deliver(*m_w, LinkAlarm(10), Links({0, 0, 0, 0, 0})));
    m_w->OnRefresh();
    // Five links no longer fit four panes, so the unlocked window changes to a larger layout.
    QCOMPARE(m_w->GetGrid()->GetCurLayout(), VIDEO_LAYOUT_11);
}

void TstAlarmViewWidget::lockCurrentView()
{
    QVERIFY(Deliver(*m_w, LinkAlarm(1), Links({3, 0})));
    m_w->OnRefresh();
    HoldPlayTimer();
    QVERIFY(PlaysSoon(Pane(*m_w, 0), MakeChnId(1, 1)));
    m_w->findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->SetChecked(true);
    // The lock stops the timer, so pane 0 with play time 3 stays open for as long as the view is
    // locked.
    QVERIFY(!m_w->GetPlayTimer()->isActive());

    // A channel of another device, so that a change of the panes could not go unnoticed.
    std::list<CLinkLiveBean> other{CLinkLiveBean(MakeChnId(2, 1), 0)};
    QVERIFY(Deliver(*m_w, LinkAlarm(2), other));
    // The refresh still runs while locked, but it only brings the list up to date and leaves the
    // view alone.
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->IsRefreshPending(), kServiceWaitMs);
    QCOMPARE(SrcTable()->model()->rowCount(), 2);
    QCOMPARE(m_w->GetCurrentAlarm().lAlarmId, 1LL);
    // The new alarm was put in at row 0 and pushed alarm 1 down to row 1; the selection moved with
    // it.
    QCOMPARE(SelectedAlarmRow(), 1);
    QCOMPARE(m_w->GetShownChannels(), (QList<CHN_ID>{MakeChnId(1, 1), MakeChnId(1, 2)}));
    // The play timer's ticks close nothing while locked.
    m_w->OnTimeout();
    m_w->OnTimeout();
    // The ticks are not even counted while locked, so the time spent locked does not use up play
    // time.
    QCOMPARE(m_w->GetTickCount(), 0);
    QVERIFY(PlaysSoon(Pane(*m_w, 0), MakeChnId(1, 1)));

    // A row click still shows its alarm.
    m_w->RefreshWindow(SrcTable()->model()->index(0, 0));
    QCOMPARE(m_w->GetShownChannels(), (QList<CHN_ID>{MakeChnId(2, 1)}));
    QVERIFY(PlaysSoon(Pane(*m_w, 0), MakeChnId(2, 1)));

    // Unlocking counts on.
    m_w->findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->SetChecked(false);
    // The timer starts again on unlocking, even though the one link now shown has play time 0.
    QVERIFY(m_w->GetPlayTimer()->isActive());
}

void TstAlarmViewWidget::linkViewOff()
{
    m_w->SetLinkView(false);
    QVERIFY(Deliver(*m_w, LinkAlarm(3), Links({0})));
    // With link view off the alarm still becomes the current one, but no refresh is planned, so no
    // row is selected and no pane is filled.
    QVERIFY(!m_w->IsRefreshPending());
    QCOMPARE(m_w->GetCurrentAlarm().lAlarmId, 3LL);
    QCOMPARE(SelectedAlarmRow(), -1);
    QVERIFY(m_w->GetShownChannels().isEmpty());
}

void TstAlarmViewWidget::locateOnMap()
{
    Notices notices;
    QSignalSpy located(m_w.get(), &AlarmViewWidget::locate_chn_on_map);
    auto* button = m_w->findChild<QPushButton*>(QStringLiteral("btnGotoMap"));
    button->click();
    // Without a current alarm the click does nothing. The comparison of the notices further down
    // expects exactly one text, so it would also reveal a notice raised here.
    QCOMPARE(located.count(), 0);

    // This alarm comes from a device and not from a channel, so there is nothing to find on the
    // map: the user gets a notice and no signal is sent.
    QVERIFY(Deliver(*m_w, LinkAlarm(4, 1, ALARM_TYPE_DEVICE_OFFLINE), Links({0})));
    button->click();
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Cannot locate device on map.")});
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(located.count(), 0);

    const CHN_ID chn = MakeChnId(8, 2);
    QVERIFY(Deliver(*m_w, LinkAlarm(5, chn), Links({0})));
    // No refresh is needed first, because the button works with the alarm that became current on
    // delivery.
    button->click();
    QCOMPARE(located.count(), 1);
    QCOMPARE(located.first().first().value<CHN_ID>(), chn);
}

void TstAlarmViewWidget::reset()
{
    QVERIFY(Deliver(*m_w, LinkAlarm(1), Links({0, 0})));
    m_w->OnRefresh();
    QVERIFY(PlaysSoon(Pane(*m_w, 1), MakeChnId(1, 2)));
    m_w->findChild<CustomCheck*>(QStringLiteral("ckLock"))->SetChecked(true);
    m_w->findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->SetChecked(true);
    // Reset looks at the rights again each time. With neither 3 nor 4 granted the map button is
    // hidden; the two later calls show that either right alone brings it back.
    SimControl::Grant(3, false);
    SimControl::Grant(4, false);

    m_w->Reset();
    QCOMPARE(SrcTable()->model()->rowCount(), 0);
    QCOMPARE(LinkTable()->model()->rowCount(), 0);
    // The id -1 stands for no alarm in view.
    QCOMPARE(m_w->GetCurrentAlarm().lAlarmId, -1LL);
    QVERIFY(m_w->GetLinks(1).empty());
    // The panes stop although both locks were set, so Reset is not held back by them.
    QVERIFY(StoppedSoon(Pane(*m_w, 0)));
    QVERIFY(StoppedSoon(Pane(*m_w, 1)));
    QVERIFY(!m_w->findChild<CustomCheck*>(QStringLiteral("ckLock"))->IsChecked());
    QVERIFY(!m_w->findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->IsChecked());
    auto* map = m_w->findChild<QPushButton*>(QStringLiteral("btnGotoMap"));
    QVERIFY(map->isHidden());
    SimControl::Grant(4, true);
    m_w->Reset();
    QVERIFY(!map->isHidden());
    SimControl::Grant(3, true);
    SimControl::Grant(4, false);
    m_w->Reset();
    QVERIFY(!map->isHidden());
    // Unlocked again: a new alarm takes a layout of its own.
    QVERIFY(Deliver(*m_w, LinkAlarm(2), Links({0, 0, 0, 0, 0})));
    m_w->OnRefresh();
    QCOMPARE(m_w->GetGrid()->GetCurLayout(), VIDEO_LAYOUT_11);
}

void TstAlarmViewWidget::windowStates()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    auto* full = m_w->findChild<QPushButton*>(QStringLiteral("btnFullScreen"));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Alarm Triggered Live Video"));
    QCOMPARE(m_w->objectName(), QStringLiteral("WidgetBK"));
    QCOMPARE(full->toolTip(), QStringLiteral("Full Screen"));

    // Escape outside full screen does nothing.
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // The window acts on the release of the key. The same event object is sent again below, when
    // the window is in full screen.
    QApplication::sendEvent(m_w.get(), &escape);
    QVERIFY(!m_w->IsFullScreen());

    full->click();
    QVERIFY(m_w->IsFullScreen());
    QVERIFY(full->isChecked());
    QCOMPARE(full->toolTip(), QStringLiteral("Exit Full Screen"));
    // IsFullScreen is the window's own state and changes at once, while Qt's isFullScreen follows
    // the window system and has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(m_w->isFullScreen(), kServiceWaitMs);
    QVERIFY(m_w->findChild<QWidget*>(QStringLiteral("titleWidget"))->isHidden());
    QApplication::sendEvent(m_w.get(), &escape);
    QVERIFY(!m_w->IsFullScreen());
    QVERIFY(!full->isChecked());
    QCOMPARE(full->toolTip(), QStringLiteral("Full Screen"));
    // Full screen was entered from the normal state, so leaving it must not end in a maximised
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->isFullScreen() && !m_w->isMaximized(), kServiceWaitMs);
    QVERIFY(!m_w->findChild<QWidget*>(QStringLiteral("titleWidget"))->isHidden());

    // From maximised, full screen returns to maximised; restoring gives the first size.
    const QSize normal = m_w->size();
    m_w->OnMaximize();
    QTRY_VERIFY_WITH_TIMEOUT(m_w->isMaximized(), kServiceWaitMs);
    m_w->OnFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(m_w->isFullScreen(), kServiceWaitMs);
    m_w->OnFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(m_w->isMaximized(), kServiceWaitMs);
    m_w->OnMaximize();
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->isMaximized(), kServiceWaitMs);
    // The way through maximised and full screen must not overwrite the remembered normal size.
    QCOMPARE(m_w->size(), normal);
}

void TstAlarmViewWidget::closeOnlyHides()
{
    QVERIFY(Deliver(*m_w, LinkAlarm(1), Links({0})));
    m_w->OnRefresh();
    m_w->show();
    QVERIFY(PlaysSoon(Pane(*m_w, 0), MakeChnId(1, 1)));
    QSignalSpy record(m_w.get(), &AlarmViewWidget::show_alarm_record);
    m_w->findChild<QPushButton*>(QStringLiteral("btnGotoRecord"))->click();
    QVERIFY(m_w->isHidden());
    // Going to the records sends one signal and hides the window, but does not stop it: the pane
    // plays on, so showing the window again needs no new start.
    QCOMPARE(record.count(), 1);
    QVERIFY(PlaysSoon(Pane(*m_w, 0), MakeChnId(1, 1)));
}

void TstAlarmViewWidget::queuedCopyFreedWithWindow()
{
    // The copy is queued to the window when it goes; the sanitized run checks the leak.
    SimControl::RaiseLinkLive(LinkAlarm(1), Links({0, 0}));
    // The flush waits for the alarm to be raised but runs no event loop for the window, so the
    // copy is still in its queue when the window is destroyed.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    m_w.reset();
    // Qt removes events posted to a destroyed object, so nothing may reach the window here, and
    // its attachment must be gone too.
    QCoreApplication::processEvents();
    QCOMPARE(SimControl::AttachedCount(4), 0);
}

HALVERN_TEST_MAIN(TstAlarmViewWidget)
#include "tst_alarm_view_widget.moc"
} // namespace tst_alarm_view_widget
