#pragma once
// The channel panel of the wall page: "Play on Screen" and "Play on Wall" above the
// channel tree. The page plays the checked channels on the buttons' signals and reaches
// the tree itself through GetChannelPanel.

#include <QWidget>

#include "svc_types.h"

class WallChannelPanel;

namespace Ui {
class WallChnPanel;
}

class WallChnPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallChnPanel(QWidget* parent = nullptr);
    ~WallChnPanel() override;

    WallChannelPanel* GetChannelPanel();

signals:
    void WallToSel();
    void WallToAll();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    // true shows the favourite stars from the tree's next rebuild on.
    void hide_chn_col_btn(bool show);

private:
    Ui::WallChnPanel* ui;
};
