#pragma once
// Shared parts of the stand-in's vehicle analysis (ops_vehicle_*.cpp).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <vector>

#include "svc_types.h"
#include "svc_vehicle.h"

class CServiceManagerPrivate;
class SimStore;

// The windows subscribed to analysis of a kind, by channel (ops_face_live.cpp).
std::map<long long, std::vector<N_HWND>> SimSmartWindows(int kind);
// The kept vehicle queries back to a fresh site's.
void SimClearVehicle();

namespace SimVehicle {

const int kRightLive = 24;
const int kRightPassing = 25;
const int kRightAlarm = 27;

// A stored vehicle monitoring task, as the analysis reads it.
struct Task {
    long long id = 0;
    bool enabled = false;
    int start = 0;
    int end = 0;
    int cause = 0;
    QString plate;
    QString photoName;
    QByteArray photo;
    // Enabled and its span holds secs (both ends included).
    bool Watches(int secs) const { return enabled && start <= secs && secs <= end; }
};
std::vector<Task> Tasks(SimStore& store);

// What the camera saw: the plate and how the vehicle looked.
struct Sighting {
    QString plate;
    int plateColor = 0;
    int plateType = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    unsigned speed = 0;
    int speedUnit = 0;
};
// A plate and looks made up from seed.
Sighting Generated(unsigned seed);

// The latest decoded picture of one of the windows playing the channel (a null image when
// none has one).
QImage WindowPicture(long long chn, const std::vector<N_HWND>& windows);

// Stores a recognised vehicle on the channel now (kind bits kVehicleKind*; an alarm takes
// its cause and photo from task, when given) with the scene (null: the camera picture)
// and raises 24/85 when the session holds right 24; the record's id, -1 on failure.
long long Recognise(CServiceManagerPrivate* d, long long chn, int kind, const Sighting& seen, const Task* task,
    const QImage& scene);

// One round of analysis on every subscribed channel (turn picks plates in turn); the
// turn that follows.
unsigned Analyse(CServiceManagerPrivate* d, const std::map<long long, std::vector<N_HWND>>& channels, unsigned turn);

}  // namespace SimVehicle
