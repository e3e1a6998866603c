#pragma once
// A live view page: the channel tree, favourites, history, saved views and channel
// sequences on the left, the pane grid of its screen with the live control bar on the
// right. The main window builds four (screens 0, 2, 3 and 4) and keeps them.
//
// Threads: Update runs on the library's thread and only copies the event (the page of
// screen 0 handles group 14); everything else runs on the GUI thread.
// Full screen: the page becomes a frameless top-level window 100 ms after the request
// and the control bar a separate window along the bottom of the screen, shown while
// the mouse touches the 5-px strip under the grid.

#include <QObject>
#include <QPointer>
#include <list>

#include "page_form.h"
#include "svc_observer.h"
#include "svc_types.h"
#include "svc_view.h"

class PanelCtrlBtnGroupPanel;
class QEvent;
class QKeyEvent;
class QPushButton;
class QTimer;

namespace Ui {
class LiveForm;
}

class LiveForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // screen: the number the library keeps the page's pane layout under.
    LiveForm(int screen, QWidget* parent = nullptr);
    ~LiveForm() override;

    int GetScreen() const { return m_nScreen; }
    // Id of the saved view the grid was last loaded from or saved as; -1 = none.
    qint64 GetCurViewId() const { return m_lCurViewId; }
    bool IsFullScreen() const { return m_bFullScreen; }
    // The grid's current layout and pane resources.
    void GetCurView(CViewBean& view);
    // Stops every pane and forgets the current view, the layout kept: a login with no
    // saved screen for this page starts from an empty grid.
    void ClearPanes();
    // Refills the history panel with the channels.
    void RecoverHistory(std::list<CHN_ID>& ids);
    // The login dialog's favourites signals hide_collect(bool) and
    // hide_chn_col_btn(bool) reach the page and its channel tree.
    void ConnectLoginDialog(QObject* login);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // After every login: channel tree, rights, and for an open page the last layout
    // and view of its screen.
    void InitPage() override;
    // Stops every pane, resets the view and channel trees, forgets the current view.
    void OnPageClose() override;

    using IObserver<CEventBean>::Update;
    // Library thread: group 14 events go to the GUI thread as heap copies (screen 0 only).
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);
    void recover_history(std::list<CHN_ID>& ids);

public slots:
    void OnFullScreen();
    void onSaveAsView();
    void OnPrev();
    void OnNext();
    void OnPause();
    void OnResume();
    void OnPlayView(CViewBean& view);
    void updatePlayCtrl();
    void on_btnView_clicked();
    void on_btnGroup_clicked();
    void OnFullScreenTimeout();
    // Handles and frees the copy made by Update.
    void OnReportEvent(CEventBean* event);
    void OnDeleteView(qint64 id);
    void OnOpenCollectDialog(CHN_ID chn);
    void OnHideShowCollectPanel(bool visible);
    void OnRefreshDeviceChn(DEV_ID dev);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void BuildPage() override;

private:
    QPushButton* BarButton(const char* name) const;
    QWidget* LayoutChooser() const;
    void EnterFullScreen();
    void LeaveFullScreen();

    Ui::LiveForm* ui;
    const int m_nScreen;
    qint64 m_lCurViewId = -1;
    bool m_bFullScreen = false;
    Qt::WindowFlags m_barFlags;
    PanelCtrlBtnGroupPanel* m_pGroupPanel = nullptr;
    // The pending switch to full screen; stopped when the page leaves full screen first.
    QTimer* m_pFullScreenTimer = nullptr;
    QPointer<QObject> m_login; // connected when the page is built
};
