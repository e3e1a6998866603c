#pragma once
// The "Video Wall Resolution" dialog: one decoder output with its decoder and a choice
// among the output formats the output supports. Also the text table of output formats
// (GetResolutionText), which the wall configuration labels its choices with. GUI thread only.

#include <QString>

#include "dialog_ex.h"
#include "svc_manager.h"

namespace Ui {
class DecoderChnConfig;
}

class DecoderChnConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DecoderChnConfig(QWidget* parent = nullptr);
    ~DecoderChnConfig() override;

    // Fills the dialog for the output and preselects format (no current item when the
    // output does not list it). A failed channel read leaves the dialog as it was.
    void SetChannel(CHN_ID lChnId, int format);
    int GetResolution() const { return m_nResolution; }
    // Text of an output format; empty (and logged) outside 0 to 26. One shared text that
    // every call overwrites: copy it at once.
    static const QString& GetResolutionText(int format);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DecoderChnConfig* ui;
    int m_nResolution = 27;
};
