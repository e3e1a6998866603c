#pragma once
// The "Recording Download" window of the status bar: searches the device recordings of
// up to 16 channels over at most a week and downloads whole spans ("By Time") or single
// recordings ("By File"). Built hidden once and shown with show(); hiding keeps its state.
//
// The channel tree comes from an area above this one through InstallChannelPanel, which
// must run before the window is built; without it the tree is an empty DevicePanel.

#include <QList>
#include <functional>
#include <map>

#include "svc_player.h"
#include "svc_settings.h"
#include "waitingdlg.h"

class DevicePanel;

namespace Ui {
class MultiDownloadWindow;
}

class MultiDownloadWindow : public WaitTaskDialog
{
    Q_OBJECT
public:
    // A new channel tree with check boxes and without a parent; the window owns it. It
    // lists video channels that can be downloaded and has the slot OnShowColFlag(bool).
    using ChannelPanelFactory = std::function<DevicePanel*()>;
    static void InstallChannelPanel(const ChannelPanelFactory& factory);

    explicit MultiDownloadWindow(QWidget* parent = nullptr);
    ~MultiDownloadWindow() override;

    // Connects hide_collect(bool) and hide_chn_col_btn(bool) of the login dialog.
    void ConnectLoginDialog(QObject* login);
    // What those signals say after a login, for a window made after it.
    void ShowFavouritesState();

    static constexpr int kMaxChannels = 16;
    static constexpr int kMaxSpan = 604800; // one week in seconds

private slots:
    void on_btnSearch_clicked();
    void on_btnDownLoad_clicked();
    void on_btnCancel_clicked();
    void OnChnSelChanged();
    void OnNameAndTypeFilter(int index);
    void OnOpenCollectDialog(CHN_ID chn);
    void OnHideShowCollectPanel(bool show);

protected:
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    void InitFileTable();
    void ClearResults();
    void ShowTimePage(bool show);
    void FillTimePage();
    void FillFilePage();
    // Each requests its page's downloads; started is set by every request the library accepted.
    void DownloadByFile(int speed, bool& started);
    void DownloadByTime(int speed, bool& started);

    Ui::MultiDownloadWindow* ui;
    DevicePanel* m_pGroupPanel;
    int m_nRecordSrc = 2;
    CRecordParam m_recordParam;
    QList<CHN_ID> m_lstAccepted; // the last tick state of the tree within the limit
    std::map<CHN_ID, RECORD_LIST> m_records;
};
