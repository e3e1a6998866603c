#pragma once
// The modal "Clip" dialog of a pane that plays a recording: the channel, the marked range
// and the source and type of the pane's playback. Built on the caller's stack with the
// pane as parent and run with exec(). For now it only holds what it was given.

#include "dialog_ex.h"
#include "svc_types.h"

class QLabel;

class RecordCut : public DialogEx
{
    Q_OBJECT
public:
    RecordCut(CHN_ID lChnId, int nBegin, int nEnd, int nSrc, int nType, QWidget* parent);
    ~RecordCut() override;

    // Makes panes open this dialog for their clip marks. GUI thread; once is enough.
    static void InstallPaneOpener();

    CHN_ID GetChannel() const { return m_lChnId; }
    int GetBegin() const { return m_nBegin; }
    int GetEnd() const { return m_nEnd; }
    int GetRecordSrc() const { return m_nSrc; }
    int GetRecordType() const { return m_nType; }

private slots:
    void onBtnCancelClicked();

private:
    CHN_ID m_lChnId;
    int m_nBegin;
    int m_nEnd;
    int m_nSrc;
    int m_nType;
};
