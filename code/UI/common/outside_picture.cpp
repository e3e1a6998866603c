#include "outside_picture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <deque>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "svc_common_util.h"

namespace {

// A decode of at most this many bytes of pixels runs on the GUI thread: well under 50 ms.
const qint64 kQuickDecodeBytes = 2 << 20;
const char* const kTurnProperty = "outsidePictureTurn";

OutsidePicture::Check FromPictureCheck(int check)
{
    if (check == CCommonUtil::PictureTooLarge)
        return OutsidePicture::TooLarge;
    if (check == CCommonUtil::PictureTooManyScans)
        return OutsidePicture::TooManyScans;
    return check == CCommonUtil::PictureOk ? OutsidePicture::Readable : OutsidePicture::NotPicture;
}

} // namespace

QImage OutsidePicture::Read(const QString& path, qint64 maxBytes, QString* problem, Check* why, Use use)
{
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(path, maxBytes, bytes);
    if (read == CCommonUtil::FileOk)
        return Decode(bytes, problem, why, use);
    const Check check = read == CCommonUtil::FileTooLarge ? FileTooLarge : Missing;
    if (problem)
        *problem = ProblemText(check, QSize());
    if (why)
        *why = check;
    return QImage();
}

namespace {

struct Watch {
    QMutex mutex;
    OutsidePicture::DecodeWatch watch;
};

// Never destroyed: a decode may still run while the program ends.
Watch& DecodeWatched()
{
    static Watch* const watched = new Watch;
    return *watched;
}

} // namespace

void OutsidePicture::SetDecodeWatchForTest(DecodeWatch watch)
{
    QMutexLocker lock(&DecodeWatched().mutex);
    DecodeWatched().watch = std::move(watch);
}

QImage OutsidePicture::Decode(const QByteArray& bytes, QString* problem, Check* why, Use use)
{
    DecodeWatch watch;
    {
        QMutexLocker lock(&DecodeWatched().mutex);
        watch = DecodeWatched().watch;
    }
    if (watch)
        watch(bytes);
    QImage image;
    QSize size;
    const Check check = FromPictureCheck(CCommonUtil::DecodePicture(bytes, image, &size, int(use)));
    if (problem)
        *problem = check == Readable ? QString()
                                     : ProblemText(check, size, CCommonUtil::PictureMostPixels(bytes, int(use)));
    if (why)
        *why = check;
    return image;
}

bool OutsidePicture::QuickToDecode(const QByteArray& bytes, Use use)
{
    // What the rule measured, never what a header claims: a refusal is given at once,
    // before any pixel is decoded.
    qint64 cost = 0;
    return CCommonUtil::MeasurePicture(bytes, int(use), nullptr, &cost) != CCommonUtil::PictureOk
        || cost <= kQuickDecodeBytes;
}

namespace {

// The workers' nice value above the process's: the GUI thread wins a shared core.
const int kWorkerNiceStep = 5;
// Results applied per turn of the GUI thread's event loop: until this much time has gone
// (at least one each turn).
const qint64 kApplyBudgetNs = 4 * 1000 * 1000;

std::atomic<int> s_unsettled{0};

int CoresOfProcess()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return qMax(1, CPU_COUNT(&set));
    return qMax(1, QThread::idealThreadCount());
}

// Once per worker thread: below the GUI thread (a nice value of its own; under Linux's
// default scheduler a thread's Qt priority does nothing), and batch work, which never
// preempts a running thread when it wakes.
void LowerThisThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const id_t self = id_t(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, qMin(19, nice + kWorkerNiceStep));
    sched_param param {};
    sched_setscheduler(0, SCHED_BATCH, &param);
}

QThreadPool* MakeWorkers()
{
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(qMax(1, CoresOfProcess() - 1));
    // Kept, not expired and made again: each thread is lowered once.
    pool->setExpiryTimeout(-1);
    // No decode outlives the application: those not started are dropped, those running
    // end first.
    qAddPostRoutine([] {
        OutsidePicture::Workers()->clear();
        OutsidePicture::Workers()->waitForDone();
    });
    return pool;
}

// The results waiting for the GUI thread, applied a slice per turn of its event loop.
class ApplyQueue
{
public:
    void Add(std::function<void()> apply)
    {
        QMutexLocker lock(&m_mutex);
        m_waiting.push_back(std::move(apply));
        if (m_posted)
            return;
        m_posted = true;
        Post();
    }

    void Drain()
    {
        QElapsedTimer spent;
        spent.start();
        {
            QMutexLocker lock(&m_mutex);
            m_posted = false;
        }
        for (int applied = 0;; ++applied) {
            std::function<void()> apply;
            {
                QMutexLocker lock(&m_mutex);
                if (m_waiting.empty() || (applied > 0 && spent.nsecsElapsed() >= kApplyBudgetNs))
                    return;
                apply = std::move(m_waiting.front());
                m_waiting.pop_front();
                // The rest in a later turn, after what the loop holds by then (input,
                // paints, timers), also when apply runs a loop of its own.
                if (!m_waiting.empty() && !m_posted) {
                    m_posted = true;
                    Post();
                }
            }
            apply();
            apply = nullptr;
            --s_unsettled;
        }
    }

private:
    void Post()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [this] { Drain(); }, Qt::QueuedConnection);
    }

    QMutex m_mutex;
    std::deque<std::function<void()>> m_waiting;
    bool m_posted = false;
};

// Never destroyed: a worker still decoding while the program ends may add to it.
ApplyQueue& Applied()
{
    static ApplyQueue* const queue = new ApplyQueue;
    return *queue;
}

// Gives done its picture on context's thread unless a later one was asked for meanwhile.
void Deliver(const QPointer<QObject>& target, qulonglong turn, const std::function<void()>& done)
{
    // Queued to the application, not to the context, which may die on its own thread
    // meanwhile; whether it lives is checked there.
    OutsidePicture::Apply([target, turn, done] {
        if (target && target->property(kTurnProperty).toULongLong() == turn)
            done();
    });
}

qulonglong NextTurn(QObject* context)
{
    const qulonglong turn = context->property(kTurnProperty).toULongLong() + 1;
    context->setProperty(kTurnProperty, turn);
    return turn;
}

} // namespace

QThreadPool* OutsidePicture::Workers()
{
    static QThreadPool* const pool = MakeWorkers();
    return pool;
}

void OutsidePicture::OnWorker(std::function<void()> work)
{
    ++s_unsettled;
    Workers()->start([work = std::move(work)]() mutable {
        LowerThisThread();
        work();
        work = nullptr;
        --s_unsettled;
    });
}

void OutsidePicture::Apply(std::function<void()> apply)
{
    ++s_unsettled;
    Applied().Add(std::move(apply));
}

int OutsidePicture::Unsettled()
{
    return s_unsettled.load();
}

void OutsidePicture::DecodeLater(const QByteArray& bytes, Use use, QObject* context, const Done& done, When when)
{
    const qulonglong turn = NextTurn(context);
    if (when == IfCostly && QuickToDecode(bytes, use)) {
        QString problem;
        const QImage image = Decode(bytes, &problem, nullptr, use);
        done(image, problem);
        return;
    }
    QPointer<QObject> target(context);
    OnWorker([bytes, use, target, turn, done] {
        if (!target)
            return;
        QString problem;
        const QImage image = Decode(bytes, &problem, nullptr, use);
        Deliver(target, turn, [done, image, problem] { done(image, problem); });
    });
}

void OutsidePicture::Forget(QObject* context)
{
    NextTurn(context);
}

QString OutsidePicture::ProblemText(Check check, const QSize& size, qint64 mostPixels)
{
    if (check == TooLarge) {
        const qint64 most = mostPixels > 0 ? mostPixels : qint64(CCommonUtil::kMaxPictureSide) * CCommonUtil::kMaxPictureSide;
        // Whole tenths of a million, never rounded up past the limit.
        const QString millions = QLocale().toString(double(most / 100000) / 10.0, 'f', 1);
        return tr("The picture is too large (%1 x %2 pixels); at most %3 x %3 pixels and %4 million pixels.")
            .arg(size.width())
            .arg(size.height())
            .arg(CCommonUtil::kMaxPictureSide)
            .arg(millions);
    }
    if (check == NotPicture)
        return tr("The file is not a whole picture the client can read.");
    if (check == TooManyScans)
        return tr("The picture is written in more than %1 scans; cameras and programs write far fewer.")
            .arg(CCommonUtil::kMaxJpegScans);
    if (check == Missing)
        return tr("The picture file cannot be found or is not a regular file.");
    if (check == FileTooLarge)
        return tr("The picture file is too large.");
    return QString();
}
