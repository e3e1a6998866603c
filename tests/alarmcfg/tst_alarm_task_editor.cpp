// The alarm-to-wall task editor on the demo site under a real X server: opening on a
// wall or a task, choosing walls, the checks and the save, splicing, placing ticked
// channels, the channel tree following the canvas, refused and unreadable tasks, and
// that nothing but reads reaches the wall while editing.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "alarm_config_wall_dlg.h"
#include "test_main.h"
#include "tree_model.h"
#include "ui_alarm_config_wall_dlg.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"
#include "wall_task_chn_panel.h"
#include "wall_task_fixture.h"

namespace tst_alarm_task_editor {

using namespace WallTaskFixture;

namespace {

using Editor = std::unique_ptr<AlarmConfigWallDlg>;

// Opens the editor on a task, or with task -1 on a wall for a new one, and waits until the window
// is really exposed so that mouse clicks can land. It returns null when that does not happen, so
// callers check the pointer before using it. The unique_ptr destroys the dialog even when a failed
// check leaves the test early.
Editor Open(qint64 task, qint64 wall)
{
    Editor dlg(new AlarmConfigWallDlg(task, wall));
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()))
        return nullptr;
    return dlg;
}

// Returns a copy of the windows, so a list taken before an action can be compared with one taken
// after it.
std::list<CVideoWallSceneWndBean> Wnds(AlarmConfigWallDlg& dlg)
{
    return dlg.Scene()->GetScene().lstWnd;
}

// Channel numbers of device 1 per sub-window of each window by window number, "-" for
// none and "x.y" for other devices' channels: "1:[3] 2:[x2.1,-,1,2]".
QString Placement(AlarmConfigWallDlg& dlg)
{
    // Sorting the copy by window number keeps the text independent of the order in which the scene
    // lists its windows.
    std::list<CVideoWallSceneWndBean> wnds = Wnds(dlg);
    wnds.sort([](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) { return a.nWndNo < b.nWndNo; });
    QStringList out;
    for (const CVideoWallSceneWndBean& wnd : wnds) {
        QStringList subs;
        for (const auto& sub : wnd.mapSub) {
            // The low 32 bits are the device and the rest is the channel number. Channel 1 of
            // device 2 is 4294967298, which splits into 2 and 1 and prints as x2.1; channel 5 of
            // device 1 prints as a plain 5. Zero and negative ids mean no channel and are caught
            // first, so they are never split.
            const CHN_ID chn = sub.second.lChnId;
            const long long dev = chn & 0xFFFFFFFF;
            const int number = int(chn >> 32);
            subs << (chn <= 0  ? QStringLiteral("-")
                    : dev == 1 ? QString::number(number)
                               : QStringLiteral("x%1.%2").arg(dev).arg(number));
        }
        out << QStringLiteral("%1:[%2]").arg(wnd.nWndNo).arg(subs.join(','));
    }
    return out.join(' ');
}

bool AnyChannel(AlarmConfigWallDlg& dlg)
{
    for (const CVideoWallSceneWndBean& wnd : Wnds(dlg))
        for (const auto& sub : wnd.mapSub)
            if (sub.second.lChnId > 0)
                return true;
    return false;
}

// Returns null when no window has this number. The tests use the result directly, so they must ask
// for numbers that the opened task or wall really has.
WallScreen* ScreenNo(AlarmConfigWallDlg& dlg, int number)
{
    for (WallScreen* screen : dlg.Scene()->GetScreens())
        if (screen->GetWndInfo().nWndNo == number)
            return screen;
    return nullptr;
}

// Clicking a pane selects its sub-window, which is where placed and played channels go.
void ClickPane(WallPane* pane)
{
    QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// Ticks channels 5, 6, ... of device 1 (the demo tasks show channel 1).
void TickChannels(AlarmConfigWallDlg& dlg, int count)
{
    // A count of 3 ticks channels 5, 6 and 7, and a count of 0 ticks nothing. Starting at 5 keeps
    // the placed channels apart from the channel 1 that is already on the canvas.
    QList<qlonglong> ids;
    for (int i = 0; i < count; ++i)
        ids << MakeChnId(1, 5 + i);
    dlg.Form()->oDevicePanel->SetCheckItems(ids, TREE_NODE_CHN_VIDEO, true);
}

// Wall operations other than the reads the editor makes.
QStringList WallWrites()
{
    // This is a list of permitted reads: any other operation whose name starts with VideoWall
    // counts as a write. A new read made by the editor has to be added here, or the tests that
    // expect an empty result fail.
    static const QStringList kReads
        = {"VideoWallGetList", "VideoWallGetWall", "VideoWallGetCap", "VideoWallGetCurScene"};
    QStringList out;
    for (const QString& name : CallNames())
        if (name.startsWith(QLatin1String("VideoWall")) && !kReads.contains(name))
            out << name;
    return out;
}

void Choose(AlarmConfigWallDlg& dlg, const QString& wall)
{
    QComboBox* walls = dlg.Form()->cbxWall;
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is sent by hand to make the editor react. The wall's name must be in the box,
    // since findText gives -1 otherwise.
    walls->setCurrentIndex(walls->findText(wall));
    emit walls->activated(walls->currentIndex());
}

} // namespace

class TstAlarmTaskEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openOnWall_data();
    void openOnWall();
    void okChecks_data();
    void okChecks();
    void choosingAnotherWallDropsChannels();
    void savesWindowsByNumber();
    void splice_data();
    void splice();
    void placeTicked_data();
    void placeTicked();
    void playStream();
    void treeFollowsSelectedChannel();
    void cancelLeavesLibraryAlone();
    void refusedSaveStaysOpen();
    void unreadableTaskRejectsAtOnce();

private:
    // The site of the running test together with its notices; init creates it and cleanup destroys
    // it.
    std::unique_ptr<TaskSite> m_case;
};

void TstAlarmTaskEditor::init()
{
    m_case.reset(new TaskSite);
    QVERIFY(m_case->Start());
}

void TstAlarmTaskEditor::cleanup()
{
    // Destroyed here and not left to the reset in init, because that one constructs the new site
    // before it deletes the old one, and two sites would then exist at once.
    m_case.reset();
}

void TstAlarmTaskEditor::openOnWall_data()
{
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("windows");

    QTest::newRow("PZ wall: windows move, empty canvas") << kPzWall << "PZ Wall" << 0;
    QTest::newRow("DC wall: windows move, empty canvas") << kDcWall << "DC Wall" << 0;
    QTest::newRow("card wall keeps its windows") << kCardWall << "Card Wall" << 2;
    QTest::newRow("no wall") << -1LL << "" << 0;
    QTest::newRow("a wall id that names no wall") << 9LL << "" << 0;
    // Cut down to 32 bits this id would equal the card wall's, so the row fails if the editor ever
    // narrows a wall id.
    QTest::newRow("card wall id + 2^32 names no wall") << kCardWall + (1LL << 32) << "" << 0;
}

void TstAlarmTaskEditor::openOnWall()
{
    QFETCH(qlonglong, wall);
    QFETCH(QString, chosen);
    QFETCH(int, windows);

    Editor dlg = Open(-1, wall);
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Alarm to Video Wall Task Info"));
    QVERIFY(dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The box offers the three walls of the demo site whichever wall was asked for. An id that
    // names no wall selects nothing, which gives index -1 and an empty text.
    QCOMPARE(dlg->Form()->cbxWall->count(), 3);
    QCOMPARE(dlg->Form()->cbxWall->currentText(), chosen);
    QCOMPARE(dlg->Form()->cbxWall->currentIndex() >= 0, !chosen.isEmpty());
    const std::list<CVideoWallSceneWndBean> wnds = Wnds(*dlg);
    QCOMPARE(int(wnds.size()), windows);
    // Windows taken over from a wall start afresh: layout 0, sequence id 0 and no channel in any
    // sub-window.
    for (const CVideoWallSceneWndBean& wnd : wnds) {
        QCOMPARE(wnd.nLayout, 0);
        QCOMPARE(wnd.lSeqId, 0LL);
    }
    QVERIFY(!AnyChannel(*dlg));
    QCOMPARE(dlg->Scene()->GetMode(), 2);
}

// The rows fix the order of the checks, the name before the wall, and show that the name is not
// trimmed: one space passes as a name and is stored as it stands. An empty notice stands for a
// save that succeeds.
void TstAlarmTaskEditor::okChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<QString>("notice");

    QTest::newRow("no name, no wall: the name first") << "" << -1LL << "Please enter the task name.";
    QTest::newRow("no name") << "" << kPzWall << "Please enter the task name.";
    QTest::newRow("one space, no wall") << " " << -1LL << "Please select a video wall.";
    QTest::newRow("one space, a wall id that names no wall") << " " << 9LL << "Please select a video wall.";
    QTest::newRow("one space on the PZ wall is stored") << " " << kPzWall << "";
}

void TstAlarmTaskEditor::okChecks()
{
    QFETCH(QString, name);
    QFETCH(qlonglong, wall);
    QFETCH(QString, notice);

    Editor dlg = Open(-1, wall);
    QVERIFY(dlg);
    dlg->Form()->oNameEdit->setText(name);
    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    if (notice.isEmpty()) {
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        // The new entry follows the demo tasks with id 4, and the text after its last colon is the
        // name, a single space.
        QCOMPARE(Tasks(), kDemoTasks + QStringList{"4:2: "});
        m_case->notices->Settle(0);
        QVERIFY(m_case->notices->texts.isEmpty());
    } else {
        m_case->notices->Settle(1);
        QCOMPARE(m_case->notices->texts, QStringList{notice});
        QVERIFY(dlg->isVisible());
        // A refused check stops before the service is called, so no task is added and the list
        // stays as it was.
        QCOMPARE(CallCount("AlarmAddTask"), 0);
        QCOMPARE(Tasks(), kDemoTasks);
    }
}

// Changing the wall discards the task's windows for good. The card wall brings its own two windows
// without channels, and going back to the PZ wall gives an empty canvas, not the old placement. OK
// then stores a task without windows under its unchanged name.
void TstAlarmTaskEditor::choosingAnotherWallDropsChannels()
{
    Editor dlg = Open(1, -1);
    QVERIFY(dlg);
    QCOMPARE(dlg->Form()->oNameEdit->text(), QStringLiteral("Gate to PZ"));
    QCOMPARE(dlg->Form()->oDescEdit->toPlainText(), QStringLiteral("Gate cameras on the alarm window"));
    QCOMPARE(dlg->Form()->cbxWall->currentText(), QStringLiteral("PZ Wall"));
    QCOMPARE(Placement(*dlg), QStringLiteral("1:[1] 2:[x2.1,x3.1,-,-]"));

    Choose(*dlg, QStringLiteral("Card Wall"));
    QCOMPARE(Wnds(*dlg).size(), size_t(2));
    QVERIFY(!AnyChannel(*dlg));
    Choose(*dlg, QStringLiteral("PZ Wall"));
    QVERIFY(Wnds(*dlg).empty());

    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    CVideoWallScene stored;
    QCOMPARE(Svc()->AlarmGetTask(1, stored), 0);
    QVERIFY(stored.lstWnd.empty());
    QCOMPARE(stored.strName, std::string("Gate to PZ"));
}

// The window at 20160 is stored as number 1 and the one at 0 as number 2. Opening renumbers them
// from left to right, so saving without an edit must give 1@0, 2@20160; windows written back
// untouched would read 1@20160, 2@0.
void TstAlarmTaskEditor::savesWindowsByNumber()
{
    // Listed right window first; the canvas numbers them by position on opening.
    CVideoWallScene task;
    task.lWallId = kPzWall;
    task.strName = "Two";
    for (int left : {20160, 0}) {
        CVideoWallSceneWndBean wnd;
        wnd.nWndId = left == 0 ? 2 : 1;
        wnd.nWndNo = wnd.nWndId;
        wnd.nLeft = left;
        wnd.nRight = left + 10080;
        wnd.nBottom = 10080;
        wnd.lBindChn = 23;
        task.lstWnd.push_back(wnd);
    }
    QCOMPARE(Svc()->AlarmAddTask(task), 0);

    // The test never sets lSceneId itself; it relies on AlarmAddTask having put the id of the new
    // task there.
    Editor dlg = Open(task.lSceneId, -1);
    QVERIFY(dlg);
    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    CVideoWallScene stored;
    QCOMPARE(Svc()->AlarmGetTask(task.lSceneId, stored), 0);
    QStringList order;
    for (const CVideoWallSceneWndBean& wnd : stored.lstWnd)
        order << QStringLiteral("%1@%2").arg(wnd.nWndNo).arg(wnd.nLeft);
    QCOMPARE(order, (QStringList{"1@0", "2@20160"}));
}

void TstAlarmTaskEditor::splice_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// With OK the canvas gets new windows without channels; with Cancel it must equal the earlier
// copy, including the channel placed beforehand.
void TstAlarmTaskEditor::splice()
{
    QFETCH(bool, ok);

    Editor dlg = Open(-1, kCardWall);
    QVERIFY(dlg);
    QCOMPARE(Wnds(*dlg).size(), size_t(2));
    // A channel on the first window shows what the splice drops.
    ClickPane(ScreenNo(*dlg, 1)->GetPanes().first());
    dlg->OnPlayStream(MakeChnId(1, 1), 1);
    // The channel arrives after OnPlayStream has returned, so the test waits for it before taking
    // the copy to compare with.
    QTRY_VERIFY_WITH_TIMEOUT(AnyChannel(*dlg), kServiceWaitMs);
    const std::list<CVideoWallSceneWndBean> before = Wnds(*dlg);

    bool shown = false;
    // The watch has to exist before the button is clicked, because the click does not return until
    // the split dialog has been closed. The flag then proves that the dialog really appeared.
    DialogWatch watch1("WallSplitDlg", [&](QDialog* split) {
        shown = true;
        split->findChild<QPushButton*>(ok ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
    });
    dlg->Form()->oCtrlPanel->findChild<QPushButton*>(QStringLiteral("btnSplitJointPanel"))->click();
    QVERIFY(shown);
    const std::list<CVideoWallSceneWndBean> after = Wnds(*dlg);
    if (!ok) {
        QVERIFY(after == before);
    } else {
        QVERIFY(!after.empty());
        QList<int> ids;
        QList<int> expected;
        for (const CVideoWallSceneWndBean& wnd : after) {
            ids << wnd.nWndId;
            // Builds the sequence -1, -2, -3 and so on from the number of entries so far, so new
            // windows are expected to count downwards from -1 in list order.
            expected << -(expected.size() + 1);
            QCOMPARE(wnd.nLayout, 0);
        }
        QCOMPARE(ids, expected);
        QVERIFY(!AnyChannel(*dlg));
    }
    QCOMPARE(WallWrites(), QStringList());
}

// Window 1 has one sub-window and window 2 has four; sub counts from 0. Six ticks mean channels 5
// to 10. From window 1 the wall button puts 5 there and 6 to 9 in window 2, and 10 finds no place.
// The screen button stays within the selected window, so from the second sub-window of window 2 it
// places 5, 6 and 7 and leaves x2.1 alone.
void TstAlarmTaskEditor::placeTicked_data()
{
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("window"); // 0: no sub-window selected
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("toScreen");
    QTest::addColumn<int>("stream"); // -1: the stream dialog is cancelled
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("placement");

    const QString demo = QStringLiteral("1:[1] 2:[x2.1,x3.1,-,-]");
    QTest::newRow("nothing ticked") << 0 << 2 << 0 << true << 1 << "Please select at least one channel." << demo;
    QTest::newRow("no sub-window") << 6 << 0 << 0 << true << 1 << "Please select a window." << demo;
    QTest::newRow("stream dialog cancelled") << 6 << 2 << 0 << true << -1 << "" << demo;
    QTest::newRow("screen from its first sub-window") << 6 << 2 << 0 << true << 1 << ""
                                                      << "1:[1] 2:[5,6,7,8]";
    QTest::newRow("screen from its second sub-window") << 6 << 2 << 1 << true << 0 << ""
                                                       << "1:[1] 2:[x2.1,5,6,7]";
    QTest::newRow("wall goes on to the next window") << 6 << 1 << 0 << false << 1 << ""
                                                     << "1:[5] 2:[6,7,8,9]";
    QTest::newRow("screen stops at its window") << 6 << 1 << 0 << true << 0 << ""
                                                << "1:[5] 2:[x2.1,x3.1,-,-]";
}

void TstAlarmTaskEditor::placeTicked()
{
    QFETCH(int, ticked);
    QFETCH(int, window);
    QFETCH(int, sub);
    QFETCH(bool, toScreen);
    QFETCH(int, stream);
    QFETCH(QString, notice);
    QFETCH(QString, placement);

    Editor dlg = Open(1, -1);
    QVERIFY(dlg);
    TickChannels(*dlg, ticked);
    // Without a click no sub-window is selected, which is the case that window 0 stands for.
    if (window > 0)
        ClickPane(ScreenNo(*dlg, window)->GetPanes().value(sub));
    bool asked = false;
    DialogWatch watch2("PlaySelectStream", [&](QDialog* select) {
        asked = true;
        // The stream number is used as the index in the box. For the cancelled row qMax turns -1
        // into 0, a valid entry that has no effect because Cancel is pressed next.
        select->findChild<QComboBox*>(QStringLiteral("cbxStream"))->setCurrentIndex(qMax(stream, 0));
        select->findChild<QPushButton*>(stream < 0 ? QStringLiteral("btnCancel") : QStringLiteral("btnOk"))->click();
    });
    (toScreen ? dlg->Form()->btnToSel : dlg->Form()->btnToAll)->click();
    // Channels are recorded some time after the click, so the placement is polled. Rows that
    // change nothing already match on the first look.
    QTRY_COMPARE_WITH_TIMEOUT(Placement(*dlg), placement, kServiceWaitMs);
    // The stream question comes after both checks: a row that expects a notice must never see the
    // dialog.
    QCOMPARE(asked, notice.isEmpty());
    m_case->notices->Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(m_case->notices->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    QList<CHN_ID> left;
    const bool placed = notice.isEmpty() && stream >= 0;
    // Ticks are cleared by a placement that goes through. After a refusal or a cancelled stream
    // dialog they remain, so the user can try again without ticking anew.
    QCOMPARE(dlg->Form()->oDevicePanel->GetSelectChannels(left, false), ticked > 0 && !placed);
    if (placed)
        QCOMPARE(ScreenNo(*dlg, window)->GetPanes().value(sub)->GetSubWndInfo().nStream, stream);
    QCOMPARE(WallWrites(), QStringList());
}

void TstAlarmTaskEditor::playStream()
{
    Editor dlg = Open(-1, kCardWall);
    QVERIFY(dlg);
    // With no sub-window selected the call does nothing. The same call after a click on window 2
    // places channel 2 there and leaves window 1 empty.
    dlg->OnPlayStream(MakeChnId(1, 2), 1);
    QVERIFY(!AnyChannel(*dlg));
    QCOMPARE(WallWrites(), QStringList());
    ClickPane(ScreenNo(*dlg, 2)->GetPanes().first());
    dlg->OnPlayStream(MakeChnId(1, 2), 1);
    // The sub-window records the channel from its play task.
    QTRY_COMPARE_WITH_TIMEOUT(Placement(*dlg), QStringLiteral("1:[-] 2:[2]"), kServiceWaitMs);
    QCOMPARE(ScreenNo(*dlg, 2)->GetPanes().first()->GetSubWndInfo().nStream, 1);
    QCOMPARE(WallWrites(), QStringList());
}

// In window 2 of this task the sub-windows hold 2.1, 3.1 and then two empty places. Clicking the
// second moves the tree to 3.1, the fourth changes nothing, and the first moves it to 2.1.
void TstAlarmTaskEditor::treeFollowsSelectedChannel()
{
    Editor dlg = Open(1, -1);
    QVERIFY(dlg);
    TreeModel* tree = dlg->Form()->oDevicePanel->Model();
    ClickPane(ScreenNo(*dlg, 2)->GetPanes().value(1));
    QCOMPARE(tree->GetCurrentId().toLongLong(), MakeChnId(3, 1));
    // An empty sub-window leaves the tree where it was.
    ClickPane(ScreenNo(*dlg, 2)->GetPanes().value(3));
    QCOMPARE(tree->GetCurrentId().toLongLong(), MakeChnId(3, 1));
    ClickPane(ScreenNo(*dlg, 2)->GetPanes().value(0));
    QCOMPARE(tree->GetCurrentId().toLongLong(), MakeChnId(2, 1));
}

// Makes one edit of each kind, a name, placed channels and another wall, and then cancels. The
// call log is checked as well as the stored task, so a write that was later undone would still be
// noticed.
void TstAlarmTaskEditor::cancelLeavesLibraryAlone()
{
    Editor dlg = Open(1, -1);
    QVERIFY(dlg);
    dlg->Form()->oNameEdit->setText(QStringLiteral("Changed"));
    TickChannels(*dlg, 2);
    ClickPane(ScreenNo(*dlg, 1)->GetPanes().first());
    // The button for the whole wall asks for the stream first; the watch answers with OK, since
    // the click would otherwise wait on that dialog.
    DialogWatch watch3(
        "PlaySelectStream", [](QDialog* select) { select->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    dlg->Form()->btnToAll->click();
    Choose(*dlg, QStringLiteral("Card Wall"));
    dlg->Form()->btnCancel->click();
    QCOMPARE(dlg->result(), int(QDialog::Rejected));

    QCOMPARE(WallWrites(), QStringList());
    for (const QString& name : CallNames())
        QVERIFY2(!name.startsWith(QLatin1String("Alarm")) || name == QLatin1String("AlarmGetTask"), qPrintable(name));
    QCOMPARE(Tasks(), kDemoTasks);
    CVideoWallScene stored;
    QCOMPARE(Svc()->AlarmGetTask(1, stored), 0);
    QCOMPARE(stored.strName, std::string("Gate to PZ"));
}

void TstAlarmTaskEditor::refusedSaveStaysOpen()
{
    // The failure applies to one call, so the first OK is refused and the second goes through. It
    // can be armed before the editor opens because opening a task reads it and does not modify it.
    SimControl::ForceResult("AlarmModifyTask", 2033, 1);
    Editor dlg = Open(3, -1);
    QVERIFY(dlg);
    dlg->Form()->oNameEdit->setText(QStringLiteral("Lobby"));
    QPushButton* ok = dlg->findChild<QPushButton*>(QStringLiteral("btnOk"));
    ok->click();
    m_case->notices->Settle(1);
    QCOMPARE(m_case->notices->texts, QStringList{ErrorText(2033)});
    // After the refusal the editor stays open with the typed name intact, and the stored tasks are
    // unchanged.
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->Form()->oNameEdit->text(), QStringLiteral("Lobby"));
    QCOMPARE(Tasks(), kDemoTasks);

    ok->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Tasks().last(), QStringLiteral("3:1:Lobby"));
}

// The failure is armed before the dialog is constructed, so it is in place whenever the task is
// read. The dialog is not opened through Open, which waits for an exposed window, while here none
// may appear.
void TstAlarmTaskEditor::unreadableTaskRejectsAtOnce()
{
    SimControl::ForceResult("AlarmGetTask", 2005, 1);
    AlarmConfigWallDlg dlg(2, -1);
    bool shown = false;
    // Closes the dialog should it appear after all; otherwise exec() would block and the test
    // would hang instead of failing. Since reject() also makes exec() return 0, it is the flag
    // that tells the two cases apart.
    DialogWatch watch4("AlarmConfigWallDlg", [&](QDialog* d) {
        shown = true;
        d->reject();
    });
    QCOMPARE(dlg.exec(), 0);
    QVERIFY(!shown);
    m_case->notices->Settle(1);
    QCOMPARE(m_case->notices->texts, QStringList{ErrorText(2005)});
    QCOMPARE(CallCount("AlarmModifyTask"), 0);
    QCOMPARE(Tasks(), kDemoTasks);
}

HALVERN_TEST_MAIN(TstAlarmTaskEditor)
#include "tst_alarm_task_editor.moc"
} // namespace tst_alarm_task_editor
