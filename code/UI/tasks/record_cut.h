#pragma once
// The modal "Clip" dialog of a pane that plays a recording: the channel, the marked range
// (both times can be corrected) and a download speed. "OK" asks the library to download
// the clip with the source and type of the pane's playback. Built on the caller's stack
// with the pane as parent and run with exec().

#include "dialog_ex.h"
#include "svc_settings.h"
#include "svc_types.h"

namespace Ui {
class RecordCut;
}

class RecordCut : public DialogEx
{
    Q_OBJECT
public:
    RecordCut(CHN_ID lChnId, int nBegin, int nEnd, int nSrc, int nType, QWidget* parent);
    ~RecordCut() override;

    // Makes panes open this dialog for their clip marks. GUI thread; once is enough.
    static void InstallPaneOpener();

    CHN_ID GetChannel() const { return m_lChnId; }
    // The times the editors hold, in seconds since 1970.
    int GetBegin() const;
    int GetEnd() const;
    int GetRecordSrc() const { return m_nSrc; }
    int GetRecordType() const { return m_nType; }

private slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    void LoadDownloadSpeed();
    int GetDownloadSpeed() const;
    void SaveDownloadSpeed(int speed);

    Ui::RecordCut* ui;
    CHN_ID m_lChnId;
    int m_nSrc;
    int m_nType;
    CRecordParam m_recordParam;
    int m_nParamRead = 0; // result of reading the recording settings at construction
};
