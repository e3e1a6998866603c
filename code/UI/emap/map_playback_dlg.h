#pragma once
// The e-map's playback window: a whole playback page on screen 10, kept with the canvas
// and hidden, not destroyed, when closed. Every close resets the hosted page.

#include <QList>

#include "dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class MapPlaybackDlg;
}
class PlayBackForm;

class MapPlaybackDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kPlaybackScreen = 10;

    explicit MapPlaybackDlg(QWidget* parent = nullptr);
    ~MapPlaybackDlg() override;

    void SetChannels(QList<CHN_ID> channels);
    void ClosePlayback();
    PlayBackForm* Page() const { return m_page; }

public slots:
    void OnCloseWindow() override;
    void OnVideoFullScreen(TAB_PAGE_E nFormId, bool bFullScreen);

private:
    Ui::MapPlaybackDlg* ui;
    PlayBackForm* m_page = nullptr;
};
