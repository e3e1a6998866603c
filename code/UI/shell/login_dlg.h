#pragma once
// The client's one login dialog: start-up login by address or cloud account, and the
// switch-user, lock and forced re-login modes the main window opens it in. Created
// once (GetInstance) and never deleted.

#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

#include "svc_observer.h"
#include "waitingdlg.h"

class Frame;
class LoginCbxDelegate;
class LoginCloudDevice;
class QButtonGroup;
class QTranslator;
class QWidget;

namespace Ui {
class LoginDlg;
}

class LoginDlg : public WaitTaskDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum Mode { ModeStartup = 0, ModeSwitchUser = 1, ModeSwitchCloudDev = 2, ModeLock = 3, ModeRelogin = 4 };

    static LoginDlg* GetInstance();

    LoginDlg(int mode, QWidget* parent);
    ~LoginDlg() override;

    void SetMainFrame(Frame* frame) { m_mainFrame = frame; }
    void CheckCollectRoot();

    void InitDialog(int mode);
    void InitLanguageList();
    void LoadServerHistory();
    void SaveServerHistory();
    void RemoveServerFromHistory(const QString& text);
    void SelectServiceArea(int data);
    void SaveLoginSettings();
    bool CheckLoginResult(int result, bool* retry);
    QString GetLanguage() const;

    static void LoadTranslation(const QString& code);
    static bool AutoLogin();

    // Modes opened by the main window; 1 for an invalid re-login reason, else 0.
    int ShowLoginDlg(int mode, int reason);
    // -1 closed without a device login, 0 logged in, other: the failed login's code.
    int ShowCloudDeviceDlg(bool switching);
    void LeaveSession(bool logout);
    LoginCloudDevice* CloudDeviceList() const { return m_cloudDeviceList; }

    // Where the dialog opens over a main window of geometry frame: its centre less (200, 200).
    static QPoint CentredOnMainFrame(const QRect& frame);

    int Mode() const { return m_mode; }
    bool IsCloud() const { return m_cloud; }

    // Library notification thread: forced logout events of groups 8 and 23.
    void Update(CEventBean* event) override;

    // The message of a forced re-login reason; empty for an unknown reason.
    static QString ReloginReasonText(int reason);

signals:
    void hide_collect(bool show);
    void hide_chn_col_btn(bool show);
    void relogin_event(int reason);

protected:
    void OnTaskFinished(int result, TaskThread* thread) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // While shown: a window of the client shown after the dialog (a floating panel) goes
    // below it again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnLogin_clicked();
    void on_btnLoginServe_clicked();
    void on_btn_Close_clicked();
    void OnDeleteItem(const QModelIndex& index);
    void onEditIPTextChanged(const QString& text);
    void onBtnIPClicked(bool checked);
    void onBtnCloudClicked(bool checked);
    void OnLanguageChanged(const QString& text);
    void OnClearVisable(const QString& text);
    void OnClearPwd();
    void OnRelogin(int reason);

private:
    // Whether window was opened from this dialog: one of its parents is the dialog.
    bool Opened(const QWidget* window) const;
    // Raises the dialog, then the windows it opened and any modal box, above it.
    void RaiseAboveOthers();
    void ApplyEditRules();
    void FillFromStartupSettings();
    void FillForSessionMode(int mode);
    void MoveToMainFrameCentre();
    // A failed device login: a refused account reads as a wrong password, else the code's text.
    void ShowDeviceLoginFailure(int result);

    Ui::LoginDlg* ui;
    int m_mode;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    bool m_cloud = false;
    bool m_serverEntry = false;
    LoginCbxDelegate* m_delegate = nullptr;
    QButtonGroup* m_tabGroup = nullptr;
    LoginCloudDevice* m_cloudDeviceList = nullptr;  // own window, no parent
    Frame* m_mainFrame = nullptr;

    static QTranslator* s_translator;
};
