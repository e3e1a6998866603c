// Network discovery of the stand-in: the simulated local network answers probes on the
// notifier thread; an answering device can be given a new address.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "service_private.h"
#include "sim_control.h"
#include "svc_common_util.h"
#include "svc_manager.h"

namespace SimDiscovery {

// Both keys name rows of the site table: this one holds the node list as a JSON array, the next
// one a running probe count as decimal text.
const char* const kNetworkKey = "discovery";
const char* const kProbesKey = "discoveryProbes";
const int kAnswerDelayMs = 100;
const int kExists = 7;
const int kInvalidIp = 5045;

// Only the bean is handed out in answers; everyOther decides here whether the node answers at all.
struct Node {
    CDiscoveryBean bean;
    bool everyOther = false;  // answers only to every other probe
};

// The config text follows from the port alone: port 80 gives "1CH/H.265" and any other port, such
// as 8000, gives "8CH/H.265/2HDD". The marker is derived from the serial, so "SN0A10" becomes
// "urn:SN0A10".
Node Demo(const char* address, const char* model, const char* serial, int port, const char* line,
    bool everyOther = false)
{
    Node n;
    n.bean.strAddress = address;
    n.bean.strModel = model;
    n.bean.strConfig = port == 80 ? "1CH/H.265" : "8CH/H.265/2HDD";
    n.bean.strSerial = serial;
    n.bean.strVersion = "V2.4.1 build 2405";
    n.bean.strMarker = std::string("urn:") + serial;
    n.bean.strLineCode = line;
    n.bean.nPort = port;
    n.everyOther = everyOther;
    return n;
}

std::vector<Node> DemoNetwork()
{
    return {Demo("192.168.0.10", "IPC-D210", "SN0A10", 80, "IPC"),
        Demo("192.168.0.12", "IPC-D220", "SN0A12", 80, "IPC"),
        Demo("192.168.0.15", "NVR-N408", "SN0A15", 8000, "NVR"),
        Demo("192.168.0.18", "IPC-B330", "SN0A18", 80, "IPC"),
        Demo("192.168.0.21", "NVR-N816", "SN0A21", 8000, "NVR"),
        Demo("192.168.0.25", "DC-K900", "SN0A25", 8000, "KVJ"),
        Demo("192.168.0.30", "DC-K910", "SN0A30", 8000, "KVJ"),
        Demo("192.168.0.40", "IPC-F500", "SN0A40", 80, "IPC", true),
        Demo("192.168.1.21", "IPC-D210", "SN0A91", 80, "IPC"),
        Demo("192.168.1.11", "NVR-N408", "SN0A92", 8000, "NVR")};
}

// The keys must match those in FromJson. A bean field missing from either function is lost as soon
// as the list goes through Save and Load, which also happens to every other node when one address
// changes.
QJsonObject ToJson(const Node& n)
{
    QJsonObject o;
    o["address"] = QString::fromStdString(n.bean.strAddress);
    o["model"] = QString::fromStdString(n.bean.strModel);
    o["config"] = QString::fromStdString(n.bean.strConfig);
    o["serial"] = QString::fromStdString(n.bean.strSerial);
    o["version"] = QString::fromStdString(n.bean.strVersion);
    o["marker"] = QString::fromStdString(n.bean.strMarker);
    o["extra"] = QString::fromStdString(n.bean.strExtra);
    o["line"] = QString::fromStdString(n.bean.strLineCode);
    o["port"] = n.bean.nPort;
    o["everyOther"] = n.everyOther;
    return o;
}

// A missing key is no error: Qt's conversions give an empty string, 0 or false for it.
Node FromJson(const QJsonObject& o)
{
    Node n;
    n.bean.strAddress = o["address"].toString().toStdString();
    n.bean.strModel = o["model"].toString().toStdString();
    n.bean.strConfig = o["config"].toString().toStdString();
    n.bean.strSerial = o["serial"].toString().toStdString();
    n.bean.strVersion = o["version"].toString().toStdString();
    n.bean.strMarker = o["marker"].toString().toStdString();
    n.bean.strExtra = o["extra"].toString().toStdString();
    n.bean.strLineCode = o["line"].toString().toStdString();
    n.bean.nPort = o["port"].toInt();
    n.everyOther = o["everyOther"].toBool();
    return n;
}

// Replaces the whole list under its one key. An empty vector is stored as "[]", which Load returns
// as an empty network and not as the demo one.
void Save(CServiceManagerPrivate* d, const std::vector<Node>& nodes)
{
    QJsonArray list;
    for (const Node& n : nodes)
        list.append(ToJson(n));
    d->store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES (?, ?)"),
        {QLatin1String(kNetworkKey), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
}

// The stored network; the demo network until a test or an address change wrote one.
std::vector<Node> Load(CServiceManagerPrivate* d)
{
    const QVariant v
        = d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = ?"), {QLatin1String(kNetworkKey)});
    // Only a missing or null value selects the demo network. Text that does not parse yields an
    // empty JSON array and so a network without nodes.
    if (!v.isValid() || v.isNull())
        return DemoNetwork();
    std::vector<Node> nodes;
    for (const QJsonValue& e : QJsonDocument::fromJson(v.toString().toUtf8()).array())
        nodes.push_back(FromJson(e.toObject()));
    return nodes;
}

// Counts probes in the store; true for the odd ones (the first probe is odd).
bool OddProbe(CServiceManagerPrivate* d)
{
    // The lock spans the read and the write, so two probes at the same time cannot take the same
    // number.
    QMutexLocker lock(&d->store.Mutex());
    // With no row yet the value converts to 0, so the first probe is counted as 1 and is odd; the
    // second is 2 and even.
    const long long n
        = d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = ?"), {QLatin1String(kProbesKey)})
              .toLongLong()
        + 1;
    d->store.Exec(QStringLiteral("INSERT OR REPLACE INTO site (key, value) VALUES (?, ?)"),
        {QLatin1String(kProbesKey), QString::number(n)});
    return n % 2 == 1;
}

// Every probe that gets here advances the count, even if its range holds no everyOther node. The
// bounds are ignored unless ranged is set.
int Probe(CServiceManagerPrivate* d, bool ranged, unsigned long first, unsigned long last)
{
    // Taken once before the loop, so that all nodes of one probe are judged by the same parity.
    const bool odd = OddProbe(d);
    std::vector<CDiscoveryBean> answers;
    for (const Node& n : Load(d)) {
        if (n.everyOther && !odd)
            continue;
        if (ranged) {
            const unsigned long ip = CCommonUtil::ToULongIp(n.bean.strAddress.c_str());
            // Both ends belong to the range; with first greater than last no node matches.
            if (ip < first || ip > last)
                continue;
        }
        answers.push_back(n.bean);
    }
    // Posted even when nobody answered, and the caller still gets SVC_OK: the result tells that
    // the probe was sent, not that something was found.
    d->notifier.PostDiscovery(answers, kAnswerDelayMs);
    return SVC_OK;
}

// A dotted IPv4 address of four parts.
bool Dotted(const char* text)
{
    if (!text)
        return false;
    // Empty parts are kept by the split, so "1..2.3" also has four parts and is turned down by the
    // isEmpty check below.
    const QStringList parts = QString::fromUtf8(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        if (part.isEmpty() || part.size() > 3 || part.toUInt(&ok, 10) > 255 || !ok)
            return false;
    }
    return true;
}

}  // namespace SimDiscovery

namespace sdi = SimDiscovery;

// Registers with the same notifier that Probe posts its answers to; attaching does not start a
// probe.
int CServiceManager::DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer)
{
    SimCallScope call(d, "DevOnvifAttachEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.AttachDiscovery(observer);
    return call.Done(SVC_OK);
}

int CServiceManager::DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer)
{
    SimCallScope call(d, "DevOnvifDetachEvent");
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.DetachDiscovery(observer);
    return call.Done(SVC_OK);
}

int CServiceManager::DevOnvifDiscovery()
{
    SimCallScope call(d, "DevOnvifDiscovery");
    // A forced result returns before Probe, so it neither advances the probe count nor posts
    // answers.
    if (call.Forced())
        return call.Result();
    return call.Done(sdi::Probe(d, false, 0, 0));
}

int CServiceManager::DevOnvifDiscovery(unsigned long first, unsigned long last)
{
    SimCallScope call(d, "DevOnvifDiscovery", std::to_string(first) + "," + std::to_string(last));
    if (call.Forced())
        return call.Result();
    return call.Done(sdi::Probe(d, true, first, last));
}

// SVC_OK means that the address is free and kExists that a stored device has it. Addresses are
// compared as text, with no normalising.
int CServiceManager::DevCheckExist(CDeviceBean& device)
{
    SimCallScope call(d, "DevCheckExist", device.strAddress);
    if (call.Forced())
        return call.Result();
    const int n = d->store
                      .Value(QStringLiteral("SELECT COUNT(*) FROM devices WHERE address = ?"),
                          {QString::fromStdString(device.strAddress)})
                      .toInt();
    // An empty address counts as free even if stored devices have an empty address too.
    return call.Done(n > 0 && !device.strAddress.empty() ? sdi::kExists : SVC_OK);
}

std::string CServiceManager::MakeupDevCamName(int kind, const char* model, const char* address)
{
    SimCallScope call(d, "MakeupDevCamName", std::to_string(kind));
    call.Done(SVC_OK);
    return std::string(model ? model : "") + "_" + std::string(address ? address : "");
}

int CServiceManager::DevOnvifModifyIpAddr(
    CDeviceMarker& marker, const char* user, const char* password, CDeviceAddrBean& addr)
{
    // The password stays out of the call log.
    (void)password;
    SimCallScope call(d, "DevOnvifModifyIpAddr",
        marker.strSerial + "," + marker.strMarker + "," + marker.strAddress + "," + std::to_string(marker.nPort) + ","
            + (user ? user : "") + "," + addr.strIp + "," + addr.strMask + "," + addr.strGateway);
    if (call.Forced())
        return call.Result();
    // Checked before the lookup, so a malformed address gives kInvalidIp even when the serial is
    // unknown.
    if (!sdi::Dotted(addr.strIp.c_str()) || !sdi::Dotted(addr.strMask.c_str())
        || !sdi::Dotted(addr.strGateway.c_str()))
        return call.Done(sdi::kInvalidIp);
    // Held from Load to Save: the whole list is written back, and a change made in between by
    // another call would be overwritten.
    QMutexLocker lock(&d->store.Mutex());
    std::vector<sdi::Node> nodes = sdi::Load(d);
    for (sdi::Node& n : nodes) {
        // The serial alone selects the node, and the first match wins. The marker, the old address
        // and the port are only logged.
        if (n.bean.strSerial == marker.strSerial) {
            n.bean.strAddress = addr.strIp;
            // If the list came from DemoNetwork, this stores it for the first time, and later
            // loads read the stored copy.
            sdi::Save(d, nodes);
            return call.Done(SVC_OK);
        }
    }
    return call.Done(SVC_ERR_NOT_FOUND);
}

// Replaces the network instead of adding to it. The nodes keep everyOther at false, so they answer
// odd and even probes alike; the probe count is not reset.
void SimControl::SetDiscoveryNetwork(const std::list<CDiscoveryBean>& devices)
{
    CServiceManagerPrivate* d = SimPrivate();
    std::vector<sdi::Node> nodes;
    for (const CDiscoveryBean& b : devices) {
        sdi::Node n;
        n.bean = b;
        nodes.push_back(n);
    }
    sdi::Save(d, nodes);
}
