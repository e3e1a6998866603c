#pragma once
// The strip above a wall canvas: one WallAddWallBtn per wall, the add-wall button and an
// overflow button whose menu lists the buttons that do not fit. When the strip is too
// narrow the oldest button gives way, never the current wall's while another can; a
// widened strip takes hidden buttons back, the most recently hidden first. The bar holds
// only pointers: the page that made a button deletes it (after RemoveWallBtn or
// RemoveWidget and ClearWallBtns). GUI thread only.
//   bar->AddWallBtn(new WallAddWallBtn(wall, mayConfigure, page));
//   bar->SetCurWallId(wall.lWallId);

#include <QList>
#include <QWidget>

#include "wall_types.h"

class QAction;
class QActionGroup;
class QMenu;
class WallAddWallBtn;

namespace Ui {
class WallCustomMenu;
}

class WallCustomMenu : public QWidget
{
    Q_OBJECT
public:
    explicit WallCustomMenu(QWidget* parent = nullptr);
    ~WallCustomMenu() override;

    // Entries the overflow menu lists at most.
    static constexpr int kMenuSlots = 20;

    void AddWallBtn(QWidget* button);
    // Takes the button out of the strip and both lists; the caller hides and deletes it.
    // When it was the current wall's, sig_swichwall names the first shown button.
    void RemoveWallBtn(QWidget* button);
    // Takes the button out of the strip's layout only.
    void RemoveWidget(QWidget* button);
    // Forgets every button without fitting; the caller removed and deleted them first.
    void ClearWallBtns();
    // After a wall's name changed: the overflow entries and the strip follow.
    void RefreshWallBtns();
    void SetCurWallId(WALL_ID id);
    WALL_ID CurWallId() const { return m_curWallId; }
    void HideAddWallBtn();
    // The add-wall button shows only with the wall configuration right.
    void UpdateAddRight();

signals:
    void add_wall_dc();
    void add_wall_pz();
    void add_wall_card();
    void sig_swichwall(CVideoWallInfo wall);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnTriggeredAction(QAction* action);

private:
    void FitWallBtns();
    void RebuildOverflowMenu();

    Ui::WallCustomMenu* ui;
    // Shown buttons, most recently added or re-shown first.
    QList<WallAddWallBtn*> m_rowBtns;
    // Hidden buttons, most recently hidden first.
    QList<WallAddWallBtn*> m_hiddenBtns;
    QMenu* m_pOverflowMenu = nullptr;
    QActionGroup* m_pGroup = nullptr;
    QAction* m_slots[kMenuSlots] = {};
    WALL_ID m_curWallId = -1;
    int m_nWidth = 0;
    QAction* m_pAddDc = nullptr;
    QAction* m_pAddPz = nullptr;
    QAction* m_pAddCard = nullptr;
};
