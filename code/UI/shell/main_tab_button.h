#pragma once
// One tab of a tab bar: the page title, a close button and a background of three
// image strips chosen from the states of the tab and its neighbours.

#include <QList>
#include <QPair>
#include <QPoint>
#include <QWidget>

#include "svc_types.h"

namespace Ui {
class MainTabButton;
}

class MainTabButton;

// What a tab reads of the tab bar that shows it. The tab bar implements it and
// hands itself to each tab it puts into its visible strip.
class MainTabContainer
{
public:
    virtual ~MainTabContainer() = default;
    // The bar's current page.
    virtual int CurrentPage() const = 0;
    // The bar's tab of a page, or null.
    virtual MainTabButton* TabButton(int page) const = 0;
    // The tabs shown in the strip, in strip order.
    virtual QList<MainTabButton*> VisibleTabs() const = 0;
};

// Translated tab title of a page; "" (and a log line) for a page outside 0 to 17.
QString PageName(int page);

class MainTabButton : public QWidget
{
    Q_OBJECT
public:
    // Painting states of a tab and of its neighbours.
    enum TabState { StateNone = 0, StateHover = 1, StateCurrent = 2, StateOther = 3 };

    MainTabButton(TAB_PAGE_E page, QWidget* parent = nullptr);
    ~MainTabButton() override;

    TAB_PAGE_E GetPage() const { return m_page; }
    // Set by the tab bar when it places the tab in its strip, cleared when it takes it out.
    void SetContainer(MainTabContainer* container) { pContainer = container; }
    MainTabContainer* GetContainer() const { return pContainer; }

    void UpdateStyle();
    int GetTabState(const MainTabButton* tab) const;

    // Style sheet of an edge strip between a left and a right state ("" where no picture fits).
    static QString EdgeStyle(int leftState, int rightState);

signals:
    void clicked(TAB_PAGE_E);
    void closeClicked(TAB_PAGE_E);
    void drag_completed(int nPosX);
    void drag_start(TAB_PAGE_E);

public slots:
    void OnClose();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateWithNeighbours();

    Ui::MainTabButton* ui;
    TAB_PAGE_E m_page;
    MainTabContainer* pContainer = nullptr;
    bool m_hover = false;
    bool m_dragged = false;
    QPoint m_pressPos;
    int m_ownState = StateNone;
    int m_rightState = StateNone;
    QPair<int, int> m_leftEdge{StateNone, StateNone}; // (left, own) the left strip was painted with
};
