#pragma once
// The single-pane video window: one pane of its own screen (14), live or playing a few
// recordings of one channel, outside any pane grid. Hosted by WidgetForm, which puts it
// under a title bar; a plain frameless child of that host.

#include <QDialog>
#include <list>

#include "svc_player.h"

namespace Ui {
class VideoPlayDlg;
}

class VideoPlay;

class VideoPlayDlg : public QDialog
{
    Q_OBJECT
public:
    // The pane's screen number.
    static constexpr int kScreenId = 14;

    explicit VideoPlayDlg(bool bLive, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    // Live video of the channel on the sub stream.
    void PlayLive(CHN_ID lChnId);
    // Plays a copy of the records from begin at normal speed; the pane's slider spans
    // begin to end.
    void PlayRecords(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, const std::list<CRecordBean>& records);

    VideoPlay* GetPane() const { return m_pane; }

signals:
    // Never emitted by the dialog; its host relays it.
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::VideoPlayDlg* ui;
    VideoPlay* m_pane = nullptr;
};
