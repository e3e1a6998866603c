#pragma once
// The decoder tree of the wall configuration: the decoders that can drive the wall with
// their output channels, dragged onto the binding grid's screens. A PZ wall chooses its
// one KVJ device in a list above the tree; DC and decoding-card walls filter by a search
// text and list only outputs that support the wall's resolution. Bound outputs carry a
// mark (asked through get_decchn_status). Rebuilds on decoder events (2/40, 2/41).
//   panel->Init(wallType, isNew);   // then SetResolution / SelectKvjDevice as needed

#include <QString>
#include <QWidget>
#include <list>
#include <map>

#include "svc_manager.h"

class TreeItem;
class TreeModel;

namespace Ui {
class DecoderPanel;
}

class DecoderPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DecoderPanel(QWidget* parent = nullptr);
    ~DecoderPanel() override;

    // checkLimit leaves out KVJ devices that already drive their maximum of walls.
    void Init(int wallType, bool checkLimit);
    // Code 27 lists every output with formats.
    void SetResolution(int format);
    // Makes the device current and locks the list (the device of an existing PZ wall).
    void SelectKvjDevice(DEV_ID lDevId);
    // Ids of the output nodes the filter shows, in display order.
    void GetShownOutputs(std::list<CHN_ID>& outputs) const;

    using IObserver<CEventBean>::Update;
    // Library thread: decoder events ask for a rebuild.
    void Update(CEventBean* event) override;

signals:
    void update_signal();
    void kvj_changed(DEV_ID lDevId);
    void get_decchn_status(CHN_ID lChnId, qint32& lStatus);

public slots:
    void OnChnStatusChanged();
    void on_Filter(QString text);
    void OnKvjChanged(int index);
    void OnUpdate();

private:
    void LoadDevices();
    void FillKvjCombo(bool checkLimit);
    void BuildKvjTree(DEV_ID lDevId, bool keepState);
    void BuildDcTree(bool keepState);
    TreeItem* AddDeviceNode(const CDeviceBean& device);
    void AddOutputNode(const CChannelBean& output, TreeItem* parent);
    DEV_ID CurrentKvj() const;

    Ui::DecoderPanel* ui;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    std::map<DEV_ID, CDeviceBean> m_devices;
    int m_nResolution = 27;
    int m_nWallType = 0;
    bool m_bCheckLimit = true;
};
