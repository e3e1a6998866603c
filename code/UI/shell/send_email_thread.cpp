#include "send_email_thread.h"

#include <QMutexLocker>

#include "log_util.h"
#include "svc_manager.h"

namespace {
const int kPaceMs = 1000;
const int kStopCheckMs = 20;
} // namespace

SendEmailThread::SendEmailThread() : QThread(nullptr) {}

void SendEmailThread::AddLetter(CEmailLetter& letter)
{
    QMutexLocker lock(&m_mutex);
    m_letters.append(letter);
}

void SendEmailThread::Stop() { m_stop = 1; }

int SendEmailThread::Pending()
{
    QMutexLocker lock(&m_mutex);
    return m_letters.size();
}

void SendEmailThread::Pause(int ms)
{
    for (int slept = 0; slept < ms && !m_stop; slept += kStopCheckMs)
        QThread::msleep(kStopCheckMs);
}

void SendEmailThread::run()
{
    while (!m_stop) {
        CEmailLetter letter;
        bool have = false;
        {
            QMutexLocker lock(&m_mutex);
            if (!m_letters.isEmpty()) {
                letter = m_letters.takeFirst();
                have = true;
            }
        }
        // The lock is never held across SendMail: a slow server does not block AddLetter.
        // A failed letter is logged and dropped; the next one goes at the usual pace.
        if (have) {
            const int ret = CServiceManager::GetInstance()->SendMail(letter);
            if (ret != SVC_OK)
                UI_LOG(3, QString("Failed to send alarm mail [%1]").arg(ret));
        }
        Pause(kPaceMs);
    }
}

bool SendEmailThread::Release(SendEmailThread* thread, int waitMs)
{
    if (!thread)
        return true;
    if (thread->isRunning()) {
        thread->Stop();
        if (!thread->wait(static_cast<unsigned long>(waitMs))) {
            // Still inside SendMail: never destroy a running thread.
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            if (thread->isFinished()) {
                thread->wait();
                delete thread;
            }
            return false;
        }
    }
    delete thread;
    return true;
}
