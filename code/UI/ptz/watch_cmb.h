#pragma once
// The guard dialog's drop-down of presets or routes: each opening asks for its list to
// be loaded afresh from the camera. The guard mode (0 presets, 1 routes, -1 none yet)
// and the row to select again after a reload are shared by every guard dialog of the
// process and outlive them. GUI thread only.

#include <QComboBox>

class WatchCmb : public QComboBox
{
    Q_OBJECT
public:
    explicit WatchCmb(QWidget* parent = nullptr);
    ~WatchCmb() override;

    // Remembers the current row, emits the list request of the guard mode, then opens.
    void showPopup() override;

    static int GuardMode() { return s_nGuardMode; }
    static void SetGuardMode(int mode) { s_nGuardMode = mode; }
    static int RememberedRow() { return s_nRememberedRow; }
    static void SetRememberedRow(int row) { s_nRememberedRow = row; }

signals:
    void showPresetList();
    void showCruiseList();

private:
    static int s_nGuardMode;
    static int s_nRememberedRow;
};
