#pragma once
// Stand-in for the single-pane video dialog until the video panes exist: a frameless
// dialog holding one native child of its full size, the window the library renders
// into. PlayLive and PlayRecords do nothing yet.

#include <QDialog>
#include <list>

#include "svc_types.h"

class CRecordBean;

class VideoPlayDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VideoPlayDlg(bool live, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    // Live video of the channel on the sub stream.
    void PlayLive(CHN_ID channel);
    // The channel's recordings found for begin to end.
    void PlayRecords(CHN_ID channel, N_TIME_T begin, N_TIME_T end, std::list<CRecordBean>& records);

    // The native pane window.
    QWidget* GetPane() const { return m_pane; }

signals:
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_live;
    QWidget* m_pane = nullptr;
};
