#pragma once
// Drop-down list of the PTZ presets of one channel, for a table cell. Every opening
// asks the library afresh; the preset chosen before stays chosen while it is listed.
// Entries: the text "number[name]" with the preset number as Qt::UserRole data;
// the blank entry " " carries 0. GUI thread only.

#include <QComboBox>

#include "svc_types.h"

class PresetComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PresetComboBox(CHN_ID channel, QWidget* parent = nullptr);
    ~PresetComboBox() override;

    CHN_ID GetChannel() const { return m_channel; }

    void showPopup() override;

private:
    void Refill();

    const CHN_ID m_channel;
};
