/*
 * Wraps a single video pane in a frameless dialog, passes live and record requests to it and keeps
 * it as large as the dialog.
 */
#include "video_play_dlg.h"

#include <QResizeEvent>

#include "ui_video_play_dlg.h"
#include "video_play.h"
#include "video_playback_mgr.h"

namespace {
const int kSubStream = 1;
}

VideoPlayDlg::VideoPlayDlg(bool bLive, QWidget* parent) : QDialog(parent), ui(new Ui::VideoPlayDlg)
{
    ui->setupUi(this);
    m_pane = new VideoPlay(bLive, 0, kScreenId, this, 3);
    m_pane->setAcceptDrops(false);
    setWindowFlags(Qt::FramelessWindowHint);
}

VideoPlayDlg::~VideoPlayDlg()
{
    delete m_pane;
    delete ui;
}

void VideoPlayDlg::PlayLive(CHN_ID lChnId)
{
    // SwitchLive, unlike the pane's PlayLive, first stops whatever is still running there.
    m_pane->SwitchLive(lChnId, kSubStream);
}

void VideoPlayDlg::PlayRecords(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, const std::list<CRecordBean>& records)
{
    const RECORD_LIST copy(records);
    m_pane->GetPlaybackMgr()->PlayRecords(lChnId, copy, lBegin, lEnd);
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    m_pane->resize(width(), height());
    QDialog::resizeEvent(event);
}
