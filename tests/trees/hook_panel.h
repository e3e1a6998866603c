#pragma once
// Panels whose hooks a test steers, recording the order in which the builders call them.
//   hooks "dropDevice=3,keepEmpty=4,dropChannel=<id>,noCount"

#include <QSet>
#include <QStringList>

#include "device_panel.h"
#include "logic_device_panel.h"

struct PanelHooks {
    QSet<qlonglong> dropDevices;
    QSet<qlonglong> keepEmptyDevices;
    QSet<qlonglong> dropChannels;
    bool showCount = true;
    QStringList calls;

    static PanelHooks Parse(const QString& text)
    {
        PanelHooks hooks;
        for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString key = item.section(QLatin1Char('='), 0, 0);
            const qlonglong value = item.section(QLatin1Char('='), 1).toLongLong();
            if (key == QLatin1String("dropDevice"))
                hooks.dropDevices << value;
            else if (key == QLatin1String("keepEmpty"))
                hooks.keepEmptyDevices << value;
            else if (key == QLatin1String("dropChannel"))
                hooks.dropChannels << value;
            else if (key == QLatin1String("noCount"))
                hooks.showCount = false;
        }
        return hooks;
    }
};

template <class Base>
class HookPanelT : public Base
{
public:
    explicit HookPanelT(const PanelHooks& hooks = PanelHooks()) : m_hooks(hooks) { this->m_bShowCount = hooks.showCount; }

    PanelHooks m_hooks;

protected:
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override
    {
        m_hooks.calls << QStringLiteral("GetDevChannels %1").arg(device);
        Base::GetDevChannels(device, channels);
    }
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override
    {
        m_hooks.calls << QStringLiteral("FilterDevice %1").arg(device.lId);
        Base::FilterDevice(device, keepEmpty);
        keepEmpty = m_hooks.keepEmptyDevices.contains(device.lId);
        return !m_hooks.dropDevices.contains(device.lId);
    }
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override
    {
        return Base::FilterChannel(channel, marks) && !m_hooks.dropChannels.contains(channel.lId);
    }
};

using HookPanel = HookPanelT<DevicePanel>;
using HookLogicPanel = HookPanelT<LogicDevicePanel>;
