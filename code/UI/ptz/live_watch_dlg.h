#pragma once
// "Auto Guard": reads a PTZ channel's guard setting (on or off, go to a preset, run a
// route or the recorded patrol, idle seconds), lets the operator change it and writes
// it back. The creator builds it with the channel, calls LoadGuard and runs it
// modally. In this dialog a listed route 16 is the recorded patrol. GUI thread only.

#include <list>

#include "dialog_ex.h"
#include "svc_ptz.h"
#include "svc_types.h"

class QButtonGroup;

namespace Ui {
class LiveWatchDlg;
}

class LiveWatchDlg : public DialogEx
{
    Q_OBJECT
public:
    // Idle seconds the field accepts; shown for a stored idle time of 0.
    static constexpr int kMinIdle = 10;
    static constexpr int kMaxIdle = 3600;

    LiveWatchDlg(CHN_ID chn, QWidget* parent);
    ~LiveWatchDlg() override;

    CHN_ID GetChannel() const { return m_lChnId; }
    // Loads the channel's guard into the controls; a failed read gives a notice and
    // leaves them as built.
    void LoadGuard();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnGetPresetList();
    void OnGetCruiseList();
    void OnGetModeStatus(int index);

private:
    // Selects the first entry of the drop-down (none when empty) and remembers it.
    void SelectFirstEntry();

    Ui::LiveWatchDlg* ui;
    QButtonGroup* m_pGroup;
    CHN_ID m_lChnId;
    int m_nValue = 0;
    std::list<CCruiseBean> m_lstCruise;
    std::list<CResourceBean> m_lstPreset;
    int m_nFoundIndex = -1;
};
