#pragma once
// The e-map's playback window. Only its frame so far: the hosted playback page comes
// with the e-map page; until then it keeps the channels it was asked to play.

#include <list>

#include "dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class MapPlaybackDlg;
}

class MapPlaybackDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapPlaybackDlg(QWidget* parent = nullptr);
    ~MapPlaybackDlg() override;

    void SetChannels(const std::list<CHN_ID>& channels);
    void ClosePlayback();
    const std::list<CHN_ID>& Channels() const { return m_channels; }

private:
    Ui::MapPlaybackDlg* ui;
    std::list<CHN_ID> m_channels;
};
