#pragma once
// The e-map page. Not built yet: it says so and records what it is asked to locate.

#include "placeholder_page.h"
#include "svc_types.h"

class MapForm : public PlaceholderPage
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);

    // Selects the map and point of the channel; false when no map holds it.
    bool LocateChnOnMap(CHN_ID chn);

    // Test hooks: the answer LocateChnOnMap gives (false at first) and the last channel asked.
    void SetLocateResultForTest(bool found) { m_found = found; }
    CHN_ID LastLocated() const { return m_lastChn; }
    int LocateCount() const { return m_locateCount; }

private:
    bool m_found = false;
    CHN_ID m_lastChn = -1;
    int m_locateCount = 0;
};
