/*
 * Steers the simulated site from outside the client interface: it resets the site, raises events,
 * and sets forced results, delays, rights and the clock. Most calls fetch the shared
 * CServiceManagerPrivate through D() and either change a field or hand on to the store, notifier,
 * clock or a Sim function. Call log, forced results and latencies are touched under callMutex,
 * session data under sessionMutex. Raised events go through the notifier, so a caller that needs
 * them delivered calls FlushEvents afterwards. SimResetSite ties these parts together and depends
 * on the order of its steps.
 */
#include "sim_control.h"

#include "service_private.h"
#include "sim_crypto.h"
#include "sim_log.h"
#include "sim_settings.h"
#include "sim_site_template.h"
#include "sim_vehicle.h"
#include "sim_walls.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {
CServiceManagerPrivate* D() { return SimPrivate(); }
}  // namespace

QString SimControl::DataRoot() { return D()->Root(); }

QString SimControl::StorePath() { return D()->store.Path(); }

void SimControl::SetStoreBusyTimeoutForTest(int ms)
{
    SimStore::SetBusyTimeout(ms);
}

// The name is translated before anything is registered, so an unknown moment returns false and
// action is never stored.
bool SimControl::AtStoreMomentForTest(const QString& moment, const std::function<void()>& action)
{
    SimStoreMoment named;
    if (!SimStore::MomentNamed(moment, &named))
        return false;
    SimStore::AtMomentForTest(named, action);
    return true;
}

long long SimControl::StoreWaitSteps() { return SimStore::WaitSteps(); }

long long SimControl::StoreWaitsRunOut() { return SimStore::WaitsRunOut(); }

void SimControl::SetPasswordCheckCacheForTest(bool on)
{
    SimCrypto::SetVerifyCache(on);
}

int SimControl::PasswordChecksAtOnce(bool reset)
{
    return SimCrypto::SlowHashesAtOnce(reset);
}

void SimControl::ForgetSeededSite() { SimSiteTemplate::Forget(); }

bool SimControl::ResetSite() { return SimResetSite(false, false); }

// copied says the store already holds a copied demo site, so nothing is seeded; keep asks for a
// newly seeded site to be taken as the template for later copies. ResetSite passes false for both,
// so it can reuse an untouched site but never takes a template. On a false return the session is
// already closed and the simulated state already cleared.
bool SimResetSite(bool copied, bool keep)
{
    CServiceManagerPrivate* d = D();
    // Lets notifications already queued reach their observers before the state they refer to is
    // wiped. The result is not checked: after 5 seconds the reset goes on regardless.
    d->notifier.Flush(5000);
    // A session stays with its account, whose rights are read again from the demo site.
    CUserBean session;
    bool hadSession = false;
    {
        // The account has to be copied before ClearSession, because it is what the session is
        // reopened from at the end.
        QMutexLocker lock(&d->sessionMutex);
        hadSession = d->loggedIn;
        session = d->user;
    }
    d->ClearSession();
    {
        QMutexLocker lock(&d->sessionMutex);
        d->capabilityOverride.clear();
    }
    {
        QMutexLocker lock(&d->callMutex);
        d->openUrls = false;
        d->latency.clear();
        // Each raised counter marks the sleeps under way for that operation as cut, and wakeAll
        // then gets the sleepers to look. Clearing the latency map alone would affect later calls
        // only.
        for (auto& cut : d->latencyCuts)
            ++cut.second;
        d->latencyChanged.wakeAll();
    }
    // ClearForced and ClearCalls lock callMutex themselves, so they come after the block above has
    // released it.
    SimControl::ClearForced();
    SimControl::ClearCalls();
    SimClearRecordMarks();
    SimClearPtzGuards();
    SimClearAudio();
    SimClearScreens();
    SimClearPaneActions();
    SimClearStreamPins();
    SimClearPaneView();
    SimClearPtzHeads();
    SimClearHistory();
    SimLogRetentionForget();
    SimResetAlarmGroups();
    SimResetAlarmCapabilities();
    SimClearRefreshes();
    SimClearDownloads();
    SimClearReboots();
    SimClearQueuedVideoData();
    SimClearChannelRights();
    SimClearWallLinkages();
    SimClearTraffic();
    SimClearFace();
    SimClearVehicle();
    SimLog::ClearRecent();
    d->clock.Reset();
    // A demo site copied in, or left untouched since it was made, is not seeded again.
    using SimSiteTemplate::Made;
    // A copied site is accepted without asking IsUntouched. For Copied and Untouched the store
    // stays as it is and only the settings are loaded from it; keep has an effect only for Seeded.
    const Made made = copied ? Made::Copied : SimSiteTemplate::IsUntouched(d) ? Made::Untouched : Made::Seeded;
    if (made != Made::Seeded) {
        if (!d->LoadSettings())
            return false;
    } else {
        if (!d->SeedSite())
            return false;
        if (keep)
            SimSiteTemplate::Take(d);
    }
    // The outcome is ignored, so the reset still returns true when the account cannot be reopened,
    // and the session then stays closed.
    if (hadSession)
        SimReopenSession(d, session);
    SimSiteTemplate::NoteFresh(d, made);
    return true;
}

// Only address, port and name are filled in; no password is given.
bool SimControl::OpenSession(const std::string& address, int port, const std::string& user)
{
    CUserBean account;
    account.strServerAddr = address;
    account.nPort = port;
    account.strName = user;
    return SimReopenSession(D(), account) == SVC_OK;
}

// No owning payload is passed along, so a caller that puts an address into w1, w2 or w3 must keep
// the object alive until the event has been delivered.
void SimControl::RaiseEvent(int group, int type, long long w1, long long w2, long long w3)
{
    D()->notifier.PostEvent(group, CEventBean(type, w1, w2, w3));
}

void SimControl::RaiseAlarm(const CAlarmBean& alarm)
{
    // Storing can fill in an id and a time, so a copy is handed on and the caller's alarm stays as
    // it was.
    CAlarmBean stored(alarm);
    SimRaiseAlarm(D(), stored);
}

void SimControl::RaiseAlarmSound(int on) { D()->notifier.PostAlarmSound(on); }

bool SimControl::FlushEvents(int timeoutMs) { return D()->notifier.Flush(timeoutMs); }

int SimControl::AttachedCount(int group) { return D()->notifier.AttachedCount(group); }
int SimControl::DetachesWaiting() { return D()->notifier.DetachesWaiting(); }

void SimControl::ForceResult(const std::string& operation, int code, int times)
{
    CServiceManagerPrivate* d = D();
    QMutexLocker lock(&d->callMutex);
    // Replaces an earlier entry for the same operation, including what was left of its count.
    d->forced[operation] = {code, times};
}

void SimControl::ClearForced()
{
    CServiceManagerPrivate* d = D();
    {
        QMutexLocker lock(&d->callMutex);
        d->forced.clear();
    }
    SimClearItemFailures();
}

void SimControl::SetLatency(const std::string& operation, int ms)
{
    CServiceManagerPrivate* d = D();
    QMutexLocker lock(&d->callMutex);
    if (ms > 0)
        d->latency[operation] = ms;
    else
        d->latency.erase(operation);
    // Raised also when the latency is removed, so a call sleeping under the old value ends early.
    // wakeAll wakes sleepers of other operations too; their own counters have not moved.
    ++d->latencyCuts[operation];
    d->latencyChanged.wakeAll();
}

void SimControl::Grant(int right, bool granted)
{
    // The session user's rights changed: event 9/58.
    CServiceManagerPrivate* d = D();
    bool changed = false;
    {
        QMutexLocker lock(&d->sessionMutex);
        // insert and erase report whether the set really changed, so granting a held right again
        // raises no event. Refusing a right to a level 0 user counts as a change even if the set
        // lacked it: erase gives 0, then the level goes from 0 to 1. Without a login the rights
        // still change, but silently.
        changed = granted ? d->rights.insert(right).second : d->rights.erase(right) > 0;
        if (!granted && d->user.nLevel == 0) {
            d->user.nLevel = 1;  // a super administrator holds every right; drop to level 1 to refuse one
            changed = true;
        }
        changed = changed && d->loggedIn;
    }
    // Posted after sessionMutex is released, so the lock is not held while the notifier is called.
    if (changed)
        d->notifier.PostEvent(SvcEvent::Emap::kGroup, CEventBean(SvcEvent::Emap::kRightsChanged, 0, 0, 0));
}

void SimControl::SetUiCapability(int capability, bool granted)
{
    CServiceManagerPrivate* d = D();
    QMutexLocker lock(&d->sessionMutex);
    // A refusal is stored as false rather than by removing the entry, so it overrides as much as a
    // grant does. Unlike Grant, this raises no event.
    d->capabilityOverride[capability] = granted;
}

std::vector<SimControl::Call> SimControl::Calls()
{
    CServiceManagerPrivate* d = D();
    QMutexLocker lock(&d->callMutex);
    std::vector<Call> out;
    out.reserve(d->calls.size());
    for (const SimCall& c : d->calls)
        out.push_back({c.name, c.args, c.thread, c.result, c.time});
    return out;
}

std::vector<SimControl::Call> SimControl::CallsOf(const std::string& operation)
{
    std::vector<Call> out;
    // Calls returns a copy taken under the lock, so the filtering runs unlocked and calls logged
    // meanwhile are not seen.
    for (const Call& c : Calls())
        if (c.name == operation)
            out.push_back(c);
    return out;
}

void SimControl::ClearCalls()
{
    CServiceManagerPrivate* d = D();
    QMutexLocker lock(&d->callMutex);
    d->calls.clear();
}

void SimControl::SetLogRotation(long long maxBytes, int keep) { SimLog::SetRotation(maxBytes, keep); }

void SimControl::SetNow(int secs) { D()->clock.SetNow(secs); }

void SimControl::Advance(int secs) { D()->clock.Advance(secs); }

void SimControl::Freeze(bool frozen) { D()->clock.Freeze(frozen); }

QStringList SimControl::LogLines() { return SimLog::Recent(); }

void SimControl::ClearLog() { SimLog::ClearRecent(); }

void SimControl::SetCustomisedInfo(const CCustomizedInfo& info)
{
    QByteArray json;
    // When encoding fails, nothing is saved and the earlier setting stays, without any report to
    // the caller.
    if (SimSettings::Encode(SYS_CFG_CUSTOMIZED, &info, json))
        D()->SaveSetting(QString(), SYS_CFG_CUSTOMIZED, json);
}

void SimControl::SetDevVersionFlag(int flag)
{
    // Kept in the site table, which seeding empties: a fresh site reports 0.
    D()->store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES ('devVersionFlag', ?)"),
                    {QString::number(flag)});
}

void SimControl::SetBigIds(bool on)
{
    // Kept in the site table, which seeding empties: a fresh site issues small ids.
    D()->store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES ('bigIds', ?)"),
                    {on ? QStringLiteral("1") : QStringLiteral("0")});
}
// Must match the definition exactly: with other parameter types this would declare a different
// overload and the link would fail.
bool SimSetHistory(const std::list<long long>& ids);

void SimControl::RaiseVoiceTexts(const CAlarmBean& alarm, const std::list<std::string>& templates)
{
    // The event carries plain addresses of the alarm and the templates. Both sit in one shared
    // pair that is passed along as the payload, so a single owner keeps both addresses valid after
    // this method returns.
    auto payload = std::make_shared<std::pair<CAlarmBean, std::list<std::string>>>(alarm, templates);
    D()->notifier.PostEvent(SvcEvent::AlarmVoice::kGroup,
        CEventBean(SvcEvent::AlarmVoice::kVoiceTexts, reinterpret_cast<long long>(&payload->first),
            reinterpret_cast<long long>(&payload->second), 0),
        payload);
}

void SimControl::RaiseLinkageFailure(int type, long long device, int code)
{
    D()->notifier.PostEvent(SvcEvent::Linkage::kGroup, CEventBean(type, device, code, 0));
}

void SimControl::RaiseFailure(int code)
{
    D()->notifier.PostEvent(SvcEvent::Failures::kGroup, CEventBean(SvcEvent::Failures::kFailure, 0, code, 0));
}

void SimControl::RaiseRecordList(const std::list<long long>& records)
{
    // The list is copied to the heap for the same reason: w1 holds its address, and the payload
    // keeps it alive beyond the caller's own list.
    auto payload = std::make_shared<std::list<long long>>(records);
    D()->notifier.PostEvent(SvcEvent::Failures::kGroup,
        CEventBean(SvcEvent::Failures::kRecordList, reinterpret_cast<long long>(payload.get()), 0, 0), payload);
}

bool SimControl::SetHistory(const std::list<long long>& ids) { return SimSetHistory(ids); }

// Stream figures and audio state.

void SimControl::PinStatistics(void* window, int bitRate, int frameRate, int loss, int width, int height)
{
    SimPinStatistics(static_cast<N_HWND>(window), bitRate, frameRate, loss, width, height);
}

void SimControl::UnpinStatistics(void* window)
{
    SimUnpinStatistics(static_cast<N_HWND>(window));
}

long long SimControl::VoiceNotifications()
{
    return SimVoiceNotifications();
}
// Only posts the event; the session itself is not closed here, so any logging out is left to the
// observers of the group.
void SimControl::RaiseForcedLogout(int group, int reason)
{
    D()->notifier.PostEvent(group, CEventBean(SvcEvent::Session::kForcedLogout, reason, 0, 0));
}

void SimControl::RaisePushLost(int group, int reason)
{
    D()->notifier.PostEvent(group, CEventBean(SvcEvent::Session::kPushLost, reason, 0, 0));
}
