#pragma once
// The client's main window: title bar with tab bar, page area, status bar, the 18
// pages, the alarm pop-up and alarm view windows, the alarm sound player and the
// auxiliary monitor windows. Created hidden before login; shown after it.

#include <QDate>
#include <QList>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "module_btn.h"
#include "svc_observer.h"
#include "svc_types.h"
#include "svc_view.h"
#include "waitingdlg.h"

class AlarmViewWidget;
class AuxiliaryMonitorForm;
class CAlarmBean;
class CCustomTabWidget;
class CustomForm;
class FramePop;
class LoginDlg;
class PageForm;
class PlaySoundHandle;
class QThread;

namespace Ui {
class Frame;
}

class Frame : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // ForLogin leaves what the login does not use (the home page and the tab bar's pages, the
    // alarm pop-up, the overlay) to FinishBuilding(), which also runs before the first show.
    enum class Build { Whole, ForLogin };
    explicit Frame(QWidget* parent = nullptr, Build build = Build::Whole);
    ~Frame() override;

    void FinishBuilding();
    bool IsBuilt() const { return m_homePage != nullptr; }
    void setVisible(bool visible) override;

    // After the first login: maximised, the user's state restored.
    void InitAfterLogin();
    // true: restores the logged-in user's pages (when hidden) and shows the window;
    // false: hides it, saving the page state and closing the pages.
    void ShowFrame(bool show);
    void SaveState();
    void RestoreState();
    void SaveScreens();
    void LoadScreens();
    void HideAllWindows();
    // Hides, saves and closes everything, then ends the event loop; no question, no right.
    void QuitWithoutQuestion();
    void CloseAllPages();
    // Brings a page to the front where it is open, else opens it in the main window.
    void OpenPage(TAB_PAGE_E page);

    // Whether the logged-in user may use a module or a page; asks the library each time.
    static bool IsModuleAllowed(PAGE_BTN_E module);
    static bool IsPageAllowed(TAB_PAGE_E page);

    // Voice texts of an alarm: every template filled and sent to the sound player.
    void SendAlarmVoiceTexts(const CAlarmBean& alarm, const std::list<std::string>& templates);
    // type text, organisation, device, first and second text; 0 or the failed lookup's code.
    int GetAlarmVoiceFields(const CAlarmBean& alarm, QString& typeText, QString& orgName, QString& devName,
        QString& text1, QString& text2);
    // A template with "${0}" to "${4}" replaced by the space-padded values.
    static QString FillVoiceTemplate(const QString& text, const QString values[5]);

    // The pop-up's place: resized to the status bar's width less 12 and moved to the
    // window point (6, status top - height); returns the window point and the size.
    static QRect PopPlacement(const QRect& statusGeometry, int popHeight);

    // The per-user state keys as read and written.
    struct PageState {
        QString lastOpenPage;
        QString currentPage;
        QString detectorAlarm;
        QString accessCtrlAlarm;
        QString historyId;
    };
    // One screen of the restored state: its pages in order and the page to show.
    struct ScreenPages {
        QList<int> pages;
        int current = 0;
    };
    // Parses "LastOpenPage" and "CurrentPage"; allowed says which pages may open.
    static QList<ScreenPages> ParseOpenPages(const QString& lastOpen, const QString& current,
        const std::function<bool(int)>& allowed);
    // "HistoryId": 64-bit ids up to the first empty part.
    static std::list<long long> ParseHistory(const QString& value);
    // "%"-joined numbers, 64-bit; empty text gives an empty list.
    static std::list<long long> ParseAlarmTypes(const QString& value);
    // Name of the user's group in "config.ini": server address "_" user name, and the
    // user name of the screens file: of the user whose state the window holds since it
    // was restored, otherwise of the logged-in user.
    QString UserGroupName() const;
    QString StateUserName() const;
    // The live screens file of a user name; the name is made safe for a file name.
    static QString ScreensFilePath(const QString& userName);
    static void WriteScreens(const QString& path, const std::map<int, CViewBean>& screens);
    static std::map<int, CViewBean> ReadScreens(const QString& path);

    PageForm* Page(int id) const;
    const QList<AuxiliaryMonitorForm*>& AuxWindows() const { return m_auxWindows; }
    CCustomTabWidget* MainTabBar() const;
    FramePop* PopWindow() const { return m_framePop; }
    // The alarm-linked view window, made at the first login or when first asked for.
    AlarmViewWidget* AlarmView() const;
    Celebrate* CelebrateOverlay() const { return m_celebrate; }
    Ui::Frame* Form() const { return ui; }
    int LastLivePage() const { return m_lastLivePage; }
    bool IsMaxed() const { return m_bMax; }
    QRect NormalGeometry() const { return QRect(m_normalPos, m_normalRect.size()); }
    QObject* SoundHandler() const;
    size_t ThumbnailThreadCount() const { return m_picThreads.size(); }

    // Tests: the date the key combination checks (null: today).
    static void SetTodayForTest(const QDate& date) { s_testToday = date; }

    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);
    void sendSoundText(QString text);

public slots:
    void showMax(bool max);
    void showMin();
    void OnLocateChnOnMap(CHN_ID chn);
    void OnShowLive();
    void OnDeleteAuxScreen(quintptr id);
    void showTab_slot(int module);
    void OnDragTabOut(TAB_PAGE_E page);
    void resetAlarmRecordTab();
    void showAlarmViewSlot();
    void showViewSlot(bool show);
    void OnVideoFullScreen(TAB_PAGE_E page, bool full);
    void OnHideFramePop();
    void OnReportEvent(CEventBean* event);
    void OnTransferFinished();
    void OnSwitchUser();
    void OnSwitchCloudDev();
    void OnLockUser();
    void OnExit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private slots:
    void OnSoundFailed(int code);

private:
    void PlacePopWindow();
    QRect AvailableArea() const;
    // The download question; true when the operation may go on.
    bool AskDownloads(const QString& question);
    // Asks to quit; true on Yes.
    bool AskQuit();
    // Right 33; without it the Exit notice is shown.
    bool ExitAllowed();
    AuxiliaryMonitorForm* NewAuxWindow();
    static void FreeEventCopy(CEventBean* event);
    bool TakePending(CEventBean* event);

    Ui::Frame* ui;
    PageForm* m_pages[TAB_PAGE_COUNT] = {};
    QList<AuxiliaryMonitorForm*> m_auxWindows;
    // Windows handed to deleteLater; deleted here when the event loop never got to them.
    QList<QPointer<AuxiliaryMonitorForm>> m_dyingAux;
    FramePop* m_framePop = nullptr;
    Celebrate* m_celebrate = nullptr;
    CustomForm* m_homePage = nullptr;
    // Whose state the window holds: taken when it is restored after a login, so that the
    // save after a forced logout, when the session is gone, still names him.
    bool m_stateUserKnown = false;
    QString m_stateGroup;
    QString m_stateUser;
    bool m_bMax = false;
    int m_lastLivePage = TAB_LIVE_1;
    mutable AlarmViewWidget* m_alarmView = nullptr;
    LoginDlg* m_loginDlg = nullptr;
    QThread* m_soundThread = nullptr;
    PlaySoundHandle* m_soundHandle = nullptr;
    std::vector<QThread*> m_picThreads;
    QMutex* m_picMutex = nullptr;
    QPoint m_normalPos;
    QRect m_normalRect;
    // Event copies handed to the GUI thread and not yet handled; freed at destruction.
    std::mutex m_pendingMutex;
    std::set<CEventBean*> m_pending;

    static QDate s_testToday;
};
