#pragma once
// The custom view sequence of a live grid: shows every saved custom view in turn, one
// step per interval. The views are read from the library again at every step, so views
// added or deleted while the sequence runs take part from the next step on. Owned by the
// live grid; GUI thread only, the timer fires there too.

#include <QObject>
#include <map>

#include "svc_view.h"

class QTimer;

class CustomVideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    explicit CustomVideoSeqDisplay(QObject* parent = nullptr);
    ~CustomVideoSeqDisplay() override;

    // Reads the views, shows the first and starts the timer with the interval.
    void Start(int seconds);
    // Ends the sequence; what the panes show stays.
    void Stop();
    void Next();
    void Prev();
    // Pausing stops the timer; resuming restarts it with the full interval. Does
    // nothing while the sequence is stopped.
    void TogglePause();

    bool IsRunning() const { return m_nRunning != 0; }
    bool IsPaused() const { return m_nPaused != 0; }
    int GetPosition() const { return m_nPos; }
    int GetInterval() const { return m_nInterval; }
    int GetViewCount() const { return int(m_mapViews.size()); }
    const QTimer* GetTimer() const { return m_pTimer; }

signals:
    void customseq_play_view(CViewBean view);

public slots:
    void OnTimeout();

private:
    void Reload();
    void ShowCurrent();
    // One step by delta (+1 or -1) over the views read again.
    void Step(int delta);

    QTimer* m_pTimer; // owned, no parent
    int m_nInterval = 5;
    int m_nPaused = 0;
    int m_nRunning = 0;
    int m_nPos = 0;
    std::map<int, CViewBean> m_mapViews;
};
