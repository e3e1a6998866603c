// The main window's per-user state: open pages of every window, alarm type lists,
// the live history and the live screens file.
#include <QFileInfo>
#include <QSettings>
#include <QtTest>
#include <vector>

#include "app_config_ini.h"
#include "auxiliary_monitor_form.h"
#include "custom_tab_widget.h"
#include "frame_fixture.h"
#include "live_form.h"
#include "placeholder_page.h"
#include "svc_common_util.h"
#include "test_main.h"

namespace tst_frame_state {

namespace {

// Callers append bare file names such as "admin_screen.ini" to this, so the path has to end in a
// separator.
QString DataPath() { return QString::fromStdString(CCommonUtil::GetDefaultDataPath()); }

// Opens the user settings file anew for each lookup, so the answer reflects what the frame has
// stored by then. A missing key gives an invalid QVariant, which reads as an empty string or 0
// instead of failing.
QVariant StateValue(const QString& group, const QString& key)
{
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    return ini.value(group + "/" + key);
}

// Stands in for an earlier SaveState() of the current user, so a test can feed RestoreState() any
// text. Only these three keys are replaced; alarm lists already in the group stay. The group name
// depends on who is logged in, so log in before calling.
void WriteState(const QString& lastOpen, const QString& current, const QString& history = QString())
{
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    ini.beginGroup(AppConfigIni::UserGroup());
    ini.setValue("LastOpenPage", lastOpen);
    ini.setValue("CurrentPage", current);
    ini.setValue("HistoryId", history);
    ini.endGroup();
}

CViewRes Channel(CHN_ID id, int stream)
{
    CViewRes res;
    res.nType = 0;
    res.lChnId = id;
    res.nStream = stream;
    return res;
}

// Leaves nStream at the record's default, as the screens file keeps no stream choice for a
// sequence: it is stored as 0.
CViewRes Sequence(long long id)
{
    CViewRes res;
    res.nType = 1;
    res.nSeqId = id;
    return res;
}

// "pane:type:id:stream" per pane, then "layout:n".
QStringList Describe(const CViewBean& view)
{
    QStringList out;
    // nType decides which id field counts: 1 reads nSeqId, anything else lChnId. Channel
    // 21474836481 in pane 2 on stream 0 becomes "2:0:21474836481:0".
    for (const auto& entry : view.mapRes)
        out << QString("%1:%2:%3:%4")
                   .arg(entry.first)
                   .arg(entry.second.nType)
                   .arg(entry.second.nType == 1 ? entry.second.nSeqId : entry.second.lChnId)
                   .arg(entry.second.nStream);
    out << QString("layout:%1").arg(view.nLayout);
    return out;
}

} // namespace

// Checks what Frame writes to the user settings and the screens file, and what it makes of such
// text when reading it back. Most tests either save and inspect the stored strings, or plant
// strings and restore from them. QtTest runs init() and cleanup() around every data row, so pages,
// windows and logins never carry over from one row to the next.
class TstFrameState : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roundTrip();
    void openPagesParsing_data();
    void openPagesParsing();
    void refusedPagesOnRestore();
    void garbageRestoresTheHomePage_data();
    void garbageRestoresTheHomePage();
    void historyAndAlarmLists();
    void screensFile();
    void screensFileReading_data();
    void screensFileReading();
    void screensFileNameStaysInTheDataFolder_data();
    void screensFileNameStaysInTheDataFolder();
    void twoUsersKeepTwoGroups();

private:
    std::unique_ptr<FrameFixture> m_fx;
};

void TstFrameState::init()
{
    // reset() builds the new fixture before it deletes the old one, so cleanup() must have emptied
    // the pointer or two fixtures would exist at once.
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
}

void TstFrameState::cleanup() { m_fx.reset(); }

// Saves three windows, closes them and restores them from the stored text. In that text "%"
// separates windows, "_" separates pages, and the main window comes first.
void TstFrameState::roundTrip()
{
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_LIVE_1);
    frame.OpenPage(TAB_PLAYBACK);
    // Opening live page 1 again moves it behind playback, which is why the order below is 0, 5, 1
    // and not 0, 1, 5.
    frame.OpenPage(TAB_LIVE_1);
    frame.OnDragTabOut(TAB_EMAP);
    frame.OnDragTabOut(TAB_WALL);
    frame.AuxWindows().at(1)->AddPage(TAB_AUDIO);
    // Makes the wall page current again after audio was added, so the stored current page (7)
    // differs from the last page in that window's list (12).
    frame.AuxWindows().at(1)->ShowPage(TAB_WALL, false, true);
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 5, 1}));
    frame.SaveState();
    const QString group = AppConfigIni::UserGroup();
    QCOMPARE(StateValue(group, "LastOpenPage").toString(), QString("0_5_1%6%7_12"));
    QCOMPARE(StateValue(group, "CurrentPage").toString(), QString("1%6%7"));

    // Closes everything first, so the checks after RestoreState() can only be met from the stored
    // strings. DeferredDeletes() runs in between to finish pending deletions before new windows
    // are made.
    frame.CloseAllPages();
    FrameFixture::DeferredDeletes();
    frame.RestoreState();
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 5, 1}));
    QCOMPARE(frame.MainTabBar()->CurrentPage(), 1);
    QCOMPARE(frame.AuxWindows().size(), 2);
    QCOMPARE(frame.AuxWindows().at(0)->GetOpenPages(), QList<int>{6});
    QCOMPARE(frame.AuxWindows().at(1)->GetOpenPages(), (QList<int>{7, 12}));
    QCOMPARE(frame.AuxWindows().at(1)->CurrentPage(), 7);
    QVERIFY(frame.AuxWindows().at(1)->isVisible());
    // Every page was initialised once for the new login.
    for (int id = 1; id < TAB_PAGE_COUNT; ++id)
        if (auto* page = qobject_cast<PlaceholderPage*>(frame.Page(id)))
            QCOMPARE(page->InitCount(), 1);
}

// Each row gives the two stored strings and the pages to refuse, then the expected screens. Text
// such as "0_1_5>1|6>6" means pages 0, 1 and 5 with 1 current, then a second screen holding only
// page 6.
void TstFrameState::openPagesParsing_data()
{
    QTest::addColumn<QString>("lastOpen");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("refused"); // "_"-joined pages the gates refuse
    QTest::addColumn<QString>("screens"); // "pages>current" per screen, "|"-joined
    QTest::newRow("as written") << "0_1_5%6" << "1%6" << "" << "0_1_5>1|6>6";
    // The third screen has no matching current part, so page 7 is not restored at all.
    QTest::newRow("fewer current parts") << "0_1%6%7" << "1%6" << "" << "0_1>1|6>6";
    QTest::newRow("refused pages dropped") << "0_1_5%6_7" << "1%7" << "5_6" << "0_1>1|7>7";
    // Refusing page 6 empties the second screen and removes it. Page 7 still gets the third
    // current part, so the parts are matched by their position in the stored text, not by position
    // among the surviving screens.
    QTest::newRow("screen emptied") << "0_1%6%7" << "0%6%7" << "6" << "0_1>0|7>7";
    // When the current page itself is refused, the first page left on that screen takes over: 0
    // instead of 5, and 7 instead of 6.
    QTest::newRow("current refused") << "0_1_5%7_6" << "5%6" << "5_6" << "0_1>0|7>7";
    QTest::newRow("empty") << "" << "" << "" << "0>0";
    // Words convert to number 0, the home page. "x_y" therefore gives 0 twice: the parser keeps
    // duplicates, and it is the restore that sorts them out.
    QTest::newRow("words") << "home%x_y" << "a%b" << "" << "0>0|0_0>0";
    QTest::newRow("out of range") << "0_99_-4" << "99" << "99_-4" << "0>0";
}

// Calls the static parser with a gate of its own, so these rules are tested without opening a page
// or touching the library's capabilities.
void TstFrameState::openPagesParsing()
{
    QFETCH(QString, lastOpen);
    QFETCH(QString, current);
    QFETCH(QString, refused);
    QFETCH(QString, screens);
    QList<int> refusedPages;
    // Skipping empty parts matters: an empty column would otherwise yield one empty string, which
    // converts to 0 and would refuse the home page.
    for (const QString& p : refused.split('_', Qt::SkipEmptyParts))
        refusedPages << p.toInt();
    const auto result = Frame::ParseOpenPages(lastOpen, current, [&](int page) {
        return page >= 0 && page < TAB_PAGE_COUNT && !refusedPages.contains(page);
    });
    QStringList got;
    for (const Frame::ScreenPages& s : result) {
        QStringList pages;
        for (int p : s.pages)
            pages << QString::number(p);
        got << pages.join('_') + ">" + QString::number(s.current);
    }
    QCOMPARE(got.join('|'), screens);
}

// The same gating as in the parser rows, but through the real capabilities. Page 5 drops out of
// the main window, whose current page falls back to 0; the window of page 6 disappears, and page
// 13 ends up in the only second window.
void TstFrameState::refusedPagesOnRestore()
{
    Frame& frame = *m_fx->frame;
    WriteState("0_5_1%6%13", "5%6%13");
    SimControl::SetUiCapability(3, false);  // playback
    SimControl::SetUiCapability(14, false); // e-map
    frame.RestoreState();
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), (QList<int>{0, 1}));
    QCOMPARE(frame.MainTabBar()->CurrentPage(), 0);
    QCOMPARE(frame.AuxWindows().size(), 1);
    QCOMPARE(frame.AuxWindows().first()->GetOpenPages(), QList<int>{13});
}

// Stored text that holds no usable page beyond the home page. Whatever the text, the result must
// be the main window alone with the home page current.
void TstFrameState::garbageRestoresTheHomePage_data()
{
    QTest::addColumn<QString>("lastOpen");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("history");
    QTest::newRow("words") << "x%%y_z" << "q%%" << "abc_def";
    // 99999999999 does not fit an int, so its conversion fails and gives 0. The history ids are
    // likewise a negative one and one too long for 64 bits.
    QTest::newRow("numbers out of range") << "-1_18_99999999999%0_0" << "18%0" << "-5_99999999999999999999";
    // The home page belongs to the main window only, so asking for it in further windows must not
    // create them.
    QTest::newRow("home page in a second window") << "0%0_0%0" << "0%0%0" << "_";
    QTest::newRow("separators only") << "%%%%" << "%%%%" << "___";
}

void TstFrameState::garbageRestoresTheHomePage()
{
    QFETCH(QString, lastOpen);
    QFETCH(QString, current);
    QFETCH(QString, history);
    Frame& frame = *m_fx->frame;
    WriteState(lastOpen, current, history);
    frame.RestoreState();
    QCOMPARE(frame.MainTabBar()->GetOpenPages(), QList<int>{TAB_HOME});
    QCOMPARE(frame.MainTabBar()->CurrentPage(), 0);
    QVERIFY(frame.AuxWindows().isEmpty());
}

// Follows the live history and the two alarm type lists from the library to the settings and back
// again.
void TstFrameState::historyAndAlarmLists()
{
    Frame& frame = *m_fx->frame;
    // 21474836487, an id with bits above the lower 32. Cut to 32 bits it would become 7, so a
    // narrowing conversion anywhere on the way shows up.
    const long long big = (5LL << 32) | 7;
    QVERIFY(SimControl::SetHistory({12, big, 34}));
    std::list<long long> panel{100101}, door{};
    CServiceManager::GetInstance()->InitAlarmSubType(panel, door);
    frame.SaveState();
    const QString group = AppConfigIni::UserGroup();
    QCOMPARE(StateValue(group, "HistoryId").toString(), QString("12_%1_34").arg(big));
    QCOMPARE(StateValue(group, "DetectorAlarm").toString(), QString("100101"));
    // After the save the library has no history left to hand out.
    std::list<long long> emptied;
    CServiceManager::GetInstance()->HisGetHistoryList(emptied);
    QVERIFY(emptied.empty());

    // The history goes to the first live page on the main stack, 64-bit ids intact.
    frame.OpenPage(TAB_LIVE_3);
    // Both pages are opened before the restore so that their objects exist and their signals can
    // be connected below.
    frame.OpenPage(TAB_LIVE_2);
    // Page 3 stands before page 2, so it is the first live page of the stack although its id is
    // higher. The empty part between the last two ids ends the history: 12 and the big id are
    // recovered, 34 is not.
    WriteState("0_3_2", "0", QString("12_%1__34").arg(big));
    // Forgets the calls made so far, so the InitAlarmSubType call counted further down is the
    // restore's own.
    SimControl::ClearCalls();
    // One entry per emission and page, so a second delivery to the same page would be noticed as
    // well. The ids are copied because the signal only lends its list by reference.
    std::vector<std::list<CHN_ID>> recovered[2];
    for (int i : {0, 1})
        connect(qobject_cast<LiveForm*>(frame.Page(i == 0 ? TAB_LIVE_3 : TAB_LIVE_2)), &LiveForm::recover_history,
            this, [&recovered, i](std::list<CHN_ID>& ids) { recovered[i].push_back(ids); });
    frame.RestoreState();
    QCOMPARE(recovered[0].size(), size_t(1));
    QCOMPARE(recovered[0].front(), (std::list<CHN_ID>{12, big}));
    QCOMPARE(recovered[1].size(), size_t(0));
    const auto init = SimControl::CallsOf("InitAlarmSubType");
    QCOMPARE(init.size(), size_t(1));
    // The first list is the 100101 saved above. The second comes back as 801 although an empty
    // list was set, whereas the empty text stored below really gives an empty list.
    QCOMPARE(QString::fromStdString(init.front().args), QString("100101,|801,"));

    // Empty lists reach the library too.
    QSettings(AppConfigIni::UserConfigPath(), QSettings::IniFormat).remove(group + "/DetectorAlarm");
    // Each temporary QSettings writes its change when it is destroyed at the end of its statement,
    // so the restore sees both changes.
    QSettings(AppConfigIni::UserConfigPath(), QSettings::IniFormat).setValue(group + "/AccessCtrlAlarm", "");
    SimControl::ClearCalls();
    frame.RestoreState();
    // Both lists are empty, leaving just the separator, but the call is still made.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("InitAlarmSubType").front().args), QString("|"));
}

void TstFrameState::screensFile()
{
    Frame& frame = *m_fx->frame;
    const QString path = DataPath() + "admin_screen.ini";
    // Every live page is saved; an untouched page has the four panes of a new view record.
    frame.SaveScreens();
    {
        // The group numbers skip 1. The inner block ends this handle's life before the file is
        // rewritten and opened again.
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.childGroups(), (QStringList{"screen0", "screen2", "screen3", "screen4"}));
        QCOMPARE(ini.value("screen0/layout").toInt(), CViewBean().nLayout);
        QCOMPARE(ini.value("screen3/layout").toInt(), CViewBean().nLayout);
    }

    const CHN_ID chn = MakeChnId(3, 2);
    CViewBean view;
    view.nLayout = 4;
    // The panes cover the different kinds of entry: a channel, a sequence, a channel without an
    // id, and a high pane number.
    view.mapRes[0] = Channel(chn, 1);
    view.mapRes[3] = Sequence(9);
    view.mapRes[5] = Channel(0, 2);
    view.mapRes[63] = Channel(MakeChnId(4, 1), 255);
    Frame::WriteScreens(path, {{3, view}});
    QSettings ini(path, QSettings::IniFormat);
    // WriteScreens() replaces the whole file, so the groups saved before are gone.
    QCOMPARE(ini.childGroups(), QStringList{"screen3"});
    QCOMPARE(ini.value("screen3/live0ResId").toLongLong(), chn);
    QCOMPARE(ini.value("screen3/live0PlayType").toInt(), 2);
    QCOMPARE(ini.value("screen3/live0Stream").toInt(), 1);
    QCOMPARE(ini.value("screen3/live3ResId").toLongLong(), 9LL);
    QCOMPARE(ini.value("screen3/live3PlayType").toInt(), 6);
    QCOMPARE(ini.value("screen3/live3Stream").toInt(), 0);
    // Channel id 0 counts as an empty pane: it is stored as id -1 with play type 0 and stream 255,
    // and the requested stream 2 is dropped.
    QCOMPARE(ini.value("screen3/live5ResId").toLongLong(), -1LL);
    QCOMPARE(ini.value("screen3/live5PlayType").toInt(), 0);
    QCOMPARE(ini.value("screen3/live5Stream").toInt(), 255);
    // Panes that are not in the map get no keys.
    QVERIFY(!ini.contains("screen3/live1ResId"));
    QCOMPARE(ini.value("screen3/layout").toInt(), 4);

    // Only the page of the stored screen replays it, in the stored layout.
    frame.LoadScreens();
    CViewBean played;
    qobject_cast<LiveForm*>(frame.Page(TAB_LIVE_3))->GetCurView(played);
    QCOMPARE(played.nLayout, 4);
    qobject_cast<LiveForm*>(frame.Page(TAB_LIVE_2))->GetCurView(played);
    // This tells the two pages apart only while the default layout differs from the 4 stored for
    // screen 3.
    QCOMPARE(played.nLayout, CViewBean().nLayout);
}

// Text in the "group" column is what the file holds; "view" is the record in Describe()'s
// notation. Play type 2 reads back as a channel and 6 as a sequence, the reverse of what
// screensFile() sees written.
void TstFrameState::screensFileReading_data()
{
    QTest::addColumn<QString>("group"); // lines of the screen3 group, ";"-joined
    QTest::addColumn<QStringList>("view");
    // The ids 7 and 8 are ignored because of their play types, yet the layout of the group is
    // still taken.
    QTest::newRow("play types 0 and 5 stay empty")
        << "live0ResId=7;live0PlayType=0;live1ResId=8;live1PlayType=5;layout=2" << QStringList{"layout:2"};
    QTest::newRow("missing layout") << "live2ResId=21474836481;live2PlayType=2;live2Stream=0"
                                    << QStringList{"2:0:21474836481:0", "layout:0"};
    // 8589934593 is 2 * 2^32 + 1 and would shrink to 1 in 32 bits. With no stream key, the stream
    // reads as 255.
    QTest::newRow("64-bit sequence id") << "live0ResId=8589934593;live0PlayType=6"
                                        << QStringList{"0:1:8589934593:255", "layout:0"};
    QTest::newRow("words") << "live0ResId=abc;live0PlayType=xyz;layout=q" << QStringList{"layout:0"};
}

void TstFrameState::screensFileReading()
{
    QFETCH(QString, group);
    QFETCH(QStringList, view);
    const QString path = DataPath() + "reading_screen.ini";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The lines are written as raw text, so the rows can hold values WriteScreens() would not
    // produce. The extra screen9 group must be left out of the result.
    file.write(("[screen3]\n" + group.split(';').join('\n') + "\n[screen9]\nlayout=5\n").toUtf8());
    // Closing flushes the buffered text; before that the reader could find an incomplete file.
    file.close();
    const std::map<int, CViewBean> screens = Frame::ReadScreens(path);
    QCOMPARE(screens.size(), size_t(1));
    QCOMPARE(Describe(screens.at(3)), view);
}

void TstFrameState::screensFileNameStaysInTheDataFolder_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "op-live" << "op-live_screen.ini";
    // Leading dots and every slash become "_", while dots further in stay: ".." and "/" give
    // "___", then ".." is kept and the next "/" gives "_".
    QTest::newRow("slashes") << "../../etc/x" << "___.._etc_x_screen.ini";
    QTest::newRow("leading dots") << "..hidden" << "__hidden_screen.ini";
    QTest::newRow("file-name characters") << "a:b*c?\"d<e>f|g\\h" << "a_b_c__d_e_f_g_h_screen.ini";
}

void TstFrameState::screensFileNameStaysInTheDataFolder()
{
    QFETCH(QString, user);
    QFETCH(QString, file);
    const QString path = Frame::ScreensFilePath(user);
    QCOMPARE(path, DataPath() + file);
    // Compares the resolved folders too, so a separator surviving in the name would show as a
    // different directory.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(DataPath()).absolutePath());
}

// The settings group and the screens file both carry the user name, so a second user's save must
// leave the first user's state as it was.
void TstFrameState::twoUsersKeepTwoGroups()
{
    Frame& frame = *m_fx->frame;
    frame.OpenPage(TAB_PLAYBACK);
    frame.SaveState();
    // Without this, playback would still be open for manager1 and the second list would read
    // "0_5_7".
    frame.CloseAllPages();
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    QCOMPARE(m_fx->Site()->Login("manager1", kDemoPassword), 0);
    frame.OpenPage(TAB_WALL);
    frame.SaveState();
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    QCOMPARE(ini.value("127.0.0.1_admin/LastOpenPage").toString(), QString("0_5"));
    QCOMPARE(ini.value("127.0.0.1_manager1/LastOpenPage").toString(), QString("0_7"));
    // SaveScreens() is not called here, so both files come from SaveState() itself.
    QVERIFY(QFile::exists(DataPath() + "admin_screen.ini"));
    QVERIFY(QFile::exists(DataPath() + "manager1_screen.ini"));
}

HALVERN_TEST_MAIN(TstFrameState)
#include "tst_frame_state.moc"
} // namespace tst_frame_state
