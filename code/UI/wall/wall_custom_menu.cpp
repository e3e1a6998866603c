/*
 * Keeps the wall buttons in two lists, shown and hidden, and moves them between the two until the
 * shown ones fit the strip. Adding, removing, resizing and picking an overflow entry change the
 * lists or the recorded width and then run the same fitting loop. The overflow menu is rebuilt
 * from the hidden list after each move, because its entries find their button by position.
 * Switching walls is only requested through a signal; the current wall id changes when the owner
 * sets it.
 */
#include "wall_custom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "client_codes.h"
#include "log_util.h"
#include "ui_wall_custom_menu.h"
#include "wall_add_wall_btn.h"

namespace {

// Room the strip keeps beside its wall buttons.
const int kStripReserve = 100;
const int kRightWallConfig = 7;

} // namespace

WallCustomMenu::WallCustomMenu(QWidget* parent) : QWidget(parent), ui(new Ui::WallCustomMenu)
{
    // Registered by name so that the wall record can also travel as a signal argument over queued
    // connections.
    qRegisterMetaType<CVideoWallInfo>("CVideoWallInfo");
    ui->setupUi(this);
    ui->frameWalloperate->setObjectName(QStringLiteral("frameWallOperateground"));
    ui->btnAddWall->setObjectName(QStringLiteral("btnAddWallgroud"));
    ui->btnHideMenu->setObjectName(QStringLiteral("btnWallHideMenuGround"));

    m_pAddDc = new QAction(tr("Add DC Video Wall"), this);
    m_pAddPz = new QAction(tr("Add PZ Video Wall"), this);
    m_pAddCard = new QAction(tr("Add Decoding Card Video Wall"), this);
    connect(m_pAddDc, &QAction::triggered, this, &WallCustomMenu::add_wall_dc);
    connect(m_pAddPz, &QAction::triggered, this, &WallCustomMenu::add_wall_pz);
    connect(m_pAddCard, &QAction::triggered, this, &WallCustomMenu::add_wall_card);
    // A plain click on the add button emits the same signal as the PZ action.
    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallCustomMenu::add_wall_pz);

    m_pOverflowMenu = new QMenu(this);
    m_pOverflowMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_pGroup = new QActionGroup(this);
    ui->btnHideMenu->hide();
    m_nWidth = width();
}

WallCustomMenu::~WallCustomMenu()
{
    delete ui;
}

void WallCustomMenu::AddWallBtn(QWidget* button)
{
    auto* wallBtn = qobject_cast<WallAddWallBtn*>(button);
    if (!wallBtn) {
        UI_LOG(4, "pWallBtn is null");
        return;
    }
    ui->Wallbtnlayout->addWidget(wallBtn);
    m_rowBtns.prepend(wallBtn);
    FitWallBtns();
}

void WallCustomMenu::RemoveWallBtn(QWidget* button)
{
    auto* wallBtn = qobject_cast<WallAddWallBtn*>(button);
    if (!wallBtn)
        return;
    ui->Wallbtnlayout->removeWidget(wallBtn);
    // The hidden list is tried only when the button was not shown; the menu needs rebuilding only
    // if a hidden one left.
    if (!m_rowBtns.removeOne(wallBtn) && m_hiddenBtns.removeOne(wallBtn))
        RebuildOverflowMenu();
    FitWallBtns();
    // Checked after fitting, so the first shown button may be one that has just come back from the
    // hidden list.
    if (!m_rowBtns.isEmpty() && wallBtn->WallInfo().lWallId == m_curWallId)
        emit sig_swichwall(m_rowBtns.first()->WallInfo());
}

void WallCustomMenu::RemoveWidget(QWidget* button)
{
    ui->Wallbtnlayout->removeWidget(button);
}

void WallCustomMenu::ClearWallBtns()
{
    m_rowBtns.clear();
    m_hiddenBtns.clear();
    RebuildOverflowMenu();
}

void WallCustomMenu::RefreshWallBtns()
{
    RebuildOverflowMenu();
    FitWallBtns();
}

void WallCustomMenu::SetCurWallId(WALL_ID id)
{
    m_curWallId = id;
}

void WallCustomMenu::HideAddWallBtn()
{
    ui->btnAddWall->hide();
}

void WallCustomMenu::UpdateAddRight()
{
    ui->btnAddWall->setVisible(Svc()->SessionQueryUserPermission(kRightWallConfig) != 0);
}

void WallCustomMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nWidth = width();
    FitWallBtns();
}

void WallCustomMenu::FitWallBtns()
{
    // Worked example: a strip 500 wide leaves room for 400. Four buttons of 120 need 480, so one
    // is hidden and 360 remain; taking it back would need 480 again, so the loop ends there.
    const int room = m_nWidth - kStripReserve;
    for (;;) {
        int sum = 0;
        for (WallAddWallBtn* btn : qAsConst(m_rowBtns)) {
            btn->adjustSize();
            sum += btn->width();
        }
        if (sum > room) {
            // The oldest gives way; the current wall's only when it is the last one shown.
            int chosen = m_rowBtns.size() - 1;
            // Walks from the oldest towards the newest past the current wall's button: with A, B,
            // C shown and C current, B is hidden.
            while (chosen > 0 && m_rowBtns.at(chosen)->WallInfo().lWallId == m_curWallId)
                --chosen;
            WallAddWallBtn* btn = m_rowBtns.takeAt(chosen);
            btn->hide();
            m_hiddenBtns.prepend(btn);
            ui->btnHideMenu->show();
            RebuildOverflowMenu();
            continue;
        }
        if (m_hiddenBtns.isEmpty()) {
            ui->btnHideMenu->hide();
            return;
        }
        // Only the most recently hidden button is tried; if it is too wide, narrower ones behind
        // it stay hidden too.
        WallAddWallBtn* next = m_hiddenBtns.first();
        if (sum + next->width() > room)
            return;
        next->show();
        m_hiddenBtns.removeFirst();
        m_rowBtns.prepend(next);
        RebuildOverflowMenu();
    }
}

void WallCustomMenu::RebuildOverflowMenu()
{
    m_pOverflowMenu->clear();
    // Slot i must match hidden button i, so every change of the hidden list has to be followed by
    // this rebuild.
    for (QAction*& action : m_slots) {
        if (!action)
            continue;
        m_pGroup->removeAction(action);
        delete action;
        action = nullptr;
    }
    if (!m_hiddenBtns.isEmpty()) {
        // Hidden buttons beyond the slots get no entry: of 25 hidden, the first 20 are listed.
        const int count = qMin(m_hiddenBtns.size(), kMenuSlots);
        for (int i = 0; i < count; ++i) {
            auto* action = new QAction(QString::fromStdString(m_hiddenBtns.at(i)->WallInfo().strName), this);
            m_slots[i] = action;
            m_pOverflowMenu->addAction(action);
            m_pGroup->addAction(action);
        }
        // The menu is rebuilt many times with the same group; without the unique connection one
        // click would run the slot several times.
        connect(m_pGroup, &QActionGroup::triggered, this, &WallCustomMenu::OnTriggeredAction, Qt::UniqueConnection);
    }
    ui->btnHideMenu->setMenu(m_pOverflowMenu);
}

void WallCustomMenu::OnTriggeredAction(QAction* action)
{
    int index = -1;
    for (int i = 0; i < kMenuSlots && i < m_hiddenBtns.size(); ++i) {
        if (m_slots[i] == action) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    WallAddWallBtn* chosen = m_hiddenBtns.takeAt(index);
    // The chosen button trades places with the newest shown one, which becomes the first overflow
    // entry.
    if (!m_rowBtns.isEmpty()) {
        WallAddWallBtn* first = m_rowBtns.takeFirst();
        first->hide();
        m_hiddenBtns.prepend(first);
    }
    m_rowBtns.prepend(chosen);
    chosen->show();
    RebuildOverflowMenu();
    FitWallBtns();
    emit sig_swichwall(chosen->WallInfo());
}
