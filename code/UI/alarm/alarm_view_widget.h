#pragma once
// The alarm-linked live view window. Not built yet: it says so, keeps its flags and
// offers the signals the main window listens to.

#include <QWidget>

#include "svc_types.h"

class AlarmViewWidget : public QWidget
{
    Q_OBJECT
public:
    AlarmViewWidget(int screen, QWidget* parent = nullptr);

    int GetScreen() const { return m_nScreen; }
    // While false the window does not refresh for new alarms.
    bool IsLinkView() const { return m_bLinkView; }
    void SetLinkView(bool link) { m_bLinkView = link; }
    // True while the window shows its video full screen.
    bool IsFullScreen() const { return m_bFullScreen; }
    void SetFullScreenForTest(bool full) { m_bFullScreen = full; }

    // Clears the alarm and link lists and closes the panes.
    void Reset();
    int ResetCount() const { return m_resetCount; }

signals:
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(CHN_ID chn);

private:
    int m_nScreen;
    bool m_bLinkView = true;
    bool m_bFullScreen = false;
    int m_resetCount = 0;
};
