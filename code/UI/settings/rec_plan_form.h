#pragma once
// The recording schedule page: a channel tree, and for the chosen channel its local
// recording schedule ("Enable", the schedule editor, "Save", "Copy To"). Unsaved changes
// are offered for saving before another channel is shown. GUI thread only; the library's
// calls are made synchronously.

#include "page_form.h"
#include "svc_schedule.h"
#include "svc_types.h"

namespace Ui {
class RecPlanForm;
}

class RecPlanForm : public PageForm
{
    Q_OBJECT
public:
    explicit RecPlanForm(QWidget* parent = nullptr);
    ~RecPlanForm() override;

    void InitPage() override;
    CHN_ID CurrentChannel() const { return m_lChnId; }
    const CLocalRecordPlanBean& SavedRecord() const { return m_saved; }

public slots:
    void OnSelChanged();

private slots:
    void on_openCheckBox_clicked();
    void on_localStorageBtn_clicked();
    void on_oLocalSaveBtn_clicked();
    void on_oLocalCopyBtn_clicked();

protected:
    void BuildPage() override;

private:
    void SwitchChannel(CHN_ID chn);
    void SaveIfChanged();
    void SetControlsEnabled(bool enabled);

    Ui::RecPlanForm* ui = nullptr;
    CLocalRecordPlanBean m_saved;
    CLocalRecordPlanBean m_working;
    CHN_ID m_lChnId = -1;
    DEV_ID m_lDevId = -1;
};
