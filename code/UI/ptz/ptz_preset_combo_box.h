#pragma once
// The preset list of the PTZ panel: tells the panel before its list opens, so that the
// panel reloads it first.

#include <QComboBox>

class PresetComboBoxInPtz : public QComboBox
{
    Q_OBJECT
public:
    explicit PresetComboBoxInPtz(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void showPresetList();
};
