#pragma once
// The "Decoding Device" page: the managed decoders, add, edit, delete, remote
// configuration, and the discovery panel below the table. Every device status or
// device list event reloads the whole list at once.

#include <QList>

#include "svc_manager.h"
#include "waitingdlg.h"

class DecoderDevModelEx;
class QAction;

namespace Ui {
class DevDecoder;
}

class DevDecoder : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevDecoder(QWidget* parent = nullptr);
    ~DevDecoder() override;

    // Applies the device management right (28) to the page's and the panel's buttons.
    void InitPermission();
    void RefreshList();
    void ShowSearchPanel(bool show);

    // For tests.
    const QList<CDeviceBean>& Devices() const { return m_lstDevice; }
    DecoderDevModelEx* Model() const { return m_pModel; }
    QAction* ConfigAction() const { return m_pCfgAction; }

signals:
    void update_signal();
    void device_deleted(long long id);

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void on_btnDel_clicked();
    void on_btnCfg_clicked();
    void on_remoteCfg();
    void show_ViewContextMenu(const QPoint& pos);
    void mouseEnterRecView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void OnUpdate();
    void OnDeviceDeleted(long long id);
    void on_pushButton_clicked();
    void addToGroup_slot(ORG_ID lGroupId, QList<CDeviceBean>& oDevList);

protected:
    void Update(CEventBean& event) override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

private:
    bool MayManage() const;
    // The first row whose device is ticked, when exactly one is; else the notice.
    const CDeviceBean* TickedOne(bool& oneTicked) const;

    QList<CDeviceBean> m_lstDevice;
    DecoderDevModelEx* m_pModel = nullptr;
    QAction* m_pCfgAction = nullptr;
    Ui::DevDecoder* ui;
};
