#pragma once
// The patrol list of the PTZ panel: tells the panel before its list opens, so that the
// panel reloads it first.

#include <QComboBox>

class PatrolComboBoxInPtz : public QComboBox
{
    Q_OBJECT
public:
    explicit PatrolComboBoxInPtz(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void showPatrolList();
};
