/*
 * Puts a test in charge of which devices and channels a device tree panel keeps and in what order,
 * and logs calls its builders make. The option text becomes a set of hooks held by the panel; each
 * build takes its own copy of them, and the overridden filters consult that copy, so a change made
 * during a build counts from the next one. The call log stays in the panel, shared between threads
 * behind one mutex.
 */
#pragma once
// Panels whose hooks a test steers, recording the order in which the builders call them.
//   hooks "dropDevice=3,keepEmpty=4,dropChannel=<id>,noCount,reverseChannels"

#include <QMutex>
#include <QSet>
#include <QStringList>

#include "device_panel.h"
#include "logic_device_panel.h"

struct PanelHooks {
    QSet<qlonglong> dropDevices;
    QSet<qlonglong> keepEmptyDevices;
    QSet<qlonglong> dropChannels;
    bool showCount = true;
    bool reverseChannels = false; // a device's channels in the opposite order
    QStringList calls;

    // Unknown keys are skipped, repeated ones add up and a missing number reads as 0:
    // "dropDevice=3,dropDevice=4,noCount" drops devices 3 and 4 and turns showCount off.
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
            else if (key == QLatin1String("reverseChannels"))
                hooks.reverseChannels = true;
        }
        return hooks;
    }
};

template <class Base>
class HookPanelT : public Base
{
public:
    explicit HookPanelT(const PanelHooks& hooks = PanelHooks()) : m_hooks(hooks) { this->m_bShowCount = hooks.showCount; }
    // Stopped here, not in a base destructor: a build still running calls the overrides below and
    // locks m_callsMutex, which are gone once this part is destroyed.
    ~HookPanelT() override { this->StopRebuilds(); }

    // What the hooks steer by is read at the start of each build; calls is written by
    // the builds, off the GUI thread too.
    PanelHooks m_hooks;
    // The same while a build may be recording its calls.
    void SetHooks(const PanelHooks& hooks)
    {
        QMutexLocker lock(&m_callsMutex);
        // Replaces calls too, so earlier records go; m_bShowCount keeps what the constructor set.
        m_hooks = hooks;
    }

protected:
    struct Snapshot : DevicePanel::BuildState {
        PanelHooks hooks;
    };
    std::shared_ptr<const DevicePanel::BuildState> SnapshotState() const override
    {
        auto state = std::make_shared<Snapshot>();
        QMutexLocker lock(&m_callsMutex);
        // The copy needs the lock because Record may be appending to calls.
        state->hooks = m_hooks;
        return state;
    }
    void Record(const QString& call)
    {
        QMutexLocker lock(&m_callsMutex);
        m_hooks.calls << call;
    }
    void GetDevChannels(DEV_ID device, std::list<CChannelBean>& channels) override
    {
        Record(QStringLiteral("GetDevChannels %1").arg(device));
        Base::GetDevChannels(device, channels);
        if (DevicePanel::State<Snapshot>().hooks.reverseChannels)
            channels.reverse();
    }
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override
    {
        Record(QStringLiteral("FilterDevice %1").arg(device.lId));
        // Its verdict and keepEmpty are dropped: the hooks alone decide both.
        Base::FilterDevice(device, keepEmpty);
        const PanelHooks& hooks = DevicePanel::State<Snapshot>().hooks;
        keepEmpty = hooks.keepEmptyDevices.contains(device.lId);
        return !hooks.dropDevices.contains(device.lId);
    }
    bool FilterChannel(const CChannelBean& channel, QStringList& marks) override
    {
        return Base::FilterChannel(channel, marks)
            && !DevicePanel::State<Snapshot>().hooks.dropChannels.contains(channel.lId);
    }

private:
    mutable QMutex m_callsMutex;
};

using HookPanel = HookPanelT<DevicePanel>;
using HookLogicPanel = HookPanelT<LogicDevicePanel>;
