#pragma once
// Adds discovered decoders one by one on its own thread, without a group, while free
// places remain; keeps one result per decoder tried.

#include "dev_add_thread.h"

class DevAddDcThread : public DevAddThread
{
public:
    DevAddDcThread(QList<CDeviceBean>& devices, int remaining) : DevAddThread(devices, -1, remaining) { }
};
