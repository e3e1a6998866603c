#pragma once
// The default view sequence of a live grid: pages through the live channels of every
// camera group, in group order, in the panes of one default view, one page per
// interval. The channels are read from the library again at every step. Owned by the
// live grid; GUI thread only, the timer fires there too.

#include <QObject>
#include <list>
#include <map>

#include "svc_types.h"
#include "svc_view.h"

class QTimer;

class DefaultVideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    explicit DefaultVideoSeqDisplay(QObject* parent = nullptr);
    ~DefaultVideoSeqDisplay() override;

    // Reads the channels, shows the first page and starts the timer; with no channel
    // nothing is shown and the timer stays off (the sequence still counts as running).
    void Start(const CViewBean& view, int seconds);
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
    int GetPageSize() const { return m_nPageSize; }
    int GetChannelCount() const { return int(m_mapChannels.size()); }
    const QTimer* GetTimer() const { return m_pTimer; }

    // The live channels of every camera group, in group order; a channel in two groups
    // comes twice.
    static std::list<CHN_ID> LiveGroupChannels();

signals:
    void defalutseq_play_chnlist(CViewBean view, std::list<CHN_ID> channels);

public slots:
    void OnTimeout();

private:
    void Reload();
    void ShowPage();
    // One page forward (+1) or back (-1) over the channels read again.
    void Step(int direction);

    QTimer* m_pTimer; // owned, no parent
    int m_nInterval = 5;
    int m_nPaused = 0;
    int m_nRunning = 0;
    int m_nPos = 0;
    int m_nPageSize = 0;
    CViewBean m_view;
    std::map<int, CHN_ID> m_mapChannels;
};
