#pragma once
// Waiting overlay and the window bases that run a TaskThread under it.
//
// WaitTaskWidget / WaitTaskDialog own the thread handed to StartTask. When it has
// finished, on the GUI thread, they hide the overlay, call OnTaskFinished(int,TaskThread*)
// with the result and the thread, and delete the thread. A running thread is never
// deleted: an owner destroyed while its task runs hands the thread over to itself
// (finished -> deleteLater) and its task-finished operation is not called.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "task_thread.h"

class QLabel;
class QMovie;

// A dark translucent layer with a loading animation over the widget it covers.
class WaitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitWidget(bool bSmall);
    ~WaitWidget() override;

    // Becomes a child of w, covers it and watches its close and resize events.
    void SetCoverWidget(QWidget* w);

protected:
    WaitWidget(bool bSmall, const QString& movieFile);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Puts the animation's corner 30 (small) or 50 pixels left of and above the centre.
    void CenterAnimation();

    QLabel* m_pLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    QWidget* m_pCoverWidget = nullptr;
    bool m_bSmall = false;
};

// The overlay the main window shows on a key combination; a press hides it.
class Celebrate : public WaitWidget
{
    Q_OBJECT
public:
    Celebrate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class WaitTaskWidget : public QWidget
{
    Q_OBJECT
public:
    // bAllWindows: a task covers every shown top-level WaitTaskWidget window instead
    // of this widget. bSmall: this widget's own overlay uses the small animation.
    WaitTaskWidget(QWidget* parent, bool bAllWindows, bool bSmall);
    ~WaitTaskWidget() override;

    // Takes ownership of pThread in every case and starts it unless a task runs.
    void StartTask(TaskThread* pThread);
    // From StartTask until the task-finished operation has returned.
    bool IsTaskRunning() const { return m_pThread != nullptr; }
    // Shows (large animation) or hides this widget's own overlay.
    void ShowWaiting(bool bShow);

protected:
    // Called once per started task on the GUI thread; the thread is deleted afterwards.
    virtual void OnTaskFinished(int nResult, TaskThread* pThread);

private slots:
    void OnTaskFinished();

private:
    void UncoverWindows();

    TaskThread* m_pThread = nullptr;
    WaitWidget* m_pWaitWidget = nullptr;
    bool m_bAllWindows = false;
    bool m_bSmall = false;
    QList<QPointer<QWidget>> m_lstCovered;
};

class WaitTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaitTaskDialog(QWidget* parent);
    ~WaitTaskDialog() override;

    // Takes ownership of pThread in every case and starts it unless a task runs.
    void StartTask(TaskThread* pThread);
    // From StartTask until the task-finished operation has returned.
    bool IsTaskRunning() const { return m_pThread != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    // Called once per started task on the GUI thread; the thread is deleted afterwards.
    virtual void OnTaskFinished(int nResult, TaskThread* pThread);

private slots:
    void OnTaskFinished();

private:
    TaskThread* m_pThread = nullptr;
    WaitWidget* m_pWaitWidget = nullptr;
};
