#pragma once
// A live view page. Not built yet: it keeps its screen number, its current view and
// the history it was given, and says so.

#include <QList>
#include <list>

#include "placeholder_page.h"
#include "svc_types.h"
#include "svc_view.h"

class LiveForm : public PlaceholderPage
{
    Q_OBJECT
public:
    // screen: the number the library keeps the page's pane layout under.
    LiveForm(int screen, QWidget* parent = nullptr);

    int GetScreen() const { return m_nScreen; }
    // The page's current layout and pane resources.
    void GetCurView(CViewBean& view);
    // Refills the history panel with the channels.
    void RecoverHistory(std::list<CHN_ID>& ids);

    // Test hooks: what the page was given.
    const std::list<CHN_ID>& History() const { return m_history; }
    int HistoryCount() const { return m_historyCount; }
    int PlayCount() const { return m_playCount; }
    void SetCurViewForTest(const CViewBean& view) { m_view = view; }

public slots:
    // Makes the view the page's current view and plays it.
    void OnPlayView(CViewBean& view);

private:
    int m_nScreen;
    CViewBean m_view;
    std::list<CHN_ID> m_history;
    int m_historyCount = 0;
    int m_playCount = 0;
};
