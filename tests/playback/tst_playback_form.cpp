// The playback page against the demo site: its start state and reset, the panels each
// playback type and full screen show, switching type and record source, the motion-search
// grid, and choosing channels from the picker, the favourites and the views.
#include <QtTest>

#include "collect_panel.h"
#include "page_fixture.h"
#include "panelctrl_btn.h"
#include "playback_right_panel.h"
#include "playback_timeline_form.h"
#include "playback_video_chn_panel.h"
#include "smart_search.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "video_play_status_bean.h"
#include "view_panel.h"

namespace tst_playback_form {

using namespace page_test;

namespace {

// The page's state as one line, for comparing a reset with the start.
QString StateLine(PageFixture& fx)
{
    // The selected channels enter only as a count, so swapping one checked channel for another
    // would leave the line equal. The start and end times are written in ISO form down to the
    // second.
    PlayBackForm* page = fx.page.get();
    QStringList s;
    s << QString::number(page->GetPlaybackTypeValue()) << QString::number(page->GetRecordSrc())
      << QString::number(fx.grid()->GetCurLayout()) << QString::number(page->SelPane())
      << fx.ui()->oRcdType->currentText() << (fx.ui()->oRcdType->isEnabled() ? "enabled" : "disabled")
      << fx.ui()->oStartTime->dateTime().toString(Qt::ISODate) << fx.ui()->oEndTime->dateTime().toString(Qt::ISODate)
      << (fx.ui()->oRightPanel->isHidden() ? "no panel" : "panel")
      << (fx.ui()->btnDeviceRecord->isChecked() ? "device" : "local") << QString::number(page->IsSync())
      << QString::number(page->GetCurSpeed()) << QString::number(page->GetCurChannel())
      << QString::number(page->GetSelectedChannels().size());
    return s.join(QLatin1Char('|'));
}

// Names of the page's mode-dependent widgets that are not hidden.
QString Shown(PageFixture& fx)
{
    // isHidden() reads the widget's own hide flag, so a widget counts as shown even while the page
    // itself is not on screen. The names come out in the order of this list, and the expected
    // strings of panelsByTypeAndFullScreen_data() have to keep that order.
    Ui::PlayBackForm* ui = fx.ui();
    const QList<QPair<QString, QWidget*>> widgets = {{"bar", ui->oPlayCtrl},
        {"timeline", ui->oSearchResult}, {"divider", ui->oDivider}, {"right", ui->oRightPanel},
        {"calendar", ui->oCalendar}, {"range", ui->oTimeRange}, {"panes", ui->oVideoPlay},
        {"pictures", ui->oPicturePanel}, {"left", ui->oLeftPanel}, {"sources", ui->SearchType},
        {"radios", ui->oRadioBtnPanel}, {"chooser", ui->oFrameRcdType}, {"view", ui->btnView},
        {"keywords", ui->frame_tagKeyWords}};
    QStringList shown;
    for (const auto& w : widgets)
        if (!w.second->isHidden())
            shown << w.first;
    return shown.join(QLatin1Char(' '));
}

// The two local kinds are reached through the Local source button and not through the type
// chooser; the flag given to ToLocal() tells pictures (true) from recordings (false).
void ToType(PageFixture& fx, int type)
{
    if (type == PLAYBACK_TYPE_LOCAL_RECORD || type == PLAYBACK_TYPE_LOCAL_PICTURE)
        fx.ToLocal(type == PLAYBACK_TYPE_LOCAL_PICTURE);
    else
        fx.Choose(type);
}

// Takes the first label whose text contains a space, which passes over empty labels and one-word
// texts. It is read after the box has been answered, so it relies on the shared box keeping its
// last text. An empty string means no such label was found.
QString MessageText()
{
    for (QLabel* label : MyMessagBox::GetInstance()->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->text().contains(QLatin1Char(' ')))
            return label->text();
    return QString();
}

} // namespace

// Stands in for the login dialog: the page connects to its two signals by signature.
class LoginSignals : public QObject
{
    Q_OBJECT
signals:
    void hide_collect(bool show);
    void hide_chn_col_btn(bool show);
};

// QtTest runs init() and cleanup() around each test function and each data row, so a test gets its
// own site and page and must not count on what an earlier one left behind.
class TstPlaybackForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startStateAndReset();
    void sameChooserGroupChangesNothing();
    void panelsByTypeAndFullScreen_data();
    void panelsByTypeAndFullScreen();
    void sourceQuestionAndTypeBack();
    void radioButtonsSwitchLocalKinds();
    void smartTypeOwnsPaneZero();
    void seventeenthChannelRefused();
    void sameSelectionQueriesNoMarks();
    void favouritesHandedBackKeptChannels();
    void searchWithoutChannels();
    void viewPageBackToChannelsCapsPanes();
    void favouritesFollowLoginDialog();

private:
    // Owned here: created in init(), deleted in cleanup(), and null outside a running test.
    PageFixture* m_fx = nullptr;
};

void TstPlaybackForm::initTestCase()
{
    // Runs once, before the first PageFixture is built.
    UseSmallMediaClips();
}

void TstPlaybackForm::init()
{
    m_fx = new PageFixture;
    // A failure here makes QtTest skip the test function, so no test works on a site that did not
    // load.
    QVERIFY(m_fx->site.IsValid());
}

void TstPlaybackForm::cleanup()
{
    delete m_fx;
    m_fx = nullptr;
}

void TstPlaybackForm::startStateAndReset()
{
    PageFixture& fx = *m_fx;
    const QDate today = QDate::currentDate();
    QCOMPARE(fx.page->GetPlaybackTypeValue(), 0);
    QCOMPARE(fx.page->GetRecordSrc(), int(RECORD_SRC_DEVICE));
    QCOMPARE(fx.grid()->GetCurLayout(), VIDEO_LAYOUT_3);
    QCOMPARE(fx.page->SelPane(), 0);
    QCOMPARE(fx.ui()->oRcdType->currentText(), QString("Normal Recording Playback"));
    // The default range is the whole current day, from 00:00:00 to 23:59:59.
    QCOMPARE(fx.ui()->oStartTime->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    QCOMPARE(fx.ui()->oEndTime->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    QVERIFY(!fx.ui()->oRightPanel->isHidden());
    QVERIFY(fx.ui()->btnDeviceRecord->isChecked());
    // Taken only after the single checks above have passed, so the later comparison is against a
    // start state known to be right and not just against whatever the page showed.
    const QString start = StateLine(fx);

    // Away from the start: event type, Local source, another pane, a day range, the
    // right panel folded.
    fx.Choose(PLAYBACK_TYPE_EVENT_ALARM_IN);
    // The event type has to be chosen first: under the Local source the chooser gives way to the
    // radio buttons.
    fx.ToLocal(false);
    fx.grid()->SetSelPane(2);
    fx.ui()->oStartTime->setDateTime(QDateTime(today.addDays(-3), QTime(8, 0)));
    fx.ui()->oDivider->click();
    // Without this check the test would also pass if none of the steps above had changed anything.
    QVERIFY(StateLine(fx) != start);

    fx.page->OnPageClose();
    const QString once = StateLine(fx);
    QCOMPARE(once, start);
    // Closing a page that is already reset must leave it as it is.
    fx.page->OnPageClose();
    QCOMPARE(StateLine(fx), once);
}

void TstPlaybackForm::sameChooserGroupChangesNothing()
{
    PageFixture& fx = *m_fx;
    fx.Choose(PLAYBACK_TYPE_EVENT);
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_EVENT));
    fx.grid()->SetSelPane(0);
    fx.ui()->oStartTime->setDateTime(QDateTime(Yesterday(), QTime(0, 0)));
    // Going from normal to event also crosses groups and may log a clear of its own, so the log is
    // emptied before the zero below is counted.
    SimControl::ClearLog();

    // "Motion Detection" maps to the event type already in force.
    fx.Choose(PLAYBACK_TYPE_EVENT_MOTION);
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_EVENT));
    QCOMPARE(LogCount(3, "PlayBackForm::ClearRecordData"), 0);

    // Another group closes and resets.
    fx.Choose(PLAYBACK_TYPE_VCA_DEFOCUS);
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_VCA));
    // The motion choice added nothing since the log was emptied, so the single line belongs to the
    // defocus switch.
    QCOMPARE(LogCount(3, "PlayBackForm::ClearRecordData"), 1);
}

void TstPlaybackForm::panelsByTypeAndFullScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("full");
    // In each row full screen takes away the bar, the left panel and the sources, and the timeline
    // where the type has one; the rest of the row stays. The words follow the widget order in
    // Shown().
    QTest::newRow("normal") << 0 << "bar timeline divider right calendar panes left sources chooser view"
                            << "divider right calendar panes chooser view";
    QTest::newRow("smart") << 300 << "bar timeline calendar panes left sources chooser" << "calendar panes chooser";
    QTest::newRow("event") << 1000 << "bar divider right range panes left sources chooser view"
                           << "divider right range panes chooser view";
    QTest::newRow("vca") << 3000 << "bar divider right range panes left sources chooser view"
                         << "divider right range panes chooser view";
    QTest::newRow("local recordings") << 2000 << "bar divider right range panes left sources radios"
                                      << "divider right range panes radios";
    // Differs from local recordings in one word: the pictures take the place of the panes.
    QTest::newRow("local pictures") << 2001 << "bar divider right range pictures left sources radios"
                                    << "divider right range pictures radios";
}

void TstPlaybackForm::panelsByTypeAndFullScreen()
{
    QFETCH(int, type);
    QFETCH(QString, normal);
    QFETCH(QString, full);
    PageFixture& fx = *m_fx;
    ToType(fx, type);
    QCOMPARE(fx.page->GetPlaybackTypeValue(), type);
    QCOMPARE(Shown(fx), normal);
    fx.page->OnFullScreen();
    QCOMPARE(Shown(fx), full);
    // The same call leaves full screen again. The widgets that come back must be those of the
    // current type, so the first string is expected once more and not simply everything shown.
    fx.page->OnFullScreen();
    QCOMPARE(Shown(fx), normal);
}

void TstPlaybackForm::sourceQuestionAndTypeBack()
{
    PageFixture& fx = *m_fx;
    // Declined: the Device button stays checked and nothing changes.
    MyMessagBox::QueueTestAnswer(0);
    // The answer has to be queued before the click, because the question is asked and answered
    // while click() runs. A 0 declines and a 1 accepts.
    fx.ui()->btnLocalRecord->click();
    QCOMPARE(MessageText(), QString("Switching the source will clear current search results. Continue?"));
    QVERIFY(fx.ui()->btnDeviceRecord->isChecked());
    QCOMPARE(fx.page->GetRecordSrc(), int(RECORD_SRC_DEVICE));
    QCOMPARE(fx.page->GetPlaybackTypeValue(), 0);

    // "Alarm Input" stays chosen across Local and back.
    fx.Choose(PLAYBACK_TYPE_EVENT_ALARM_IN);
    fx.ToLocal(false);
    QCOMPARE(fx.page->GetRecordSrc(), int(RECORD_SRC_LOCAL));
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_LOCAL_RECORD));
    // Declining works the same way in the other direction: the Local button keeps its check and
    // the source stays local.
    MyMessagBox::QueueTestAnswer(0);
    fx.ui()->btnDeviceRecord->click();
    QVERIFY(fx.ui()->btnLocalRecord->isChecked());
    QCOMPARE(fx.page->GetRecordSrc(), int(RECORD_SRC_LOCAL));

    MyMessagBox::QueueTestAnswer(1);
    fx.ui()->btnDeviceRecord->click();
    QCOMPARE(fx.page->GetRecordSrc(), int(RECORD_SRC_DEVICE));
    // The type after the return comes from the chooser's entry and not from the page's start.
    // "Alarm Input" belongs to the event group, so the result is PLAYBACK_TYPE_EVENT and not 0.
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_EVENT));
    QVERIFY(fx.ui()->oRcdType->isEnabled());
    // The channel picker keeps its own copy of the source, which has to follow the page's.
    QCOMPARE(fx.ui()->oGroupPanel->m_nRecordSrc, int(RECORD_SRC_DEVICE));
}

void TstPlaybackForm::radioButtonsSwitchLocalKinds()
{
    PageFixture& fx = *m_fx;
    // Outside the Local source the radio buttons change nothing.
    fx.ui()->radioBtnPicture->click();
    QCOMPARE(fx.page->GetPlaybackTypeValue(), 0);

    fx.ToLocal(false);
    fx.ui()->radioBtnPicture->click();
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_LOCAL_PICTURE));
    // Pictures and panes exclude each other, so both are checked after each switch; a switch that
    // only showed the new area would fail on the old one.
    QVERIFY(!fx.ui()->oPicturePanel->isHidden());
    QVERIFY(fx.ui()->oVideoPlay->isHidden());
    fx.ui()->radioBtnRecord->click();
    QCOMPARE(fx.page->GetPlaybackTypeValue(), int(PLAYBACK_TYPE_LOCAL_RECORD));
    QVERIFY(fx.ui()->oPicturePanel->isHidden());
    QVERIFY(!fx.ui()->oVideoPlay->isHidden());
}

void TstPlaybackForm::smartTypeOwnsPaneZero()
{
    PageFixture& fx = *m_fx;
    // Starts from the view page on purpose: the smart type hides the view button, so the page has
    // to go back to the channel picker by itself.
    fx.ui()->btnView->click();
    QCOMPARE(fx.ui()->stackedWidget->currentWidget(), static_cast<QWidget*>(fx.ui()->oView));

    fx.Choose(PLAYBACK_TYPE_SMART);
    QCOMPARE(fx.grid()->GetCurLayout(), VIDEO_LAYOUT_0);
    QVERIFY(fx.grid()->IsSmartSearch());
    QVERIFY(fx.page->Pane(0)->GetStatusBean()->smartSearchAttached);
    QVERIFY(fx.ui()->btnView->isHidden());
    QVERIFY(fx.ui()->btnGroup->isChecked());
    QCOMPARE(fx.ui()->stackedWidget->currentWidget(), static_cast<QWidget*>(fx.ui()->oGroupPanel));
    // The call log writes the window handle as a decimal number, so pane 0's handle is turned into
    // the same form to pick out its own calls.
    const std::string wnd = "wnd=" + std::to_string(reinterpret_cast<quintptr>(fx.page->Pane(0)->GetPlayWnd()));
    QCOMPARE(CountWith("AvSetRenderScale", wnd + " mode=0"), 1);

    // Leaving the smart type has to undo all of it: pane 0 is detached, the grid drops its smart
    // mode and goes from one pane back to the start layout, and the view button returns.
    fx.Choose(PLAYBACK_TYPE_NORMAL);
    QVERIFY(!fx.page->Pane(0)->GetStatusBean()->smartSearchAttached);
    QVERIFY(!fx.grid()->IsSmartSearch());
    QCOMPARE(fx.grid()->GetCurLayout(), VIDEO_LAYOUT_3);
    QVERIFY(!fx.ui()->btnView->isHidden());
}

void TstPlaybackForm::seventeenthChannelRefused()
{
    PageFixture& fx = *m_fx;
    QList<CHN_ID> sixteen;
    for (int n = 1; n <= 16; ++n)
        sixteen << Nvr(n);
    fx.Check(sixteen);
    QCOMPARE(fx.page->GetSelectedChannels(), sixteen);

    // One channel more than the limit, and not one of the sixteen already checked.
    const CHN_ID gate = MakeChnId(3, 1);
    fx.Check({gate});
    // The lists are compared whole, so the refused channel must neither push out an earlier one
    // nor change the order.
    QCOMPARE(fx.page->GetSelectedChannels(), sixteen);
    QCOMPARE(fx.NoticeTexts().count("Up to 16 video channels are allowed at a time."), 1);
    QList<CHN_ID> checked;
    // The picker has already checked the box when the page refuses the channel, so the page must
    // also take that check back; otherwise tree and selection would differ, 17 against 16.
    fx.ui()->oGroupPanel->GetSelectChannels(checked, false);
    QVERIFY(!checked.contains(gate));
    QCOMPARE(checked.size(), 16);
}

void TstPlaybackForm::sameSelectionQueriesNoMarks()
{
    // A month query of the page's calendar asks each of the centre, device and backup.
    PageFixture& fx = *m_fx;
    fx.Check({Nvr(1), Nvr(2)});
    // One query makes three service calls, one for each source. They come from a worker, hence the
    // wait.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvQureryRecordMonthStatus").size(), size_t(3), kServiceWaitMs);
    QVERIFY(ArgsHave(Calls("AvQureryRecordMonthStatus").front(),
                     "chns=" + std::to_string(Nvr(1)) + "," + std::to_string(Nvr(2)) + ","));
    // Empties the list, so the three calls counted next can only come from the two steps that
    // follow.
    SimControl::ClearCalls();

    // The same checks reported again; then one more channel, whose query must be the only one.
    fx.page->OnChnCheckedChanged();
    fx.Check({Nvr(3)});
    // The wait ends as soon as three calls are there, so the count alone would not expose a
    // repeated query. The loop does: calls made for the unchanged selection would lack channel 3.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvQureryRecordMonthStatus").size(), size_t(3), kServiceWaitMs);
    for (const SimControl::Call& call : Calls("AvQureryRecordMonthStatus"))
        QVERIFY2(ArgsHave(call, std::to_string(Nvr(3)) + ","), call.args.c_str());
}

void TstPlaybackForm::favouritesHandedBackKeptChannels()
{
    // Seventeen favourites, the page built afresh to list them.
    PageFixture& fx = *m_fx;
    // Starts at an invalid id, which GetCollectRoot() replaces; the favourites are then added
    // below that root.
    ORG_ID root = -1;
    QCOMPARE(Svc()->GetCollectRoot(root), 0);
    std::list<CHN_ID> favourites;
    for (int n = 1; n <= 16; ++n)
        favourites.push_back(Nvr(n));
    favourites.push_back(MakeChnId(3, 1));
    QCOMPARE(Svc()->AvAddChnsByOrg(root, favourites), 0);
    fx.page.reset(new PlayBackForm(1));
    fx.page->show();
    // Brings up the favourites list, whose checks are used from here on. fx.ui() is asked again
    // because the old page and its widgets are gone.
    fx.ui()->btnCollect->click();

    QList<qlonglong> all(favourites.begin(), favourites.end());
    // All seventeen are checked in the list at once, and the page is then told by hand, so it
    // meets the surplus in one step and not one channel at a time.
    fx.ui()->oCollect->SetCheckItems(all, 8, true);
    fx.page->OnColCheckedChanged();
    QCOMPARE(fx.page->GetSelectedChannels().size(), 16);
    QList<CHN_ID> checked;
    fx.ui()->oCollect->GetSelectChannels(checked, false);
    // The list must have lost the check of the channel the page did not take: 17 were checked, 16
    // remain.
    QCOMPARE(checked.size(), 16);
    QCOMPARE(QSet<CHN_ID>(checked.begin(), checked.end()),
             QSet<CHN_ID>(fx.page->GetSelectedChannels().begin(), fx.page->GetSelectedChannels().end()));
    QCOMPARE(fx.NoticeTexts().count("Up to 16 video channels are allowed at a time."), 1);
}

void TstPlaybackForm::searchWithoutChannels()
{
    PageFixture& fx = *m_fx;
    fx.ui()->btnQuery->click();
    // Comparing the whole list also proves that no second notice was raised.
    QCOMPARE(fx.NoticeTexts(), QStringList{"Please select video channels."});
    QVERIFY(Calls("AvSearchRecord").empty());
}

void TstPlaybackForm::viewPageBackToChannelsCapsPanes()
{
    PageFixture& fx = *m_fx;
    // Without the view page in between, a large layout stays.
    fx.grid()->SetPaneLayout(VIDEO_LAYOUT_17);
    fx.ui()->btnGroup->click();
    QCOMPARE(fx.grid()->GetCurLayout(), VIDEO_LAYOUT_17);

    fx.ui()->btnView->click();
    // Only the way back from the view page caps the layout. The cap is 16 panes, as many as the
    // channels the page accepts.
    fx.ui()->btnGroup->click();
    QCOMPARE(fx.grid()->GetCurLayout(), VIDEO_LAYOUT_15);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(fx.grid()->GetCurLayout()), 16);
}

void TstPlaybackForm::favouritesFollowLoginDialog()
{
    PageFixture& fx = *m_fx;
    LoginSignals login;
    fx.page->ConnectLoginDialog(&login);
    fx.page->ConnectLoginDialog(&login);  // a second call adds no second connection
    // isVisible() is true only if the parents are shown too, so the page has to be on screen for
    // the button check below.
    fx.page->show();
    auto* tree = fx.page->findChild<PlaybackVideoChnPanel*>(QStringLiteral("oGroupPanel"));
    QVERIFY(tree);
    // Goes through hide, show and hide again, so both directions are seen as real changes. The
    // slots run inside emit, so the results can be read at once.
    for (bool show : {false, true, false}) {
        emit login.hide_collect(show);
        emit login.hide_chn_col_btn(show);
        QCOMPARE(fx.ui()->btnCollect->isVisible(), show);
        QCOMPARE(tree->m_bShowColFlag, show);
    }
}

HALVERN_TEST_MAIN(TstPlaybackForm)
#include "tst_playback_form.moc"
} // namespace tst_playback_form
