#pragma once
// Tells the operator that the client does not match the server and offers to download
// a matching client, to go on logging in, or to quit.

#include "dialog_ex.h"

namespace Ui {
class LoginLowerVerDlg;
}

// The client's own build identifier.
inline constexpr char kClientBuildId[] = "1.0.0";

class LoginLowerVerDlg : public DialogEx
{
    Q_OBJECT
public:
    // Results of exec().
    enum Choice { ChoiceDownload = 0, ChoiceContinue = 1, ChoiceCancel = 2 };

    explicit LoginLowerVerDlg(QWidget* parent = nullptr);
    ~LoginLowerVerDlg() override;

public slots:
    void OnCloseWindow() override;
    // Escape and closing the window count as Cancel, never as Download.
    void reject() override;

private slots:
    void on_btnDownload_clicked();
    void on_btnContinue_clicked();
    void on_btnCancel_clicked();

private:
    Ui::LoginLowerVerDlg* ui;
};
