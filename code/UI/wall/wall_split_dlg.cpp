/*
 * Joins the wall's binding grid to the splice buttons. The grid holds the windows and does the
 * splicing; the dialog passes on the clicks and, after each selection change, splice or unsplice,
 * asks the grid again which buttons apply. The mode decides where the windows are loaded from and
 * is handed to the grid on OK.
 */
#include "wall_split_dlg.h"

#include <QPushButton>

#include "client_codes.h"
#include "ui_wall_layout.h"
#include "ui_wall_split_dlg.h"
#include "wall_layout.h"
#include "wall_wnd.h"

namespace {
const int kSplitLocalMode = 2;
}

WallSplitDlg::WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent)
    : DialogEx(parent), ui(new Ui::WallSplitDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_nMode = mode;
    // Renaming comes after setupUi, which has already connected on_btnOK_clicked by the form's
    // name btnOK; renaming earlier is not possible, and the connection survives it.
    ui->label->setObjectName(QStringLiteral("TipText"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    // A scene with wall id -1 loads no wall and no windows into the grid.
    if (scene.lWallId != -1) {
        Svc()->VideoWallGetWall(scene.lWallId, m_wallInfo);
        ui->oWallWnd->SetWallInfo(m_wallInfo);
        ui->oWallWnd->SetBindMode(false);
        RefreshSpliceButtons();
        if (m_nMode == kSplitLocalMode)
            ui->oWallWnd->SetSceneWnds(scene.lstWnd);
        else
            ui->oWallWnd->LoadSplicedScreens();
    }
    connect(ui->oConfigCtrl->ui->btnSplice, &QPushButton::clicked, this, &WallSplitDlg::OnSplice);
    connect(ui->oConfigCtrl->ui->btnUnsplice, &QPushButton::clicked, this, &WallSplitDlg::OnUnsplice);
    connect(ui->oWallWnd, &WallWnd::select_changed, this, &WallSplitDlg::OnSelWndChanged);
}

WallSplitDlg::~WallSplitDlg()
{
    delete ui;
}

std::list<CVideoWallSceneWndInfo> WallSplitDlg::GetSceneWnds()
{
    // Reads the grid itself, so call it after exec but before the dialog is destroyed.
    return ui->oWallWnd->GetSceneWnds();
}

void WallSplitDlg::on_btnOK_clicked()
{
    // A failed window update was shown by the grid; the wall page reloads its scene.
    ui->oWallWnd->SaveSpliceWnds(m_wallInfo.lWallId, m_nMode);
    accept();
}

void WallSplitDlg::on_btnCancel_clicked()
{
    reject();
}

void WallSplitDlg::OnSelWndChanged()
{
    RefreshSpliceButtons();
}

void WallSplitDlg::OnSplice()
{
    ui->oWallWnd->SpliceSelectedScreens();
    RefreshSpliceButtons();
}

void WallSplitDlg::OnUnsplice()
{
    ui->oWallWnd->UnspliceSelectedScreen();
    RefreshSpliceButtons();
}

void WallSplitDlg::RefreshSpliceButtons()
{
    // The grid fills all three flags through references; they start as false.
    bool supported = false;
    bool spliced = false;
    bool enabled = false;
    ui->oWallWnd->GetSpliceStatus(supported, spliced, enabled);
    ui->oConfigCtrl->ShowSpliceButtons(supported, spliced, enabled);
}
