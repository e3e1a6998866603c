#pragma once
// The pane grid of every live screen. On top of the grid it decides where an opened
// channel goes, opens channel groups, saved views, channel sequences and history
// entries into the panes, reports what was opened to the live page's history, and runs
// the two view sequences (the custom views in turn, or the live channels of the camera
// groups paged through one default view). Every slot that opens something resets the
// grid first, which stops a running view sequence. GUI thread only.

#include <QList>
#include <list>

#include "svc_types.h"
#include "svc_view.h"
#include "video_manager.h"

class CustomVideoSeqDisplay;
class DefaultVideoSeqDisplay;

class LiveVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit LiveVideoManager(QWidget* parent = nullptr);
    ~LiveVideoManager() override;

    void ConnectPane(int i) override;
    // Stops both view sequences, then the grid's reset, then sel_pane_refresh().
    void ResetPanes() override;

    // Panes 0 .. limit-1 take groups, views and channel lists (64; the face and
    // vehicle live tabs set 4).
    void SetMaxPaneCount(int count);
    int GetMaxPaneCount() const { return m_nMaxPaneCount; }
    // Plays the channels in panes 0, 1, ... and stops the other panes below the
    // limit; keeps the layout and reports nothing to the history.
    void PlayChannelList(const QList<CHN_ID>& channels);
    // Stops every pane below the limit and fills them with the live channels of the
    // camera groups, in group order, up to the pane count of the view's layout.
    void PlayDefaultView(CViewBean& view);

    void StopViewSeqs();
    bool IsViewSeqRunning() const;
    bool IsViewSeqPaused() const;
    void NextViewSeq();
    void PrevViewSeq();
    void ToggleViewSeqPause();

    CustomVideoSeqDisplay* GetCustomSeq() const { return m_pCustomSeq; }
    DefaultVideoSeqDisplay* GetDefaultSeq() const { return m_pDefaultSeq; }

signals:
    void record_history(std::list<CHN_ID>& channels);
    void setCurPlayView(CViewBean view);

public slots:
    void OnPlayHistory(CHN_ID chn);
    void OnPlayStream(CHN_ID chn, int stream);
    void OnPlayGroup(std::list<CHN_ID>& channels);
    void OnPlayView(CViewBean& view);
    void OnPlayPatrol(COMMON_ID seqId);
    void OnPlayDragVideoChn(int pane, CHN_ID chn);
    // The view tree's id list is not read: the sequence covers every custom view.
    void OnPlayCustomViewSeq(QList<qint64>& viewIds, int seconds);
    void OnPlayDefaultViewSeq(CViewBean& view, int seconds);
    void OnPlayCustomSeqView(CViewBean view);
    void OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels);
    void GetMultiSeqStatus(N_BOOL& running, N_BOOL& paused);
    // Can stop (run false) or pause a running view sequence, never resume one.
    void SetMultiSeqStatus(N_BOOL run, N_BOOL pause);

private:
    bool PaneExists(int i) const { return i >= 0 && i < kMaxPanes && m_pVideoPlay[i]; }
    void StopPaneSeq(int i);
    // The view's layout with its id as the screen's last state.
    void ApplyViewLayout(const CViewBean& view);

    CustomVideoSeqDisplay* m_pCustomSeq;
    DefaultVideoSeqDisplay* m_pDefaultSeq;
    int m_nMaxPaneCount = kMaxPanes;
};
