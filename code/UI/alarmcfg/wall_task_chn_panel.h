#pragma once
// Channel tree of the alarm-to-wall task editor: the video channels of devices of class
// 0, 4 and 5, ticked or dragged onto the canvas's sub-windows.

#include "link_channel_panel.h"

class WallTaskChnPanel : public LinkChannelPanel
{
    Q_OBJECT
public:
    explicit WallTaskChnPanel(QWidget* parent = nullptr);
    ~WallTaskChnPanel() override { StopRebuilds(); }

    TreeModel* Model() const { return m_pModel; }
};
