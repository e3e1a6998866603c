#pragma once
// Discovery panel of the device pages: while shown, probes the network every cycle,
// lists the devices that answered, and hands the checked ones to its page for adding.
// Mode 0 lists encoding devices, mode 1 decoders (device line "KVJ").

#include <QList>
#include <atomic>

#include "on_line_dev_model_ex.h"
#include "svc_manager.h"
#include "waitingdlg.h"

class QAction;
class QTimer;

namespace Ui {
class DevSearchForm;
}

// What one probe task needs; owned by the task.
struct DevSearchParam {
    int nAuto = 0;
    int nSection = 0;
    QString strStart;
    QString strEnd;
};

class DevSearchForm : public WaitTaskWidget, public IObserver<CDiscoveryBean>
{
    Q_OBJECT
public:
    explicit DevSearchForm(QWidget* parent);
    ~DevSearchForm() override;

    void SetMode(int mode);
    void InitPermission();
    void SetListVisible(bool visible);
    bool IsListVisible() const;
    // Style of the owning page's collapse handle: arrow down while the list shows.
    static QString DividerStyleSheet(bool listShown);
    // Recomputes every row's "Added" and resets the table.
    void RefreshAddedFlags();
    // The cycle length (15000 ms); tests shorten it.
    void SetCycleInterval(int ms);

signals:
    void add_to_group(ORG_ID group, QList<CDeviceBean>& devices);
    void click_title();
    void updateDate_sig(CDiscoveryBean bean);

public slots:
    void onLineDevUpdate_slot(CDiscoveryBean bean);
    void mouseEnterOnlineView(const QModelIndex& index);
    void onOnlineTableViewHeaderClicked(int column);
    void show_OnlineViewContextMenu(const QPoint& pos);
    void onLineDevFilter(const QString& keyword);
    void doEditNetworkAddress();
    void doBrowseWebPage();
    void addToDefaultGroup_slot();
    void addToGroup_slot();
    void OnTimeOut();
    void on_btnRefresh_clicked();
    void on_btnConfig_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void Update(CDiscoveryBean& bean) override;

private:
    void InitSearchConfig();
    void StartSearch(bool fromShow);
    void StartProbe();
    void RefreshTitle();
    void GetCheckedDevices(QList<CDeviceBean>& devices);
    static bool Contains(const QList<OnLineDevItem*>& list, const CDiscoveryBean& bean);
    static void ClearList(QList<OnLineDevItem*>& list);
    QString SearchGroup() const;
    QString UserGroup() const;

    std::atomic<bool> m_bActive{false};  // read on library threads
    bool m_bShowNow = false;
    bool m_bTitlePending = false;
    int m_nMode = 0;
    OnLineDevModelEx* m_pModel = nullptr;
    QList<OnLineDevItem*> m_lstShown;
    QList<OnLineDevItem*> m_lstCycle;
    QAction* m_pWebAction = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_nInterval = 15000;
    Ui::DevSearchForm* ui;
};

Q_DECLARE_METATYPE(CDiscoveryBean)
