#pragma once
// The download-speed radios of the download dialogs: 0 normal, 1 high, 2 top (its radio
// is always hidden, yet checked for a stored top speed).

#include <QRadioButton>

#include "client_codes.h"
#include "pop_info.h"
#include "svc_settings.h"

inline void ShowDownloadSpeed(int speed, QRadioButton* normal, QRadioButton* high, QRadioButton* top)
{
    top->hide();
    QRadioButton* checked = speed == 0 ? normal : speed == 2 ? top : high;
    checked->setChecked(true);
}

inline int ChosenDownloadSpeed(const QRadioButton* normal, const QRadioButton* top)
{
    if (normal->isChecked())
        return 0;
    return top->isChecked() ? 2 : 1;
}

// Stores the speed in the recording settings (3), re-read first into kept; a failed read
// writes nothing, since the defaults would replace the stored settings.
inline void StoreDownloadSpeed(CRecordParam& kept, int speed)
{
    const int kRecordSettingsNo = 3;
    CRecordParam fresh;
    const int read = Svc()->GetSysConfig(kRecordSettingsNo, &fresh);
    if (read != 0) {
        ShowFailure(read);
        return;
    }
    kept = fresh;
    kept.nDownloadSpeed = speed;
    const int written = Svc()->SetSysConfig(kRecordSettingsNo, &kept);
    if (written != 0)
        ShowFailure(written);
}
