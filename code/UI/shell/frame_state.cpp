// The main window's per-user state: open pages of every window, alarm type
// selections, live history, the live screens file and the thumbnail thread.
#include <QMutexLocker>
#include <QSettings>
#include <QStackedLayout>

#include "alarm_view_widget.h"
#include "app_config_ini.h"
#include "auxiliary_monitor_form.h"
#include "common_constants.h"
#include "custom_form.h"
#include "custom_tab_widget.h"
#include "frame.h"
#include "frame_central.h"
#include "frame_pop.h"
#include "frame_statue.h"
#include "frame_title.h"
#include "live_form.h"
#include "pic_transfer_thread.h"
#include "pinyin_manager.h"
#include "private_files.h"
#include "task_window.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_frame.h"
#include "user_files.h"

namespace {

// Upper bound of the pane numbers written and read: panes 0 to 63, each with its own set of live
// keys.
const int kPaneCount = 64;
// Screen numbers looked up in the screens file. ReadScreens ignores a group with another number,
// such as screen1.
const int kLiveScreens[] = {0, 2, 3, 4};
// Values of the PlayType key. WriteScreens and ReadScreens must agree on them, since they decide
// which field of CViewRes the stored id goes back to.
const int kPlayNothing = 0;
const int kPlayChannel = 2;
const int kPlaySequence = 6;

QString StateFilePath() { return AppConfigIni::UserConfigPath(); }

// Pages 0, 3 and 5 become "0_3_5", and an empty list becomes an empty string. SaveState joins the
// results of several windows with a percent sign, so that sign must not be used here.
QString JoinPages(const QList<int>& pages)
{
    QStringList parts;
    for (int page : pages)
        parts.append(QString::number(page));
    return parts.join(QLatin1Char('_'));
}

// The separator has to match the parser of the key: ParseAlarmTypes splits on a percent sign,
// ParseHistory on an underscore.
QString JoinIds(const std::list<long long>& ids, QChar separator)
{
    QStringList parts;
    for (long long id : ids)
        parts.append(QString::number(id));
    return parts.join(separator);
}

} // namespace

// Uses the group remembered by RestoreState while it is valid, so that a whole save goes to the
// user whose state was loaded. Otherwise AppConfigIni supplies the group.
QString Frame::UserGroupName() const { return m_stateUserKnown ? m_stateGroup : AppConfigIni::UserGroup(); }

// Same rule as UserGroupName: the remembered name first, then a query of the session. The name
// selects the screens file.
QString Frame::StateUserName() const
{
    if (m_stateUserKnown)
        return m_stateUser;
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return QString::fromUtf8(user.strName.c_str());
}

// Pairs the n-th window in lastOpen with the n-th number in current. With "0_3%5" and "3%5", the
// first window gets pages 0 and 3 with 3 in front, the second gets page 5. If page 3 is not
// allowed, the first window keeps page 0 only and shows that instead.
QList<Frame::ScreenPages> Frame::ParseOpenPages(const QString& lastOpen, const QString& current,
    const std::function<bool(int)>& allowed)
{
    QList<int> currents;
    for (const QString& part : current.split(QLatin1Char('%')))
        currents.append(part.toInt());
    const QStringList screens = lastOpen.split(QLatin1Char('%'));
    QList<ScreenPages> result;
    // Stops at the shorter list, so a window without a matching current page is dropped. An empty
    // string still splits into one empty piece, which reads as page 0 and is kept only if that
    // page is allowed.
    for (int i = 0; i < screens.size() && i < currents.size(); ++i) {
        ScreenPages screen;
        for (const QString& piece : screens.at(i).split(QLatin1Char('_'))) {
            const int page = piece.toInt();
            if (allowed(page))
                screen.pages.append(page);
        }
        // A window left without pages is skipped, so positions in the result can differ from those
        // in the stored text.
        if (screen.pages.isEmpty())
            continue;
        screen.current = allowed(currents.at(i)) ? currents.at(i) : screen.pages.first();
        result.append(screen);
    }
    return result;
}

// Reading ends at the first empty part: "12_7__9" gives 12 and 7, and an empty string gives an
// empty list.
std::list<long long> Frame::ParseHistory(const QString& value)
{
    std::list<long long> ids;
    for (const QString& part : value.split(QLatin1Char('_'))) {
        if (part.isEmpty())
            break;
        ids.push_back(part.toLongLong());
    }
    return ids;
}

std::list<long long> Frame::ParseAlarmTypes(const QString& value)
{
    std::list<long long> types;
    // Without this check, splitting an empty string would give one empty part and so a false type
    // 0.
    if (value.isEmpty())
        return types;
    for (const QString& part : value.split(QLatin1Char('%')))
        types.push_back(part.toLongLong());
    return types;
}

QString Frame::ScreensFilePath(const QString& userName) { return UserFiles::ScreensPath(userName); }

// Counterpart of RestoreState. The remembered user must stay valid until the screens are written,
// because UserGroupName and StateUserName both depend on it; it is dropped as the last step.
void Frame::SaveState()
{
    FinishBuilding();
    m_homePage->SaveBtnConfig(UserGroupName());

    // Both lists are filled in step, main window first and then the auxiliary windows, because
    // ParseOpenPages matches them by position.
    QStringList openParts;
    QStringList currentParts;
    openParts.append(JoinPages(MainTabBar()->GetOpenPages()));
    currentParts.append(QString::number(MainTabBar()->CurrentPage()));
    for (AuxiliaryMonitorForm* aux : m_auxWindows) {
        openParts.append(JoinPages(aux->GetOpenPages()));
        currentParts.append(QString::number(aux->CurrentPage()));
    }

    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> detector;
    std::list<long long> access;
    // The list for 5005 is stored under DetectorAlarm and the one for 5006 under AccessCtrlAlarm.
    // RestoreState hands them to InitAlarmSubType in that same order.
    svc->GetAlarmType(5005, detector);
    svc->GetAlarmType(5006, access);
    std::list<long long> history;
    // The history has to be fetched before the next call empties it in the service.
    svc->HisGetHistoryList(history);
    svc->HisDelHistoryAllItems();

    {
        // The block limits the life of the settings object: its destructor writes pending changes
        // to disk before the screens are saved.
        PrivateFiles::Prepare(StateFilePath());
        QSettings ini(StateFilePath(), QSettings::IniFormat);
        ini.beginGroup(UserGroupName());
        ini.setValue(QStringLiteral("LastOpenPage"), openParts.join(QLatin1Char('%')));
        ini.setValue(QStringLiteral("CurrentPage"), currentParts.join(QLatin1Char('%')));
        ini.setValue(QStringLiteral("DetectorAlarm"), JoinIds(detector, QLatin1Char('%')));
        ini.setValue(QStringLiteral("AccessCtrlAlarm"), JoinIds(access, QLatin1Char('%')));
        ini.setValue(QStringLiteral("HistoryId"), JoinIds(history, QLatin1Char('_')));
        ini.endGroup();
    }

    SaveScreens();
    PinyinManager::GetInstance()->ClearCache();
    // Saved: the next state is that of the next login.
    m_stateUserKnown = false;
}

// Loads the state of the session's user. The user is remembered first, since the settings group
// and the screens file are chosen by it; then come pages, history, alarm types, screens, and last
// the parts that are reset for each login.
void Frame::RestoreState()
{
    FinishBuilding();
    CUserBean user;
    // If the query fails the flag stays false, and UserGroupName and StateUserName use their
    // fallbacks instead of the values stored below.
    m_stateUserKnown = CServiceManager::GetInstance()->SessionQueryUserInfo(user) == 0;
    m_stateGroup =
        UserFiles::Group(QString::fromUtf8(user.strServerAddr.c_str()), QString::fromUtf8(user.strName.c_str()));
    m_stateUser = QString::fromUtf8(user.strName.c_str());
    // All keys are read into a plain structure first, so the settings file is closed again before
    // any window is opened.
    PageState state;
    {
        QSettings ini(StateFilePath(), QSettings::IniFormat);
        ini.beginGroup(UserGroupName());
        state.lastOpenPage = ini.value(QStringLiteral("LastOpenPage")).toString();
        state.currentPage = ini.value(QStringLiteral("CurrentPage")).toString();
        state.detectorAlarm = ini.value(QStringLiteral("DetectorAlarm")).toString();
        state.accessCtrlAlarm = ini.value(QStringLiteral("AccessCtrlAlarm")).toString();
        state.historyId = ini.value(QStringLiteral("HistoryId")).toString();
        ini.endGroup();
    }

    // Pages are filtered by the present user's rights, so a page saved earlier is not reopened
    // once the right to it is gone.
    const QList<ScreenPages> screens = ParseOpenPages(state.lastOpenPage, state.currentPage,
        [](int page) { return IsPageAllowed(static_cast<TAB_PAGE_E>(page)); });
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenPages& screen = screens.at(i);
        // The first remaining entry goes into the main window's tab bar; each later one gets an
        // auxiliary window.
        if (i == 0) {
            CCustomTabWidget* tabs = MainTabBar();
            for (int page : screen.pages)
                if (page == TAB_HOME || !m_pages[page]->IsOpen())
                    tabs->AddPage(static_cast<TAB_PAGE_E>(page), true, false);
            tabs->OpenTab(screen.current);
            continue;
        }
        // A page already open elsewhere (or the home page) stays where it is.
        QList<int> pages;
        for (int page : screen.pages)
            if (page != TAB_HOME && !m_pages[page]->IsOpen() && !pages.contains(page))
                pages.append(page);
        // Checked before the window is made, so that no empty auxiliary window appears.
        if (pages.isEmpty())
            continue;
        AuxiliaryMonitorForm* aux = NewAuxWindow();
        aux->show();
        for (int page : pages)
            aux->AddPage(static_cast<TAB_PAGE_E>(page));
        aux->ShowPage(static_cast<TAB_PAGE_E>(screen.current), true, false);
    }

    m_homePage->LoadBtnConfig(UserGroupName());

    CServiceManager* svc = CServiceManager::GetInstance();
    // Empties the service's history before the saved one is handed over, so that entries of an
    // earlier session do not mix with it.
    svc->HisDelHistoryAllItems();
    std::list<CHN_ID> history = ParseHistory(state.historyId);
    QStackedLayout* stack = ui->body->PageStack();
    for (int i = 0; i < stack->count(); ++i) {
        // Only the first live page in the stack receives the history; the loop ends there.
        if (auto* live = qobject_cast<LiveForm*>(stack->widget(i))) {
            live->RecoverHistory(history);
            break;
        }
    }

    std::list<long long> detector = ParseAlarmTypes(state.detectorAlarm);
    std::list<long long> access = ParseAlarmTypes(state.accessCtrlAlarm);
    svc->InitAlarmSubType(detector, access);

    // The thread shares the mutex that guards the thread list. It is connected before it starts,
    // so its finished signal cannot be missed, and OnTransferFinished deletes it.
    auto* thread = new PicTransferThread(m_picMutex, this);
    m_picThreads.push_back(thread);
    connect(thread, &QThread::finished, this, &Frame::OnTransferFinished);
    thread->start(QThread::InheritPriority);

    LoadScreens();

    ui->status->UpdateUser();
    // Follows the session's tasks from its login on: the user's own.
    ui->status->GetTaskWindow()->SetUser(UserGroupName());
    ui->title->BuildMenus();
    // Runs after the pages are opened and the screens are loaded.
    for (PageForm* page : m_pages)
        page->InitForUser();
    m_framePop->ClearAlarms();
    AlarmView()->Reset();
    AlarmView()->hide();
}

// Writes one group per screen. A channel 4294967297 with stream 1 on pane 3 becomes
// live3ResId=4294967297, live3PlayType=2 and live3Stream=1.
void Frame::WriteScreens(const QString& path, const std::map<int, CViewBean>& screens)
{
    PrivateFiles::Prepare(path);
    QSettings ini(path, QSettings::IniFormat);
    // Removes all earlier groups first; otherwise panes that are now empty would come back from
    // the old contents.
    ini.clear();
    for (const auto& entry : screens) {
        const CViewBean& view = entry.second;
        ini.beginGroup(QStringLiteral("screen%1").arg(entry.first));
        for (int pane = 0; pane < kPaneCount; ++pane) {
            const auto it = view.mapRes.find(pane);
            if (it == view.mapRes.end())
                continue;
            const CViewRes& res = it->second;
            // These defaults describe a pane that is in the map but plays nothing. ReadScreens
            // skips it because of its play type.
            qint64 id = -1;
            int type = kPlayNothing;
            int stream = 255;
            if (res.nType == 1) {
                id = res.nSeqId;
                type = kPlaySequence;
                stream = 0;
            } else if (res.lChnId > 0) {
                id = res.lChnId;
                type = kPlayChannel;
                stream = res.nStream;
            }
            ini.setValue(QStringLiteral("live%1ResId").arg(pane), id);
            ini.setValue(QStringLiteral("live%1PlayType").arg(pane), type);
            ini.setValue(QStringLiteral("live%1Stream").arg(pane), stream);
        }
        // Written even when no pane is, so a saved screen without pictures still has a key and
        // differs from one that was never saved.
        ini.setValue(QStringLiteral("layout"), view.nLayout);
        ini.endGroup();
    }
}

// Reverses WriteScreens. Screens without keys are left out of the result, which LoadScreens takes
// as a reason to clear them.
std::map<int, CViewBean> Frame::ReadScreens(const QString& path)
{
    std::map<int, CViewBean> screens;
    QSettings ini(path, QSettings::IniFormat);
    CViewBean view;
    for (int screen : kLiveScreens) {
        // The same view object serves every screen, so panes of the previous one must be removed.
        view.mapRes.clear();
        ini.beginGroup(QStringLiteral("screen%1").arg(screen));
        if (ini.childKeys().isEmpty()) {
            // Each group has to be closed on this path too, or the next screen would be looked up
            // inside this one.
            ini.endGroup();
            continue;
        }
        for (int pane = 0; pane < kPaneCount; ++pane) {
            // Ids are 64-bit: channel ids lie above 2^32.
            const qint64 id = ini.value(QStringLiteral("live%1ResId").arg(pane), 0).toLongLong();
            const int type = ini.value(QStringLiteral("live%1PlayType").arg(pane), 0).toInt();
            const int stream = ini.value(QStringLiteral("live%1Stream").arg(pane), 0).toInt();
            CViewRes res;
            if (type == kPlaySequence) {
                res.nType = 1;
                res.nSeqId = id;
            } else if (type == kPlayChannel) {
                res.nType = 0;
                res.lChnId = id;
                res.nStream = stream;
            } else {
                // Missing keys read as 0, so a pane that was never written ends here and gets no
                // map entry.
                continue;
            }
            view.mapRes[pane] = res;
        }
        view.nLayout = ini.value(QStringLiteral("layout"), 0).toInt();
        ini.endGroup();
        screens[screen] = view;
    }
    return screens;
}

// Collects the current view of each live page, keyed by its screen number; two pages with one
// number would overwrite each other.
void Frame::SaveScreens()
{
    std::map<int, CViewBean> screens;
    for (PageForm* page : m_pages) {
        if (auto* live = qobject_cast<LiveForm*>(page)) {
            CViewBean view;
            live->GetCurView(view);
            screens[live->GetScreen()] = view;
        }
    }
    WriteScreens(ScreensFilePath(StateUserName()), screens);
}

void Frame::LoadScreens()
{
    std::map<int, CViewBean> screens = ReadScreens(ScreensFilePath(StateUserName()));
    for (PageForm* page : m_pages) {
        auto* live = qobject_cast<LiveForm*>(page);
        if (!live)
            continue;
        const auto it = screens.find(live->GetScreen());
        if (it != screens.end())
            live->OnPlayView(it->second);
        else
            live->ClearPanes(); // nothing of the last user's screen stays
    }
}

// Sweeps the whole list instead of looking for the sender, so one call can remove several finished
// threads. A thread still running stays until its own signal arrives.
void Frame::OnTransferFinished()
{
    QMutexLocker lock(m_picMutex);
    for (auto it = m_picThreads.begin(); it != m_picThreads.end();) {
        QThread* thread = *it;
        if (thread && thread->isFinished()) {
            disconnect(thread, &QThread::finished, this, &Frame::OnTransferFinished);
            delete thread;
            // Erasing returns the next position, so the iterator advances only in the other
            // branch.
            it = m_picThreads.erase(it);
        } else {
            ++it;
        }
    }
}
