#include "map_playback_dlg.h"

#include "ui_map_playback_dlg.h"

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::MapPlaybackDlg)
{
    ui->setupUi(this);
    SetTitle(tr("Playback"));
}

MapPlaybackDlg::~MapPlaybackDlg()
{
    delete ui;
}

void MapPlaybackDlg::SetChannels(const std::list<CHN_ID>& channels)
{
    m_channels = channels;
}

void MapPlaybackDlg::ClosePlayback()
{
    m_channels.clear();
}
