#pragma once
// The patrol-route editor of one PTZ channel: route number, name and an ordered table
// of presets with pauses, the channel's live video in a pane registered as screen 8,
// and a preview that stores the route, runs it and undoes the change when it ends.
// The PTZ panel creates it without a parent, connects its signals, sets the channel
// (and, to edit, the route text "number[name]" and edit mode 1), calls LoadRoute,
// show() and StartPreviewVideo, and destroys it on closeDlg(). GUI thread only.

#include <QDialog>
#include <QList>
#include <QString>
#include <list>

#include "svc_ptz.h"
#include "svc_types.h"

class TableRowData;
class VideoPlay;
class QIntValidator;

namespace Ui {
class LivePatrolRoute;
}

class LivePatrolRoute : public QDialog
{
    Q_OBJECT
public:
    // Rows Add allows and track collection reads.
    static constexpr int kMaxRows = 32;
    // The screen number of the preview pane.
    static constexpr int kPreviewScreen = 8;

    explicit LivePatrolRoute(QWidget* parent = nullptr);
    ~LivePatrolRoute() override;

    void SetChannel(CHN_ID chn) { m_lChnId = chn; }
    CHN_ID GetChannel() const { return m_lChnId; }
    // The route's entry in the panel's patrol list: number, "[", name, "]".
    void SetRouteText(const QString& text) { m_strRouteText = text; }
    QString GetRouteText() const { return m_strRouteText; }
    // 1 edits the route of the route text; 0 adds a route.
    void SetEditMode(int mode) { m_nEditMode = mode; }
    int GetEditMode() const { return m_nEditMode; }

    // Reads the device type, the channel's presets and, when editing, the route.
    void LoadRoute();
    // Plays the channel's main stream live in the preview pane.
    void StartPreviewVideo();

    bool IsPreviewing() const { return m_nPreviewing != 0; }
    int RowCount() const { return m_nRowCount; }
    const QList<TableRowData*>& Rows() const { return m_lstRows; }
    VideoPlay* PreviewPane() const { return m_pPreviewPane; }

signals:
    void closeDlg();
    void newPreset(QWidget* parent);
    void prePresetId(int preset, bool valid);
    void lStartCruiseId(int route);
    void lStopCruiseId(int route, bool adding);
    void lDelCruiseId(int route);
    void getPatrolList();
    void sendCruiseInfo(int route);

public slots:
    void on_btnAddRoute_clicked();
    void on_btnDelRoute_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnTop_clicked();
    void on_btnBottom_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnWidgetHeaderClicked(int col);
    void on_btnNewPreset_clicked();
    void OnBtnOpreation();
    void on_btnPreview_clicked();
    // Stores the route with the tracks and has the panel start it.
    N_BOOL OnPreview(std::list<CTrackBean> oTrackList);
    // Stops a running preview from the dialog and undoes the stored route.
    N_BOOL OnStopPreview();
    void OnMaxDialog();
    // The panel's report that no patrol runs any more: undoes the previewed route.
    void OnStopPreview(int lPreviewId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The tip at the width given: 30 px high, or as high as the lines its text wraps to.
    void SetTipWidth(int width);
    // Number field: 1 to max, digits only, a finished value clamped.
    void SetNumberRule(int max);
    void FillTable(const std::list<CTrackBean>& tracks);
    TableRowData* NewRow();
    void InsertRow(TableRowData* row, int index);
    // The index of the one checked row; -1 (after a notice) unless exactly one is checked.
    int SelectedRow();
    void SwapRows(int a, int b);
    bool CollectTracks();
    bool RefreshRouteList();
    // No patrol runs and no patrol track is being recorded (else a notice).
    bool CheckPatrolIdle();
    bool CheckNumber(int number);
    bool IsNumberListed(int number) const;
    void SetEditingEnabled(bool enabled);
    // After a modify answered 5040: the route is gone and the dialog ends.
    void EndForMissingRoute();
    // Writes the backup route back; false when that failed.
    bool RestoreBackup();

    Ui::LivePatrolRoute* ui;
    int m_nRowCount = 0;
    QList<TableRowData*> m_lstRows;
    CHN_ID m_lChnId = -1;
    QString m_strRouteText;
    std::list<CResourceBean> m_lstPresets;
    std::list<CCruiseBean> m_lstCruise;
    std::list<CTrackBean> m_lstTrack;
    QString m_strLoadedName;
    long long m_lLoadedNumber = -1;
    int m_nCurrentNumber = 0;
    int m_nEditMode = 0;
    int m_nPreviewing = 0;
    int m_nPreviewNumber = 0;   // the route number a running preview stored
    CCruiseBean m_oBackup;
    int m_nMaximized = 0;
    bool m_bFinished = false;   // closeDlg() was emitted
    VideoPlay* m_pPreviewPane = nullptr;
    N_HWND m_hPreviewWnd = nullptr;
    QIntValidator* m_pNumberValidator = nullptr;
};
