#pragma once
// Header buttons of a screen's side areas. A PanelCtrlBtn brings up one page of a
// stacked panel; a PanelCtrlBtnGroup is one area's row of buttons with the point
// button that folds the area open or shut; a PanelCtrlBtnGroupPanel couples the areas
// of one screen so that opening one folds the others. The owner sets pages, parent
// panels and the point button after construction; nothing here owns them.

#include <QFrame>
#include <QList>
#include <QPushButton>
#include <QStackedWidget>

class PanelCtrlBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PanelCtrlBtn(QWidget* parent = nullptr);

    void SetPanel(QWidget* panel) { m_panel = panel; }
    QWidget* GetPanel() const { return m_panel; }
    void SetParentPanel(QStackedWidget* parentPanel) { m_parentPanel = parentPanel; }
    QStackedWidget* GetParentPanel() const { return m_parentPanel; }

    // Makes the page the parent panel's current widget.
    void ShowPanel();
    void SetPanelVisible(bool visible);
    // True when the parent panel is visible and shows the page.
    bool IsPanelShown();

private:
    bool CheckParam();

    QWidget* m_panel = nullptr;
    QStackedWidget* m_parentPanel = nullptr;
};

class PanelCtrlBtnGroup : public QFrame
{
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroup(QWidget* parent = nullptr);

    void SetPointButton(PanelCtrlBtn* point) { m_pointBtn = point; }
    PanelCtrlBtn* GetPointButton() const { return m_pointBtn; }
    const QList<PanelCtrlBtn*>& GetButtons() const { return m_buttons; }

    void AddCtrlButton(PanelCtrlBtn* button);
    void RemoveCtrlButton(PanelCtrlBtn* button);
    // Call once after setting the point button and adding the header buttons.
    void InitPointButton();

    // Opens the area on the point button's page with the first button checked.
    void OpenArea();
    // Folds the area: every button unchecked, the first button's panel hidden.
    void FoldArea();

signals:
    // The group is about to fold its area (true) or to open it (false).
    void OpenCloseMutexPanel(bool close, PanelCtrlBtnGroup* group);
    // The group has just become visible (true) or empty and hidden (false).
    void ShowHideMutexPanelPoint(PanelCtrlBtnGroup* group, bool visible);
    void HidePanelGroup();

private slots:
    void OnClickCtrlButton();
    void OnClickPoint();

private:
    void SetPointStyle(bool open);
    void CheckFirstOnly(bool checkFirst);

    PanelCtrlBtn* m_pointBtn = nullptr;
    QList<PanelCtrlBtn*> m_buttons;
};

class PanelCtrlBtnGroupPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroupPanel(QWidget* parent = nullptr);

    void AddGroup(PanelCtrlBtnGroup* group);

private slots:
    void OnOpenCloseMutexPanel(bool close, PanelCtrlBtnGroup* sender);
    void OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool visible);

private:
    QList<PanelCtrlBtnGroup*> m_groups;
};
