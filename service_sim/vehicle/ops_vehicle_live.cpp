// Live vehicle analysis of the stand-in: each round, one vehicle per subscribed channel,
// seen in the latest picture of a window playing it; an alarm when its plate is that of
// a task watching now.
#include "media_engine.h"
#include "service_private.h"
#include "sim_face.h"
#include "sim_vehicle.h"

namespace SimVehicle {

QImage WindowPicture(long long chn, const std::vector<N_HWND>& windows)
{
    for (N_HWND wnd : windows) {
        // A window that went on to another channel shows another camera.
        if (MediaEngine::Instance().Channel(wnd) != chn)
            continue;
        const std::shared_ptr<MediaPlayer> player = MediaEngine::Instance().Player(wnd);
        QImage picture;
        if (player && player->Picture(picture))
            return picture;
    }
    return QImage();
}

unsigned Analyse(CServiceManagerPrivate* d, const std::map<long long, std::vector<N_HWND>>& channels, unsigned turn)
{
    if (channels.empty() || !SimFace::HasRight(d, kRightLive))
        return turn;
    const std::vector<Task> tasks = Tasks(d->store);
    const int now = d->clock.Now();
    unsigned n = turn;
    for (const auto& chn : channels) {
        Sighting seen = Generated(n * 31u + unsigned(chn.first & 0xFFFF));
        // Every third vehicle carries the plate of a task, enabled or not, in turn.
        if (n % 3 == 1 && !tasks.empty())
            seen.plate = tasks[(n / 3) % tasks.size()].plate;
        ++n;
        const Task* match = nullptr;
        for (const Task& t : tasks)
            if (!match && t.plate == seen.plate && t.Watches(now))
                match = &t;
        const int kind = kVehicleKindPassing | (match ? kVehicleKindAlarm : 0);
        Recognise(d, chn.first, kind, seen, match, WindowPicture(chn.first, chn.second));
    }
    return n;
}

}  // namespace SimVehicle
