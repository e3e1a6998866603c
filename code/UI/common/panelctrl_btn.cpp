/*
 * Switches the pages of stacked panels from header buttons and keeps the areas of one screen in
 * step. A click reaches its group, which, where the area has to change, first emits
 * OpenCloseMutexPanel so that PanelCtrlBtnGroupPanel folds or opens the other groups, and then
 * changes its own panel, check marks and point style. OpenArea and FoldArea emit nothing, so this
 * coupling does not loop back. A button needs its page and its parent panel set before its panel
 * methods have any effect.
 */
#include "panelctrl_btn.h"

#include "log_util.h"

namespace {
const char* kPullDownStyle = "background: url(:/pic/button/pull_down.png)center no-repeat;";
const char* kPullUpStyle = "background: url(:/pic/button/pull_up.png)center no-repeat;";
} // namespace

// ---------------------------------------------------------------------------
// PanelCtrlBtn

PanelCtrlBtn::PanelCtrlBtn(QWidget* parent) : QPushButton(parent) { }

// Guards the panel methods: when the page or the parent panel is unset, both pointers are logged,
// 0 marking the missing one, and the caller does nothing.
bool PanelCtrlBtn::CheckParam()
{
    if (m_panel && m_parentPanel)
        return true;
    UI_LOG(4,
        QString("Invalid param (panel: %1, parent panel: %2)")
            .arg(reinterpret_cast<quintptr>(m_panel), 0, 16)
            .arg(reinterpret_cast<quintptr>(m_parentPanel), 0, 16));
    return false;
}

void PanelCtrlBtn::ShowPanel()
{
    if (CheckParam())
        m_parentPanel->setCurrentWidget(m_panel);
}

// Shows or hides the whole stacked panel, not just this button's page.
void PanelCtrlBtn::SetPanelVisible(bool visible)
{
    if (CheckParam())
        m_parentPanel->setVisible(visible);
}

bool PanelCtrlBtn::IsPanelShown()
{
    if (!CheckParam())
        return false;
    return m_parentPanel->isVisible() && m_parentPanel->currentWidget() == m_panel;
}

// ---------------------------------------------------------------------------
// PanelCtrlBtnGroup

PanelCtrlBtnGroup::PanelCtrlBtnGroup(QWidget* parent) : QFrame(parent) { }

void PanelCtrlBtnGroup::AddCtrlButton(PanelCtrlBtn* button)
{
    if (!button || m_buttons.contains(button))
        return;
    m_buttons.append(button);
    button->show();
    // isHidden reflects the group's own hidden state, so a group already shown inside a window
    // that is not up yet does not announce itself again.
    if (isHidden()) {
        show();
        emit ShowHideMutexPanelPoint(this, true);
    }
    connect(button, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);
}

void PanelCtrlBtnGroup::RemoveCtrlButton(PanelCtrlBtn* button)
{
    if (!button || !m_buttons.removeOne(button))
        return;
    disconnect(button, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);
    button->hide();

    // The last button has no successor to switch to, so its stacked panel closes and the group
    // hides before the other groups are told.
    if (m_buttons.isEmpty()) {
        button->setChecked(false);
        button->SetPanelVisible(false);
        hide();
        emit ShowHideMutexPanelPoint(this, false);
        return;
    }

    // The point button must not keep the page of the removed button, so it takes the first
    // remaining one. setChecked emits no clicked, so OnClickCtrlButton does not run here.
    PanelCtrlBtn* first = m_buttons.first();
    if (m_pointBtn)
        m_pointBtn->SetPanel(first->GetPanel());
    if (button->isChecked()) {
        button->setChecked(false);
        first->setChecked(true);
        first->ShowPanel();
    }
}

void PanelCtrlBtnGroup::InitPointButton()
{
    // UniqueConnection keeps a repeated call from doubling the slot: with two connections one
    // click would open the area and fold it again.
    if (m_pointBtn)
        connect(m_pointBtn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickPoint, Qt::UniqueConnection);
}

void PanelCtrlBtnGroup::OpenArea()
{
    CheckFirstOnly(true);
    if (m_pointBtn) {
        m_pointBtn->ShowPanel();
        m_pointBtn->SetPanelVisible(true);
        SetPointStyle(true);
    }
}

void PanelCtrlBtnGroup::FoldArea()
{
    for (PanelCtrlBtn* button : qAsConst(m_buttons))
        button->setChecked(false);
    if (!m_buttons.isEmpty())
        m_buttons.first()->SetPanelVisible(false);
    SetPointStyle(false);
}

void PanelCtrlBtnGroup::OnClickCtrlButton()
{
    if (m_buttons.isEmpty())
        return;
    PanelCtrlBtn* clicked = qobject_cast<PanelCtrlBtn*>(sender());
    if (!clicked) {
        UI_LOG(4, "pClickBtn is null");
        return;
    }
    if (!clicked->IsPanelShown()) {
        emit OpenCloseMutexPanel(false, this);
        clicked->ShowPanel();
        clicked->SetPanelVisible(true);
    }
    // A checkable button has already toggled itself when clicked arrives, so without this a second
    // click on the checked button would leave it unchecked.
    for (PanelCtrlBtn* button : qAsConst(m_buttons))
        button->setChecked(button == clicked);
    SetPointStyle(true);
}

void PanelCtrlBtnGroup::OnClickPoint()
{
    if (!m_pointBtn)
        return;
    bool checkFirst = false;
    // If the panel is visible but on another button's page, this is false, and the click switches
    // to the point button's page instead of folding.
    if (m_pointBtn->IsPanelShown()) {
        emit OpenCloseMutexPanel(true, this);
        m_pointBtn->SetPanelVisible(false);
        SetPointStyle(false);
    } else {
        emit OpenCloseMutexPanel(false, this);
        m_pointBtn->ShowPanel();
        m_pointBtn->SetPanelVisible(true);
        SetPointStyle(true);
        checkFirst = true;
    }
    CheckFirstOnly(checkFirst);
}

void PanelCtrlBtnGroup::SetPointStyle(bool open)
{
    if (m_pointBtn)
        m_pointBtn->setStyleSheet(open ? kPullDownStyle : kPullUpStyle);
}

void PanelCtrlBtnGroup::CheckFirstOnly(bool checkFirst)
{
    for (int i = 1; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(false);
    if (!m_buttons.isEmpty())
        m_buttons.first()->setChecked(checkFirst);
}

// ---------------------------------------------------------------------------
// PanelCtrlBtnGroupPanel

PanelCtrlBtnGroupPanel::PanelCtrlBtnGroupPanel(QWidget* parent) : QWidget(parent)
{
    hide();
}

void PanelCtrlBtnGroupPanel::AddGroup(PanelCtrlBtnGroup* group)
{
    if (!group)
        return;
    m_groups.append(group);
    connect(group, &PanelCtrlBtnGroup::OpenCloseMutexPanel, this, &PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel);
    connect(
        group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint, this, &PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint);
}

// With groups A, B and C, opening A folds B and C, while folding A opens both.
void PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel(bool close, PanelCtrlBtnGroup* sender)
{
    for (PanelCtrlBtnGroup* group : qAsConst(m_groups)) {
        if (group == sender)
            continue;
        if (close)
            group->OpenArea();
        else
            group->FoldArea();
    }
}

void PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool visible)
{
    for (PanelCtrlBtnGroup* group : qAsConst(m_groups)) {
        if (group == sender)
            continue;
        if (PanelCtrlBtn* point = group->GetPointButton())
            point->setVisible(visible);
        // Whichever way the sender changed, the other groups end up open on their first button's
        // page; only their point buttons follow visible.
        if (!group->GetButtons().isEmpty()) {
            PanelCtrlBtn* first = group->GetButtons().first();
            first->setChecked(true);
            first->ShowPanel();
            first->SetPanelVisible(true);
        }
    }
}
