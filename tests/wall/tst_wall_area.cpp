// One wall's scene commands, the wall tabs and the wall picker on the stand-in.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "alarm_pz_wall_ini.h"
#include "client_codes.h"
#include "custom_edit.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "scene_fixture.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "wall_area.h"
#include "wall_pane.h"
#include "wall_scene_edit.h"
#include "wall_select_dlg.h"
#include "wall_video_wall.h"

namespace tst_wall_area {

namespace {

// Returns a copy of the library's current record. Changing it, as tabs() does with the name, has
// no effect until it is handed to UpdateWall().
CVideoWallInfo ReadWall(WALL_ID id)
{
    CVideoWallInfo wall;
    Svc()->VideoWallGetWall(id, wall);
    return wall;
}

// Answers the next "Save Scene" dialog: Save As with the name, or plain Save.
void AnswerSave(const QString& saveAsName)
{
    // Has to be armed before the call that opens the dialog, since that call does not return until
    // the dialog is closed. The name is captured by value because the handler runs after this
    // function has ended.
    OnNextDialog([saveAsName](QDialog* dialog) {
        if (!saveAsName.isEmpty()) {
            dialog->findChild<QRadioButton*>("btnSaveAs")->setChecked(true);
            dialog->findChild<CustomEdit*>("oViewName")->setText(saveAsName);
        } else {
            dialog->findChild<QRadioButton*>("btnSave")->setChecked(true);
        }
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
}

int SceneCount(WALL_ID wall)
{
    std::list<CVideoWallSceneInfo> scenes;
    Svc()->VideoWallGetSceneList(wall, scenes);
    return int(scenes.size());
}

} // namespace

// Tests three layers on the demo walls of SceneSite: WallVideoWall with its scene commands,
// WallArea with its tabs, and WallSelectDlg, which shows a wall for picking a sub-window. Modal
// dialogs and questions are answered by handlers and answers queued before the call that raises
// them. Results are read from the library's scene list, its call log or the collected notices.
class TstWallArea : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveScene_data();
    void saveScene();
    void addAndRename();
    void sceneEditDialog();
    void tabs();
    void selPane();
    void eventsOfTwoWalls();
    void alarmWindowUnique();
    void alarmLink();
    void pickerWithoutWalls();
    void pickerOnWall();

private:
    std::unique_ptr<SceneSite> m_case;
};

void TstWallArea::init()
{
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
    // The tests count library calls through CallsOf(), so logging is switched on before any of
    // them runs.
    SimControl::SetCallLogging(true);
    MyMessagBox::ClearTestAnswers();
}

void TstWallArea::cleanup()
{
    // Checked last on purpose: a failed check returns at once, and the site must be released
    // first. The result is false when a test armed a dialog handler that was never used.
    const bool dialogsCame = DisarmNextDialogs();
    MyMessagBox::ClearTestAnswers();
    m_case.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstWallArea::saveScene_data()
{
    QTest::addColumn<QString>("name"); // empty: plain Save
    QTest::addColumn<int>("answer"); // to the overwrite question; -1 none asked
    QTest::addColumn<int>("addFails");
    QTest::addColumn<int>("saved"); // the scene id saved into; 0 a new one, -1 none
    QTest::addColumn<int>("added");
    QTest::newRow("plain save") << QString() << -1 << 0 << 1 << 0;
    // "Night" is scene 2 of this wall. Answering Yes saves into that scene instead of adding one.
    QTest::newRow("existing, yes") << "Night" << 1 << 0 << 2 << 0;
    QTest::newRow("existing, no") << "Night" << 0 << 0 << -1 << 0;
    // Scene names are compared with their case, so "night" raises no question and becomes a new
    // scene.
    QTest::newRow("other case is new") << "night" << -1 << 0 << 0 << 1;
    QTest::newRow("add fails") << "Late" << -1 << 1 << -1 << 0;
}

void TstWallArea::saveScene()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(int, addFails);
    QFETCH(int, saved);
    QFETCH(int, added);
    Notices notices;
    CVideoWallInfo info = ReadWall(kSceneDcWall);
    WallVideoWall wall(WALL_SCENE_MODE_OPERATE, info, true);
    const int before = SceneCount(kSceneDcWall);
    // Queued ahead of SaveScene(), which asks the question while it runs. Rows that expect no
    // question queue nothing.
    if (answer >= 0)
        MyMessagBox::QueueTestAnswer(answer);
    if (addFails)
        SimControl::ForceResult("VideoWallAddScene", SVC_ERR_NAME_EXISTS, 1);
    AnswerSave(name);
    // Cleared after the wall has been built, so the calls counted below come from SaveScene()
    // alone.
    SimControl::ClearCalls();
    wall.SaveScene();
    QCOMPARE(SceneCount(kSceneDcWall), before + added);
    // Saving into a new scene takes two library calls, an add and then a save. When the add fails
    // or the user answers No, the save must not follow.
    const auto saves = SimControl::CallsOf("VideoWallSaveScene");
    if (saved < 0) {
        QVERIFY(saves.empty());
    } else {
        QCOMPARE(int(saves.size()), 1);
        // For a new scene the id is not known beforehand, so then the number of saves is all that
        // is checked.
        if (saved > 0)
            QVERIFY(QString::fromStdString(saves.front().args).contains(QString::number(saved)));
    }
    // No must also not lead to a second scene of the same name.
    if (answer == 0)
        QVERIFY(SimControl::CallsOf("VideoWallAddScene").empty());
    if (addFails) {
        notices.Settle(1);
        QCOMPARE(notices.texts.size(), 1);
    }
}

void TstWallArea::addAndRename()
{
    Notices notices;
    CVideoWallInfo info = ReadWall(kSceneDcWall);
    WallVideoWall wall(WALL_SCENE_MODE_OPERATE, info, true);
    // The limit is read from the wall's capabilities, so the test holds whatever number the site
    // reports.
    CKVJCapability cap;
    Svc()->VideoWallGetCap(info, cap);
    // At the limit: the notice and no dialog.
    SimControl::ClearCalls();
    // The argument is the number of scenes there already are. A count equal to the limit is
    // refused, one below it is accepted.
    wall.AddScene(cap.nSceneLimit);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"No more scenes allowed."});
    QVERIFY(SimControl::CallsOf("VideoWallAddScene").empty());

    // One below: "Scene Info" opens and adds the entered name.
    QString title;
    // The title is noted here and compared after AddScene() has returned, which it does once the
    // dialog is closed.
    OnNextDialog([&title](QDialog* dialog) {
        title = dialog->windowTitle();
        dialog->findChild<CustomEdit*>("lineEdit")->setText("Evening");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    const int before = SceneCount(kSceneDcWall);
    wall.AddScene(cap.nSceneLimit - 1);
    QCOMPARE(title, QString("Scene Info"));
    QCOMPARE(SceneCount(kSceneDcWall), before + 1);

    // Renaming to another scene's name goes to the library as entered.
    OnNextDialog([](QDialog* dialog) {
        // The dialog opens with the scene's present name, here that of scene 2.
        QCOMPARE(dialog->findChild<CustomEdit*>("lineEdit")->text(), QString("Night"));
        dialog->findChild<CustomEdit*>("lineEdit")->setText("Day");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    SimControl::ClearCalls();
    wall.EditScene(2);
    // The dialog does not check for duplicates: "Day" is sent once and unchanged, and the library
    // decides.
    const auto edits = SimControl::CallsOf("VideoWallEditSceneName");
    QCOMPARE(int(edits.size()), 1);
    QVERIFY(QString::fromStdString(edits.front().args).contains("Day"));

    // Deleting sends the one scene.
    wall.DelScene(3);
    // "Evening" had raised the count by one, so removing one scene brings it back to the starting
    // value.
    QCOMPARE(SceneCount(kSceneDcWall), before);
}

void TstWallArea::sceneEditDialog()
{
    Notices notices;
    WallSceneEdit dlg;
    auto* edit = dlg.findChild<CustomEdit*>("lineEdit");
    // The edit field itself stops input after 20 characters.
    QCOMPARE(edit->maxLength(), 20);
    // Shown without exec(), so the test goes on and can click OK twice on the same dialog.
    dlg.show();
    dlg.findChild<QPushButton*>("btnOk")->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The scene name cannot be empty."});
    QCOMPARE(notices.types, QList<int>{1});
    // An empty name leaves the dialog open for correction, with a notice instead of a result.
    QVERIFY(dlg.isVisible());
    dlg.SetName("Lobby");
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetName(), QString("Lobby"));
}

void TstWallArea::tabs()
{
    WallArea area;
    area.SetMode(WALL_SCENE_MODE_OPERATE);
    QSignalSpy switched(&area, &WallArea::switch_wall);
    CVideoWallInfo dc = ReadWall(kSceneDcWall);
    CVideoWallInfo pz = ReadWall(kScenePzWall);
    area.AddWall(dc, true);
    // The first wall added becomes the current one and is announced by one signal.
    QCOMPARE(switched.count(), 1);
    area.AddWall(pz, true);
    // The same wall may have more than one tab, so this makes three. GetWall() then returns the
    // earlier of the two.
    area.AddWall(dc, false);
    QCOMPARE(area.GetWallCount(), 3);
    WallVideoWall* first = area.GetWall(kSceneDcWall);
    QCOMPARE(first->GetScene()->GetMode(), int(WALL_SCENE_MODE_OPERATE));
    QCOMPARE(first->GetScene()->GetScreens().size(), 4);
    // The later of the two tabs with the id goes; an unknown id changes nothing.
    area.DelWall(kSceneDcWall);
    QCOMPARE(area.GetWallCount(), 2);
    QCOMPARE(area.GetWall(kSceneDcWall), first);
    area.DelWall(99);
    QCOMPARE(area.GetWallCount(), 2);
    area.SetCurWall(kScenePzWall);
    QCOMPARE(area.GetCurWall()->GetWallId(), kScenePzWall);
    // A changed record reloads the wall.
    pz.strName = "Renamed";
    area.UpdateWall(pz);
    QCOMPARE(area.GetWall(kScenePzWall)->GetWallInfo().strName, std::string("Renamed"));
    // Forwarded signals.
    QSignalSpy selected(&area, &WallArea::select_changed);
    // Raised by hand on the scene; the area must pass it on exactly once.
    emit first->GetScene()->select_changed();
    QCOMPARE(selected.count(), 1);
    // With no tabs left GetCurWall() is null, so callers have to check it.
    area.ClearWalls();
    QCOMPARE(area.GetWallCount(), 0);
    QVERIFY(!area.GetCurWall());
}

void TstWallArea::selPane()
{
    Notices notices;
    WallArea area;
    area.SetMode(WALL_SCENE_MODE_OPERATE);
    // Without a wall there is no window to return, and the user is told to select one.
    QVERIFY(!area.GetSelPane(true));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select a window."});
    CVideoWallInfo dc = ReadWall(kSceneDcWall);
    area.AddWall(dc, true);
    WallScene* scene = area.GetCurWall()->GetScene();
    // A current window without a selected sub-window: none, silently.
    WallScreen* quad = scene->FindScreen(3);
    // Makes the window current without selecting a sub-window, the one state here in which
    // GetSelPane() returns null and shows no notice.
    scene->OnScreenSelected(quad, false);
    QCOMPARE(scene->GetCurScreen(), quad);
    // Emptied before the next two calls, so that the final check proves both of them silent.
    notices.texts.clear();
    QVERIFY(!area.GetSelPane(true));
    // Selecting the window as a whole picks its first sub-window.
    quad->SetSelected(true);
    QCOMPARE(area.GetSelPane(true), quad->GetPanes().first());
    notices.Settle(0);
    QVERIFY(notices.texts.isEmpty());
}

void TstWallArea::eventsOfTwoWalls()
{
    WallArea area;
    area.SetMode(WALL_SCENE_MODE_OPERATE);
    CVideoWallInfo dc = ReadWall(kSceneDcWall);
    CVideoWallInfo pz = ReadWall(kScenePzWall);
    area.AddWall(dc, true);
    area.AddWall(pz, true);
    CVideoWallSceneWndInfo w;
    // The second QPoint is the opposite corner, not a size.
    SetWallRecordArea(w, QRect(QPoint(0, 0), QPoint(5040, 5040)));
    // Returns the number of the window that was added, which the event below has to name.
    const int onDc = int(SimControl::ChangeByOtherClient(kSceneDcWall, 0, w));
    const int onPz = int(SimControl::ChangeByOtherClient(kScenePzWall, 0, w));
    QList<WALL_ID> refresh;
    connect(&area, &WallArea::refreshctrlpanel, this, [&refresh](WALL_ID id) { refresh << id; });
    // Each pair holds a window and its wall. One event may carry several walls, and each window
    // must land in the scene of its own wall.
    area.OnWndsChanged({{onDc, kSceneDcWall}, {onPz, kScenePzWall}}, 0);
    QVERIFY(area.GetWall(kSceneDcWall)->GetScene()->FindScreen(onDc));
    QVERIFY(area.GetWall(kScenePzWall)->GetScene()->FindScreen(onPz));
    // One refresh per wall, in the order of the pairs.
    QCOMPARE(refresh, (QList<WALL_ID>{kSceneDcWall, kScenePzWall}));
    // A scene change reloads that wall only.
    refresh.clear();
    area.OnSceneChanged(kScenePzWall);
    QCOMPARE(refresh, QList<WALL_ID>{kScenePzWall});
}

void TstWallArea::alarmWindowUnique()
{
    WallArea area;
    area.SetMode(WALL_SCENE_MODE_OPERATE);
    CVideoWallInfo dc = ReadWall(kSceneDcWall);
    CVideoWallInfo pz = ReadWall(kScenePzWall);
    area.AddWall(pz, true);
    area.AddWall(dc, true);
    WallScene* pzScene = area.GetWall(kScenePzWall)->GetScene();
    // The alarm mark goes to the selected window, so the selection has to come before
    // OnAlarmScreenChanged().
    pzScene->OnScreenSelected(pzScene->FindScreen(1), false);
    area.OnAlarmScreenChanged();
    QVERIFY(pzScene->FindScreen(1)->IsAlarmWnd());
    // Another window on another wall takes the mark.
    area.SetCurWall(kSceneDcWall);
    WallScene* dcScene = area.GetWall(kSceneDcWall)->GetScene();
    // Window 1 again, but on the other wall. The window number is not enough to identify the mark,
    // so the wall has to count too.
    dcScene->OnScreenSelected(dcScene->FindScreen(1), false);
    area.OnAlarmScreenChanged();
    QVERIFY(!pzScene->FindScreen(1)->IsAlarmWnd());
    // One alarm window exists across the walls: setting it here has cleared the one on the PZ
    // wall.
    QVERIFY(dcScene->FindScreen(1)->IsAlarmWnd());
}

void TstWallArea::alarmLink()
{
    WallArea area;
    area.SetMode(WALL_SCENE_MODE_OPERATE);
    CVideoWallInfo pz = ReadWall(kScenePzWall);
    area.AddWall(pz, true);
    WallScene* scene = area.GetCurWall()->GetScene();
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    const CHN_ID chn = MakeChnId(3, 1);
    // A missing wall, then a missing window: nothing.
    for (const QPair<WALL_ID, int>& at : {qMakePair(WALL_ID(77), 1), qMakePair(kScenePzWall, 77)}) {
        // The alarm window is configured by wall and window number, saved before each AlarmLink()
        // call. Both halves are tried with the unused number 77, and neither window of the PZ wall
        // may light up.
        ini->WndInfo.TVWallId = at.first;
        ini->WndInfo.WndId = at.second;
        ini->SaveConfig(CAlarmPZWallIni::SECTION_WALL);
        area.AlarmLink(chn);
        QVERIFY(!scene->FindScreen(1)->IsAlarmLinkOn());
        QVERIFY(!scene->FindScreen(2)->IsAlarmLinkOn());
    }
    ini->WndInfo.TVWallId = kScenePzWall;
    ini->WndInfo.WndId = 1;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_WALL);
    area.AlarmLink(chn);
    WallScreen* alarm = scene->FindScreen(1);
    QVERIFY(alarm->IsAlarmLinkOn());
    // The link does more than mark the window: the alarm channel is now in its first sub-window.
    QCOMPARE(alarm->GetPanes().first()->GetSubWndInfo().lChnId, chn);
}

void TstWallArea::pickerWithoutWalls()
{
    Notices notices;
    QTemporaryDir dir;
    // Empties the wall list before the site is loaded. The dialog is built afterwards, because it
    // takes its walls from the site.
    QVERIFY(LoadWallSite(dir, [](QJsonArray& walls) { walls = QJsonArray(); }));
    WallSelectDlg dlg;
    dlg.show();
    auto* walls = dlg.findChild<QComboBox*>("cbxWall");
    QCOMPARE(walls->count(), 0);
    QVERIFY(dlg.GetScene()->GetScreens().isEmpty());
    dlg.findChild<QPushButton*>("btnOk")->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select a window that is bound to a decoding channel."});
    QVERIFY(dlg.isVisible());
    // A refused OK leaves the dialog open and the choice null.
    QVERIFY(!dlg.GetSelPane());
}

void TstWallArea::pickerOnWall()
{
    WallSelectDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* walls = dlg.findChild<QComboBox*>("cbxWall");
    QCOMPARE(walls->count(), 3);
    // The walls are listed, but none is chosen until the user does so.
    QCOMPARE(walls->currentIndex(), -1);
    QCOMPARE(walls->itemData(1).toLongLong(), qlonglong(kScenePzWall));
    walls->setCurrentIndex(1);
    // Qt sends activated() for a user's choice, not for setCurrentIndex(), so the test raises it
    // itself.
    emit walls->activated(1);
    WallScene* scene = dlg.GetScene();
    QCOMPARE(scene->GetMode(), int(WALL_SCENE_MODE_SELECT));
    QCOMPARE(scene->GetScreens().size(), 2);
    // Locked in the picker, whatever the wall says.
    for (WallScreen* p : scene->GetScreens()) {
        // Starts as false, so the check below passes only if GetLockState() has set it.
        bool fixed = false;
        bool canLock = false;
        p->GetLockState(fixed, canLock);
        QVERIFY(fixed);
    }
    // Choosing the current wall again reloads it.
    CVideoWallSceneWndInfo w;
    SetWallRecordArea(w, QRect(QPoint(0, 10080), QPoint(10080, 20160)));
    QVERIFY(SimControl::ChangeByOtherClient(kScenePzWall, 0, w) > 0);
    // The index has not changed, so a handler tied to index changes would miss this. Reacting to
    // activated() lets the user refresh the wall, and the two windows become three.
    emit walls->activated(1);
    QCOMPARE(scene->GetScreens().size(), 3);
    // A clicked sub-window is the choice.
    WallPane* target = scene->FindScreen(2)->GetPanes().value(3);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The pointer stays readable after OK: the dialog is closed but still exists, and its scene
    // with it.
    QCOMPARE(dlg.GetSelPane(), target);
}

HALVERN_TEST_MAIN(TstWallArea)
#include "tst_wall_area.moc"
} // namespace tst_wall_area
