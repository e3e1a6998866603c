/*
 * Hosts a playback page in a dialog and passes channel checks and closing on to it. Closing by
 * either route calls the page's OnPageClose. Entering full screen hides the dialog and leaving it
 * shows it again.
 */
#include "map_playback_dlg.h"

#include "playback_form.h"
#include "ui_map_playback_dlg.h"

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent) : DialogEx(parent), ui(new Ui::MapPlaybackDlg)
{
    ui->setupUi(this);
    SetTitle(tr("Playback"));
    m_page = new PlayBackForm(kPlaybackScreen, this);
    ui->verticalLayout->insertWidget(1, m_page);
    connect(m_page, &PlayBackForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
}

MapPlaybackDlg::~MapPlaybackDlg()
{
    // Deleting the page first also removes it from the dialog's children, so Qt does not delete it
    // twice.
    delete m_page;
    delete ui;
}

void MapPlaybackDlg::SetChannels(QList<CHN_ID> channels)
{
    m_page->CheckChannels(channels);
}

void MapPlaybackDlg::ClosePlayback()
{
    m_page->OnPageClose();
}

void MapPlaybackDlg::OnCloseWindow()
{
    m_page->OnPageClose();
    DialogEx::OnCloseWindow();
}

void MapPlaybackDlg::OnVideoFullScreen(TAB_PAGE_E /*nFormId*/, bool bFullScreen)
{
    setVisible(!bFullScreen);
}
