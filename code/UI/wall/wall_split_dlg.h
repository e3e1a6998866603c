#pragma once
// The "Splice Screens" dialog: a wall's binding grid with the splice buttons, where
// rectangles of bound screens are spliced or unspliced. OK makes the wall's windows from
// the grid (mode 2 keeps them here for GetSceneWnds) and closes the dialog, also after a
// failed window update, which the grid has reported. GUI thread only.

#include <list>

#include "dialog_ex.h"
#include "svc_wall.h"

namespace Ui {
class WallSplitDlg;
}

class WallSplitDlg : public DialogEx
{
    Q_OBJECT
public:
    // mode 2: alarm-linkage configuration, the scene's windows taken and kept locally;
    // any other mode reads and writes the wall's windows in the library.
    WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent = nullptr);
    ~WallSplitDlg() override;

    std::list<CVideoWallSceneWndInfo> GetSceneWnds();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWndChanged();
    void OnSplice();
    void OnUnsplice();

private:
    void RefreshSpliceButtons();

    CVideoWallInfo m_wallInfo;
    Ui::WallSplitDlg* ui;
    int m_nMode = 1;
};
