#pragma once
// The realtime tab of the people-counting page: the counting channel tree, a live grid
// on screen 7 with its control bar, and today's people entered, left and remaining over
// the ticked channels beside a curve of the latest samples.
//
// Ticking channels (of one device at a time) chooses what is counted: a people-flow
// search over today's local calendar day runs inside the library, its progress is
// polled every second, and a new search starts every 30 seconds. What plays in the grid
// is chosen apart from that; the process-wide register below marks the playing channels.

#include <QSet>
#include <QTimer>
#include <QWidget>
#include <list>
#include <map>

#include "playing_channel_map.h"
#include "svc_manager.h"

class QKeyEvent;
class QShowEvent;
class PassengerRealChnPanel;

namespace Ui {
class PassengerReal;
}

class PassengerReal : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReal(QWidget* parent = nullptr);
    ~PassengerReal() override;

    // Forgets the counted device (after a login); counting goes on.
    void ResetDevice();
    // Page close: stops the panes and the search, empties the curve and the labels, and
    // reloads the tree.
    void StopRealCounting();

    // The register of the windows playing each channel in the counting grid (GUI thread).
    static void AddPlayingWnd(CHN_ID chn, N_HWND wnd);
    static void RemovePlayingWnd(N_HWND wnd);
    static bool IsChnPlaying(CHN_ID chn);
    // The channels playing in any counting pane; GUI thread.
    static QSet<CHN_ID> PlayingChannels();

    // Totals over the first 24 units of every record; left is capped at entered.
    static CPassengerRealData SumTrafficData(const std::list<CTrafficStatisticsData>& records);

    void SetIntervalsForTest(int searchMs, int progressMs);
    QTimer* SearchTimer() const { return m_pSearchTimer; }
    QTimer* ProgressTimer() const { return m_pProgressTimer; }
    bool IsFullScreen() const { return m_bFullScreen; }
    const CTrafficStatisticsCond& SearchCond() const { return m_cond; }
    const QSet<CHN_ID>& CountedSet() const { return m_countedSet; }
    DEV_ID CountedDevice() const { return m_lCountedDevice; }

    // Owned.
    Ui::PassengerReal* ui;

signals:
    void real_full_screen(TAB_PAGE_E page, bool full);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnSelChanged();
    void OnSearchTimeout();
    void OnSearchPassengerReal();
    void OnGetSearchProgress();
    void OnStopSearchData();
    void OnUpdateXYlabels(QString strXlabel1, QString strXlabel2, uint ulYMinValue, uint ulYMaxValue);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The device of a channel, as the library's camera element names it.
    static DEV_ID ParentDevice(CHN_ID chn);
    static void RefreshRegisterTree();
    void InitSearchCond();
    // Stops the progress poll and ends the library's search when one runs.
    void StopRunningSearch();
    void ShowRealData(unsigned int entered, unsigned int left, unsigned int remaining);
    void ClearRealLabels();

    QTimer* m_pSearchTimer = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    QTimer m_fullScreenTimer;
    bool m_bFullScreen = false;
    CTrafficStatisticsCond m_cond;
    long long m_lSearchHandle = 0;
    QSet<CHN_ID> m_countedSet;
    DEV_ID m_lCountedDevice = -1;

    static PlayingChannelMap s_playingWnds;
    static PassengerRealChnPanel* s_pTree;
};
