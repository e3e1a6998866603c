#pragma once
// The camera section of the network keyboard page: the keyboard numbers of cameras,
// added through a camera picker, edited one at a time and deleted in batches.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "svc_keyboard.h"
#include "svc_observer.h"

namespace Ui {
class KeyboardCameraCfg;
}
class CameraInfoModelEx;

class KeyboardCameraCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit KeyboardCameraCfg(QWidget* parent = nullptr);
    ~KeyboardCameraCfg() override;

    // Reads the entries into the record list (which the caller cleared).
    void LoadCameraInfo();

signals:
    void sendRefresh();

private slots:
    void on_oAddCameraInfo_clicked();
    void on_oDelCameraInfo_clicked();
    void on_oModifyCameraInfo_clicked();
    void mouseEnterCameraInfoView(QModelIndex index);
    void onCameraInfoViewHeaderClicked(int column);
    void onFilter(QString text);
    void modifyCameraIno(CNetKBCameraInfo info);
    void on_cameraTableView_doubleClicked(QModelIndex index);
    void refreshSlot();

private:
    using IObserver<CEventBean>::Update;
    // Library thread: only the kind is read.
    void Update(CEventBean& event) override;

    Ui::KeyboardCameraCfg* ui;
    QList<CNetKBCameraInfo> m_records;
    CameraInfoModelEx* m_model = nullptr;
    CNetKBCameraInfo m_editInfo;
};
