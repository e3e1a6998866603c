#pragma once
// One row of the patrol-route editor's preset table: a check box, a preset box, a
// pause field and an empty cell for the row's operation button. The widgets are made
// without a parent; once the editor places them in its table, the table owns them and
// deletes them with their row, so the record holds them weakly and deletes on its own
// destruction only those still alive. GUI thread only.

#include <QCheckBox>
#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <list>

#include "custom_edit.h"
#include "svc_ptz.h"
#include "svc_types.h"

// A preset drop-down that announces the opening of its list, so that its receivers can
// refill it first.
class PresetCmbInTabWgt : public QComboBox
{
    Q_OBJECT
public:
    explicit PresetCmbInTabWgt(QWidget* parent = nullptr);
    ~PresetCmbInTabWgt() override;

    // Emits showPresetList(), then opens the list with what the receivers put in.
    void showPopup() override;

signals:
    void showPresetList();
};

class TableRowData : public QObject
{
    Q_OBJECT
public:
    // Pause of a new row, and the pause field's range, in seconds.
    static constexpr int kDefaultPause = 10;
    static constexpr int kMinPause = 5;
    static constexpr int kMaxPause = 1800;

    TableRowData();
    ~TableRowData() override;

    void SetChannel(CHN_ID chn) { m_lChnId = chn; }
    CHN_ID GetChannel() const { return m_lChnId; }

    // Replaces the preset box's items with "number[name]" entries (the number as user
    // data), leaving no item current.
    void FillPresets(const std::list<CResourceBean>& presets);

    // The widgets, or null once their table row deleted them.
    QCheckBox* CheckBox() const { return m_pCheck; }
    PresetCmbInTabWgt* PresetBox() const { return m_pPreset; }
    CustomEdit* PauseEdit() const { return m_pPause; }
    QWidget* OperationCell() const { return m_pOperation; }

public slots:
    // The box's list is about to open: clears the box and reads the channel's presets
    // again (a failed read gives a notice and an empty list).
    void getPresetList();

private:
    QPointer<QCheckBox> m_pCheck;
    QPointer<PresetCmbInTabWgt> m_pPreset;
    QPointer<CustomEdit> m_pPause;
    QPointer<QWidget> m_pOperation;
    CHN_ID m_lChnId = -1;
};
