#pragma once
// "Add Preset": the operator enters a preset number and name for one PTZ channel.
// The dialog refuses a name that another preset of the channel carries; it stores
// nothing itself. The creator runs it modally after SetChannel and, on acceptance,
// reads the entries with GetPresetInfo. GUI thread only.

#include <QMap>
#include <QString>

#include "dialog_ex.h"
#include "svc_ptz.h"
#include "svc_types.h"

namespace Ui {
class LiveAddPreset;
}

class LiveAddPreset : public DialogEx
{
    Q_OBJECT
public:
    explicit LiveAddPreset(QWidget* parent);
    ~LiveAddPreset() override;

    // Stores the channel and reads its presets; a failed read is not reported and
    // leaves whatever the list holds.
    void SetChannel(CHN_ID chn);
    CHN_ID GetChannel() const { return m_lChnId; }
    // The entered number and name (UTF-8).
    void GetPresetInfo(CResourceBean& preset) const;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::LiveAddPreset* ui;
    CHN_ID m_lChnId = -1;
    QMap<int, QString> m_mapPreset;   // number -> name
};
