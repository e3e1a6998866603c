#pragma once
// The alarm source step of the plan wizard: an alarm type tree by group, the devices or
// channels that raise the chosen type, and the plan's sources. Add pairs the ticked
// nodes with the chosen type; a plan holds at most 128 sources.

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

#include "device_panel.h"
#include "svc_alarm.h"

class TreeItem;
class TreeModel;

namespace Ui {
class AlarmConfigSource;
}

// The source tree: the devices whose type shares a bit with the mask and, unless the
// kind is 10 (devices only), their channels of that kind; for bells (kind 9) a sub-kind
// other than 2 keeps the bells of that kind only.
class AlarmSrcPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmSrcPanel(QWidget* parent = nullptr);
    ~AlarmSrcPanel() override { StopRebuilds(); }

    void SetSrcFilter(int deviceMask, int channelKind, int subKind);

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override;
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    std::shared_ptr<const BuildState> SnapshotState() const override;

private:
    struct Snapshot : BuildState {
        int deviceMask = 0;
        int channelKind = 10;
        int subKind = 2;
    };
    int m_deviceMask = 0;
    int m_channelKind = 10;
    int m_subKind = 2;
};

class AlarmConfigSource : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarmSources = 128;

    explicit AlarmConfigSource(QWidget* parent = nullptr);
    ~AlarmConfigSource() override;

    // Lists the rules' sources and builds the type tree.
    void SetLinkRules(std::list<CAlarmLinkRule>& rules);
    void GetAlarmSrcList(QList<CAlarmSrcBean>& sources);

    int CurrentGroup() const { return m_group; }
    long long CurrentType() const { return m_type; }
    TreeModel* TypeTree() const { return m_typeModel; }
    Ui::AlarmConfigSource* Form() const { return ui; }

public slots:
    void InitAlarmType();
    void OnClickAlarmTypeTree(long button, QModelIndex& index);
    void on_btnAdd_clicked();
    void SelchlChanged();
    void OnMouseOverTreeButton(int button);

private:
    TreeItem* AddGroupNode(int group, TreeItem* parent);
    TreeItem* AddTypeNode(int group, long long type, TreeItem* parent);
    void InitAlarmTypeLater();
    bool DeviceSources() const;

    Ui::AlarmConfigSource* ui;
    TreeModel* m_typeModel = nullptr;
    int m_group;
    long long m_type = -1;
};
