#pragma once
// The add/edit wall dialog: name, size, output resolution, the KVJ device of a PZ wall
// and the binding of decoder outputs (DecoderPanel) to the screens of the grid (WallWnd).
// The library is written only by a successful OK; the opener then reads GetWallInfo.
// Library calls run synchronously on the GUI thread.
//   WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1, this);   // -1 adds, a wall id edits
//   if (dlg.exec() == QDialog::Accepted) ... dlg.GetWallInfo() ...

#include <functional>

#include "dialog_ex.h"
#include "svc_manager.h"

class WallInfo;

namespace Ui {
class WallConfigDlg;
}

class WallConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    WallConfigDlg(int wallType, qint64 value, WALL_ID wallId, QWidget* parent = nullptr);
    ~WallConfigDlg() override;

    const CVideoWallInfo& GetWallInfo() const { return m_wallInfo; }

    // Runs the size dialog and gives its result; exec() unless a test installs its own.
    using SizeDialogRunner = std::function<int(WallInfo&)>;
    static void SetSizeDialogRunner(const SizeDialogRunner& runner);

public slots:
    void OnEditWall();
    void OnUnbindAll();
    void OnBindAll();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnBindChannel(bool bBind, CHN_ID lChnId);
    void OnKVJDevChanged(DEV_ID lDevId);
    void OnResolutionChanged(int index);
    void addDCResolution();
    void DeletedAllWndAndLed();

private:
    void MakeDefaultName();
    void FillKvjResolutions(DEV_ID lDevId);
    void UpdateSizeButton();
    void UpdateSizeLabels();
    void AutoBind();
    void AddResolutionItems(const std::list<int>& formats);
    int CurrentResolution() const;

    Ui::WallConfigDlg* ui;
    bool m_bNew = true;
    WALL_ID m_lWallId = -1;
    CVideoWallInfo m_wallInfo;
    qint64 m_lValue = 0;
};
