#pragma once
// "Select Channels": the operator checks up to 1024 video channels to add to one
// favourites folder. Opened modally by the favourites panel, which adds what it emits.

#include <QList>

#include "dialog_ex.h"
#include "svc_types.h"

namespace Ui {
class AddChannelDialog;
}

class AddChannelDialog : public DialogEx
{
    Q_OBJECT
public:
    static const int kMaxChannels = 1024;

    AddChannelDialog(ORG_ID folder, int mask, QWidget* parent);
    ~AddChannelDialog() override;

signals:
    void add_channels(ORG_ID folder, QList<CHN_ID> channels);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    Ui::AddChannelDialog* ui;
    ORG_ID m_lOrgId;
};
