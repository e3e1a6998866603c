#pragma once
// One wall's button in a wall menu bar: the name button selects the wall; for operators
// who may configure walls a small menu button offers "Edit" and "Delete". The button
// keeps a copy of the wall record, which the bar reads for its overflow entries.
//   auto* btn = new WallAddWallBtn(wall, mayConfigure, bar);
//   bar->AddWallBtn(btn);

#include <QWidget>

#include "wall_types.h"

class QAction;
class QMenu;

namespace Ui {
class WallAddWallBtn;
}

class WallAddWallBtn : public QWidget
{
    Q_OBJECT
public:
    WallAddWallBtn(const CVideoWallInfo& wall, bool editable, QWidget* parent = nullptr);
    ~WallAddWallBtn() override;

    const CVideoWallInfo& WallInfo() const { return m_wall; }
    // Shows or hides "Edit" in the menu.
    void SetEditVisible(bool visible);
    // The name elided to the name button's width, the full name as its tooltip.
    void UpdateWallText();

    // The look of a button of a wall other than the current one, and of the current one's.
    static const char* const kNormalStyle;
    static const char* const kCurrentStyle;

signals:
    void sig_EditWall(WALL_ID id);
    void sig_DelWall(WALL_ID id);
    void sig_SelWall(CVideoWallInfo wall);

public slots:
    void OnEditWallInfo(CVideoWallInfo wall);

private slots:
    void on_btnText_clicked();
    void onEditWall();
    void onDelWall();

private:
    Ui::WallAddWallBtn* ui;
    CVideoWallInfo m_wall;
    QAction* m_pEditAction = nullptr;
    QAction* m_pDelAction = nullptr;
    QMenu* m_pMenu = nullptr;
};
