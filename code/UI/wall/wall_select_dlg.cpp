/*
 * Builds the picker in code and fills the wall list from the library. Choosing a wall loads its
 * record, capability and current scene into the canvas, where the user selects a sub-window. OK
 * copies that selection to m_selPane, and the hook set by InstallPaneOpener then tells the
 * selected pane to play the source window. The pane belongs to the dialog's canvas, so it must be
 * used before the dialog is destroyed.
 */
#include "wall_select_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "client_codes.h"
#include "log_util.h"
#include "pane_page_hooks.h"
#include "pop_info.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_types.h"

WallSelectDlg::WallSelectDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WallSelectDlg"));
    setWindowTitle(tr("Select Video Wall"));
    resize(743, 587);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(11, 11, 11, 11);
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* label = new QLabel(tr("Video Wall"), this);
    label->setObjectName(QStringLiteral("label"));
    top->addWidget(label);
    m_cbxWall = new QComboBox(this);
    m_cbxWall->setObjectName(QStringLiteral("cbxWall"));
    m_cbxWall->setMinimumWidth(200);
    m_cbxWall->setView(new QListView(m_cbxWall));
    top->addWidget(m_cbxWall);
    top->addStretch();
    column->addLayout(top);
    m_pScene = new WallScene(true, this);
    m_pScene->setObjectName(QStringLiteral("oWallArea"));
    column->addWidget(m_pScene, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(m_btnOk);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_btnCancel);
    buttons->addStretch();
    column->addLayout(buttons);
    // Connects on_btnOK_clicked and on_btnCancel_clicked by matching child object names, so both
    // buttons must exist and carry exactly btnOK and btnCancel at this point.
    QMetaObject::connectSlotsByName(this);
    // The style sheet's names; the by-name connections above stay in force.
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_pScene->SetMode(WALL_SCENE_MODE_SELECT);
    m_cbxWall->clear();
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls);
    for (const CVideoWallInfo& wall : walls)
        m_cbxWall->addItem(QString::fromStdString(wall.strName), QVariant(qlonglong(wall.lWallId)));
    // Adding the first item to an empty combo box makes it current, which would show a wall as
    // chosen over a canvas that has not loaded it. The slot listens to activated, which only a
    // user's choice emits, so filling the list loads nothing.
    m_cbxWall->setCurrentIndex(-1);
    connect(m_cbxWall, QOverload<int>::of(&QComboBox::activated), this, &WallSelectDlg::OnSelWall);
}

void WallSelectDlg::OnSelWall(int index)
{
    const WALL_ID id = m_cbxWall->itemData(index).toLongLong();
    CVideoWallInfo wall;
    // A failure here or in reading the scene returns before the canvas is touched, so it keeps
    // what it showed.
    int rc = Svc()->VideoWallGetWall(id, wall);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    CKVJCapability cap;
    Svc()->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    rc = Svc()->VideoWallGetCurScene(id, wall.nWallType, scene);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // Nothing moves in the picker.
    for (CVideoWallSceneWndBean& wnd : scene.lstWnd)
        wnd.nLocked = 1;
    m_pScene->SetWallInfo(wall, cap);
    m_pScene->SetScene(scene);
}

WallSelectDlg::~WallSelectDlg() = default;

void WallSelectDlg::on_btnOK_clicked()
{
    WallPane* pane = m_pScene->GetSelPane();
    if (!pane) {
        // Without a selection the dialog stays open for another try.
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a window that is bound to a decoding channel.")));
        return;
    }
    m_selPane = pane;
    accept();
}

void WallSelectDlg::on_btnCancel_clicked()
{
    reject();
}

void WallSelectDlg::InstallPaneOpener()
{
    // The dialog lives on this lambda's stack and exec blocks until the choice is made, so the
    // pane is still valid for the play call below. Only the window handle is used; the parent
    // widget and channel arguments are ignored.
    PanePageHooks::InstallWallPicker([](QWidget*, N_HWND wnd, CHN_ID) {
        WallSelectDlg dialog(nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return;
        WallPane* pane = dialog.GetSelPane();
        if (!pane) {
            UI_LOG(4, "Select pane is null");
            return;
        }
        pane->PlayTransByWnd(wnd);
    });
}
