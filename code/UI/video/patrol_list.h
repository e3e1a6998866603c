#pragma once
// The table of a sequence's items (check box, channel, stream, preset) with the buttons
// that delete and move items, and the one table of stream names (0 main, 1 sub,
// 2 third, 255 automatic) of every stream chooser.
//   The sequence editor: SetEditable(true), LoadItems(items), AddItem(...), CollectItems(items).
//   The view editor and the wall: SetEditable(false) (and SetWallMode(true) on the wall),
//   then ShowViewRes(owner, res) per pane; changes come back through the signals.
// Channel ids stay 64-bit everywhere. GUI thread only.

#include <QString>
#include <QWidget>
#include <vector>

#include "svc_patrol.h"
#include "svc_types.h"
#include "svc_view.h"

class CChannelBean;

namespace Ui {
class PatrolList;
}

class PatrolList : public QWidget
{
    Q_OBJECT
public:
    enum Column { ColCheck = 0, ColChannel = 1, ColStream = 2, ColPreset = 3 };

    explicit PatrolList(QWidget* parent = nullptr);
    ~PatrolList() override;

    // The translated name of a stream; empty for any other value.
    static QString GetStreamName(int stream);

    // Read-mostly use gets the dark table; the buttons and the check column show only
    // while the table is editable and shows a sequence.
    void SetEditable(bool editable);
    // Set once by the wall's window panel: no automatic stream, presets only on channels
    // whose capability carries PTZ.
    void SetWallMode(bool wall);
    // One pane's resource: its single channel, or the items of its sequence (read again
    // from the library); owner comes back with every signal.
    void ShowViewRes(N_LPVOID owner, const CViewRes& res);
    // A sequence's items for editing; the owner is cleared.
    void LoadItems(const std::vector<CPatrolRes>& items);
    // Appends one item; a channel the library does not know keeps only its check box.
    void AddItem(const CPatrolRes& item);
    // The rows in table order. False at the first row without a chosen stream (a notice
    // is shown and the table scrolled to it); items then holds the rows before it.
    bool CollectItems(std::vector<CPatrolRes>& items);

    int GetRowCount() const;

    // The stream choice of a row for the wanted stream (none selected when not offered).
    void SetStreamCell(int row, int stream);
    // The preset choice of a row holding only the wanted preset (0: the blank entry).
    void SetPresetCell(int row, int preset);
    // The single checked row; -1 with a notice when none or several are checked.
    int GetSelectedRow();
    void SwapRows(int a, int b);
    // The chosen stream of a row, -1 when none; the chosen preset, 0 when none.
    int GetRowStream(int row) const;
    int GetRowPreset(int row) const;

    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool checked);
    // The single channel shown as a pane resource; false for a sequence or a row
    // without a chosen stream.
    bool GetChannelRes(CViewRes& res) const;

signals:
    void change_stream(N_LPVOID owner, int stream);
    void change_preset(N_LPVOID owner, CHN_ID channel, int preset);
    void delete_all(N_LPVOID owner);

public slots:
    void checkAll(int column);
    void on_btnDel_clicked();
    void on_btnTop_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnBottom_clicked();
    void onStreamChanged();
    void onPresetChanged();

private:
    void UpdateButtons();
    bool ChoicesEnabled() const;
    bool ShowsPresets(const CChannelBean& channel) const;
    void ClearRows();
    // The channel names whole: never narrower than the widest name, the header or 120 px.
    void FitChannelColumn();
    // The channel id of a row's channel item; false when the row has none.
    bool RowChannel(int row, CHN_ID& channel) const;

    Ui::PatrolList* ui;
    bool m_bEditable = true;
    bool m_bSequence = true;
    bool m_bWall = false;
    N_LPVOID m_pOwner = nullptr;
};
