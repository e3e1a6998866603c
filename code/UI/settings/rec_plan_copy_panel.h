#pragma once
// The channel tree of "Copy To": checkable usable video channels of capability 0x1000
// whose owner field is the source device's. The source devices are kept class-wide;
// each dialog replaces them and only the first is used.

#include <QList>

#include "logic_device_panel.h"

class RecPlanCopyPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit RecPlanCopyPanel(QWidget* parent = nullptr);
    ~RecPlanCopyPanel() override;

    static void SetSourceDevices(const QList<qlonglong>& devices);
    static QList<qlonglong> SourceDevices();

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(ORG_ID group, std::list<CChannelBean>& channels) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override;
};
