// The playback control bar against the demo site: the buttons each playback type
// shows, the speed tables and the slider, the rules that enable the buttons from the
// selected pane's state, the motion-search tools, the lock button, the layout pop-up
// and the cursor test of the full-screen timer.
#include <QCursor>
#include <QLabel>
#include <QMap>
#include <QtTest>
#include <memory>

#include "common_constants.h"
#include "grid_item_widget.h"
#include "play_ctrl_layout.h"
#include "playback_playctrl.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_playback_playctrl.h"

namespace tst_playback_playctrl {

namespace {

// The two channels differ in whether the back and forward buttons may be enabled; tests switch
// between them to see that rule alone.
const CHN_ID kStepChannel = MakeChnId(1, 4);   // NVR-A ch4: frame stepping
const CHN_ID kPlainChannel = MakeChnId(1, 5);  // no frame stepping

// The keys are written by hand because the bar renames some widgets for the style sheet: btnPlay's
// object name, for one, is "Resume". Only widgets listed here count in Shown(), so btnFull, for
// example, can change without those tests noticing.
QMap<QString, QWidget*> Widgets(PlaybackPlayctrl& bar)
{
    Ui::PlaybackPlayctrl* ui = bar.ui;
    return {{"btnLayout", ui->btnLayout},         {"btnCloseAll", ui->btnCloseAll}, {"btnSnapAll", ui->btnSnapAll},
            {"btnLock", ui->btnLock},             {"btnTag", ui->btnTag},           {"btnTagDetail", ui->btnTagDetail},
            {"smart_frame", ui->smart_frame},     {"btnSync", ui->btnSync},         {"btnStepBack", ui->btnStepBack},
            {"btnStepForward", ui->btnStepForward}, {"btnPlay", ui->btnPlay},       {"btnStop", ui->btnStop},
            {"sldSpeed", ui->sldSpeed},           {"label_speed", ui->label_speed}, {"btnDownload", ui->btnDownload},
            {"divider", ui->divider},             {"divider_2", ui->divider_2},     {"divider_3", ui->divider_3},
            {"divider_4", ui->divider_4}};
}

QStringList Shown(PlaybackPlayctrl& bar)
{
    QStringList shown;
    const QMap<QString, QWidget*> widgets = Widgets(bar);
    // isHidden() reads the widget's own flag. isVisible() would be false for every widget here,
    // since most tests never show the bar itself.
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
        if (!it.value()->isHidden())
            shown << it.key();
    return shown;
}

// "name:" then E/e for enabled or not, D/d for down or not (checkable buttons) and the
// tooltip in brackets where asked for.
QString Look(const QString& name, QWidget* w, bool down = false, bool tip = false)
{
    QString s = name + QLatin1Char(':') + (w->isEnabled() ? QLatin1Char('E') : QLatin1Char('e'));
    // The cast is unchecked, so down may be passed only for widgets that are buttons, not for the
    // sliders.
    if (down)
        s += static_cast<QAbstractButton*>(w)->isChecked() ? QLatin1Char('D') : QLatin1Char('d');
    if (tip)
        s += QLatin1Char('(') + w->toolTip() + QLatin1Char(')');
    return s;
}

// Describes the widgets that matter for one type, always in the same order, so that a test can
// compare one string. Type 0 adds lock, tags and sync to the common play, stop, speed, back and
// forward; type 300 has a set of its own. For example, an enabled play button that is down reads
// "play:ED(Pause)".
QString Looks(PlaybackPlayctrl& bar, int type)
{
    Ui::PlaybackPlayctrl* ui = bar.ui;
    QStringList looks;
    if (type == 0)
        looks << Look("lock", ui->btnLock, true, true) << Look("tag", ui->btnTag)
              << Look("tagDetail", ui->btnTagDetail);
    if (type != 300)
        looks << Look("play", ui->btnPlay, true, true) << Look("stop", ui->btnStop) << Look("speed", ui->sldSpeed);
    // Sync has no E or e: only its down state and tooltip are compared, so a change in its
    // enabling would go unseen here.
    if (type == 0)
        looks << QStringLiteral("sync:%1(%2)").arg(ui->btnSync->isChecked() ? "D" : "d", ui->btnSync->toolTip());
    if (type != 300)
        looks << Look("back", ui->btnStepBack) << Look("forward", ui->btnStepForward);
    if (type == 300)
        looks << Look("edit", ui->btnSmartEdit) << Look("all", ui->btnSmartAll) << Look("play", ui->btnPlay, true, true)
              << Look("search", ui->btnSmartSearch) << Look("sensitivity", ui->sldSmart);
    return looks.join(QLatin1Char(' '));
}

// Builds a pane report for a recording. The play type is fixed, and fields not set here keep their
// defaults; the speed is normal unless a test asks for another.
PlaybackPaneState State(bool playing, bool paused, CHN_ID chn, int speed = PLAY_SPEED_NORMAL)
{
    PlaybackPaneState state;
    state.status.nPlayType = VIDEO_PLAY_RECORD;
    state.status.nPlaying = playing ? 1 : 0;
    state.status.nPaused = paused ? 1 : 0;
    state.status.lChnId = chn;
    state.nSpeed = speed;
    return state;
}

QList<int> Codes(const QSignalSpy& spy)
{
    QList<int> codes;
    // The signal carries the enum, not an int, so the value is taken out as the enum first and
    // then converted.
    for (const QList<QVariant>& args : spy)
        codes << int(args.at(0).value<PLAYBACK_SPEED_E>());
    return codes;
}

}  // namespace

// Every test function, and every data row, gets a new site and a new bar, so no slider position,
// button state or log line is carried over by the bar from one row to the next.
class TstPlaybackPlayctrl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void asBuilt();
    void typeShowsWidgets_data();
    void typeShowsWidgets();
    void speedTables_data();
    void speedTables();
    void paneSpeedOutsideTable();
    void switchReturnsToNormalSpeed_data();
    void switchReturnsToNormalSpeed();
    void noTableYet();
    void otherSpeedTable();

    void normalRules_data();
    void normalRules();
    void eventLocalVcaRules_data();
    void eventLocalVcaRules();
    void smartRules_data();
    void smartRules();
    void unknownTypeChangesNothing_data();
    void unknownTypeChangesNothing();

    void playClickWithoutPane();
    void motionSearchTools();
    void sensitivityButtons();
    void lockAndFullScreenButtons();
    void layoutPopup();
    void mouseOver();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<PlaybackPlayctrl> m_bar;
};

void TstPlaybackPlayctrl::init()
{
    // reset(new ...) builds the new object before it deletes the old one. As cleanup() has already
    // emptied both pointers, two sites never exist at once. The bar comes last, when the site is
    // up and logged in.
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_bar.reset(new PlaybackPlayctrl);
}

void TstPlaybackPlayctrl::cleanup()
{
    // The bar goes before the site it was built against, the reverse of init().
    m_bar.reset();
    m_site.reset();
}

// Looks at the bar before any SetPlaybackType call. The type already reads 0, yet the speed table
// is missing until that call is made, as noTableYet shows.
void TstPlaybackPlayctrl::asBuilt()
{
    Ui::PlaybackPlayctrl* ui = m_bar->ui;
    QCOMPARE(m_bar->GetPlaybackType(), 0);
    // Style names after the form has connected its by-name slot.
    QCOMPARE(ui->btnPlay->objectName(), QStringLiteral("Resume"));
    QCOMPARE(ui->btnStop->objectName(), QStringLiteral("CloseOne"));
    QCOMPARE(ui->frame->objectName(), QStringLiteral("PlayCtrlPanel"));
    QCOMPARE(ui->sldSpeed->objectName(), QStringLiteral("PlaybackSpeed"));
    // Normal playback at position 7 of a 12-entry range, the table itself not yet there.
    QVERIFY(ui->btnSync->isChecked());
    QCOMPARE(ui->btnSync->toolTip(), QStringLiteral("Normal Playback"));
    QCOMPARE(ui->sldSpeed->maximum(), 11);
    QCOMPARE(ui->sldSpeed->value(), 7);
    QCOMPARE(ui->label_speed->text(), QStringLiteral("1x"));
    QCOMPARE(ui->sldSmart->minimum(), 1);
    QCOMPARE(ui->sldSmart->maximum(), 8);
    // Sensitivity starts at 5 in the range 1 to 8; sensitivityButtons counts from this value.
    QCOMPARE(m_bar->GetSensitivity(), 5);
    QVERIFY(ui->btnLock->isHidden() && ui->btnTag->isHidden() && ui->btnTagDetail->isHidden());
    QVERIFY(ui->btnLock->isCheckable() && ui->btnSmartEdit->isCheckable() && ui->btnFull->isCheckable());
    QCOMPARE(ui->btnFull->toolTip(), QStringLiteral("Full Screen"));
    QCOMPARE(ui->btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Draw Area"));
    QVERIFY(!ui->btnSmartAll->isEnabled() && !ui->btnSmartClear->isEnabled());
    QVERIFY(m_bar->GetLayoutPopup()->isHidden());
}

void TstPlaybackPlayctrl::typeShowsWidgets_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("maximum");
    const QStringList dividers = {"divider", "divider_2", "divider_3", "divider_4"};
    const QStringList normal = QStringList{"btnLayout", "btnCloseAll", "btnSnapAll", "btnSync", "btnStepBack",
                                           "btnStepForward", "btnPlay", "btnStop", "sldSpeed", "label_speed",
                                           "btnDownload"}
        + dividers;
    const QStringList event = QStringList{"btnStepBack", "btnStepForward", "btnPlay", "btnStop", "sldSpeed",
                                          "label_speed", "btnDownload"}
        + dividers;
    // Each type starts from the other extreme so that every + and - shows.
    QTest::newRow("normal") << 2001 << 0 << normal << 11;
    // These six types are expected to show the same widgets: normal playback without the layout,
    // close-all, snapshot and sync buttons.
    for (int type : {1000, 1001, 1003, 3000, 3004, 3007})
        QTest::newRow(qPrintable(QString::number(type))) << 0 << type << event << 11;
    QTest::newRow("motion search") << 0 << 300 << (QStringList{"smart_frame", "btnPlay"} + dividers) << 11;
    // The local table has only five speeds, so the slider's maximum is 4 where the others have 11.
    QTest::newRow("local recordings") << 0 << 2000
                                      << (QStringList{"btnCloseAll", "btnPlay", "btnStop", "sldSpeed", "label_speed"}
                                          + dividers)
                                      << 4;
    // Even the dividers go for this type, while the slider still gets the twelve-step range.
    QTest::newRow("local pictures") << 0 << 2001 << QStringList{} << 11;
    // Starting from 2001, where everything is hidden, shows that an unknown value still brings the
    // dividers back.
    QTest::newRow("unknown value") << 2001 << 42 << dividers << 11;
}

void TstPlaybackPlayctrl::typeShowsWidgets()
{
    QFETCH(int, from);
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    QFETCH(int, maximum);
    m_bar->SetPlaybackType(from);
    // Position 2 is normal speed in neither table, so the value checked at the end proves that the
    // type change moved the slider.
    m_bar->ui->sldSpeed->setValue(2);
    m_bar->SetPlaybackType(type);
    // Both lists are sorted because Shown() follows the map's key order while the expected lists
    // are written in another.
    shown.sort();
    QStringList actual = Shown(*m_bar);
    actual.sort();
    QCOMPARE(actual, shown);
    QCOMPARE(m_bar->GetPlaybackType(), type);
    // Comparing with type == 42 checks both ways: the unknown value must be logged and the known
    // types must not be.
    QCOMPARE(TestSite::Logged(3, QStringLiteral("Invalid playback type [%1]").arg(type)), type == 42);
    // Its table at normal speed.
    QCOMPARE(m_bar->ui->sldSpeed->minimum(), 0);
    QCOMPARE(m_bar->ui->sldSpeed->maximum(), maximum);
    // Normal speed is the first position of the five-step table and the eighth, index 7, of the
    // twelve-step one.
    QCOMPARE(m_bar->ui->sldSpeed->value(), maximum == 4 ? 0 : 7);
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("1x"));
}

void TstPlaybackPlayctrl::speedTables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("codes");
    const QStringList twelve = {"-16x", "-8x", "-4x", "-2x", "-1x", "1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x"};
    // Codes and labels pair up by position. Their numeric order means nothing: position 0 is
    // "-16x" with 304, position 7 is "1x" with 3, and position 10 is "8x" with 203.
    const QList<int> twelveCodes = {304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204};
    QTest::newRow("normal") << 0 << false << twelve << twelveCodes;
    QTest::newRow("synchronous") << 0 << true << twelve << twelveCodes;
    QTest::newRow("event") << 1000 << false << twelve << twelveCodes;
    // The same label can have another code here: "8x" is 6 and "16x" is 7, against 203 and 204 in
    // the long table. A code makes sense only together with the table in use.
    QTest::newRow("local recordings") << 2000 << false << QStringList{"1x", "2x", "4x", "8x", "16x"}
                                      << QList<int>{3, 4, 5, 6, 7};
}

void TstPlaybackPlayctrl::speedTables()
{
    QFETCH(int, type);
    QFETCH(bool, sync);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, codes);
    m_bar->SetPlaybackType(type);
    // The button is down for normal playback, so this one click switches to synchronous.
    if (sync)
        m_bar->ui->btnSync->click();
    QSlider* slider = m_bar->ui->sldSpeed;
    QCOMPARE(slider->maximum(), labels.size() - 1);
    // A slider reports only real changes. The local table starts at position 0, so without parking
    // it at the far end the loop's first setValue would emit nothing and code 3 would be missing.
    // The spy is made afterwards, so the parking itself is not counted.
    slider->setValue(slider->maximum());
    QSignalSpy speeds(m_bar.get(), &PlaybackPlayctrl::changePlaySpeed);
    QStringList shown;
    for (int position = 0; position < labels.size(); ++position) {
        slider->setValue(position);
        shown << m_bar->ui->label_speed->text();
    }
    QCOMPARE(shown, labels);
    QCOMPARE(Codes(speeds), codes);
}

void TstPlaybackPlayctrl::paneSpeedOutsideTable()
{
    m_bar->SetPlaybackType(2000);
    m_bar->ui->sldSpeed->setValue(2);
    QSignalSpy speeds(m_bar.get(), &PlaybackPlayctrl::changePlaySpeed);
    // None of these codes is in the local table, which holds 3 to 7. A pane reporting one leaves
    // the slider where it is and sends no speed back.
    for (int code : {1, 304, 103}) {
        m_bar->SetPlayCtrlStatus(false, 2, false, State(true, false, kStepChannel, code), false);
        QCOMPARE(m_bar->ui->sldSpeed->value(), 2);
    }
    QVERIFY(speeds.isEmpty());
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("4x"));
    // Code 6 is in the table, at position 3, so this report moves the slider and is emitted once.
    m_bar->SetPlayCtrlStatus(false, 2, false, State(true, false, kStepChannel, PLAY_SPEED_FORWARD_6), false);
    QCOMPARE(m_bar->ui->sldSpeed->value(), 3);
    QCOMPARE(Codes(speeds), QList<int>{6});
}

// Each row starts from a type and a slider position, makes one change and lists the speed codes
// sent. Code 3 is normal speed; an empty list means that the slider was at normal already and did
// not move.
void TstPlaybackPlayctrl::switchReturnsToNormalSpeed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("sync on from 8x") << 0 << 10 << "sync on" << QList<int>{3};
    QTest::newRow("sync on at 1x") << 0 << 7 << "sync on" << QList<int>{};
    // Position 3 is "-2x" in the twelve-step table; the single move from there to position 7 gives
    // the one code.
    QTest::newRow("sync off from -2x") << 0 << 3 << "sync off" << QList<int>{3};
    QTest::newRow("type from 1/2x") << 0 << 6 << "type 1000" << QList<int>{3};
    QTest::newRow("type at 1x") << 1000 << 7 << "type 0" << QList<int>{};
    // The shorter range cuts the slider off at 16x: that position is never reported.
    QTest::newRow("local recordings from 16x") << 0 << 11 << "type 2000" << QList<int>{3, 3};
    // Here the range grows, so nothing is cut off and the slider goes from 3 to 7 in one move.
    QTest::newRow("back from local recordings at 8x") << 2000 << 3 << "type 0" << QList<int>{3};
}

void TstPlaybackPlayctrl::switchReturnsToNormalSpeed()
{
    QFETCH(int, type);
    QFETCH(int, position);
    QFETCH(QString, change);
    QFETCH(QList<int>, emitted);
    m_bar->SetPlaybackType(type);
    // A row that switches sync off must first have it on. The click comes before the slider is
    // placed, since switching returns the slider to normal speed, and before the spies, so that it
    // is not counted.
    if (change == QLatin1String("sync off"))
        m_bar->ui->btnSync->click();
    m_bar->ui->sldSpeed->setValue(position);
    QSignalSpy speeds(m_bar.get(), &PlaybackPlayctrl::changePlaySpeed);
    QSignalSpy syncs(m_bar.get(), &PlaybackPlayctrl::sync_play);
    if (change.startsWith(QLatin1String("sync"))) {
        m_bar->ui->btnSync->click();
        const bool on = change == QLatin1String("sync on");
        QCOMPARE(syncs.size(), 1);
        QCOMPARE(syncs.at(0).at(0).toBool(), on);
        // Down means normal playback, so the button's state is the opposite of the value sync_play
        // carries.
        QCOMPARE(m_bar->ui->btnSync->isChecked(), !on);
        QCOMPARE(m_bar->ui->btnSync->toolTip(),
                 on ? QStringLiteral("Synchronous Playback") : QStringLiteral("Normal Playback"));
    } else {
        // mid(5) drops "type " and leaves the number: "type 2000" gives 2000.
        m_bar->SetPlaybackType(change.mid(5).toInt());
    }
    QCOMPARE(Codes(speeds), emitted);
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("1x"));
}

void TstPlaybackPlayctrl::noTableYet()
{
    QSignalSpy speeds(m_bar.get(), &PlaybackPlayctrl::changePlaySpeed);
    // The slider moves from 7 to 3, but with no table there is no code to send and no label to
    // show, so the move is only logged.
    m_bar->ui->sldSpeed->setValue(3);
    QVERIFY(speeds.isEmpty());
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("1x"));
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid param (pSpeedList: 0x0, pSpeedShow: 0x0)")));
    // Checked before the next call so that the message found after it must come from
    // SetPlayCtrlStatus.
    QVERIFY(!TestSite::Logged(4, QStringLiteral("pSpeedList is null")));
    // A pane's speed has to be looked up in the table to find its position; with none, the slider
    // stays at 3.
    m_bar->SetPlayCtrlStatus(false, 1, false, State(true, false, kStepChannel, PLAY_SPEED_FORWARD_4), false);
    QVERIFY(TestSite::Logged(4, QStringLiteral("pSpeedList is null")));
    QCOMPARE(m_bar->ui->sldSpeed->value(), 3);
    QVERIFY(speeds.isEmpty());
    // The first type brings the table.
    m_bar->SetPlaybackType(0);
    QCOMPARE(Codes(speeds), QList<int>{3});
}

void TstPlaybackPlayctrl::otherSpeedTable()
{
    // A table whose normal speed is its last position: the range change alone moves the
    // slider from 16x there, and the move is still reported.
    static const int kCodes[] = {1, 2, 3};
    // Both arrays are static because the bar gets bare pointers to them and lives on until
    // cleanup(), after this function has returned.
    static const QString kLabels[] = {QStringLiteral("1/4"), QStringLiteral("1/2"), QStringLiteral("1")};
    m_bar->SetPlaybackType(2000);
    m_bar->ui->sldSpeed->setValue(4);
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("16x"));
    QSignalSpy speeds(m_bar.get(), &PlaybackPlayctrl::changePlaySpeed);
    // The range becomes 0..2, which pushes the slider from 4 to 2, the place of code 3. Setting
    // normal speed afterwards changes nothing, so the one report has to come from the range
    // change.
    m_bar->SetSpeedList(kCodes, kLabels, 3);
    QCOMPARE(m_bar->ui->sldSpeed->maximum(), 2);
    QCOMPARE(m_bar->ui->sldSpeed->value(), 2);
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("1x"));
    QCOMPARE(Codes(speeds), QList<int>{3});
    m_bar->ui->sldSpeed->setValue(0);
    // The table holds the bare "1/4"; the bar adds the "x".
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("1/4x"));
    QCOMPARE(Codes(speeds), (QList<int>{3, 1}));
}

// The sources are 1 for the centre and 2 for the recorder, as the row names say. The play button
// is down while playing and its tooltip names what the next click does, so a paused pane reads
// "play:Ed(Play)".
void TstPlaybackPlayctrl::normalRules_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("noRecords");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<bool>("locking");
    QTest::addColumn<QString>("looks");
    QTest::newRow("playing from the centre")
        << false << 1 << false << true << false << qlonglong(kStepChannel) << false
        << "lock:Ed(Start Locking) tag:E tagDetail:E play:ED(Pause) stop:E speed:E sync:D(Normal Playback) back:E forward:E";
    QTest::newRow("locking while playing from the centre")
        << false << 1 << false << true << false << qlonglong(kStepChannel) << true
        << "lock:ED(Stop Locking) tag:E tagDetail:E play:ED(Pause) stop:E speed:E sync:D(Normal Playback) back:E forward:E";
    // Lock and tag buttons need a recording that plays from the centre; the same pane playing from
    // the recorder has them disabled.
    QTest::newRow("playing from the recorder")
        << false << 2 << false << true << false << qlonglong(kStepChannel) << false
        << "lock:ed(Start Locking) tag:e tagDetail:e play:ED(Pause) stop:E speed:E sync:D(Normal Playback) back:E forward:E";
    QTest::newRow("paused")
        << false << 1 << false << true << true << qlonglong(kStepChannel) << false
        << "lock:Ed(Start Locking) tag:E tagDetail:E play:Ed(Play) stop:E speed:E sync:D(Normal Playback) back:E forward:E";
    QTest::newRow("channel without frame stepping")
        << false << 1 << false << true << false << qlonglong(kPlainChannel) << false
        << "lock:Ed(Start Locking) tag:E tagDetail:E play:ED(Pause) stop:E speed:E sync:D(Normal Playback) back:e forward:e";
    // Synchronous playback turns frame stepping off even though this channel supports it.
    QTest::newRow("synchronous, playing")
        << true << 1 << false << true << false << qlonglong(kStepChannel) << false
        << "lock:Ed(Start Locking) tag:E tagDetail:E play:ED(Pause) stop:E speed:E sync:d(Synchronous Playback) back:e forward:e";
    QTest::newRow("idle with recordings")
        << false << 2 << false << false << false << qlonglong(kStepChannel) << false
        << "lock:ed(Start Locking) tag:e tagDetail:e play:Ed(Play) stop:e speed:e sync:D(Normal Playback) back:e forward:e";
    QTest::newRow("idle without recordings")
        << false << 2 << true << false << false << qlonglong(kStepChannel) << false
        << "lock:ed(Start Locking) tag:e tagDetail:e play:ed(Play) stop:e speed:e sync:D(Normal Playback) back:e forward:e";
    // With synchronous playback on, play, stop and speed stay enabled although the selected pane
    // is idle and has no recordings; compare the row above, where all three are disabled.
    QTest::newRow("synchronous, idle without recordings")
        << true << 2 << true << false << false << qlonglong(kStepChannel) << false
        << "lock:ed(Start Locking) tag:e tagDetail:e play:Ed(Play) stop:E speed:E sync:d(Synchronous Playback) back:e forward:e";
    // With -1 for the channel only frame stepping is lost; the other buttons still follow the
    // playing state.
    QTest::newRow("no channel")
        << false << 1 << false << true << false << qlonglong(-1) << false
        << "lock:Ed(Start Locking) tag:E tagDetail:E play:ED(Pause) stop:E speed:E sync:D(Normal Playback) back:e forward:e";
}

void TstPlaybackPlayctrl::normalRules()
{
    QFETCH(bool, sync);
    QFETCH(int, source);
    QFETCH(bool, noRecords);
    QFETCH(bool, playing);
    QFETCH(bool, paused);
    QFETCH(qlonglong, channel);
    QFETCH(bool, locking);
    QFETCH(QString, looks);
    m_bar->SetPlaybackType(0);
    // From the opposite state, so that every rule shows.
    m_bar->SetPlayCtrlStatus(!sync, source == 1 ? 2 : 1, !noRecords, State(!playing, !paused, kPlainChannel), !locking);
    QSignalSpy speeds(m_bar.get(), &PlaybackPlayctrl::changePlaySpeed);
    m_bar->SetPlayCtrlStatus(sync, source, noRecords, State(playing, paused, channel, PLAY_SPEED_FORWARD_4), locking);
    QCOMPARE(Looks(*m_bar, 0), looks);
    // The pane's speed moves the slider.
    QCOMPARE(m_bar->ui->sldSpeed->value(), 8);
    // Expected in every row, the idle ones included: the slider follows the pane's speed even
    // while it is disabled.
    QCOMPARE(Codes(speeds), QList<int>{4});
}

void TstPlaybackPlayctrl::eventLocalVcaRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QString>("looks");
    // One type from each family: event, local recordings and VCA, all held to the same rules.
    for (int type : {1000, 2000, 3000}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " playing") << type << true << false << qlonglong(kStepChannel)
                                      << "play:ED(Pause) stop:E speed:E back:E forward:E";
        QTest::newRow(t + " paused") << type << true << true << qlonglong(kStepChannel)
                                     << "play:Ed(Play) stop:E speed:E back:E forward:E";
        QTest::newRow(t + " no frame stepping") << type << true << false << qlonglong(kPlainChannel)
                                                << "play:ED(Pause) stop:E speed:E back:e forward:e";
        QTest::newRow(t + " idle") << type << false << false << qlonglong(kStepChannel)
                                   << "play:ed(Play) stop:e speed:e back:e forward:e";
    }
}

void TstPlaybackPlayctrl::eventLocalVcaRules()
{
    QFETCH(int, type);
    QFETCH(bool, playing);
    QFETCH(bool, paused);
    QFETCH(qlonglong, channel);
    QFETCH(QString, looks);
    m_bar->SetPlaybackType(type);
    // The other channel is used here as well, so that back and forward also have to change with
    // the second report.
    m_bar->SetPlayCtrlStatus(false, 1, false, State(!playing, !paused, channel == kStepChannel ? kPlainChannel : kStepChannel), false);
    // Sync, no-records and locking are all true here, yet the expected looks do not reflect them:
    // stepping stays enabled and play can be used. For these types only the pane's state counts.
    m_bar->SetPlayCtrlStatus(true, 1, true, State(playing, paused, channel, PLAY_SPEED_FORWARD_4), true);
    QCOMPARE(Looks(*m_bar, type), looks);
    // The label is compared, not the position, because code 4 sits at 8 in the twelve-step table
    // but at 1 in the local one; "2x" is right for both.
    QCOMPARE(m_bar->ui->label_speed->text(), QStringLiteral("2x"));
}

// In motion search the play button's down state follows the paused flag alone. A stopped pane that
// is not paused therefore reads "eD(Pause)", where an idle pane in normal playback reads
// "Ed(Play)".
void TstPlaybackPlayctrl::smartRules_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<QString>("looks");
    QTest::newRow("playing") << true << false << false
                             << "edit:E all:e play:ED(Pause) search:E sensitivity:E";
    QTest::newRow("playing, drawing") << true << false << true
                                      << "edit:E all:E play:ED(Pause) search:E sensitivity:E";
    QTest::newRow("paused") << true << true << false << "edit:E all:e play:Ed(Play) search:E sensitivity:E";
    // The area buttons go with a disabled edit button, even while it is down.
    QTest::newRow("stopped while drawing") << false << false << true
                                           << "edit:e all:e play:eD(Pause) search:e sensitivity:e";
}

void TstPlaybackPlayctrl::smartRules()
{
    QFETCH(bool, playing);
    QFETCH(bool, paused);
    QFETCH(bool, drawing);
    QFETCH(QString, looks);
    m_bar->SetPlaybackType(300);
    m_bar->SetPlayCtrlStatus(false, 2, false, State(!playing, !paused, kStepChannel), false);
    // Called between the two reports, so the second one has to respect a drawing state it did not
    // set. In the playing rows the edit button is still disabled at this point, and the area
    // buttons are enabled only by the report that follows.
    m_bar->OnBtnSmartCusotm(drawing);
    m_bar->SetPlayCtrlStatus(false, 2, false, State(playing, paused, kStepChannel), false);
    QCOMPARE(Looks(*m_bar, 300), looks);
    QCOMPARE(m_bar->ui->btnSmartClear->isEnabled(), m_bar->ui->btnSmartAll->isEnabled());
    // The sensitivity buttons depend on playing only; a paused pane keeps them enabled.
    QCOMPARE(m_bar->ui->btnSenMinus->isEnabled(), playing);
    QCOMPARE(m_bar->ui->btnSenPlus->isEnabled(), playing);
}

void TstPlaybackPlayctrl::unknownTypeChangesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("unknown value") << 42;
    // SetPlaybackType accepts 2001 without a log line, but there are no button rules for it, so
    // SetPlayCtrlStatus treats it like the unknown value.
    QTest::newRow("local pictures") << 2001;
}

void TstPlaybackPlayctrl::unknownTypeChangesNothing()
{
    QFETCH(int, type);
    m_bar->SetPlaybackType(0);
    m_bar->SetPlayCtrlStatus(false, 1, false, State(true, false, kStepChannel), false);
    m_bar->SetPlaybackType(type);
    // Taken after the type change, which may itself alter the bar, so that only the effect of the
    // next report is compared. The two looks together cover the buttons of normal playback and of
    // motion search.
    const QString before = Looks(*m_bar, 0) + QLatin1Char(' ') + Looks(*m_bar, 300);
    const int position = m_bar->ui->sldSpeed->value();
    // For 42 the type change has already logged the same text; without clearing, the final check
    // would pass even if the report logged nothing.
    SimControl::ClearLog();
    // Every argument differs from the first report, so a rule applied by mistake would show.
    m_bar->SetPlayCtrlStatus(true, 2, true, State(false, false, kPlainChannel, PLAY_SPEED_FORWARD_4), true);
    QCOMPARE(Looks(*m_bar, 0) + QLatin1Char(' ') + Looks(*m_bar, 300), before);
    QCOMPARE(m_bar->ui->sldSpeed->value(), position);
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid playback type [%1]").arg(type)));
}

void TstPlaybackPlayctrl::playClickWithoutPane()
{
    m_bar->SetPlaybackType(0);
    QSignalSpy plays(m_bar.get(), &PlaybackPlayctrl::play_record);
    QPushButton* play = m_bar->ui->btnPlay;
    // Idle: the click asks to play; nobody refreshes the bar, so the look stays.
    play->click();
    QCOMPARE(plays.size(), 1);
    QCOMPARE(plays.at(0).at(0).toBool(), true);
    // Qt flips a checkable button before it emits clicked, so an unchanged look means that the bar
    // has put the state back.
    QVERIFY(!play->isChecked());
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    // Playing: the click asks to pause.
    m_bar->SetPlayCtrlStatus(false, 2, false, State(true, false, kStepChannel), false);
    play->click();
    QCOMPARE(plays.size(), 2);
    QCOMPARE(plays.at(1).at(0).toBool(), false);
    QVERIFY(play->isChecked());
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
}

void TstPlaybackPlayctrl::motionSearchTools()
{
    Ui::PlaybackPlayctrl* ui = m_bar->ui;
    m_bar->SetPlaybackType(300);
    // The pane has to be playing: the tools are disabled otherwise, and click() on a disabled
    // button does nothing.
    m_bar->SetPlayCtrlStatus(false, 2, false, State(true, false, kStepChannel), false);
    QSignalSpy areas(m_bar.get(), &PlaybackPlayctrl::smart_area);
    QSignalSpy marks(m_bar.get(), &PlaybackPlayctrl::clear_all_area);
    QSignalSpy searches(m_bar.get(), &PlaybackPlayctrl::samrtrecord_search);

    ui->btnSmartEdit->click();
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.at(0).at(0).toBool(), true);
    QCOMPARE(ui->btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Finish Drawing"));
    QVERIFY(ui->btnSmartAll->isEnabled() && ui->btnSmartClear->isEnabled());
    ui->btnSmartAll->click();
    ui->btnSmartClear->click();
    // Both buttons use the one signal: true marks the whole picture, false clears it.
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks.at(0).at(0).toBool(), true);
    QCOMPARE(marks.at(1).at(0).toBool(), false);

    // The search ends the drawing.
    ui->btnSmartSearch->click();
    QCOMPARE(searches.size(), 1);
    QCOMPARE(searches.at(0).at(0).toBool(), true);
    // One click on search sends two signals: the search itself and smart_area(false), which takes
    // the edit button up and disables the area buttons.
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(1).at(0).toBool(), false);
    QVERIFY(!ui->btnSmartEdit->isChecked());
    QCOMPARE(ui->btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Draw Area"));
    QVERIFY(!ui->btnSmartAll->isEnabled() && !ui->btnSmartClear->isEnabled());

    // The grid ends or starts drawing through the same slot.
    m_bar->OnBtnSmartCusotm(true);
    QVERIFY(ui->btnSmartEdit->isChecked());
    QVERIFY(ui->btnSmartAll->isEnabled());
    // The slot emits smart_area even when called from outside, so whoever calls it in answer to a
    // signal also hears it back.
    QCOMPARE(areas.size(), 3);
}

void TstPlaybackPlayctrl::sensitivityButtons()
{
    m_bar->SetPlaybackType(300);
    // Enables the plus and minus buttons, which follow the playing state; without it every click
    // below would be ignored.
    m_bar->SetPlayCtrlStatus(false, 2, false, State(true, false, kStepChannel), false);
    QList<int> values;
    for (int i = 0; i < 4; ++i) {
        m_bar->ui->btnSenPlus->click();
        values << m_bar->GetSensitivity();
    }
    for (int i = 0; i < 9; ++i) {
        m_bar->ui->btnSenMinus->click();
        values << m_bar->GetSensitivity();
    }
    // From 5, four steps up give 6, 7, 8 and 8 again; nine down give 7 to 1 and then 1 twice more.
    // Both ends hold the value instead of wrapping round.
    QCOMPARE(values, (QList<int>{6, 7, 8, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
}

void TstPlaybackPlayctrl::lockAndFullScreenButtons()
{
    Ui::PlaybackPlayctrl* ui = m_bar->ui;
    m_bar->SetPlaybackType(0);
    // The lock button is enabled only for a pane playing from the centre. That it is hidden does
    // not matter, since click() asks only whether a button is enabled.
    m_bar->SetPlayCtrlStatus(false, 1, false, State(true, false, kStepChannel), false);
    QSignalSpy locks(m_bar.get(), &PlaybackPlayctrl::rec_lock);
    ui->btnLock->click();
    QCOMPARE(locks.size(), 1);
    QCOMPARE(locks.at(0).at(0).toBool(), true);
    QCOMPARE(ui->btnLock->toolTip(), QStringLiteral("Stop Locking"));
    // A pane's report moves the button and says nothing back.
    m_bar->OnSetBtnLockStatus(false);
    QVERIFY(!ui->btnLock->isChecked());
    QCOMPARE(ui->btnLock->toolTip(), QStringLiteral("Start Locking"));
    m_bar->OnSetBtnLockStatus(true);
    QVERIFY(ui->btnLock->isChecked());
    QCOMPARE(ui->btnLock->toolTip(), QStringLiteral("Stop Locking"));
    // Still the one signal from the click. Were a report sent on as rec_lock, the pane would be
    // asked to lock again because of its own answer.
    QCOMPARE(locks.size(), 1);
    // The bar never shows the lock and tag buttons; normal playback keeps their state.
    ui->btnLock->show();
    m_bar->SetPlaybackType(0);
    QVERIFY(!ui->btnLock->isHidden());
    m_bar->SetPlaybackType(1000);
    QVERIFY(ui->btnLock->isHidden());

    m_bar->SetFullScreenButton(true);
    QVERIFY(ui->btnFull->isChecked());
    QCOMPARE(ui->btnFull->toolTip(), QStringLiteral("Exit Full Screen"));
    m_bar->SetFullScreenButton(false);
    QVERIFY(!ui->btnFull->isChecked());
    QCOMPARE(ui->btnFull->toolTip(), QStringLiteral("Full Screen"));

    QSignalSpy downloads(m_bar.get(), &PlaybackPlayctrl::download_event);
    ui->btnDownload->click();
    QCOMPARE(downloads.size(), 1);
}

void TstPlaybackPlayctrl::layoutPopup()
{
    QWidget host;
    // The popup opens upwards, so the host is placed well down the screen: the bar sits 120 pixels
    // below the host's top, about 420 from the screen's.
    host.setGeometry(100, 300, 1200, 200);
    m_bar->setParent(&host);
    m_bar->setGeometry(10, 120, 1180, 42);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    m_bar->SetPlaybackType(0);

    PlayCtrlLayout* popup = m_bar->GetLayoutPopup();
    QStringList offered;
    // The popup is still closed, so isVisible() would reject every item; isHidden() leaves out
    // just those that were hidden on purpose.
    for (GridItemWidget* item : popup->findChildren<GridItemWidget*>())
        if (!item->isHidden())
            offered << item->Button()->objectName();
    offered.sort();
    QStringList expected = {"Screen1", "Screen3", "Screen4_1", "Screen4_2", "Screen5_2", "Screen6", "Screen7",
                            "Screen8", "Screen9", "Screen10_1", "Screen10_2", "Screen13", "Screen16"};
    // Sorted as text, "Screen10_1" comes before "Screen3", so the hand-written order would not
    // match without this.
    expected.sort();
    QCOMPARE(offered, expected);

    QTest::mouseClick(m_bar->ui->btnLayout, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), kServiceWaitMs);
    const QPoint button = m_bar->ui->btnLayout->mapToGlobal(QPoint(0, 0));
    // The popup lines up with the button's left edge and ends 5 pixels above its top, so its own
    // height decides where it starts.
    QCOMPARE(popup->pos(), QPoint(button.x(), button.y() - popup->height() - 5));
    QTest::mouseClick(m_bar->ui->btnLayout, Qt::LeftButton);
    QVERIFY(popup->isHidden());
    // The host is a local and deletes its children when it goes. The bar belongs to m_bar, so it
    // has to be taken out first or it would be deleted twice.
    m_bar->setParent(nullptr);
}

void TstPlaybackPlayctrl::mouseOver()
{
    // The bar inside another widget, away from the desktop's corner.
    QWidget host;
    host.setGeometry(150, 200, 1300, 120);
    m_bar->setParent(&host);
    m_bar->setGeometry(30, 40, 1180, 42);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Read after the window is exposed, since a window manager may have moved it; the size is read
    // too, not assumed to be what was asked for.
    const QPoint origin = m_bar->mapToGlobal(QPoint(0, 0));
    const int w = m_bar->width();
    const int h = m_bar->height();
    // The cases pin down the edges: the top row of pixels counts as outside, while the last pixel
    // at w - 1, h - 1 is inside and w or h is outside again. In the final case the bar's position
    // in its host, (30, 40), gives desktop point (35, 45), far from the bar's real corner near
    // (180, 240).
    const QList<QPair<QPoint, bool>> cases = {
        {origin, false},
        {origin + QPoint(1, 1), true},
        {origin + QPoint(w / 2, 0), false},
        {origin + QPoint(w / 2, h / 2), true},
        {origin + QPoint(w - 1, h - 1), true},
        {origin + QPoint(w, h / 2), false},
        {origin + QPoint(w / 2, h), false},
        // Where the bar would be if its position counted from the desktop's corner.
        {m_bar->pos() + QPoint(5, 5), false},
    };
    for (const auto& c : cases) {
        QCursor::setPos(c.first);
        // The cursor is moved through the window system, so the test waits until the new position
        // is reported before it asks the bar.
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), c.first, kServiceWaitMs);
        QVERIFY2(m_bar->IsMouseOver() == c.second, qPrintable(QStringLiteral("%1,%2").arg(c.first.x()).arg(c.first.y())));
    }
    // As in layoutPopup, the bar leaves the local host before the host is destroyed.
    m_bar->setParent(nullptr);
}

HALVERN_TEST_MAIN(TstPlaybackPlayctrl)
#include "tst_playback_playctrl.moc"
} // namespace tst_playback_playctrl
