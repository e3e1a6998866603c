#pragma once
// The playback page's grid of up to 16 panes. While motion search runs in one pane,
// a double click neither maximises nor selects a pane. GUI thread only.

#include "video_manager.h"

class PlaybackVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr);

    // Set by the page: true exactly while the playback type is motion search.
    void SetSmartSearch(bool on) { m_bSmartSearch = on; }
    bool IsSmartSearch() const { return m_bSmartSearch; }

public slots:
    void OnDoubleClickPane(int i) override;

private:
    bool m_bSmartSearch = false;
};
