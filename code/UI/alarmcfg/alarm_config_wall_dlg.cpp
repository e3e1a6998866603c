/*
 * Lets the user build one task: a name, remarks, a video wall and the windows laid out on a canvas
 * with the channels they play. A new task starts from the chosen wall's current scene, an existing
 * one from what the library stored. The canvas holds the scene being edited, and the play buttons,
 * the control panel and the split dialog work on it, so OK takes the scene from there and adds
 * only id, name and remarks. A wall's information goes to the canvas before its scene does.
 */
#include "alarm_config_wall_dlg.h"
#include "ui_alarm_config_wall_dlg.h"

#include <QListView>

#include "client_codes.h"
#include "log_util.h"
#include "play_select_stream.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "tree_model.h"
#include "wall_ctrl_panel.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_split_dlg.h"
#include "wall_types.h"

#include "ui_wall_ctrl_panel.h"

namespace {

const int kTaskNameMax = 64;
const int kTaskRemarksMax = 128;

} // namespace

// A task id of -1 means a new task; wallId is used only then.
AlarmConfigWallDlg::AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent)
    : QDialog(parent), ui(new Ui::AlarmConfigWallDlg), m_taskId(taskId), m_newTask(taskId == -1)
{
    ui->setupUi(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    ui->oNameEdit->SetEditType(1, kTaskNameMax, 1);
    ui->oDescEdit->SetTextLength(kTaskRemarksMax, 0);
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oBtnPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->cbxWall->setView(new QListView(ui->cbxWall));

    // The canvas is built here: its constructor takes the load flag before the parent.
    m_pScene = new WallScene(false, ui->frame_2);
    m_pScene->setObjectName(QStringLiteral("oWallArea"));
    m_pScene->SetMode(WALL_SCENE_MODE_ALARM_CFG);
    ui->verticalLayout_4->insertWidget(0, m_pScene, 1);

    connect(m_pScene, &WallScene::select_changed, this, &AlarmConfigWallDlg::OnSelChanged);
    connect(m_pScene, &WallScene::sel_chn, this, &AlarmConfigWallDlg::OnSelCamera);
    connect(ui->btnToSel, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToSelScreen);
    connect(ui->btnToAll, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToWall);
    // activated comes from the user's choice only. setCurrentIndex in the code does not load a
    // wall, which matters for LoadTask: OnSelWall would put the wall's current scene over the
    // stored one.
    connect(ui->cbxWall, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigWallDlg::OnSelWall);
    connect(ui->oCtrlPanel->ui->btnSplitJoint, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSplitJoint);
    connect(ui->oCtrlPanel->ui->btnSortByPos, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSortByPos);

    InitWallList();
    if (!m_newTask) {
        LoadTask();
    } else {
        const int index = wallId == -1 ? -1 : ui->cbxWall->findData(qlonglong(wallId));
        // A wall id that names no wall chooses none, so OK cannot store under the first.
        ui->cbxWall->setCurrentIndex(index);
        // Called by hand, since setting the index does not emit activated.
        if (index >= 0)
            OnSelWall(index);
    }
    ui->oCtrlPanel->SetWallScene(m_pScene);
    ui->oCtrlPanel->HideLedPage();
    ui->oCtrlPanel->SetCurPane(m_pScene->GetSelPane());
}

AlarmConfigWallDlg::~AlarmConfigWallDlg()
{
    delete ui;
}

// The constructor cannot refuse to open, so a failed load is noted in m_failed and turned into a
// rejection here, before the window is shown.
int AlarmConfigWallDlg::exec()
{
    if (m_failed) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void AlarmConfigWallDlg::InitWallList()
{
    ui->cbxWall->clear();
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls);
    for (const CVideoWallInfo& wall : walls)
        ui->cbxWall->addItem(QString::fromStdString(wall.strName), qlonglong(wall.lWallId));
}

void AlarmConfigWallDlg::LoadTask()
{
    CVideoWallScene task;
    const int result = Svc()->AlarmGetTask(m_taskId, task);
    if (result != 0) {
        // An empty editor would overwrite the stored task on OK.
        ShowFailure(result);
        m_failed = true;
        return;
    }
    CVideoWallInfo wall;
    Svc()->VideoWallGetWall(task.lWallId, wall);
    CKVJCapability cap;
    Svc()->VideoWallGetCap(wall, cap);
    ui->oNameEdit->setText(QString::fromStdString(task.strName));
    ui->oDescEdit->setPlainText(QString::fromStdString(task.strRemarks));
    ui->cbxWall->setCurrentIndex(ui->cbxWall->findData(qlonglong(task.lWallId)));
    // For this wall type without roaming the layout mode is set to 0, here and in OnSelWall alike,
    // so a task meets the same limits when it is made and when it is edited.
    if (wall.nWallType == VIDEO_WALL_PZ && cap.nRoaming == 0)
        cap.nLayoutMode = 0;
    m_pScene->SetWallInfo(wall, cap);
    // LED entries are dropped whenever a scene is put on the canvas, and the panel's LED page is
    // hidden to match.
    task.lstLed.clear();
    m_pScene->SetScene(task);
    m_pScene->SortWndByPos();
}

void AlarmConfigWallDlg::OnSelWall(int /*index*/)
{
    const qint64 wallId = ui->cbxWall->currentData().toLongLong();
    CVideoWallInfo wall;
    int result = Svc()->VideoWallGetWall(wallId, wall);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    CKVJCapability cap;
    Svc()->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    result = Svc()->VideoWallGetCurScene(wallId, wall.nWallType, scene);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    if (cap.nRoaming != 0) {
        // Windows can be opened freely: the task starts without any.
        scene.lstWnd.clear();
    } else {
        // Without roaming the windows themselves are kept; layout, sub entries and sequence are
        // reset so that those of the current scene do not enter the task.
        for (CVideoWallSceneWndBean& wnd : scene.lstWnd) {
            wnd.nLayout = VIDEO_LAYOUT_0;
            wnd.mapSub.clear();
            wnd.lSeqId = 0;
            wnd.nSeqPaused = 0;
        }
        if (wall.nWallType == VIDEO_WALL_PZ)
            cap.nLayoutMode = 0;
    }
    scene.lstLed.clear();
    m_pScene->SetWallInfo(wall, cap);
    m_pScene->SetScene(scene);
    ui->oCtrlPanel->SetWallScene(m_pScene);
    ui->oCtrlPanel->HideLedPage();
    m_pScene->SortWndByPos();
}

void AlarmConfigWallDlg::on_btnOK_clicked()
{
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the task name.")));
        return;
    }
    if (ui->cbxWall->currentIndex() < 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a video wall.")));
        return;
    }
    // Taken from the canvas with its windows; only the fields edited outside the canvas are
    // written over. A new task goes out with id -1.
    CVideoWallScene task = m_pScene->GetScene();
    task.lSceneId = m_taskId;
    task.strName = ui->oNameEdit->text().toStdString();
    task.strRemarks = ui->oDescEdit->toPlainText().toStdString();
    // std::list::sort is stable: windows of equal numbers keep their order.
    task.lstWnd.sort(
        [](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) { return a.nWndNo < b.nWndNo; });
    const int result = m_newTask ? Svc()->AlarmAddTask(task) : Svc()->AlarmModifyTask(task);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    accept();
}

void AlarmConfigWallDlg::on_btnCancel_clicked()
{
    reject();
}

void AlarmConfigWallDlg::OnSelChanged()
{
    ui->oCtrlPanel->SetCurPane(m_pScene->GetSelPane());
}

void AlarmConfigWallDlg::OnSelCamera(CHN_ID chn)
{
    // An id of 0 or less names no channel, so the tree selection is left alone.
    if (chn <= 0)
        return;
    ui->oDevicePanel->Model()->SelectItem(QVariant(qlonglong(chn)), TREE_NODE_CHN_VIDEO);
}

void AlarmConfigWallDlg::OnPlayToSelScreen()
{
    PlaySelChannels(true);
}

void AlarmConfigWallDlg::OnPlayToWall()
{
    PlaySelChannels(false);
}

// Both play buttons end here, and toScreen is passed on to BatchPlay. A window must be selected
// even for the whole wall, because the call goes through that window.
void AlarmConfigWallDlg::PlaySelChannels(bool toScreen)
{
    QList<CHN_ID> chns;
    if (!ui->oDevicePanel->GetSelectChannels(chns, true))
        return;
    WallPane* pane = m_pScene->GetSelPane();
    if (!pane) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a window.")));
        return;
    }
    PlaySelectStream dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    pane->BatchPlay(chns, dlg.GetStream(), toScreen);
    ui->oDevicePanel->ClearCheck();
}

void AlarmConfigWallDlg::OnSplitJoint()
{
    CVideoWallScene scene = m_pScene->GetScene();
    // The dialog gets the copy, so scene stays as it was whatever is done there.
    CVideoWallScene copy = scene;
    WallSplitDlg dlg(copy, WALL_SCENE_MODE_ALARM_CFG, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    scene.lstLed.clear();
    scene.lstWnd.clear();
    // New windows get -1, -2, -3 and so on, which keeps their ids distinct within the scene.
    int id = -1;
    for (const CVideoWallSceneWndInfo& info : dlg.GetSceneWnds()) {
        CVideoWallSceneWndBean wnd;
        // Copies the CVideoWallSceneWndInfo part only; what the bean adds to it starts fresh.
        static_cast<CVideoWallSceneWndInfo&>(wnd) = info;
        wnd.nLayout = VIDEO_LAYOUT_0;
        wnd.mapSub.clear();
        wnd.nWndId = id--;
        scene.lstWnd.push_back(wnd);
    }
    m_pScene->SetScene(scene);
    ui->oCtrlPanel->SetWallScene(m_pScene);
}

void AlarmConfigWallDlg::OnSortByPos()
{
    m_pScene->SortWndByPos();
}

// Needs a selected window; without one the request is logged and dropped, with no message box. The
// panel is set again afterwards so that it takes up the window as it is after the play.
void AlarmConfigWallDlg::OnPlayStream(CHN_ID chn, int stream)
{
    WallPane* pane = m_pScene->GetSelPane();
    if (!pane) {
        UI_LOG(4, "pSelPane is null");
        return;
    }
    pane->PlayChannel(chn, stream, 0);
    ui->oCtrlPanel->SetCurPane(pane);
}
