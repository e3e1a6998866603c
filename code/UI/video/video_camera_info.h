#pragma once
// The camera information panel of a pane grid: frame rate, resolution, bit rate,
// compression and packet loss of one pane's stream under a title naming its channel.
// Refreshes every 2000 ms while shown and stops once hidden; the grid re-binds it to
// its selected pane. Its static texts also serve the pane toolbar. GUI thread only
// (the encode-type text is one shared string).

#include <QString>
#include <QWidget>

#include "svc_types.h"

namespace Ui {
class VideoCameraInfo;
}

class QTimer;

class VideoCameraInfo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 2000;

    explicit VideoCameraInfo(QWidget* parent = nullptr);
    ~VideoCameraInfo() override;

    // Refreshes the panel for a pane; does nothing at all while the panel is hidden.
    void UpdateInfo(CHN_ID chn, N_HWND wnd, int paneIndex, int playType);

    // "MJPEG", "H.264", "H.265" for the tagVideoEnc values 0 to 2, else empty.
    static const QString& GetEncodeTypeText(int type);
    // "<width>x<height>" of the window's picture.
    static int GetResolutionText(N_HWND wnd, QString& text);
    // The window's bit rate: up to 1000999 bit/s as whole kbps, above as Mbps with
    // two decimals.
    static int GetBitRateText(N_HWND wnd, QString& text);
    static QString BitRateText(int bitsPerSecond);

    CHN_ID GetChnId() const { return m_lChnId; }
    N_HWND GetPlayWnd() const { return m_pPlayWnd; }
    int GetWndId() const { return m_lWndId; }
    int GetPlayType() const { return m_lPlayType; }
    QTimer* GetTimer() const { return m_pTimer; }
    Ui::VideoCameraInfo* GetForm() const { return ui; }

signals:
    void wdtClosed();

public slots:
    void on_btnResetPLR_clicked();
    void on_btnCloseDlg_clicked();
    void OnUpdateTimeout();
    void closeWdtSlot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::VideoCameraInfo* ui;
    CHN_ID m_lChnId = -1;
    N_HWND m_pPlayWnd = nullptr;
    int m_lWndId = 0;
    int m_lPlayType = 0;
    QTimer* m_pTimer;
};
