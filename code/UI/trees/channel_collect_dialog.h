#pragma once
// "Select Favorites": the operator picks a favourites folder for one channel, which the
// embedded favourites tree then adds to it. Opened modally by the pages' channel trees.

#include "dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class ChannelCollectDialog;
}

class ChannelCollectDialog : public DialogEx
{
    Q_OBJECT
public:
    ChannelCollectDialog(CHN_ID channel, int mask, QWidget* parent);
    ~ChannelCollectDialog() override;

signals:
    void add_one_chn(CHN_ID id);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    Ui::ChannelCollectDialog* ui;
    CHN_ID m_lChnId;
};
