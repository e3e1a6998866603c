// Recording downloads: each started task is reported on group 15 (state 3, then 0 with
// progress in steps, then 1, 4, or 5 with the failure's code) by one clock thread, which
// also writes the finished task's file: the channel's video as MPEG-TS in the download
// folder of settings 3.
// A stop reports state 2 (with the reason in nResult when the session or a right ended
// it), a clear silences the task, a re-download runs it again.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "media_recorder.h"
#include "media_source.h"
#include "service_private.h"
#include "sim_files.h"
#include "sim_log.h"
#include "sim_recordings.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_settings.h"

namespace {

const int kDownloadReport = 1; // w3: a CDownloadTaskBean*
const int kBatchStartReport = 2; // w1 the batch task id, w2 a std::list<long long>*
const int kBatchResultReport = 3; // w2 a CNewSubRecplanBean*
const int kDefaultStepMs = 200;
const int kDefaultStepPercent = 10;
const int kLongestFileSecs = 60; // a longer span gives its first minute
const unsigned kCapDownload = 0x4;
const int kDiskFull = 2078; // "Not enough disk space."
const int kWriteFailed = 8010; // "Failed to write file."

using DlClock = std::chrono::steady_clock;

struct DlTask {
    CDownloadTaskBean bean;
    CChannelBean channel; // as it was when the task started
    bool recorded = false;
    DlClock::time_point due;
    std::string user; // who started it, for the entry of its failure
};

struct Downloads {
    std::mutex mutex;
    std::condition_variable wake;
    std::list<DlTask> tasks;
    unsigned writing = 0; // the task whose file the clock writes, 0 none
    long long writingChannel = -1; // its channel
    std::set<unsigned> cleared; // tasks cleared while their file was written
    std::map<unsigned, int> stopped; // tasks stopped while their file was written, and why
    unsigned nextId = 1;
    int stepMs = kDefaultStepMs;
    int stepPercent = kDefaultStepPercent;
    bool holdWrites = false; // the clock waits before writing a file (a test's hold)
    std::thread clock;
    bool clockRunning = false; // the clock ends when no task is left
    bool stop = false;

    ~Downloads()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (clock.joinable())
            clock.join();
    }
};

Downloads& Dl()
{
    static Downloads downloads;
    return downloads;
}

void Report(CServiceManagerPrivate* d, const CDownloadTaskBean& bean)
{
    auto copy = std::make_shared<CDownloadTaskBean>(bean);
    d->notifier.PostEvent(SvcEvent::Tasks::kGroup,
        CEventBean(SvcEvent::Tasks::kTask, bean.uTaskId, reinterpret_cast<long long>(copy.get()), kDownloadReport),
        copy);
}

// A channel name as part of a file name: no path separators, no "..", none of the
// characters file systems refuse, no control characters.
QString SafeNamePart(const QString& name)
{
    static const QRegularExpression kRefused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    QString out = name;
    out.remove(kRefused);
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out;
}

// A free name in folder: base.ts, else base(1).ts, base(2).ts, ...
QString FreeFileName(const QDir& folder, const QString& base)
{
    QString name = base + QStringLiteral(".ts");
    for (int n = 1; folder.exists(name) || QFileInfo(folder.filePath(name)).isSymLink(); ++n)
        name = QStringLiteral("%1(%2).ts").arg(base).arg(n);
    return name;
}

// Writes seconds of the video at url from its start into path; 0 or an AVERROR.
int WriteSpan(const QString& url, bool looping, const QString& path, int seconds, QString* error)
{
    std::atomic<bool> stop{false};
    MediaSource source(&stop);
    MediaSource::Options options;
    options.loop = looping;
    int rc = source.Open(url, options, error);
    if (rc < 0)
        return rc;
    MediaRecorder recorder;
    rc = recorder.Open(path, source.Stream()->codecpar, source.Stream()->time_base, error);
    if (rc < 0)
        return rc;
    AvPacketPtr pkt(av_packet_alloc());
    double first = -1;
    while ((rc = source.Read(pkt.get())) >= 0) {
        const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        const double at = source.Seconds(ts);
        if (first < 0)
            first = at;
        if (at - first >= seconds) {
            av_packet_unref(pkt.get());
            break;
        }
        rc = recorder.Write(pkt.get());
        av_packet_unref(pkt.get());
        if (rc < 0)
            break;
    }
    if (rc == AVERROR_EOF)
        rc = 0;
    const int closed = recorder.Close();
    if (rc >= 0)
        rc = closed;
    if (rc < 0 && error && error->isEmpty())
        *error = AvErrorText(rc);
    return rc < 0 ? rc : 0;
}

// The result code of a failed write: the disk (or the file's size limit) is full, or
// another write failure.
int WriteFailure(int averror)
{
    if (averror == AVERROR(ENOSPC) || averror == AVERROR(EDQUOT) || averror == AVERROR(EFBIG))
        return kDiskFull;
    return kWriteFailed;
}

// Writes the finished task's file and fills in its name; 0, or the result code of the
// failure, with no part of the file left.
int WriteTaskFile(CServiceManagerPrivate* d, const CChannelBean& ch, CDownloadTaskBean& bean)
{
    const QString folderPath = QFile::decodeName(QByteArray::fromStdString(bean.strFolder));
    if (folderPath.isEmpty() || !SimFiles::MakePrivateDir(folderPath))
        return kWriteFailed;
    const QDir folder(folderPath);
    QString base = SafeNamePart(QString::fromStdString(ch.strName));
    if (base.isEmpty())
        base = QStringLiteral("channel");
    base += QLatin1Char('_') + QDateTime::fromSecsSinceEpoch(bean.nBegin).toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString name = FreeFileName(folder, base);
    const QString path = folder.filePath(name);
    // Never outside the folder, whatever the name held.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder.absolutePath()).absoluteFilePath())
        return kWriteFailed;
    bool looping = true;
    QString error;
    const QString url = SimChannelVideo(d, ch, &looping, &error);
    const int seconds = qMin(bean.nEnd - bean.nBegin, kLongestFileSecs);
    const int rc = url.isEmpty() ? AVERROR(ENOENT) : WriteSpan(url, looping, path, seconds, &error);
    if (rc != 0) {
        SimLog::Internal(3, QStringLiteral("Download %1 failed: %2").arg(bean.uTaskId).arg(error));
        QFile::remove(path);
        return url.isEmpty() ? SVC_ERR_FAILED : WriteFailure(rc);
    }
    bean.strFile = QFile::encodeName(name).toStdString();
    return SVC_OK;
}

void RunDownloadClock()
{
    Downloads& s = Dl();
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.stop && !s.tasks.empty()) {
        auto next = s.tasks.begin();
        for (auto it = s.tasks.begin(); it != s.tasks.end(); ++it)
            if (it->due < next->due)
                next = it;
        const DlClock::time_point when = next->due;
        if (DlClock::now() < when) {
            s.wake.wait_until(lock, when);
            continue;
        }
        const bool recorded = next->recorded;
        const std::string user = next->user;
        const bool last = !recorded || int(next->bean.uProgress) + s.stepPercent >= 100;
        if (!last) {
            next->bean.nState = DOWNLOAD_STATE_RUNNING;
            next->bean.uProgress += unsigned(s.stepPercent);
            next->due = DlClock::now() + std::chrono::milliseconds(s.stepMs);
        }
        CDownloadTaskBean bean = next->bean;
        const CChannelBean channel = next->channel;
        CServiceManagerPrivate* d = SimPrivate();
        if (!last) {
            // Posted under the lock, so a stop's report cannot come before it.
            Report(d, bean);
            continue;
        }
        s.tasks.erase(next);
        s.writing = bean.uTaskId;
        s.writingChannel = bean.lChnId;
        s.wake.wait(lock, [&s] { return !s.holdWrites || s.stop; });
        const unsigned progress = bean.uProgress;
        // The store and the engine are not used under this lock.
        lock.unlock();
        if (!recorded) {
            bean.nState = DOWNLOAD_STATE_NO_RECORD;
        } else {
            bean.nResult = WriteTaskFile(d, channel, bean);
            bean.nState = bean.nResult == SVC_OK ? DOWNLOAD_STATE_FINISHED : DOWNLOAD_STATE_FAILED;
            if (bean.nResult == SVC_OK)
                bean.uProgress = 100;
        }
        // A started download that ends without its file: an entry of its failure.
        if (bean.nState != DOWNLOAD_STATE_FINISHED && !user.empty()) {
            SimLogSubject failed;
            failed.channel = bean.lChnId;
            failed.user = user;
            failed.time = d->clock.Now();
            SimLogLater("AvRecordStartDownload", failed, recorded ? bean.nResult : int(SVC_ERR_NOT_FOUND));
        }
        lock.lock();
        s.writing = 0;
        const auto stoppedWhileWritten = s.stopped.find(bean.uTaskId);
        if (stoppedWhileWritten != s.stopped.end()) {
            // Stopped while written (a logout): no file is kept, and the task ends stopped.
            if (!bean.strFile.empty())
                QFile::remove(QDir(QFile::decodeName(QByteArray::fromStdString(bean.strFolder)))
                                  .filePath(QFile::decodeName(QByteArray::fromStdString(bean.strFile))));
            bean.strFile.clear();
            bean.nResult = stoppedWhileWritten->second;
            s.stopped.erase(stoppedWhileWritten);
            bean.nState = DOWNLOAD_STATE_STOPPED;
            bean.uProgress = progress;
        }
        if (s.cleared.erase(bean.uTaskId) == 0)
            Report(d, bean);
    }
    s.clockRunning = false;
}

// Reports the task's first state and hands it to the clock; a task id of 0 takes the
// next free one. False when a task of that id still runs.
bool QueueTask(CServiceManagerPrivate* d, DlTask task)
{
    Downloads& s = Dl();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (task.bean.uTaskId == 0) {
            task.bean.uTaskId = s.nextId++;
            task.bean.nTaskId = int(task.bean.uTaskId);
        } else if (s.writing == task.bean.uTaskId
            || std::any_of(s.tasks.begin(), s.tasks.end(),
                [&task](const DlTask& t) { return t.bean.uTaskId == task.bean.uTaskId; })) {
            return false;
        }
        s.cleared.erase(task.bean.uTaskId);
        task.due = DlClock::now() + std::chrono::milliseconds(s.stepMs);
        // The first report is posted before the clock can post the next one.
        Report(d, task.bean);
        s.tasks.push_back(task);
        if (!s.clockRunning) {
            // A clock that ran out of tasks has left its loop already.
            if (s.clock.joinable())
                s.clock.join();
            s.clockRunning = true;
            s.clock = std::thread(RunDownloadClock);
        }
    }
    s.wake.notify_all();
    return true;
}

} // namespace

int CServiceManager::AvRecordStartDownload(CHN_ID chn, int source, int type, N_TIME_T begin, N_TIME_T end, int speed)
{
    SimCallScope call(d, "AvRecordStartDownload",
        "chn=" + std::to_string(chn) + " source=" + std::to_string(source) + " type=" + std::to_string(type) + " "
            + std::to_string(begin) + "-" + std::to_string(end) + " speed=" + std::to_string(speed));
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    if (const int refused = call.Denied(chn))
        return call.Done(refused);
    if (begin >= end)
        return call.Done(SVC_ERR_INVALID_PARAM);
    CChannelBean ch;
    const int found = GetChnInfo(chn, ch);
    if (found != SVC_OK)
        return call.Done(found);
    if (!(ch.uCapability & kCapDownload))
        return call.Done(kNoPermission);
    CRecordParam settings;
    if (GetSysConfig(3, &settings) != SVC_OK)
        return call.Done(SVC_ERR_FAILED);
    if (!SimEnsureRecordings(d->store, d->clock.Now()))
        return call.Done(SVC_ERR_FAILED);
    DlTask task;
    task.channel = ch;
    task.recorded = !SimSegments(d->store, d->clock.Now(), chn, source, type, int(begin), int(end)).empty();
    task.bean.lChnId = chn;
    task.bean.nSource = source;
    task.bean.nType = type;
    task.bean.nBegin = int(begin);
    task.bean.nEnd = int(end);
    task.bean.nSpeed = speed;
    task.bean.nState = DOWNLOAD_STATE_WAITING;
    task.bean.strFolder = settings.strDownloadPath;
    {
        QMutexLocker lock(&d->sessionMutex);
        task.user = d->user.strName;
    }
    return call.Done(QueueTask(d, task) ? SVC_OK : SVC_ERR_INVALID_PARAM);
}

int CServiceManager::BatchTaskStop(unsigned int taskId)
{
    SimCallScope call(d, "BatchTaskStop", std::to_string(taskId));
    if (call.Forced())
        return call.Result();
    Downloads& s = Dl();
    bool stopped = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto it = s.tasks.begin(); it != s.tasks.end(); ++it) {
            if (it->bean.uTaskId != taskId)
                continue;
            CDownloadTaskBean bean = it->bean;
            bean.nState = DOWNLOAD_STATE_STOPPED;
            s.tasks.erase(it);
            Report(d, bean);
            stopped = true;
            break;
        }
    }
    // A clock left without tasks ends.
    s.wake.notify_all();
    return call.Done(stopped ? SVC_OK : SVC_ERR_INVALID_PARAM);
}

void SimStopDownloads(CServiceManagerPrivate* d, int reason, const std::function<bool(long long channel)>& pick)
{
    Downloads& s = Dl();
    // The channels are picked without the tasks' lock: the rule may take the session's.
    std::set<long long> picked;
    if (pick) {
        std::set<long long> channels;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            for (const DlTask& task : s.tasks)
                channels.insert(task.bean.lChnId);
            if (s.writing != 0)
                channels.insert(s.writingChannel);
        }
        for (long long chn : channels)
            if (pick(chn))
                picked.insert(chn);
    }
    const auto ends = [&](long long chn) { return !pick || picked.count(chn) > 0; };
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto it = s.tasks.begin(); it != s.tasks.end();) {
            if (!ends(it->bean.lChnId)) {
                ++it;
                continue;
            }
            CDownloadTaskBean bean = it->bean;
            bean.nState = DOWNLOAD_STATE_STOPPED;
            bean.nResult = reason;
            Report(d, bean);
            it = s.tasks.erase(it);
        }
        if (s.writing != 0 && ends(s.writingChannel))
            s.stopped[s.writing] = reason;
    }
    // A clock left without tasks ends.
    s.wake.notify_all();
}

int CServiceManager::AvRecordDownloadTaskClear(unsigned int taskId)
{
    SimCallScope call(d, "AvRecordDownloadTaskClear", std::to_string(taskId));
    if (call.Forced())
        return call.Result();
    Downloads& s = Dl();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.tasks.remove_if([taskId](const DlTask& t) { return t.bean.uTaskId == taskId; });
    if (s.writing == taskId)
        s.cleared.insert(taskId);
    return call.Done(SVC_OK);
}

int CServiceManager::AvRecordReDownload(CDownloadTaskBean& task)
{
    SimCallScope call(d, "AvRecordReDownload",
        "task=" + std::to_string(task.uTaskId) + " file=" + task.strFile + " progress=" + std::to_string(task.uProgress)
            + " state=" + std::to_string(task.nState) + " resume=" + std::to_string(task.lResume1) + ","
            + std::to_string(task.nResume2) + "," + std::to_string(task.nResume3));
    if (call.Forced())
        return call.Result();
    call.Log().channel = task.lChnId;
    if (const int refused = call.Denied(task.lChnId))
        return call.Done(refused);
    if (task.uTaskId == 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    CChannelBean ch;
    const int found = GetChnInfo(task.lChnId, ch);
    if (found != SVC_OK)
        return call.Done(found);
    if (!SimEnsureRecordings(d->store, d->clock.Now()))
        return call.Done(SVC_ERR_FAILED);
    DlTask run;
    run.channel = ch;
    run.recorded =
        !SimSegments(d->store, d->clock.Now(), task.lChnId, task.nSource, task.nType, task.nBegin, task.nEnd).empty();
    run.bean = task;
    run.bean.nTaskId = int(task.uTaskId);
    run.bean.nState = DOWNLOAD_STATE_WAITING;
    run.bean.uProgress = 0;
    run.bean.lResume1 = 0;
    run.bean.nResume2 = 0;
    run.bean.nResume3 = 0;
    run.bean.nResult = 0;
    run.bean.strFile.clear();
    return call.Done(QueueTask(d, run) ? SVC_OK : SVC_ERR_INVALID_PARAM);
}

void SimControl::EndDownloads()
{
    Downloads& s = Dl();
    std::thread clock;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.tasks.clear();
        s.holdWrites = false;
        // Without tasks the clock leaves its loop after the step it is in.
        clock = std::move(s.clock);
    }
    s.wake.notify_all();
    if (clock.joinable())
        clock.join();
}

void SimClearDownloads()
{
    SimControl::EndDownloads();
    Downloads& s = Dl();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.nextId = 1;
    s.cleared.clear();
    s.stopped.clear();
    s.stepMs = kDefaultStepMs;
    s.stepPercent = kDefaultStepPercent;
}

void SimControl::SetDownloadStep(int ms, int percent)
{
    Downloads& s = Dl();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stepMs = ms < 0 ? 0 : ms;
        s.stepPercent = qBound(1, percent, 100);
    }
    s.wake.notify_all();
}

void SimControl::HoldDownloadWrites(bool hold)
{
    Downloads& s = Dl();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.holdWrites = hold;
    }
    s.wake.notify_all();
}

unsigned SimControl::DownloadBeingWritten()
{
    Downloads& s = Dl();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.writing;
}

void SimControl::RaiseDownloadReport(const CDownloadTaskBean& task)
{
    Report(SimPrivate(), task);
}

void SimControl::RaiseBatchStart(int taskId, const std::list<long long>& ids)
{
    auto copy = std::make_shared<std::list<long long>>(ids);
    SimPrivate()->notifier.PostEvent(SvcEvent::Tasks::kGroup,
        CEventBean(SvcEvent::Tasks::kTask, taskId, reinterpret_cast<long long>(copy.get()), kBatchStartReport), copy);
}

void SimControl::RaiseBatchResult(int taskId, long long id, int result)
{
    auto copy = std::make_shared<CNewSubRecplanBean>();
    copy->nTaskId = taskId;
    copy->lId = id;
    copy->nResult = result;
    SimPrivate()->notifier.PostEvent(SvcEvent::Tasks::kGroup,
        CEventBean(SvcEvent::Tasks::kTask, taskId, reinterpret_cast<long long>(copy.get()), kBatchResultReport), copy);
}
