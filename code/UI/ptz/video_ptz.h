#pragma once
// The PTZ control panel: a floating tool window that steers the camera of one pane
// (direction pad, zoom and focus, speed, auxiliary switches, the pane's 3D
// positioning) and shows its presets and patrol routes. A pane grid or the wall page
// owns it, binds it with SetChannel and places it. The library's patrol events reach
// Update on the library's thread; everything else runs on the GUI thread.

#include <QPointer>
#include <QPoint>
#include <QString>
#include <atomic>
#include <list>

#include "ptz_panel_base.h"
#include "svc_observer.h"
#include "svc_ptz.h"
#include "svc_types.h"

class LivePatrolRoute;
class QMouseEvent;
class QStandardItemModel;

namespace Ui {
class VideoPtz;
}

class VideoPtz : public PtzPanelBase, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    // Makes every pane grid created from now on build its PTZ panel as a VideoPtz.
    static void InstallGridPanel();

    // Binds the panel to a pane showing a PTZ camera, or hides it for any other channel.
    void SetChannel(const QString& title, CHN_ID chn, int pane, N_HWND wnd) override;

    // Patrol events (group 16) from the library's thread.
    using IObserver<CEventBean>::Update;
    void Update(CEventBean* event) override;

    CHN_ID GetChnId() const { return m_lChnId; }
    N_HWND GetPlayWnd() const { return m_hWnd; }
    // The title the owner bound the panel with.
    QString GetName() const { return m_strTitle; }
    int GetView() const { return m_nView; }
    int GetCurrentCruiseId() const { return m_lCurrentCruiseId; }
    QString GetCurrentCruiseName() const { return m_strCurrentCruiseName; }
    int GetRunningCruiseId() const { return m_lRunningCruiseId; }
    LivePatrolRoute* GetPatrolRouteDlg() const;

signals:
    // Emitted by Update; queued to updateCruiseStatus on the GUI thread.
    void report_event();
    // The route of an open route dialog no longer runs.
    void lStopPreview(int route);

public slots:
    void OnSetInfoTimeOut();
    void OnBtnReleased();
    void OnSetSpeed(int speed);

    void OnGetPresetList();
    void OnGotoPreset(int lResId, bool bIndexVal);
    void OnNewPreset(QWidget* parent);
    void OnGetPatrolList();
    void getCurrentInfo(int index);
    N_BOOL OnStartPatrol(int lCurrentCruiseId);
    void OnStopPatrol(int lCurrentCruiseId, bool bPreview = false);
    void OnDelPatrol(int lCurrentCruiseId);
    void OnSetCruiseInfo(int route);
    void OnClosePatrolRoute();
    void updateCruiseStatus();

private slots:
    void on_btnClose_clicked();
    void on_btnW_pressed();
    void on_btnNW_pressed();
    void on_btnN_pressed();
    void on_btnNE_pressed();
    void on_btnE_pressed();
    void on_btnSE_pressed();
    void on_btnS_pressed();
    void on_btnSW_pressed();
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    void on_btnStop_clicked();
    void on_btnLightOn_2_clicked();
    void on_btnLightOff_2_clicked();
    void on_btnWiperOn_2_clicked();
    void on_btnWiperOff_2_clicked();
    void on_btnIROn_2_clicked();
    void on_btnIROff_2_clicked();
    void on_btnHeatOn_2_clicked();
    void on_btnHeatOff_2_clicked();
    void on_btnSnowOn_2_clicked();
    void on_btnSnowOff_2_clicked();
    void on_btn3D_clicked();
    void on_btn3DOff_clicked();
    void on_btnShowPtz_clicked();
    void on_btnHidePtz_clicked();
    void on_btnPreset_clicked();
    void on_btnPatrol_clicked();

    void on_btnGotoPreset_clicked();
    void on_btnAddPreset_clicked();
    void on_btnDelPreset_clicked();
    void on_btnStartPatrol_clicked();
    void on_stopBtn_clicked();
    void on_btnDelPatrol_clicked();
    void on_btnAddPatrol_clicked();
    void on_btnPatrolEdit_clicked();
    void on_btnRec_clicked();
    void on_stopRecordBtn_clicked();
    void on_btnWatch_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Shows the no-permission notice when the channel does not allow PTZ control.
    bool MayControl() const;
    void SendPtzCmd(int code);
    // Sends an auxiliary code and shows the other button of its pair.
    void SwitchAux(int code, QWidget* clicked, QWidget* partner);
    void ShowAuxOff();
    void Refresh3DState();
    void Close3DPosition();
    void RefreshView();
    void ShowPatrolView();
    void DisableForTrackRecord(bool disabled);
    void EnablePatrolControls(bool enabled);
    void ShowIdleLook();
    void ShowRunningLook();
    void ShowRecordingLook(bool recording);
    void SelectRecordedPatrol();
    bool IsListedRoute(int route, std::string* name = nullptr) const;
    // Opens the route dialog (raises the open one instead); routeText empty adds a route.
    void OpenPatrolRoute(const QString& routeText);
    void ShowFailure(int code);
    void ShowFailure(const QString& text);
    void ShowInfo(const QString& text);

    Ui::VideoPtz* ui;
    CHN_ID m_lChnId = -1;
    N_HWND m_hWnd = nullptr;
    QString m_strTitle;
    int m_nRecordCruise = 0;
    int m_nFocusFlag = 0;
    int m_nZoomFlag = 0;
    QPoint m_pressPoint;
    std::atomic<int> m_nView{0};
    std::atomic<int> m_nEventRefresh{0};

    std::list<CCruiseBean> m_lstCruise;
    int m_lCurrentCruiseId = -1;
    QString m_strCurrentCruiseName;
    int m_lRunningCruiseId = -1;
    QPointer<LivePatrolRoute> m_pPatrolRoute;
    CTrackCruiseBean m_oTrackCruise;
    int m_nReloadList = 0;
    int m_nStartedHere = 0;
    QStandardItemModel* m_pPatrolModel = nullptr;
};
