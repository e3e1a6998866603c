#include "waitingdlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>

#include "log_util.h"

namespace {

// How long an owner being destroyed waits for its running task.
const int kTaskWaitMs = 20000;

// Hands a thread whose owner goes away over to itself: it deletes itself once it has
// finished, and nothing of the owner is called any more.
void DetachThread(TaskThread* pThread, QObject* owner)
{
    QObject::disconnect(pThread, nullptr, owner, nullptr);
    QObject::connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    // isRunning() turns false before finished() is emitted; past that point the
    // connection above may have come too late, so wait for the end and delete here.
    if (!pThread->isRunning()) {
        pThread->wait();
        delete pThread;
    }
}

// Deletes a thread whose finished() has been delivered.
void DeleteFinishedThread(TaskThread* pThread)
{
    pThread->wait();
    delete pThread;
}

// Whether pThread may start now: not when it is null or while pRunning is still
// going. A refused thread is deleted unless it is the running one.
bool AcceptTask(TaskThread* pThread, TaskThread* pRunning)
{
    if (!pThread) {
        UI_LOG(4, "pThread is null");
        return false;
    }
    if (pRunning) {
        if (pThread != pRunning)
            delete pThread;
        return false;
    }
    return true;
}

// Lays the waiting cover over the whole of pOver and brings it up.
void ShowCover(WaitWidget* pCover, const QWidget* pOver)
{
    pCover->setGeometry(0, 0, pOver->width(), pOver->height());
    pCover->show();
    pCover->raise();
}

} // namespace

// ---------------------------------------------------------------------------
// WaitWidget

WaitWidget::WaitWidget(bool bSmall)
    : WaitWidget(bSmall, bSmall ? QStringLiteral(":/pic/gif/loading_s.gif") : QStringLiteral(":/pic/gif/loading.gif"))
{
}

WaitWidget::WaitWidget(bool bSmall, const QString& movieFile) : QWidget(nullptr), m_bSmall(bSmall)
{
    m_pLabel = new QLabel(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    m_pLabel->setContentsMargins(0, 0, 0, 0);
    m_pMovie = new QMovie(movieFile);
    m_pLabel->setMovie(m_pMovie);
    m_pMovie->start();
    m_pLabel->adjustSize();
    hide();
}

WaitWidget::~WaitWidget()
{
    delete m_pLabel;
    delete m_pMovie;
}

void WaitWidget::SetCoverWidget(QWidget* w)
{
    if (m_pCoverWidget)
        m_pCoverWidget->removeEventFilter(this);
    setParent(w);
    m_pCoverWidget = w;
    if (w)
        w->installEventFilter(this);
}

bool WaitWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCoverWidget || !isVisible())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // The covered window stays open while the task runs.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Resize) {
        setGeometry(0, 0, m_pCoverWidget->width(), m_pCoverWidget->height());
        CenterAnimation();
    }
    return QWidget::eventFilter(watched, event);
}

void WaitWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys pass on to the covered widget.
    event->ignore();
}

void WaitWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WaitWidget::showEvent(QShowEvent* event)
{
    CenterAnimation();
    QWidget::showEvent(event);
}

void WaitWidget::CenterAnimation()
{
    const int offset = m_bSmall ? 30 : 50;
    m_pLabel->move(width() / 2 - offset, height() / 2 - offset);
}

// ---------------------------------------------------------------------------
// Celebrate

Celebrate::Celebrate() : WaitWidget(false, QStringLiteral(":/pic/gif/celebrate.gif")) { }

void Celebrate::mousePressEvent(QMouseEvent* /*event*/)
{
    hide();
}

void Celebrate::showEvent(QShowEvent* event)
{
    m_pLabel->move(0, 0);
    m_pMovie->stop();
    m_pMovie->start();
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------------------
// WaitTaskWidget

WaitTaskWidget::WaitTaskWidget(QWidget* parent, bool bAllWindows, bool bSmall)
    : QWidget(parent), m_bAllWindows(bAllWindows), m_bSmall(bSmall)
{
}

WaitTaskWidget::~WaitTaskWidget()
{
    if (m_pThread) {
        disconnect(m_pThread, nullptr, this, nullptr);
        if (m_pThread->wait(kTaskWaitMs))
            delete m_pThread;
        else
            DetachThread(m_pThread, this);
        m_pThread = nullptr;
        // Windows covered for this task would otherwise stay covered and unclosable.
        UncoverWindows();
    }
    delete m_pWaitWidget;
    m_pWaitWidget = nullptr;
}

void WaitTaskWidget::StartTask(TaskThread* pThread)
{
    if (!AcceptTask(pThread, m_pThread))
        return;

    if (m_bAllWindows) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (!w->isWindow() || w->isHidden())
                continue;
            WaitTaskWidget* pOwner = qobject_cast<WaitTaskWidget*>(w);
            if (!pOwner)
                continue;
            m_lstCovered.append(w);
            pOwner->ShowWaiting(true);
        }
    } else {
        if (!m_pWaitWidget) {
            m_pWaitWidget = new WaitWidget(m_bSmall);
            m_pWaitWidget->SetCoverWidget(this);
        }
        ShowCover(m_pWaitWidget, this);
    }

    m_pThread = pThread;
    connect(pThread, &QThread::finished, this, QOverload<>::of(&WaitTaskWidget::OnTaskFinished));
    pThread->start(QThread::InheritPriority);
}

void WaitTaskWidget::ShowWaiting(bool bShow)
{
    if (bShow) {
        if (!m_pWaitWidget) {
            m_pWaitWidget = new WaitWidget(false);
            m_pWaitWidget->SetCoverWidget(this);
        }
        ShowCover(m_pWaitWidget, this);
    } else if (m_pWaitWidget) {
        m_pWaitWidget->hide();
    }
}

void WaitTaskWidget::OnTaskFinished(int /*nResult*/, TaskThread* /*pThread*/) { }

void WaitTaskWidget::UncoverWindows()
{
    if (m_bAllWindows) {
        for (const QPointer<QWidget>& w : qAsConst(m_lstCovered)) {
            if (!w || !w->isWindow())
                continue;
            if (WaitTaskWidget* pOwner = qobject_cast<WaitTaskWidget*>(w.data()))
                pOwner->ShowWaiting(false);
        }
        m_lstCovered.clear();
    } else if (m_pWaitWidget) {
        m_pWaitWidget->hide();
    }
}

void WaitTaskWidget::OnTaskFinished()
{
    UncoverWindows();
    if (!m_pThread)
        return;
    TaskThread* pThread = m_pThread;
    QPointer<WaitTaskWidget> self(this);
    OnTaskFinished(pThread->GetResult(), pThread);
    if (!self)
        return; // the destructor has dealt with the thread
    disconnect(pThread, &QThread::finished, this, QOverload<>::of(&WaitTaskWidget::OnTaskFinished));
    DeleteFinishedThread(pThread);
    m_pThread = nullptr;
}

// ---------------------------------------------------------------------------
// WaitTaskDialog

WaitTaskDialog::WaitTaskDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    m_pWaitWidget = new WaitWidget(false);
    m_pWaitWidget->SetCoverWidget(this);
    m_pWaitWidget->hide();
}

WaitTaskDialog::~WaitTaskDialog()
{
    if (m_pThread) {
        m_pThread->exit(0);
        DetachThread(m_pThread, this);
        m_pThread = nullptr;
    }
    delete m_pWaitWidget;
    m_pWaitWidget = nullptr;
}

void WaitTaskDialog::StartTask(TaskThread* pThread)
{
    if (!AcceptTask(pThread, m_pThread))
        return;
    ShowCover(m_pWaitWidget, this);
    m_pThread = pThread;
    connect(pThread, &QThread::finished, this, QOverload<>::of(&WaitTaskDialog::OnTaskFinished));
    pThread->start(QThread::InheritPriority);
}

void WaitTaskDialog::showEvent(QShowEvent* event)
{
    // Plain widget showing: the dialog is not placed over its parent.
    QWidget::showEvent(event);
}

void WaitTaskDialog::OnTaskFinished(int /*nResult*/, TaskThread* /*pThread*/) { }

void WaitTaskDialog::OnTaskFinished()
{
    m_pWaitWidget->hide();
    if (!m_pThread)
        return;
    TaskThread* pThread = m_pThread;
    QPointer<WaitTaskDialog> self(this);
    OnTaskFinished(pThread->GetResult(), pThread);
    if (!self)
        return; // the destructor has dealt with the thread
    disconnect(pThread, &QThread::finished, this, QOverload<>::of(&WaitTaskDialog::OnTaskFinished));
    DeleteFinishedThread(pThread);
    m_pThread = nullptr;
}
