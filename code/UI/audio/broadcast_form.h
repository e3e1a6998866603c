#pragma once
// The voice broadcast screen, which the audio page builds and keeps hidden: the
// broadcast channel tree and the control bar in broadcast mode. So far it follows the
// voice state and stops the broadcast for the page; the broadcast list and starting a
// broadcast are not built yet.

#include <QList>
#include <QWidget>

#include "svc_player.h"

namespace Ui {
class BroadcastForm;
}

class BroadcastForm : public QWidget
{
    Q_OBJECT
public:
    explicit BroadcastForm(QWidget* parent = nullptr);
    ~BroadcastForm() override;

    // Page initialisation: the stop request (also with no broadcast running), a tree
    // reload, and the remembered channel list forgotten.
    void ResetPage();
    // GUI thread: takes the new state and sets the control bar from it.
    void SetVoiceStatus(CVoiceStateInfo* pBean);

    Ui::BroadcastForm* ui;

public slots:
    // false sends the stop request (a refusal shows its notice); starting is not built yet.
    void OnCtrlBroadcast(bool bStart);

private:
    CVoiceStateInfo m_oVoice;
    QList<CHN_ID> m_lstChn; // channels of the broadcast list, at most 128
};
