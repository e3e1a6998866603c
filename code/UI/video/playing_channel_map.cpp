/*
 * Keeps the windows per channel and calls the refresh callback only when a list has really
 * changed.
 */
#include "playing_channel_map.h"

PlayingChannelMap::PlayingChannelMap(std::function<void()> refresh) : m_refresh(std::move(refresh)) {}

void PlayingChannelMap::Add(CHN_ID chn, N_HWND wnd)
{
    QList<N_HWND>& wnds = m_map[chn];
    if (wnds.contains(wnd))
        return;
    wnds.append(wnd);
    Refresh();
}

void PlayingChannelMap::Remove(N_HWND wnd)
{
    for (auto it = m_map.begin(); it != m_map.end(); ++it) {
        if (!it->second.contains(wnd))
            continue;
        it->second.removeAll(wnd);
        // Erasing invalidates the iterator, so the method returns before the loop could advance
        // it.
        if (it->second.isEmpty())
            m_map.erase(it);
        Refresh();
        return;
    }
}

void PlayingChannelMap::Refresh() const
{
    if (m_refresh)
        m_refresh();
}
