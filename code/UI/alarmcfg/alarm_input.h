#pragma once
// Settings of one device's alarm inputs: the operator picks an input and edits its
// name, alarm ID, contact status and enable flag. Placed by the linkage editor, which
// loads a device and saves the selected input after its own save.
//   int rc = panel->LoadAlarmInput(device); // 0 shown, 1 nothing to show, else the code
//   rc = panel->SaveAlarmInput(device);

#include <QMetaType>
#include <QWidget>
#include <list>

#include "svc_manager.h"

Q_DECLARE_METATYPE(std::list<CResourceBean>)

namespace Ui {
class AlarmInput;
}

class AlarmInput : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmInput(QWidget* parent = nullptr);
    ~AlarmInput() override;

    int LoadAlarmInput(DEV_ID devId);
    int SaveAlarmInput(DEV_ID devId);
    // Copies the widgets into the current record.
    void GetAlarmInputParam();

signals:
    void showInputNumberSig(std::list<CResourceBean> inputs);

public slots:
    // Shows the cached settings of the selected input.
    void changeBySwitchId();

private:
    void InitStatusCombo();
    void ShowParam();

    Ui::AlarmInput* ui;
    std::list<tagAlarmInputParam> m_cache; // as the device last gave them
    tagAlarmInputParam m_param; // shown, and sent by a save
};
