#pragma once
// The download-speed radios of the download dialogs: 0 normal, 1 high, 2 top (its radio
// is always hidden, yet checked for a stored top speed).

#include <QRadioButton>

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
