#pragma once
// The windows playing each channel of one grid (live pages, people counting, face live),
// as the grid's panes report them. A window is listed at most once per channel and a
// channel whose list becomes empty is dropped; each change asks for a tree refresh.
// GUI thread only.
//   static PlayingChannelMap map([] { RefreshMyTree(); });
//   map.Add(chn, wnd);   // from the page's static register functions

#include <QList>
#include <functional>
#include <map>

#include "playing_wnd_hooks.h"
#include "svc_manager.h"

class PlayingChannelMap
{
public:
    explicit PlayingChannelMap(std::function<void()> refresh = {});

    void SetRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }
    // The window now plays the channel; nothing happens when it is listed already.
    void Add(CHN_ID chn, N_HWND wnd);
    // The window leaves the first channel (in channel order) that lists it.
    void Remove(N_HWND wnd);
    bool IsPlaying(CHN_ID chn) const { return m_map.count(chn) > 0; }
    const std::map<CHN_ID, QList<N_HWND>>& Entries() const { return m_map; }
    // Empties the map without a refresh.
    void Clear() { m_map.clear(); }

private:
    void Refresh() const;

    std::map<CHN_ID, QList<N_HWND>> m_map;
    std::function<void()> m_refresh;
};
