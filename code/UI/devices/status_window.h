#pragma once
// The "Status" window of the encoding devices: every recorder and camera device with
// its cameras, online and recording states and recorder disks, refreshed by a status
// thread and optionally by a timer.

#include <QList>
#include <QModelIndex>
#include <list>
#include <map>

#include "dev_status_bean.h"
#include "dev_status_view_delegate.h"
#include "dialog_ex.h"
#include "refresh_status_thread.h"

class EncodeDevStatusModelEx;
class QTimer;

namespace Ui {
class CStatusWindow;
}

class CStatusWindow : public DialogEx
{
    Q_OBJECT

public:
    explicit CStatusWindow(QWidget* parent = nullptr);
    ~CStatusWindow() override;

    // Reloads every row and starts a status pass; 0 or the failing library code.
    int RefreshDevList();

    const QList<CDevStatusBean>& AllRows() const { return m_allRows; }
    const QList<CDevStatusBean>& ShownRows() const { return m_showRows; }
    RefreshStatusThread& StatusThread() { return m_thread; }
    QTimer* AutoRefreshTimer() const { return m_timer; }
    // Milliseconds one second of the spin box lasts (1000; tests shorten it).
    static void SetSecondMsForTest(int ms);
    // The red tool tip of a row's disk cell; empty when it shows none.
    static QString DiskToolTip(const CDevStatusBean& row);

public slots:
    void OnClickBtnRefresh();
    void OnClickBtnCancel();
    void OnAutoRefresh();
    void OnExpandRow(int nRow);
    void OnRecStatusChanged(QString strDevCode, bool bRecording);
    void OnDiskChanged(long lDevId, quintptr lParam);
    void mouseEnterDevView(QModelIndex index);
    void on_checkBox_clicked();
    void on_spinBox_valueChanged(int nValue);

private:
    void StartStatusPass();
    void StopStatusPass();
    // Columns wider than the view: the window widens to show them, up to its screen's width.
    void WidenToColumns();

    Ui::CStatusWindow* ui;
    std::map<long long, std::list<CCameraInfo>> m_cameras;
    QList<CDevStatusBean> m_allRows;
    QList<CDevStatusBean> m_showRows;
    RefreshStatusThread m_thread;
    DevStatusViewDelegate m_delegate;
    EncodeDevStatusModelEx* m_model = nullptr;
    QTimer* m_timer = nullptr;
};
