/*
 * Builds a frameless dialog whose single native child is kept at the dialog's full size.
 */
#include "video_play_dlg.h"

#include <QResizeEvent>

VideoPlayDlg::VideoPlayDlg(bool live, QWidget* parent) : QDialog(parent), m_live(live)
{
    setObjectName(QStringLiteral("VideoPlayDlg"));
    // Qt delivers the resize event only when the hidden dialog is shown, and by then m_pane
    // exists.
    resize(400, 300);
    m_pane = new QWidget(this);
    m_pane->setObjectName(QStringLiteral("VideoPlay"));
    m_pane->setAttribute(Qt::WA_NativeWindow);
    m_pane->setAcceptDrops(false);
    setWindowFlags(Qt::FramelessWindowHint);
}

VideoPlayDlg::~VideoPlayDlg() = default;

void VideoPlayDlg::PlayLive(CHN_ID /*channel*/) {}

void VideoPlayDlg::PlayRecords(CHN_ID /*channel*/, N_TIME_T /*begin*/, N_TIME_T /*end*/,
                               std::list<CRecordBean>& /*records*/)
{
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    // No layout manages the pane, so it must be resized here.
    m_pane->setGeometry(0, 0, width(), height());
    QDialog::resizeEvent(event);
}
