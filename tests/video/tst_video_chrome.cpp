// The pane's chrome against the stand-in: play state and context menu, toggle setters,
// status overlay, toolbar, speed and volume pop-ups, position slider, stream-figure
// texts, and the pane form with its label.
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "action_manager.h"
#include "custom_slider.h"
#include "pop_info.h"
#include "test_main.h"
#include "test_site.h"
#include "video_camera_info.h"
#include "video_label.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_play_status_bean.h"
#include "video_speed.h"
#include "video_volume.h"

namespace tst_video_chrome {

namespace {

// The tests that set lChnId use this one channel, so a record naming it stands for a camera at
// work, while a default CPlayStatusBean stands for a pane without one.
const CHN_ID kCamera = MakeChnId(1, 1);

// Toolbar buttons by object name, in form order.
const QStringList kButtons{"Resume1", "Snapshot", "RecordStart", "FishEye", "Ptz", "ZoomStart", "CutBegin", "Sound",
    "Intercom", "InstantPlayback", "StopInstantPlayback", "AlarmOut", "ImageEnhance", "PlaybackSpeed"};

// The capability bits the tables work with, 0xFBE5 together. The rows below show what single bits
// bring: 0x20 the snapshot entries, 0x80 PTZ, 0x1 the fisheye, 0x100 clipping, 0x200 talk, 0x2000
// the offer of instant playback. Rows and tests mask bits out of it to show what disappears.
const unsigned kAllCaps = 0x1 | 0x4 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000;

// Looks through the widget's whole subtree, not just its direct children, and returns the first
// match or null. Most callers use the result without a check, so a name that is misspelt or
// removed from the form ends in a crash rather than a failed comparison. An empty name would match
// any unnamed button, which is why setters() tests for it first.
QPushButton* Button(QWidget* ctrl, const QString& name)
{
    for (QPushButton* b : ctrl->findChildren<QPushButton*>())
        if (b->objectName() == name)
            return b;
    return nullptr;
}

// A toolbar, overlay, bean and actions as a pane builds them.
struct Chrome {
    // Declared first so that it is destroyed last. The frame owns the toolbar and overlay through
    // Qt parentage, and the bean works on both by raw pointer; members die in reverse order, so
    // the actions and the bean are gone before the frame deletes its children.
    QWidget frame;
    VideoPlayCtrl* ctrl;
    VideoPlayStatus* overlay;
    std::unique_ptr<VideoPlayStatusBean> bean;
    std::unique_ptr<ActionManager> actions;
    Chrome()
    {
        frame.resize(640, 400);
        // The null first argument is the play window, so this toolbar has no picture to report
        // figures for. infoLabel() passes a real handle there instead.
        ctrl = new VideoPlayCtrl(nullptr, &frame);
        overlay = new VideoPlayStatus(&frame);
        bean.reset(new VideoPlayStatusBean(ctrl, overlay));
        actions.reset(new ActionManager());
    }
    QPushButton* B(const char* name) const { return Button(ctrl, QString::fromLatin1(name)); }
    // Asks whether the button would show if the toolbar did. The frame here is not shown by the
    // fixture, so plain isVisible() would be false for every button and could not tell a hidden
    // one from the rest.
    bool Shown(const char* name) const { return B(name)->isVisibleTo(ctrl); }
    // Walks kButtons rather than the toolbar's children, so the result comes in form order and can
    // be compared directly with a table's list. A button missing from kButtons would go unnoticed
    // here; toolbarForm() checks that list against the layout.
    QStringList Visible() const
    {
        QStringList out;
        for (const QString& name : kButtons)
            if (Button(ctrl, name)->isVisibleTo(ctrl))
                out << name;
        return out;
    }
};

// The menu as texts, "-" for a separator.
QStringList MenuTexts(const QMenu& menu)
{
    QStringList out;
    // Separators are kept so that the tables pin the grouping too. Two "-" in a row mean that the
    // group between them came out empty, as in the row for a local file in a live pane.
    for (QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Reads the menu's top level only, in menu order. A tick inside the ratio or stream submenu does
// not appear here, so the tests for those look at the actions or their group.
QStringList CheckedTexts(const QMenu& menu)
{
    QStringList out;
    for (QAction* a : menu.actions())
        if (a->isChecked())
            out << a->text();
    return out;
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row with init() before it. All tests reach
// the site through the one held in `site`, so what one row changes there lasts until init()
// replaces it.
class TstVideoChrome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void actionManager();
    void playStateRules_data();
    void playStateRules();
    void playButtonAndInstantMark_data();
    void playButtonAndInstantMark();
    void streamSubmenu_data();
    void streamSubmenu();
    void menuChecksAndForms();
    void newBean();
    void setters_data();
    void setters();
    void intercomWithoutTalk();

    void overlayMarks_data();
    void overlayMarks();
    void overlaySignals();
    void overlayMovies();

    void toolbarForm();
    void speedText_data();
    void speedText();
    void infoLabel_data();
    void infoLabel();
    void hoverPopups();
    void pressStaysInToolbar();
    void hidingStopsEverything();

    void speedPopup();
    void volumeRows_data();
    void volumeRows();
    void voiceStateClamps();
    void volumeSlidersReachSite();
    void failedOpenShowsNotice_data();
    void failedOpenShowsNotice();
    void sliderRelease_data();
    void sliderRelease();

    void encodeTypeText_data();
    void encodeTypeText();
    void bitRateText_data();
    void bitRateText();
    void textsKeptOnFailure();

    void paneForm();
    void labelReportsMoves();

private:
    // The logged-in site of the running test. It stays alive between rows, because init() decides
    // whether the next row may share it.
    std::unique_ptr<TestSite> site;
    // Name of the function init() last built a site for. It tells a further row of the same table
    // from the first row of a new one.
    QString lastFunction;
};

void TstVideoChrome::initTestCase()
{
    RegisterVideoTypes();
}

void TstVideoChrome::init()
{
    // The rule tables touch nothing of the site but a channel read: their rows share
    // the function's fresh site.
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    // Sharing needs an existing site, the same function as before and one of the two listed
    // tables. overlayMarks, for example, logs in once for its 64 rows. A table may join this list
    // only if its rows leave nothing behind at the site that a later row would see.
    if (site && function == lastFunction
        && (function == QLatin1String("playStateRules") || function == QLatin1String("overlayMarks"))) {
        // A result forced by one row would otherwise still apply in the next, since the site
        // itself is kept.
        SimControl::ClearForced();
        return;
    }
    lastFunction = function;
    site.reset(new TestSite());
    QVERIFY(site->IsValid());
    QCOMPARE(site->Login(), 0);
}

void TstVideoChrome::cleanup() { }

// cleanup() is empty so that rows can share a site; the last one is therefore released here, ahead
// of the destruction of the test object.
void TstVideoChrome::cleanupTestCase()
{
    site.reset();
}

// Pins the texts, the checkable set and the groups of the shared actions. The menus built by the
// bean are made of these same actions, so a changed text here also breaks the menu tables below.
void TstVideoChrome::actionManager()
{
    ActionManager m;
    // Only direct children count, which leaves out the actions that belong to the menus
    // themselves. Qt lists children in the order they were added, so the comparison fixes the
    // creation order as well as the texts.
    const QList<QAction*> created = m.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList texts;
    for (QAction* a : created)
        texts << a->text();
    QCOMPARE(texts,
        QStringList({"Stretch", "Scale", "Display Ratio", "Maximize", "Full Screen", "Snapshot", "Continuous Snapshot",
            "Snapshot All", "Local Recording", "Central Recording", "Alarm Output Control", "Video Settings",
            "Window Info", "PTZ Control", "Fisheye Control", "Digital Zoom", "Instant Playback", "Two-way Audio",
            "Client Configuration", "Close", "Close All", "Start Clipping", "Stop Clipping", "Download",
            "Camera Info", "Play To Video Wall", "VCA Rule", "Play Local Recording", "Manual Alarm", "Stream Type",
            "Auto", "Main", "Sub", "Third"}));
    QStringList checkable;
    for (QAction* a : created)
        if (a->isCheckable())
            checkable << a->text();
    QCOMPARE(checkable,
        QStringList({"Stretch", "Scale", "Maximize", "Full Screen", "Local Recording", "Central Recording",
            "Digital Zoom", "Instant Playback", "Two-way Audio", "VCA Rule", "Auto", "Main", "Sub", "Third"}));
    QCOMPARE(m.actDisplayRatio->menu(), m.ratioMenu);
    // Menu and group hold Scale before Stretch, although the two are created the other way round;
    // each order is pinned separately.
    QCOMPARE(m.ratioMenu->actions(), QList<QAction*>({m.actScale, m.actStretch}));
    QVERIFY(m.ratioGroup->isExclusive());
    QCOMPARE(m.ratioGroup->actions(), QList<QAction*>({m.actScale, m.actStretch}));
    QVERIFY(m.streamGroup->isExclusive());
    QCOMPARE(m.streamGroup->actions(),
        QList<QAction*>({m.actAutoStream, m.actMainStream, m.actSubStream, m.actThirdStream}));
    // Shows the exclusive group at work: checking Scale has to take the tick from Stretch without
    // any further call.
    m.actStretch->setChecked(true);
    m.actScale->setChecked(true);
    QVERIFY(!m.actStretch->isChecked());
}

// Each row gives a play type, the kind of pane, a screen and the capability bits, followed by the
// expected buttons, menu and ticks. The rows use type 0 for nothing playing, 2 for live, 4 for a
// recording and 5 for a local file. Buttons follow kButtons order and the menu follows its own, so
// a reordering fails too.
void TstVideoChrome::playStateRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<uint>("caps");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("checked");

    // Everything except the instant-playback bit, 0xDBE5. The row using it still expects
    // StopInstantPlayback and a ticked entry, which shows that a running instant playback keeps
    // its controls without the bit that offers to start one.
    const uint noInstant = kAllCaps & ~0x2000u;
    // A simple pane (screens 5, 12, 14 or none) offers nothing while nothing plays; the
    // fisheye and instant-playback buttons keep the visibility the form gave them.
    QTest::newRow("simple pane, nothing plays")
        << 0 << false << 14 << kAllCaps
        << QStringList{"Snapshot", "RecordStart", "FishEye", "ZoomStart", "Sound", "InstantPlayback", "PlaybackSpeed"}
        << QStringList{} << QStringList{};
    // All bits are set, yet clipping, talk and alarm output are missing from buttons and menu, as
    // are Close All, Maximize and Full Screen: the simple pane cuts them whatever the capabilities
    // say. Compared with the row above, playing adds the pause button and the menu.
    QTest::newRow("simple pane plays a recording")
        << 4 << false << 14 << kAllCaps
        << QStringList{"Resume1", "Snapshot", "RecordStart", "FishEye", "ZoomStart", "Sound", "InstantPlayback",
               "PlaybackSpeed"}
        << QStringList{"Close", "-", "Display Ratio", "Digital Zoom", "-", "Snapshot", "Continuous Snapshot",
               "Local Recording", "Central Recording", "Fisheye Control", "-"}
        << QStringList{"Digital Zoom", "Local Recording"};
    // Screen -1 has to take the simple branch. With only 0x20 set, the snapshot entries are all
    // that the capabilities add, and no tick is expected although the record has zoom and
    // recording on, because their entries are not in the menu.
    QTest::newRow("no screen counts as simple")
        << 4 << false << -1 << 0x20u << QStringList{"Resume1", "Snapshot", "PlaybackSpeed"}
        << QStringList{"Close", "-", "Display Ratio", "-", "Snapshot", "Continuous Snapshot", "-"} << QStringList{};
    // Instant playback in a live pane: no recording, no clip, "Instant Playback" checked.
    QTest::newRow("live pane in instant playback")
        << 4 << true << 2 << noInstant
        << QStringList{"Resume1", "Snapshot", "FishEye", "ZoomStart", "Sound", "Intercom", "StopInstantPlayback",
               "AlarmOut", "ImageEnhance", "PlaybackSpeed"}
        << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "Digital Zoom",
               "Instant Playback", "Two-way Audio", "-", "Snapshot", "Continuous Snapshot", "Snapshot All",
               "Alarm Output Control", "Video Settings", "Fisheye Control", "-", "Camera Info", "Client Configuration",
               "Play Local Recording"}
        << QStringList{"Digital Zoom", "Instant Playback", "Two-way Audio"};
    // Every capability while live: PTZ gives way to the fisheye; instant playback is
    // offered unchecked.
    QTest::newRow("live pane, every capability")
        << 2 << true << 2 << kAllCaps
        << QStringList{"Snapshot", "RecordStart", "FishEye", "ZoomStart", "CutBegin", "Sound", "Intercom",
               "InstantPlayback", "AlarmOut", "ImageEnhance", "PlaybackSpeed"}
        << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "Digital Zoom",
               "Instant Playback", "Two-way Audio", "-", "Stream Type", "Snapshot", "Continuous Snapshot",
               "Snapshot All", "Local Recording", "Central Recording", "Manual Alarm", "Alarm Output Control",
               "Video Settings", "Fisheye Control", "Start Clipping", "Download", "-", "Camera Info",
               "Client Configuration", "Play Local Recording"}
        << QStringList{"Digital Zoom", "Two-way Audio", "Local Recording"};
    // The same bit is set in the row with every capability, but there the fisheye bit hides PTZ.
    // Here 0x80 stands alone, so both the button and the menu entry appear.
    QTest::newRow("live PTZ camera") << 2 << true << 2 << 0x80u << QStringList{"Ptz", "PlaybackSpeed"}
                                     << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize",
                                            "Full Screen", "-", "Stream Type", "Manual Alarm", "PTZ Control", "-",
                                            "Camera Info", "Client Configuration", "Play Local Recording"}
                                     << QStringList{};
    // Read together with the next row: type, pane kind and bits are equal, and the screen alone
    // decides. Screen 12 keeps PTZ, screen 5 drops the button and the entry, though both count as
    // simple.
    QTest::newRow("PTZ in the simple pane of screen 12")
        << 2 << true << 12 << 0x80u << QStringList{"Ptz", "PlaybackSpeed"}
        << QStringList{"Close", "-", "Display Ratio", "-", "Stream Type", "Manual Alarm", "PTZ Control", "-"}
        << QStringList{};
    QTest::newRow("no PTZ in the simple pane of screen 5")
        << 2 << true << 5 << 0x80u << QStringList{"PlaybackSpeed"}
        << QStringList{"Close", "-", "Display Ratio", "-", "Stream Type", "Manual Alarm", "-"} << QStringList{};
    // The button shows, but the menu has no Fisheye Control entry. The row for a recording in the
    // simple pane of screen 14 does have it, so button and entry follow different conditions.
    QTest::newRow("fisheye live in a simple pane")
        << 2 << true << 5 << 0x1u << QStringList{"FishEye", "PlaybackSpeed"}
        << QStringList{"Close", "-", "Display Ratio", "-", "Stream Type", "Manual Alarm", "-"} << QStringList{};
    // Capabilities 0 hide every optional button and entry.
    QTest::newRow("live, capabilities 0")
        << 2 << true << 2 << 0u << QStringList{"PlaybackSpeed"}
        << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "-", "Stream Type",
               "Manual Alarm", "-", "Camera Info", "Client Configuration", "Play Local Recording"}
        << QStringList{};
    // A file has no camera behind it, so Stream Type, Manual Alarm and Camera Info go, and the
    // group in the middle is left empty between two separators. Close stays, and the pause button
    // appears.
    QTest::newRow("local file in a live pane")
        << 5 << true << 2 << 0u << QStringList{"Resume1", "PlaybackSpeed"}
        << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "-", "-",
               "Client Configuration", "Play Local Recording"}
        << QStringList{};
    // The toolbar is the same as in the row with every capability, because it follows the
    // capability bits, while the menu loses everything that needs a running picture, Close
    // included.
    QTest::newRow("live pane, nothing plays")
        << 0 << true << 2 << kAllCaps
        << QStringList{"Snapshot", "RecordStart", "FishEye", "ZoomStart", "CutBegin", "Sound", "Intercom",
               "InstantPlayback", "AlarmOut", "ImageEnhance", "PlaybackSpeed"}
        << QStringList{"Close All", "-", "Maximize", "Full Screen", "-", "Client Configuration", "Play Local Recording"}
        << QStringList{};
    // Play Local Recording belongs to live panes; its absence is the only difference from the menu
    // of an idle live pane.
    QTest::newRow("playback page, nothing plays")
        << 0 << false << 1 << 0u << QStringList{"PlaybackSpeed"}
        << QStringList{"Close All", "-", "Maximize", "Full Screen", "-", "Client Configuration"} << QStringList{};
    // The clip bit brings two menu entries, Start Clipping and Download, but one button. Recording
    // has its own bit and stays away.
    QTest::newRow("playback page, clip and snapshot")
        << 4 << false << 1 << (0x100u | 0x20u) << QStringList{"Snapshot", "CutBegin", "PlaybackSpeed"}
        << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "-", "Snapshot",
               "Continuous Snapshot", "Snapshot All", "Start Clipping", "Download", "-", "Camera Info",
               "Client Configuration"}
        << QStringList{};
    // Talk, alarm output and video settings are for live panes only.
    QTest::newRow("playback page, live-only capabilities")
        << 4 << false << 1 << (0x200u | 0x800u | 0x8000u | 0x1000u) << QStringList{"Sound", "PlaybackSpeed"}
        << QStringList{"Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "-", "-", "Camera Info",
               "Client Configuration"}
        << QStringList{};
}

// Drives one record through the bean and compares toolbar, tooltips and menu with the row. The
// record has sound, talk, zoom and local recording on throughout, so a difference between rows
// comes from type, pane, screen and capabilities alone.
void TstVideoChrome::playStateRules()
{
    QFETCH(int, type);
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(uint, caps);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, checked);
    Chrome c;
    CPlayStatusBean status;
    status.nPlayType = type;
    status.lChnId = kCamera;
    status.nStream = 1;
    status.nSound = 1;
    status.nTalk = 1;
    status.nDigitalZoom = 1;
    status.nLocalRec = 1;
    // The pane's first refresh, at construction, sees nothing playing.
    c.bean->RefreshPlayState(CPlayStatusBean(), live);
    // The second pass must not change the outcome. In the first, the play state is applied before
    // the row's capabilities are known; in the second it meets them already in place, so a rule
    // that depended on the order of the two calls would show up.
    for (int i = 0; i < 2; ++i) {
        c.bean->RefreshPlayState(status, live);
        c.bean->RefreshCapability(caps, live, screen);
    }
    QCOMPARE(c.Visible(), buttons);
    // Sound, talk and zoom are on, so their tooltips name the action that switches them off.
    // RecordStart is ticked by the refresh yet expected with its start text; the stop text is what
    // SetLocalRecord gives, as setters() checks.
    const QList<QPair<const char*, const char*>> on{{"Sound", "Turn Audio Off"}, {"Intercom", "Stop Two-way Audio"},
        {"ZoomStart", "Disable Digital Zoom"}, {"RecordStart", "Start Local Recording"}};
    for (const auto& b : on) {
        // A button the row hides has no pinned tick or tooltip, so it is passed over instead of
        // failing.
        if (!c.Shown(b.first))
            continue;
        QVERIFY2(c.B(b.first)->isChecked(), b.first);
        QCOMPARE(c.B(b.first)->toolTip(), QString::fromLatin1(b.second));
    }
    QMenu built;
    // The actions come from the fixture and outlive this menu, which is destroyed first.
    // BuildContextMenu sets their ticks as it adds them, so the ticks can be read only after it
    // returns.
    c.bean->BuildContextMenu(&built, c.actions.get(), live);
    QCOMPARE(MenuTexts(built), menu);
    QCOMPARE(CheckedTexts(built), checked);
}

// `shown` is about the pause button, `mark` about the overlay's instant-playback sign. The mark
// needs type 4 in a live pane: a local file there has the button but no mark, and the playback
// page has neither.
void TstVideoChrome::playButtonAndInstantMark_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("mark");
    QTest::newRow("live instant paused") << 4 << true << 2 << true << true << true;
    QTest::newRow("live instant running") << 4 << true << 2 << false << true << true;
    QTest::newRow("live file") << 5 << true << 2 << false << true << false;
    QTest::newRow("simple playback") << 4 << false << 14 << true << true << false;
    QTest::newRow("playback page") << 4 << false << 1 << false << false << false;
    QTest::newRow("live") << 2 << true << 2 << false << false << false;
}

void TstVideoChrome::playButtonAndInstantMark()
{
    QFETCH(int, type);
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(bool, paused);
    QFETCH(bool, shown);
    QFETCH(bool, mark);
    Chrome c;
    // The capability call comes first here, the reverse of playStateRules(), so the screen is
    // known by the time the play state arrives. Screens 14 and 1 differ only in this, and only 14
    // gets the button.
    c.bean->RefreshCapability(0, live, screen);
    CPlayStatusBean status;
    status.nPlayType = type;
    status.nPaused = paused ? 1 : 0;
    c.bean->RefreshPlayState(status, live);
    QCOMPARE(c.Shown("Resume1"), shown);
    if (shown) {
        // Checked means running, and the tooltip names what a click would do. A paused picture
        // therefore has an unchecked button reading "Play".
        QCOMPARE(c.B("Resume1")->isChecked(), !paused);
        QCOMPARE(c.B("Resume1")->toolTip(), paused ? QString("Play") : QString("Pause"));
    }
    QCOMPARE(c.overlay->findChild<QLabel*>("InstantPlayback")->isVisibleTo(c.overlay), mark);
    QCOMPARE(c.overlay->findChild<QLabel*>("labelPauseing")->isVisibleTo(c.overlay), paused);
}

// The auto flag wins over the index: 1 and 1 gives Auto although index 1 alone is Sub. Without the
// flag, 0, 1 and 2 are Main, Sub and Third, and an index outside that range, 7 or -1, falls back
// to Auto.
void TstVideoChrome::streamSubmenu_data()
{
    QTest::addColumn<int>("autoStream");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("checked");
    QTest::newRow("auto flag") << 1 << 1 << "Auto";
    QTest::newRow("main") << 0 << 0 << "Main";
    QTest::newRow("sub") << 0 << 1 << "Sub";
    QTest::newRow("third") << 0 << 2 << "Third";
    QTest::newRow("other index") << 0 << 7 << "Auto";
    QTest::newRow("negative index") << 0 << -1 << "Auto";
}

void TstVideoChrome::streamSubmenu()
{
    QFETCH(int, autoStream);
    QFETCH(int, stream);
    QFETCH(QString, checked);
    Chrome c;
    CPlayStatusBean status;
    status.nPlayType = 2;
    status.lChnId = kCamera;
    status.nAutoStream = autoStream;
    status.nStream = stream;
    c.bean->RefreshPlayState(status, true);
    // Makes the channel read fail while the menu is built. The submenu then cannot tell which
    // streams the camera has and offers Auto alone, whatever the record says.
    SimControl::ForceResult("GetChnInfo", 8);
    QMenu menu;
    c.bean->BuildContextMenu(&menu, c.actions.get(), true);
    QMenu* streams = c.actions->actStreamType->menu();
    QVERIFY(streams);
    // The submenu belongs to the menu it was built for and goes with it, so the pointer is good
    // only while `menu` lives.
    QCOMPARE(streams->parent(), &menu);
    QCOMPARE(MenuTexts(*streams), QStringList({"Auto"}));
    // The ticks are read from the group and not from the submenu, because Main, Sub and Third are
    // not listed there in this case but still carry the record's choice.
    QStringList on;
    for (QAction* a : c.actions->streamGroup->actions())
        if (a->isChecked())
            on << a->text();
    QCOMPARE(on, QStringList({checked}));
}

void TstVideoChrome::menuChecksAndForms()
{
    Chrome c;
    CPlayStatusBean status;
    status.nPlayType = 2;
    status.lChnId = kCamera;
    status.nDigitalZoom = 1;
    status.nLocalRec = 1;
    // Any value but 0 stands for a running central recording; the record is expected to hold a
    // plain 1 once the refresh has taken it in.
    status.nCentralRec = 7;
    status.nTalk = 1;
    // Ratio 1 is Scale. The check below reads the two actions directly, since the ratio ticks sit
    // in a submenu.
    status.nDisplayRatio = 1;
    c.bean->RefreshPlayState(status, true);
    c.bean->RefreshCapability(kAllCaps, true, 2);
    c.bean->maximized = true;
    {
        // The block destroys the first menu before the second is built from the same actions, so
        // the ticks tested later are those of the later state.
        QMenu menu;
        c.bean->BuildContextMenu(&menu, c.actions.get(), true);
        QCOMPARE(CheckedTexts(menu),
            QStringList({"Maximize", "Digital Zoom", "Two-way Audio", "Local Recording", "Central Recording"}));
        QVERIFY(c.actions->actScale->isChecked());
        QVERIFY(!c.actions->actStretch->isChecked());
        QCOMPARE(c.bean->status.nCentralRec, 1);
    }
    // While a clip is marked the entry stops it; a smart-search grid drops ratio and download.
    c.bean->SetClipping(true);
    // These fields are set directly, without a refresh, so BuildContextMenu has to read the bean's
    // current state each time instead of keeping an earlier result.
    c.bean->smartSearchAttached = true;
    c.bean->fullScreen = true;
    c.bean->status.nDisplayRatio = 0;
    QMenu menu;
    c.bean->BuildContextMenu(&menu, c.actions.get(), true);
    const QStringList texts = MenuTexts(menu);
    QVERIFY(texts.contains("Stop Clipping"));
    QVERIFY(!texts.contains("Start Clipping"));
    QVERIFY(!texts.contains("Download"));
    QVERIFY(!texts.contains("Display Ratio"));
    QVERIFY(c.actions->actFullScreen->isChecked());
    // Fisheye mode drops the zoom entry.
    c.bean->fisheyeMode = true;
    // The clip, smart-search and full-screen flags are still set from before, so fisheye mode is
    // the one new cause for the missing zoom entry.
    QMenu fish;
    c.bean->BuildContextMenu(&fish, c.actions.get(), true);
    QVERIFY(!MenuTexts(fish).contains("Digital Zoom"));
}

// Looks at the bean as the constructor leaves it, before any refresh, so a pane is in a defined
// state from the start.
void TstVideoChrome::newBean()
{
    Chrome c;
    QVERIFY(c.Shown("RecordStart"));
    QVERIFY(!c.B("RecordStart")->isChecked());
    QCOMPARE(c.B("RecordStart")->toolTip(), QString("Start Local Recording"));
    QVERIFY(c.Shown("CutBegin"));
    QVERIFY(!c.B("CutBegin")->isChecked());
    QCOMPARE(c.B("CutBegin")->toolTip(), QString("Start Clipping"));
    // The form itself shows these two buttons, as toolbarForm() checks, so it is the bean's
    // constructor that hides them until a capability allows them.
    QVERIFY(!c.Shown("Sound"));
    QVERIFY(!c.Shown("Intercom"));
    QVERIFY(c.overlay->isHidden());
    for (QLabel* mark : c.overlay->findChildren<QLabel*>())
        QVERIFY2(!mark->isVisibleTo(c.overlay), qPrintable(mark->objectName()));
    QCOMPARE(c.bean->status.nTalk, 0);
    QVERIFY(!c.bean->clipping && !c.bean->locking && !c.bean->simplePane && !c.bean->snapshotAllAllowed);
}

using BeanSetter = void (VideoPlayStatusBean::*)(bool);
} // namespace tst_video_chrome
// The macro specialises a Qt template in the global namespace, which is why the test's namespace
// is closed before it and opened again after. It has to stand ahead of the first addColumn or
// QFETCH with this type, or those would not compile.
Q_DECLARE_METATYPE(tst_video_chrome::BeanSetter)
namespace tst_video_chrome {

// A row names the setter, its button with both tooltips, and its overlay mark; an empty button or
// mark skips that check. Central recording has no button and shares labelRecStatus with local
// recording.
void TstVideoChrome::setters_data()
{
    QTest::addColumn<BeanSetter>("setter");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tipOn");
    QTest::addColumn<QString>("tipOff");
    QTest::addColumn<QString>("mark");
    QTest::newRow("local record") << &VideoPlayStatusBean::SetLocalRecord << "RecordStart" << "Stop Local Recording"
                                  << "Start Local Recording" << "labelRecStatus";
    QTest::newRow("clipping") << &VideoPlayStatusBean::SetClipping << "CutBegin" << "Stop Clipping"
                              << "Start Clipping" << "";
    QTest::newRow("sound") << &VideoPlayStatusBean::SetSound << "Sound" << "Turn Audio Off" << "Turn Audio On" << "";
    QTest::newRow("intercom") << &VideoPlayStatusBean::SetIntercom << "Intercom" << "Stop Two-way Audio"
                              << "Start Two-way Audio" << "labelIntercom";
    QTest::newRow("digital zoom") << &VideoPlayStatusBean::SetDigitalZoom << "ZoomStart" << "Disable Digital Zoom"
                                  << "Enable Digital Zoom" << "";
    QTest::newRow("central record") << &VideoPlayStatusBean::SetCentralRecord << "" << "" << ""
                                    << "labelRecStatus";
}

void TstVideoChrome::setters()
{
    QFETCH(BeanSetter, setter);
    QFETCH(QString, button);
    QFETCH(QString, tipOn);
    QFETCH(QString, tipOff);
    QFETCH(QString, mark);
    Chrome c;
    // All capabilities are granted first, because without them the sound and talk buttons stay
    // hidden and the visibility check would fail.
    c.bean->RefreshCapability(kAllCaps, true, 2);
    // On, off and on again shows that a setter works in both directions and more than once. The
    // loop ends with the state on, which the clipping check below relies on.
    for (bool on : {true, false, true}) {
        (c.bean.get()->*setter)(on);
        if (!button.isEmpty()) {
            QPushButton* b = Button(c.ctrl, button);
            QVERIFY(b->isVisibleTo(c.ctrl));
            QCOMPARE(b->isChecked(), on);
            QCOMPARE(b->toolTip(), on ? tipOn : tipOff);
        }
        if (!mark.isEmpty())
            QCOMPARE(c.overlay->findChild<QLabel*>(mark)->isVisibleTo(c.overlay), on);
    }
    c.bean->SetLocking(true);
    QVERIFY(c.bean->locking);
    // Locking must not touch clipping. The flag may be set only in the row whose own setter was
    // SetClipping and whose loop left it on.
    QVERIFY(!c.bean->clipping || button == "CutBegin");
    c.bean->SetWallPreviewMode(true);
    QVERIFY(c.bean->wallPreviewMode);
    // What the setters keep in the record.
    c.bean->SetLocalRecord(true);
    c.bean->SetCentralRecord(true);
    c.bean->SetIntercom(true);
    QCOMPARE(c.bean->status.nLocalRec, 1);
    QCOMPARE(c.bean->status.nCentralRec, 1);
    QCOMPARE(c.bean->status.nTalk, 1);
}

// A request the pane cannot serve must leave no trace in button, record or overlay, whether the
// missing part is the capability or the kind of pane.
void TstVideoChrome::intercomWithoutTalk()
{
    Chrome c;
    c.bean->RefreshCapability(kAllCaps & ~0x200u, true, 2);
    c.bean->status.nTalk = 0;
    // The mark is switched on by hand first. Otherwise its absence at the end would prove nothing;
    // now it shows that the refused SetIntercom clears the mark and does not just leave it alone.
    c.overlay->SetIntercomMark(true);
    c.bean->SetIntercom(true);
    QVERIFY(!c.Shown("Intercom"));
    QCOMPARE(c.bean->status.nTalk, 0);
    QVERIFY(!c.overlay->findChild<QLabel*>("labelIntercom")->isVisibleTo(c.overlay));
    // A playback pane has no talk even with the capability.
    c.bean->RefreshCapability(kAllCaps, false, 1);
    c.bean->SetIntercom(true);
    QVERIFY(!c.Shown("Intercom"));
    QCOMPARE(c.bean->status.nTalk, 0);
    // Without audio the sound button stays hidden.
    c.bean->RefreshCapability(0, true, 2);
    // Unlike talk, only the button is checked here, after capabilities 0 in a live pane.
    c.bean->SetSound(true);
    QVERIFY(!c.Shown("Sound"));
}

void TstVideoChrome::overlayMarks_data()
{
    QTest::addColumn<int>("flags"); // bits: local, central, paused, instant, intercom, close
    // Six independent bits give 64 rows, which cover each combination. Row "flags 13", for
    // example, is 16 + 2 + 1: local and central recording with talk, which should give two marks.
    for (int flags = 0; flags < 64; ++flags)
        QTest::addRow("flags %02x", flags) << flags;
}

void TstVideoChrome::overlayMarks()
{
    QFETCH(int, flags);
    QWidget frame;
    auto* overlay = new VideoPlayStatus(&frame);
    // The frame has to be shown, since isVisible() on the overlay below also depends on its
    // parent.
    frame.show();
    // Set in an order unlike the layout's.
    overlay->SetIntercomMark(flags & 16);
    overlay->SetCloseVisible(flags & 32);
    overlay->SetInstantPlaybackMark(flags & 8);
    overlay->SetPausedMark(flags & 4);
    overlay->SetCentralRecordingMark(flags & 2);
    overlay->SetRecordingMark(flags & 1);
    // Built in the layout's left-to-right order. Local and central recording share one mark, so
    // bits 1 and 2 together add a single name.
    QStringList expected;
    if (flags & 8)
        expected << "InstantPlayback";
    if (flags & 4)
        expected << "labelPauseing";
    if (flags & 3)
        expected << "labelRecStatus";
    if (flags & 16)
        expected << "labelIntercom";
    if (flags & 32)
        expected << "CloseBtn3";
    QStringList shown;
    QList<QWidget*> marks;
    // children() also returns helpers that are not widgets, so the cast filters them out. What
    // remains is sorted by x, since child order need not be screen order.
    for (QObject* o : overlay->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            if (w->isVisibleTo(overlay))
                marks << w;
    std::sort(marks.begin(), marks.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (QWidget* w : marks)
        shown << w->objectName();
    QCOMPARE(shown, expected);
    QCOMPARE(overlay->isVisible(), !expected.isEmpty());
    // Each mark takes 16 pixels: flags 13 gives two marks and 32 pixels. With no mark the overlay
    // is hidden but keeps a width of 1.
    QCOMPARE(overlay->width(), expected.isEmpty() ? 1 : 16 * expected.size());
    QCOMPARE(overlay->height(), 16);
    // Clearing everything hides it again, and the close wish alone shows only the button.
    QSignalSpy sized(overlay, &VideoPlayStatus::size_changed);
    // Each setter announces a size once, even if its mark was already off, so the count is 6 for
    // all 64 rows, flags 00 included.
    for (auto set : {&VideoPlayStatus::SetRecordingMark, &VideoPlayStatus::SetCentralRecordingMark,
             &VideoPlayStatus::SetPausedMark, &VideoPlayStatus::SetInstantPlaybackMark,
             &VideoPlayStatus::SetIntercomMark, &VideoPlayStatus::SetCloseVisible})
        (overlay->*set)(false);
    QCOMPARE(sized.count(), 6);
    QVERIFY(!overlay->isVisible());
    QCOMPARE(overlay->width(), 1);
    QVERIFY(!overlay->IsCloseVisible());
}

// size_changed follows the setter calls, one for one, while setCtrlPanel follows resizing, showing
// and hiding. The counts are taken step by step so that the causes can be told apart, and some are
// lower bounds because showing and resizing may bring more than one event.
void TstVideoChrome::overlaySignals()
{
    QWidget frame;
    auto* overlay = new VideoPlayStatus(&frame);
    QCOMPARE(overlay->objectName(), QString("VideoFrame"));
    frame.show();
    QSignalSpy sized(overlay, &VideoPlayStatus::size_changed);
    QSignalSpy panel(overlay, &VideoPlayStatus::setCtrlPanel);
    overlay->SetPausedMark(true); // shown and resized
    QCOMPARE(sized.count(), 1);
    QVERIFY(panel.count() >= 2);
    panel.clear();
    overlay->SetRecordingMark(true); // resized only
    // The overlay is already visible and merely grows from one mark to two, so exactly one signal
    // is due.
    QCOMPARE(panel.count(), 1);
    panel.clear();
    sized.clear();
    overlay->SetPausedMark(false);
    overlay->SetRecordingMark(false); // the relayout that hides it
    QCOMPARE(sized.count(), 2);
    QVERIFY(overlay->isHidden());
    QVERIFY(panel.count() >= 2); // a resize and the hide
    panel.clear();
    overlay->SetCloseVisible(true);
    QVERIFY(overlay->IsCloseVisible());
    QVERIFY(overlay->isVisible());
    QVERIFY(panel.count() >= 1);
    QVERIFY(overlay->findChild<QPushButton*>("CloseBtn3")->isVisible());
    QCOMPARE(overlay->findChild<QPushButton*>("CloseBtn3")->toolTip(), QString("Close"));
    QCOMPARE(overlay->findChild<QLabel*>("InstantPlayback")->toolTip(), QString("Instant Playback"));
}

void TstVideoChrome::overlayMovies()
{
    // The marks are GIF pictures. Without Qt's GIF support the movies could not play, and this
    // line makes that the reported cause instead of a later mismatch.
    QVERIFY(QMovie::supportedFormats().contains("gif"));
    QWidget frame;
    // The frame is not shown in this test, so the movies have to follow the setters and not the
    // real visibility on screen.
    auto* overlay = new VideoPlayStatus(&frame);
    const QList<QPair<QMovie*, QString>> movies{{overlay->GetPausingMovie(), "labelPauseing"},
        {overlay->GetRecordingMovie(), "labelRecStatus"}, {overlay->GetIntercomMovie(), "labelIntercom"}};
    // A movie runs only while its mark shows.
    for (const auto& m : movies)
        QCOMPARE(m.first->state(), QMovie::NotRunning);
    overlay->SetPausedMark(true);
    overlay->SetRecordingMark(true);
    overlay->SetIntercomMark(true);
    for (const auto& m : movies) {
        QVERIFY(m.first->isValid());
        QCOMPARE(m.first->state(), QMovie::Running);
        QVERIFY(m.first->frameCount() > 1);
        QCOMPARE(overlay->findChild<QLabel*>(m.second)->movie(), m.first);
        const QImage picture = m.first->currentImage();
        QCOMPARE(picture.size(), QSize(16, 16));
        // Counts the pixels that are not fully transparent. More than 20 rules out an empty
        // picture, and fewer than the 256 of a 16 by 16 square rules out a solid block.
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY2(drawn > 20 && drawn < 256, qPrintable(m.second + QString::number(drawn)));
    }
    QMovie* rec = overlay->GetRecordingMovie();
    const int first = rec->currentFrameNumber();
    // The frame number moves on only while the event loop runs, so the check waits, up to the
    // limit, for it to differ from the first reading.
    QTRY_VERIFY_WITH_TIMEOUT(rec->currentFrameNumber() != first, kServiceWaitMs);
    // Stopping one mark must leave the other movies alone.
    overlay->SetPausedMark(false);
    QCOMPARE(overlay->GetPausingMovie()->state(), QMovie::NotRunning);
    QCOMPARE(rec->state(), QMovie::Running);
}

void TstVideoChrome::toolbarForm()
{
    QWidget frame;
    // Declared after the frame that is its parent, so it is destroyed first and takes itself off
    // the parent's child list. The other way round, the frame would delete an object on the stack.
    // The same order is kept in the other tests with a toolbar of their own.
    VideoPlayCtrl ctrl(nullptr, &frame);
    const QStringList checkable{"Resume1", "RecordStart", "ZoomStart", "CutBegin", "Sound", "Intercom"};
    // Runs in parallel with kButtons by index, so a new button needs an entry at the same place in
    // both. Sound and Intercom have no tooltip in the form; they get one with their state.
    const QStringList tips{"Play", "Snapshot", "Start Local Recording", "Fisheye Control", "PTZ Control",
        "Enable Digital Zoom", "Start Clipping", "", "", "Instant Playback", "Stop Instant Playback",
        "Alarm Output Control", "Video Setting", "Speed"};
    // Reads the buttons from the layout, which gives their order on screen, and skips items
    // without a widget, such as spacers. The 14 buttons and the label make 15.
    QList<QWidget*> row;
    for (int i = 0; i < ctrl.layout()->count(); ++i)
        if (QWidget* w = ctrl.layout()->itemAt(i)->widget())
            row << w;
    QCOMPARE(row.size(), kButtons.size() + 1);
    for (int i = 0; i < kButtons.size(); ++i) {
        auto* b = qobject_cast<QPushButton*>(row.at(i));
        QVERIFY(b);
        QCOMPARE(b->objectName(), kButtons.at(i));
        QCOMPARE(b->isCheckable(), checkable.contains(kButtons.at(i)));
        QCOMPARE(b->toolTip(), tips.at(i));
        QVERIFY(b->icon().isNull());
        QCOMPARE(b->isVisibleTo(&ctrl), kButtons.at(i) != "ImageEnhance");
    }
    QCOMPARE(row.last()->objectName(), QString("labCamInfo"));
    QCOMPARE(Button(&ctrl, "PlaybackSpeed")->text(), QString("1x"));
    QCOMPARE(ctrl.minimumHeight(), 22);
    QCOMPARE(ctrl.maximumHeight(), 22);
    // IsHidden() is the toolbar's own state, kept apart from QWidget::isHidden(); a new toolbar
    // counts as hidden before anyone calls ShowCtrl().
    QVERIFY(ctrl.IsHidden());
    QCOMPARE(ctrl.GetInfoTimer()->isSingleShot(), false);
    QVERIFY(ctrl.GetSpeakerPopup()->isHidden() && ctrl.GetTalkPopup()->isHidden());
    QCOMPARE(ctrl.GetSpeedPopup()->parentWidget(), &ctrl);
}

// Codes 3 to 7 are the five speeds, with slider position = code - 3 and a factor that doubles at
// each step: code 6 is position 3 and 8x. A code outside the range must leave text and slider as
// they were, which is the 8x set beforehand.
void TstVideoChrome::speedText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("3") << 3 << "1x" << 0;
    QTest::newRow("4") << 4 << "2x" << 1;
    QTest::newRow("5") << 5 << "4x" << 2;
    QTest::newRow("6") << 6 << "8x" << 3;
    QTest::newRow("7") << 7 << "16x" << 4;
    QTest::newRow("2 unchanged") << 2 << "8x" << 3;
    QTest::newRow("8 unchanged") << 8 << "8x" << 3;
    QTest::newRow("103 unchanged") << 103 << "8x" << 3;
}

void TstVideoChrome::speedText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, position);
    QWidget frame;
    VideoPlayCtrl ctrl(nullptr, &frame);
    auto* slider = ctrl.GetSpeedPopup()->findChild<QSlider*>("playBackVerSlider");
    QVERIFY(slider);
    // Starts from 8x and not from the form's 1x, so an ignored code can be told from one that
    // resets the speed.
    ctrl.SetPlaySpeedText(6);
    // Created after the first speed is set, so it counts only what the row's code causes. Code 3
    // moves the slider from 3 to 0 and is heard once; code 6 and the ignored codes leave it at 3
    // and are not heard.
    QSignalSpy chosen(&ctrl, &VideoPlayCtrl::setPlaySpeed);
    ctrl.SetPlaySpeedText(code);
    QCOMPARE(Button(&ctrl, "PlaybackSpeed")->text(), text);
    QCOMPARE(slider->value(), position);
    // Moving the slider to a new position is heard again through the toolbar.
    QCOMPARE(chosen.count(), code == 6 || position == 3 ? 0 : 1);

    // A speed set before the pop-up is first wanted shows on it when it is made.
    VideoPlayCtrl fresh(nullptr, &frame);
    fresh.SetPlaySpeedText(6);
    fresh.SetPlaySpeedText(code);
    QCOMPARE(fresh.GetSpeedPopup()->findChild<QSlider*>("playBackVerSlider")->value(), position);
}

// The height is 576 in all rows. 2048000 becomes 2.05Mbps, a width of 0 drops the size part, and
// 1000999 gives 1000 whole kbps, which is not yet above the limit for Mbps. If the statistics
// cannot be read the label is emptied.
void TstVideoChrome::infoLabel_data()
{
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("statsFail");
    QTest::addColumn<QString>("text");
    QTest::newRow("rate and size") << 2048000 << 704 << false << "(2.05Mbps, 704x576)";
    QTest::newRow("rate only") << 512000 << 0 << false << "(512kbps)";
    QTest::newRow("kbps boundary") << 1000999 << 352 << false << "(1000kbps, 352x576)";
    QTest::newRow("statistics fail") << 2048000 << 704 << true << "";
}

void TstVideoChrome::infoLabel()
{
    QFETCH(int, bitRate);
    QFETCH(int, width);
    QFETCH(bool, statsFail);
    QFETCH(QString, text);
    QWidget frame;
    QWidget area(&frame);
    // winId() creates the native window if there is none yet. The handle is the key under which
    // the figures are pinned, so the toolbar must be given the same one.
    const N_HWND wnd = reinterpret_cast<N_HWND>(area.winId());
    VideoPlayCtrl ctrl(wnd, &frame);
    SimControl::PinStatistics(wnd, bitRate, 25, 12, width, 576);
    if (statsFail)
        SimControl::ForceResult("AvVideoGetStatistics", 1);
    auto* label = ctrl.findChild<QLabel*>("labCamInfo");
    // A leftover text makes the failure row meaningful: the label has to be cleared on showing,
    // not just left empty from the start.
    label->setText("stale");
    frame.show();
    ctrl.show();
    ctrl.ShowCtrl();
    QCOMPARE(label->text(), text);
    QVERIFY(ctrl.GetInfoTimer()->isActive());
    QCOMPARE(ctrl.GetInfoTimer()->interval(), 200);
    QVERIFY(!ctrl.IsHidden());
    // The timer keeps the label current.
    SimControl::ClearForced();
    // New figures are pinned while the toolbar is on show and nothing calls it again, so only the
    // 200 ms timer can bring the new text. The row with failing statistics has to recover in the
    // same way.
    SimControl::PinStatistics(wnd, 64000, 25, 12, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("(64kbps)"), kServiceWaitMs);
}

void TstVideoChrome::hoverPopups()
{
    QWidget frame;
    frame.resize(640, 100);
    VideoPlayCtrl ctrl(nullptr, &frame);
    // Puts the toolbar at the bottom of the frame, 78 + 22 = 100, so the pop-ups open above it.
    ctrl.setGeometry(0, 78, 640, 22);
    frame.show();
    ctrl.show();
    QCOMPARE(CServiceManager::GetInstance()->AvSetSpeakerVolume(60), 0);
    // The site answers 300 with code 2 and does not store it. A stored 300 would show as 255 on
    // the slider, which clamps, but the test below expects 100.
    QCOMPARE(CServiceManager::GetInstance()->AvSetMicVolume(300), 2);
    // Only the microphone is opened. That is why the two-row pop-up later has a disabled speaker
    // slider beside an enabled microphone slider.
    QCOMPARE(CServiceManager::GetInstance()->AvMicOpen(), 0);
    QPushButton* sound = Button(&ctrl, "Sound");
    QPushButton* talk = Button(&ctrl, "Intercom");
    VideoVolume* speaker = ctrl.GetSpeakerPopup();
    VideoVolume* both = ctrl.GetTalkPopup();
    // Delivers the enter event directly and at once, so the test does not depend on where the real
    // pointer is.
    auto enter = [](QPushButton* b) {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(b, &e);
    };

    enter(sound); // unchecked: nothing
    QVERIFY(speaker->isHidden());
    sound->setChecked(true);
    enter(sound);
    QVERIFY(speaker->isVisible());
    const QRect r = sound->geometry();
    // The pop-up is a window of its own, so its place is given in global coordinates: centred on
    // the button and with its bottom edge at the button's top. A button from 100 to 139 has its
    // centre at 119, so a pop-up 200 wide would start at x = 19 in the toolbar.
    QCOMPARE(speaker->pos(),
        ctrl.mapToGlobal(QPoint((r.left() + r.right()) / 2 - speaker->width() / 2, r.top() - speaker->height())));
    QCOMPARE(speaker->findChild<QSlider*>("hsliderPublic")->value(), 60);
    QVERIFY(speaker->findChild<QSlider*>("hsliderPublic")->isEnabled());

    talk->setChecked(true);
    enter(talk);
    // At most one of the two pop-ups is open: entering one button closes the other's, here and in
    // the opposite direction below.
    QVERIFY(speaker->isHidden());
    QVERIFY(both->isVisible());
    const QList<QSlider*> sliders = both->findChildren<QSlider*>("hsliderPublic");
    QCOMPARE(sliders.size(), 2);
    QCOMPARE(sliders.at(0)->value(), 60);
    QVERIFY(!sliders.at(0)->isEnabled()); // the speaker is closed
    QCOMPARE(sliders.at(1)->value(), 100);
    QVERIFY(sliders.at(1)->isEnabled());
    QVERIFY(both->findChild<QPushButton*>("Mic")->isChecked());

    enter(sound);
    QVERIFY(both->isHidden());
    QVERIFY(speaker->isVisible());
    // Switching the sound off closes its pop-up and tells the pane.
    QSignalSpy soundSpy(&ctrl, &VideoPlayCtrl::set_sound);
    QSignalSpy talkSpy(&ctrl, &VideoPlayCtrl::set_intercom);
    // The click takes away the tick, so the signal carries false. The button drives the pane
    // through this signal and closes its own pop-up itself.
    QTest::mouseClick(sound, Qt::LeftButton);
    QCOMPARE(soundSpy.count(), 1);
    QCOMPARE(soundSpy.at(0).at(0).toBool(), false);
    QVERIFY(speaker->isHidden());
    enter(talk);
    QTest::mouseClick(talk, Qt::LeftButton);
    QCOMPARE(talkSpy.count(), 1);
    QCOMPARE(talkSpy.at(0).at(0).toBool(), false);
    QVERIFY(both->isHidden());
}

void TstVideoChrome::pressStaysInToolbar()
{
    // A frame that counts the presses reaching it, as the pane's frame would see them.
    struct Frame : QWidget {
        // Counts presses that reach the frame, either its own or those a child let through; Qt
        // passes an ignored mouse press on to the parent.
        int presses = 0;
        void mousePressEvent(QMouseEvent* e) override
        {
            ++presses;
            QWidget::mousePressEvent(e);
        }
    } frame;
    frame.resize(480, 300);
    VideoPlayCtrl ctrl(nullptr, &frame);
    ctrl.setGeometry(0, 270, 480, 22);
    frame.show();
    ctrl.show();
    // A plain QWidget ignores presses, which would then arrive at the frame and count. The count
    // of 0 shows that the toolbar takes them itself.
    QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(440, 10));
    QTest::mouseRelease(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(440, 10));
    QCOMPARE(frame.presses, 0);
    // Outside the toolbar the frame hears it.
    QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The counterpart: a press the frame does get is counted, so the 0 above is not due to a
    // counter that fails to work.
    QCOMPARE(frame.presses, 1);
}

// Opens a pop-up, the speed pop-up and the timer first, then hides the toolbar in both possible
// ways. The pop-ups are separate windows and would not vanish with the toolbar on their own.
void TstVideoChrome::hidingStopsEverything()
{
    QWidget frame;
    VideoPlayCtrl ctrl(nullptr, &frame);
    frame.show();
    ctrl.show();
    ctrl.ShowCtrl();
    Button(&ctrl, "Sound")->setChecked(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Button(&ctrl, "Sound"), &enter);
    QTest::mouseClick(Button(&ctrl, "PlaybackSpeed"), Qt::LeftButton);
    QVERIFY(ctrl.GetSpeakerPopup()->isVisible());
    QVERIFY(ctrl.GetSpeedPopup()->isVisible());
    QVERIFY(ctrl.GetInfoTimer()->isActive());
    ctrl.HideCtrl();
    QVERIFY(ctrl.IsHidden());
    QVERIFY(ctrl.isHidden());
    QVERIFY(!ctrl.GetInfoTimer()->isActive());
    QVERIFY(ctrl.GetSpeakerPopup()->isHidden());
    QVERIFY(ctrl.GetTalkPopup()->isHidden());
    QVERIFY(ctrl.GetSpeedPopup()->isHidden());
    // A plain hide does the same.
    ctrl.show();
    // Plain show() starts the timer too, so the work hangs on the widget's showing and hiding and
    // not only on ShowCtrl() and HideCtrl().
    QVERIFY(ctrl.GetInfoTimer()->isActive());
    // The Sound button is still ticked from before, so entering it is enough to open the pop-up
    // again.
    QApplication::sendEvent(Button(&ctrl, "Sound"), &enter);
    ctrl.hide();
    QVERIFY(!ctrl.GetInfoTimer()->isActive());
    QVERIFY(ctrl.GetSpeakerPopup()->isHidden());
}

void TstVideoChrome::speedPopup()
{
    VideoSpeed popup;
    QCOMPARE(popup.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(popup.findChild<QFrame*>("PopWindBackgroud"));
    auto* slider = popup.findChild<QSlider*>("playBackVerSlider");
    auto* label = popup.findChild<QLabel*>("labelSpeed");
    QVERIFY(slider && label);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 4);
    QSignalSpy chosen(&popup, &VideoSpeed::setPlaySpeed);
    const QStringList texts{"1x", "2x", "4x", "8x", "16x"};
    // The positions are ordered so that each differs from the one before, starting from 0; a
    // repeated value would send nothing. Position 4 gives code 7 and "16x". takeFirst() also
    // empties the spy, so the count after the loop starts from zero.
    for (int pos : {2, 4, 1, 3, 0}) {
        popup.SetSliderValue(pos);
        QCOMPARE(chosen.takeFirst().at(0).toInt(), 3 + pos);
        QCOMPARE(label->text(), texts.at(pos));
    }
    popup.SetSliderValue(0);
    QCOMPARE(chosen.count(), 0);
    popup.show();
    QEvent deactivate(QEvent::WindowDeactivate);
    // Losing activation is what closes the pop-up. The event is sent by hand, because real focus
    // changes depend on the window system.
    QApplication::sendEvent(&popup, &deactivate);
    QVERIFY(popup.isHidden());
    QCOMPARE(label->text(), QString("1x"));
}

void TstVideoChrome::volumeRows_data()
{
    QTest::addColumn<bool>("speakerRow");
    QTest::addColumn<bool>("micRow");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("speaker") << true << false << QStringList({"sldSpeaker"});
    QTest::newRow("mic") << false << true << QStringList({"sldMic"});
    // The buttons appear only when both rows are wanted. With a single row the slider stands
    // alone, as the toolbar button already switches that device.
    QTest::newRow("both") << true << true << QStringList({"Speaker", "sldSpeaker", "Mic", "sldMic"});
    QTest::newRow("none") << false << false << QStringList();
}

void TstVideoChrome::volumeRows()
{
    QFETCH(bool, speakerRow);
    QFETCH(bool, micRow);
    QFETCH(QStringList, shown);
    VideoVolume popup(speakerRow, micRow);
    QCOMPARE(popup.windowTitle(), QString("Volume"));
    QVERIFY(popup.findChild<QFrame*>("PopWindBackgroud"));
    // Both sliders carry the same name and exist even when their row is hidden. They are told
    // apart by index, 0 for the speaker and 1 for the microphone, and the following tests rely on
    // that as well.
    const QList<QSlider*> sliders = popup.findChildren<QSlider*>("hsliderPublic");
    QCOMPARE(sliders.size(), 2);
    QStringList visible;
    if (popup.findChild<QPushButton*>("Speaker")->isVisibleTo(&popup))
        visible << "Speaker";
    if (sliders.at(0)->isVisibleTo(&popup))
        visible << "sldSpeaker";
    if (popup.findChild<QPushButton*>("Mic")->isVisibleTo(&popup))
        visible << "Mic";
    if (sliders.at(1)->isVisibleTo(&popup))
        visible << "sldMic";
    QCOMPARE(visible, shown);
    for (QSlider* s : sliders) {
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 255);
        QCOMPARE(s->width(), 150);
    }
    QVERIFY(popup.findChild<QPushButton*>("Speaker")->isCheckable());
    QVERIFY(popup.findChild<QPushButton*>("Mic")->isCheckable());
    popup.show();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&popup, &deactivate);
    QVERIFY(popup.isHidden());
}

void TstVideoChrome::voiceStateClamps()
{
    VideoVolume popup(true, true);
    const QList<QSlider*> sliders = popup.findChildren<QSlider*>("hsliderPublic");
    // Drops what was recorded so far, so the calls counted below come from SetVoiceState alone.
    SimControl::ClearCalls();
    // 300 is above the slider's range and becomes 255. The microphone is off, so its slider is
    // disabled, yet its volume of 40 is still shown and reaches the site.
    popup.SetVoiceState(true, 300, false, 40);
    QCOMPARE(sliders.at(0)->value(), 255);
    QCOMPARE(sliders.at(0)->toolTip(), QString("255"));
    QVERIFY(sliders.at(0)->isEnabled());
    QVERIFY(!sliders.at(1)->isEnabled());
    QCOMPARE(sliders.at(1)->toolTip(), QString("40"));
    auto* speaker = popup.findChild<QPushButton*>("Speaker");
    auto* mic = popup.findChild<QPushButton*>("Mic");
    QCOMPARE(speaker->toolTip(), QString("Turn Audio Off"));
    QCOMPARE(mic->toolTip(), QString("Turn MIC On"));
    // Changing the slider is what sends the volume, once and with the clamped value; the site is
    // never told 300.
    QCOMPARE(SimControl::CallsOf("AvSetSpeakerVolume").size(), size_t(1));
    QCOMPARE(SimControl::CallsOf("AvSetSpeakerVolume")[0].args, std::string("255"));
    CVoiceStateInfo voice;
    QCOMPARE(CServiceManager::GetInstance()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.nSpeakerVol, 255);
    QCOMPARE(voice.nMicVol, 40);
    // The same state again sends nothing.
    SimControl::ClearCalls();
    // Passes 255, the value the slider now holds. An unchanged slider gives no signal, so no call
    // goes out. That keeps a state read from the site from being sent straight back to it.
    popup.SetVoiceState(true, 255, false, 40);
    QVERIFY(SimControl::CallsOf("AvSetSpeakerVolume").empty());
    QVERIFY(SimControl::CallsOf("AvSetMicVolume").empty());
}

void TstVideoChrome::volumeSlidersReachSite()
{
    VideoVolume popup(true, true);
    popup.show();
    const QList<QSlider*> sliders = popup.findChildren<QSlider*>("hsliderPublic");
    auto* speaker = popup.findChild<QPushButton*>("Speaker");
    auto* mic = popup.findChild<QPushButton*>("Mic");
    // The clicks open the devices at the site, and only then are the sliders enabled for the drag
    // that follows.
    QTest::mouseClick(speaker, Qt::LeftButton);
    QTest::mouseClick(mic, Qt::LeftButton);
    CVoiceStateInfo voice;
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    QCOMPARE(voice.nTalkSpeaker, 1);
    QCOMPARE(voice.nTalkMic, 1);
    QVERIFY(sliders.at(0)->isEnabled() && sliders.at(1)->isEnabled());
    QCOMPARE(mic->toolTip(), QString("Turn MIC Off"));
    // Dragging sends each value on the way (tracking on).
    SimControl::ClearCalls();
    sliders.at(0)->setSliderDown(true);
    // Goes up by one and then straight to 0, so both a small step and the lower end must be sent.
    // With tracking on, each position counts as a new value during the drag and not only on
    // release.
    for (int v : {90, 91, 0})
        sliders.at(0)->setSliderPosition(v);
    sliders.at(0)->setSliderDown(false);
    sliders.at(1)->setValue(7);
    std::vector<std::string> sent;
    for (const SimControl::Call& call : SimControl::CallsOf("AvSetSpeakerVolume"))
        sent.push_back(call.args);
    QCOMPARE(sent, std::vector<std::string>({"90", "91", "0"}));
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    QCOMPARE(voice.nSpeakerVol, 0);
    QCOMPARE(voice.nMicVol, 7);
    QCOMPARE(sliders.at(0)->toolTip(), QString("0"));
    // A volume the site already holds is no change to tell.
    const long long told = SimControl::VoiceNotifications();
    // The slider has already set the microphone to 7, so this is a repeat and the count must stay
    // at `told`. The 8 that follows is a real change and adds one.
    CServiceManager::GetInstance()->AvSetMicVolume(7);
    QCOMPARE(SimControl::VoiceNotifications(), told);
    CServiceManager::GetInstance()->AvSetMicVolume(8);
    QCOMPARE(SimControl::VoiceNotifications(), told + 1);
    // Switching off closes and disables.
    QTest::mouseClick(speaker, Qt::LeftButton);
    QTest::mouseClick(mic, Qt::LeftButton);
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    QCOMPARE(voice.nTalkSpeaker, 0);
    QCOMPARE(voice.nTalkMic, 0);
    QVERIFY(!sliders.at(0)->isEnabled() && !sliders.at(1)->isEnabled());
}

// `operation` is the service call that the row's button makes and that is forced to fail.
void TstVideoChrome::failedOpenShowsNotice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("operation");
    QTest::newRow("speaker") << "Speaker" << "AvSpeakerOpen";
    QTest::newRow("mic") << "Mic" << "AvMicOpen";
}

void TstVideoChrome::failedOpenShowsNotice()
{
    QFETCH(QString, button);
    QFETCH(QString, operation);
    QWidget main;
    main.resize(800, 600);
    main.show();
    PopInfo::GetInstance()->SetMainFrame(&main, 800);
    QList<QString> notices;
    // Each notice is kept as its type, a colon and its text, so one string serves both checks. The
    // lambda writes to a local list, so it has to be disconnected before that list goes away.
    auto conn = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
        [&](PopMsg& msg) { notices << QString::number(msg.nType) + ":" + msg.strText; });
    // A short interval lets the notice appear well within the waiting time.
    PopInfo::GetInstance()->SetIntervalForTest(10);
    // The notice window goes with the case, also when it fails.
    struct Release {
        QMetaObject::Connection conn;
        // Runs even when a QVERIFY returns early. It stands after `notices` and before `popup`, so
        // the pop-up is destroyed first, then the connection and the notice window, and the list
        // they write to last.
        ~Release()
        {
            QObject::disconnect(conn);
            PopInfo::ReleaseInstance();
        }
    } release{conn};
    VideoVolume popup(true, true);
    popup.show();
    // The last argument limits the forced result to one call, so the second click below succeeds
    // without clearing anything.
    SimControl::ForceResult(operation.toStdString(), 2005, 1);
    auto* b = popup.findChild<QPushButton*>(button);
    const int row = button == "Speaker" ? 0 : 1;
    QSlider* slider = popup.findChildren<QSlider*>("hsliderPublic").at(row);
    // The slider starts disabled, so the check after the failed click shows that the failure did
    // not enable it.
    slider->setEnabled(false);
    QTest::mouseClick(b, Qt::LeftButton);
    // The click itself ticks the button; after the failed open the pop-up has to take the tick
    // back, so button and site agree.
    QVERIFY(!b->isChecked());
    QVERIFY(!slider->isEnabled());
    QCOMPARE(b->toolTip(), button == "Speaker" ? QString("Turn Audio On") : QString("Turn MIC On"));
    CVoiceStateInfo voice;
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    QCOMPARE(voice.nTalkSpeaker + voice.nTalkMic, 0);
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, kServiceWaitMs);
    QVERIFY2(notices.at(0).startsWith("0:"), qPrintable(notices.at(0)));
    // The "0:" in front takes two characters, so a size above 2 means the notice has a text.
    QVERIFY(notices.at(0).size() > 2);
    // The next open succeeds.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QVERIFY(slider->isEnabled());
}

// The position is x rounded to a whole pixel, times 1000, divided by the width and cut towards
// zero. 399 of 400 gives 997.5 and so 997; 199.6 rounds to 200 and gives 500, while 199.4 becomes
// 199 and gives 497. Nothing is clamped: a drag that ends outside gives -25 or 1250, and whoever
// receives the signal must allow for that.
void TstVideoChrome::sliderRelease_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pos");
    QTest::newRow("399") << 399.0 << 400 << 997;
    QTest::newRow("right end") << 400.0 << 400 << 1000;
    QTest::newRow("middle") << 200.0 << 400 << 500;
    QTest::newRow("rounded up") << 199.6 << 400 << 500;
    QTest::newRow("rounded down") << 199.4 << 400 << 497;
    QTest::newRow("left end") << 0.0 << 400 << 0;
    QTest::newRow("dragged out left") << -10.0 << 400 << -25;
    QTest::newRow("dragged out right") << 500.0 << 400 << 1250;
    QTest::newRow("truncated") << 1.0 << 3 << 333;
    QTest::newRow("truncated negative") << -1.0 << 3 << -333;
}

void TstVideoChrome::sliderRelease()
{
    QFETCH(double, x);
    QFETCH(int, width);
    QFETCH(int, pos);
    QCOMPARE(CustomSlider::ReleasePosition(x, width), pos);
    CustomSlider slider(Qt::Horizontal);
    slider.setMaximum(1000);
    slider.setPageStep(0);
    // The width is the divisor of the calculation, so it has to be set before the release event
    // arrives.
    slider.resize(width, 10);
    QSignalSpy moved(&slider, &CustomSlider::moveToPos);
    // The event is built by hand because it needs fractional positions and ones outside the
    // widget. The slider must pass on the same value as the static function checked above.
    QMouseEvent release(
        QEvent::MouseButtonRelease, QPointF(x, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &release);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), pos);
    QSignalSpy panel(&slider, &CustomSlider::setCtrlPanel);
    slider.show();
    QCOMPARE(panel.count(), 1);
}

void TstVideoChrome::encodeTypeText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("MJPEG") << 0 << "MJPEG";
    QTest::newRow("H.264") << 1 << "H.264";
    QTest::newRow("H.265") << 2 << "H.265";
    QTest::newRow("untouched 3") << 3 << "";
    QTest::newRow("5") << 5 << "";
    QTest::newRow("negative") << -1 << "";
}

void TstVideoChrome::encodeTypeText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // Asks for a known type first. An unknown type must then give an empty text and not what the
    // call before it returned.
    VideoCameraInfo::GetEncodeTypeText(1);
    QCOMPARE(VideoCameraInfo::GetEncodeTypeText(type), text);
}

// Bits are cut to whole kbps, so 999 is 0kbps and 1999 is 1kbps. Above 1000 kbps the text changes
// to Mbps with two decimals: 1000999 still reads 1000kbps, 1001000 reads 1.00Mbps, and 123456789
// is rounded to 123.46Mbps.
void TstVideoChrome::bitRateText_data()
{
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0kbps";
    QTest::newRow("999") << 999 << "0kbps";
    QTest::newRow("1999") << 1999 << "1kbps";
    QTest::newRow("kbps boundary") << 1000999 << "1000kbps";
    QTest::newRow("Mbps boundary") << 1001000 << "1.00Mbps";
    QTest::newRow("one more bit") << 1001001 << "1.00Mbps";
    QTest::newRow("2 Mbit/s") << 2048000 << "2.05Mbps";
    QTest::newRow("large") << 123456789 << "123.46Mbps";
}

void TstVideoChrome::bitRateText()
{
    QFETCH(int, bitRate);
    QFETCH(QString, text);
    QWidget area;
    const N_HWND wnd = reinterpret_cast<N_HWND>(area.winId());
    SimControl::PinStatistics(wnd, bitRate, 25, -1);
    QString out;
    QCOMPARE(VideoCameraInfo::GetBitRateText(wnd, out), 0);
    QCOMPARE(out, text);
}

void TstVideoChrome::textsKeptOnFailure()
{
    QWidget area;
    const N_HWND wnd = reinterpret_cast<N_HWND>(area.winId());
    // A recognisable text that the functions would not produce, so an untouched argument can be
    // told from one that was cleared.
    QString rate = "--";
    QString size = "--";
    // Nothing plays in the window: both reads fail.
    QVERIFY(VideoCameraInfo::GetBitRateText(wnd, rate) != 0);
    QVERIFY(VideoCameraInfo::GetResolutionText(wnd, size) != 0);
    QCOMPARE(rate, QString("--"));
    QCOMPARE(size, QString("--"));
    SimControl::PinStatistics(wnd, 4000, 25, 0, 1920, 1080);
    QCOMPARE(VideoCameraInfo::GetResolutionText(wnd, size), 0);
    QCOMPARE(size, QString("1920x1080"));
    // Both reads are made to fail after one has succeeded. The site's code 8 must come back as the
    // return value, and the size must keep its last good text. A caller can therefore go on
    // showing the old text but has to look at the result to know that it is old.
    SimControl::ForceResult("AvVideoGetPictureSize", 8);
    SimControl::ForceResult("AvVideoGetStatistics", 8);
    QCOMPARE(VideoCameraInfo::GetResolutionText(wnd, size), 8);
    QCOMPARE(VideoCameraInfo::GetBitRateText(wnd, rate), 8);
    QCOMPARE(size, QString("1920x1080"));
    QCOMPARE(rate, QString("--"));
}

void TstVideoChrome::paneForm()
{
    VideoPlay pane(true, 0, 2);
    QCOMPARE(pane.objectName(), QString("VideoPlay"));
    QVERIFY(pane.hasMouseTracking());
    QVERIFY(pane.autoFillBackground());
    // The search is limited to direct children, because the overlay inside this frame carries the
    // name "VideoFrame" too. A search through the whole subtree could mix the two up.
    auto* frame = pane.findChild<QFrame*>("VideoFrame", Qt::FindDirectChildrenOnly);
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->frameShadow(), QFrame::Plain);
    QCOMPARE(pane.layout()->objectName(), QString("verticalLayout"));
    QCOMPARE(frame->layout()->objectName(), QString("verticalLayout_2"));
    auto* area = frame->findChild<QWidget*>("oVideoPlayArea", Qt::FindDirectChildrenOnly);
    QVERIFY(area);
    QVERIFY(!area->hasMouseTracking());
    QVERIFY(area->acceptDrops());
    QCOMPARE(area->layout()->objectName(), QString("horizontalLayout_2"));
    QVERIFY(qobject_cast<QHBoxLayout*>(area->layout()));
    auto* bk = area->findChild<QFrame*>("frame_BK", Qt::FindDirectChildrenOnly);
    QVERIFY(bk);
    QCOMPARE(bk->layout()->objectName(), QString("horizontalLayout"));
    QCOMPARE(bk->layout()->contentsMargins().left(), 0);
    QCOMPARE(bk->layout()->contentsMargins().right(), 0);
    QStringList inside;
    // Relies on the layout holding widgets only; a spacer would give a null widget here. The order
    // of the three names is part of the check.
    for (int i = 0; i < bk->layout()->count(); ++i)
        inside << bk->layout()->itemAt(i)->widget()->objectName();
    QCOMPARE(inside, QStringList({"label", "oNoVideo", "oPlayRec"}));
    auto* label = qobject_cast<VideoLabel*>(bk->findChild<QLabel*>("label"));
    QVERIFY(label);
    QVERIFY(label->hasMouseTracking());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->layoutDirection(), Qt::LeftToRight);
    // The picture is drawn in the area's own native window. If the pane's handle were handed out
    // instead, the video would cover the toolbar and overlay as well.
    QCOMPARE(pane.GetPlayWnd(), reinterpret_cast<N_HWND>(area->winId()));
    QVERIFY(pane.GetPlayWnd() != reinterpret_cast<N_HWND>(pane.winId()));
    // The companions sit in the frame, the overlay under the frame's name.
    QCOMPARE(pane.GetCtrl()->parentWidget(), frame);
    QCOMPARE(pane.GetStatus()->parentWidget(), frame);
    QCOMPARE(pane.GetStatus()->objectName(), QString("VideoFrame"));
}

void TstVideoChrome::labelReportsMoves()
{
    VideoPlay pane(true, 0, 2);
    pane.resize(400, 300);
    pane.show();
    auto* label = pane.findChild<VideoLabel*>("label");
    label->show();
    QSignalSpy moves(label, &VideoLabel::mouseMoveSig);
    // The positions are rounded and not cut: 10.4 and 12.6 become 10 and 13, and 31.5 becomes 32.
    // The moves carry no pressed button, so plain hovering must be reported too.
    for (const QPointF& p : {QPointF(10.4, 12.6), QPointF(30, 40), QPointF(31.5, 40.2)}) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    QCOMPARE(moves.count(), 3);
    QCOMPARE(moves.at(0).at(0).toPoint(), QPoint(10, 13));
    QCOMPARE(moves.at(2).at(0).toPoint(), QPoint(32, 40));
}

HALVERN_TEST_MAIN(TstVideoChrome)
#include "tst_video_chrome.moc"
} // namespace tst_video_chrome
