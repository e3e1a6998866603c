// Device configuration of video channels: image settings kept in the store, and the
// on-screen display areas preview windows share with the library.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <map>
#include <mutex>

#include "service_private.h"
#include "sim_control.h"
#include "sim_osd_areas.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

// What a channel reads before anything was written.
const int kImageDefault = 128;
// Pixel size of the area texts.
const int kOsdTextPixels = 14;

// Builds the argument text for the log of an image write: the channel, then the seven settings in
// the order StoreImage binds them.
std::string ImageArgs(CHN_ID chn, const CImageBean& info)
{
    return "chn=" + std::to_string(chn) + " "
        + Args({info.brightness, info.saturation, info.contrast, info.sharpness, info.noiseReduction2D,
                info.noiseReduction3D, info.rotation});
}

// REPLACE swaps the channel's whole row, so the caller must pass all seven settings and not just
// the changed ones. The bound values follow the column list by position; a new column needs its
// place in both lists and in the SELECT of DevGetImageInfo.
bool StoreImage(SimStore& store, CHN_ID chn, const CImageBean& info)
{
    return store.Exec(QStringLiteral("REPLACE INTO chn_image (chn, brightness, saturation, contrast, sharpness,"
                                     " nr2d, nr3d, rotation) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {chn, info.brightness, info.saturation, info.contrast, info.sharpness, info.noiseReduction2D,
         info.noiseReduction3D, info.rotation});
}

struct OsdEntry {
    // Borrowed: nothing here frees it. It must point to kOsdAreaCount records, because
    // SimDrawOsdAreas walks that many and writes the text bounds back into them.
    COSDArea* areas = nullptr;
    // The window, when known: an entry of a window that is gone is never read.
    QPointer<QWidget> widget;
    // Tells "not searched yet" from "searched, and the window is gone or unknown"; both leave
    // widget null, but only the second drops the entry.
    bool looked = false;
};

// Guards g_osd. It is not recursive, so a function holding it must not call another one here that
// locks it.
std::mutex g_osdMutex;
std::map<void*, OsdEntry> g_osd;

// False without an application object. Widgets belong to the GUI thread, so SimSetOsdAreas looks a
// window up at once only when this holds.
bool OnGuiThread()
{
    return QApplication::instance() && QThread::currentThread() == QApplication::instance()->thread();
}

}  // namespace

// The result is gathered in a local record and copied to info at the end, so a failing call leaves
// the caller's record as it was.
int CServiceManager::DevGetImageInfo(CHN_ID chn, CImageBean& info)
{
    SimCallScope call(d, "DevGetImageInfo", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckVideoChannel(this, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    // Defaults go in first; a channel without a row keeps them, which gives 128 for six settings
    // and 0 for rotation.
    CImageBean found;
    found.brightness = found.saturation = found.contrast = found.sharpness = kImageDefault;
    found.noiseReduction2D = found.noiseReduction3D = kImageDefault;
    found.rotation = 0;
    if (!d->store.Read(QStringLiteral("SELECT brightness, saturation, contrast, sharpness, nr2d, nr3d, rotation"
                                      " FROM chn_image WHERE chn = ?"),
            {chn}, [&found](QSqlQuery& q) {
                if (!q.next())
                    return;
                // The pointers stand in the order of the SELECT columns, since the loop matches
                // them by index.
                int* fields[] = {&found.brightness, &found.saturation, &found.contrast, &found.sharpness,
                                 &found.noiseReduction2D, &found.noiseReduction3D, &found.rotation};
                for (int i = 0; i < 7; ++i)
                    *fields[i] = q.value(i).toInt();
            }))
        return call.Done(kStoreFailed);
    info = found;
    return call.Done(SVC_OK);
}

int CServiceManager::DevSetImageInfo(CHN_ID chn, CImageBean& info)
{
    SimCallScope call(d, "DevSetImageInfo", ImageArgs(chn, info));
    // Set before the forced result is looked at, so a forced call is logged with its channel too.
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckChangedChannel(this, call, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    // The rights come from the channel record the check above has just filled, so this test cannot
    // move ahead of it.
    if (!(channel.uRights & kSimRightDeviceConfig))
        return call.Done(kNoPermission);
    // The device keeps what it is sent; its meaning is the device's.
    return call.Done(StoreImage(d->store, chn, info) ? SVC_OK : kStoreFailed);
}

// A null areas pointer is a valid request that ends the sharing for the window; a null window is
// refused.
int CServiceManager::AvSetOSDAreaRect(N_HWND wnd, COSDArea* areas)
{
    SimCallScope call(d, "AvSetOSDAreaRect", Wnd(wnd) + (areas ? " areas" : " none"));
    if (call.Forced())
        return call.Result();
    if (!wnd)
        return call.Done(SVC_ERR_INVALID_PARAM);
    SimSetOsdAreas(wnd, areas);
    return call.Done(SVC_OK);
}

// Writes the row directly, without the channel lookup, the rights test and the call scope of
// DevSetImageInfo.
bool SimControl::SetChannelConfig(long long channel, const CImageBean& info)
{
    return StoreImage(SimPrivate()->store, channel, info);
}

// Reports registration only. An entry whose window has gone still counts until the next draw or a
// forget removes it.
bool SimControl::HasOsdAreas(void* window)
{
    std::lock_guard<std::mutex> lock(g_osdMutex);
    return g_osd.count(window) > 0;
}

// Registers the areas of a window or, with null, removes them. A second registration replaces the
// entry whole, so the window is looked up afresh.
void SimSetOsdAreas(void* window, COSDArea* areas)
{
    if (!areas) {
        // Runs before the lock below is taken, because SimForgetOsdAreas locks the same mutex.
        SimForgetOsdAreas(window);
        return;
    }
    OsdEntry entry;
    entry.areas = areas;
    if (OnGuiThread()) {
        entry.widget = QWidget::find(WId(reinterpret_cast<quintptr>(window)));
        entry.looked = true;
    }
    std::lock_guard<std::mutex> lock(g_osdMutex);
    g_osd[window] = entry;
}

void SimForgetOsdAreas(void* window)
{
    std::lock_guard<std::mutex> lock(g_osdMutex);
    g_osd.erase(window);
}

// Works in two steps: the entry is checked and its pointer copied under the lock, then the
// painting runs without it. Call it on the GUI thread, as it may have to look the widget up.
void SimDrawOsdAreas(void* window, QPainter& painter)
{
    COSDArea* areas = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_osdMutex);
        auto it = g_osd.find(window);
        if (it == g_osd.end())
            return;
        OsdEntry& entry = it->second;
        // The areas were registered from another thread, so the lookup was left to this first
        // draw.
        if (!entry.looked) {
            entry.widget = QWidget::find(WId(reinterpret_cast<quintptr>(window)));
            entry.looked = true;
        }
        // QPointer turns null when the widget is destroyed. The entry is then dropped without
        // touching areas, whose memory may have gone with the window.
        if (!entry.widget) {
            g_osd.erase(it);
            return;
        }
        areas = entry.areas;
    }
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(kOsdTextPixels);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < kOsdAreaCount; ++i) {
        COSDArea& area = areas[i];
        if (!area.enabled || area.text.isEmpty())
            continue;
        // The bounds are inclusive and go back to the owner of the areas: left 10 with a text 50
        // wide gives right 59. Skipped areas keep their old bounds.
        area.right = area.left + metrics.horizontalAdvance(area.text) - 1;
        area.bottom = area.top + metrics.height() - 1;
        // drawText places text by its baseline, so the ascent is added to make area.top the upper
        // edge.
        const QPoint baseline(area.left, area.top + metrics.ascent());
        // The black copy, one pixel down and right, must come first so that the white text lies
        // over it and stays legible on bright pictures.
        painter.setPen(Qt::black);
        painter.drawText(baseline + QPoint(1, 1), area.text);
        painter.setPen(Qt::white);
        painter.drawText(baseline, area.text);
    }
    painter.restore();
}

// Fills channel and accepts video channels only. Number 0 is refused before the lookup, and a
// channel of another kind is reported as not found.
int SimCheckVideoChannel(CServiceManager* m, CHN_ID chn, CChannelBean& channel)
{
    if (ChnNumber(chn) == 0)
        return SVC_ERR_NOT_FOUND;
    const int rc = m->GetChnInfo(chn, channel);
    if (rc != SVC_OK)
        return rc;
    return channel.nKind == CHN_TYPE_VIDEO ? SVC_OK : SVC_ERR_NOT_FOUND;
}

// Gives the same results as SimCheckVideoChannel, but for writes: it also calls NoEntry when the
// id names no channel. A channel that exists but is not video gets the not-found code without that
// mark.
int SimCheckChangedChannel(CServiceManager* m, SimCallScope& call, CHN_ID chn, CChannelBean& channel)
{
    if (ChnNumber(chn) == 0) {
        call.NoEntry();
        return SVC_ERR_NOT_FOUND;
    }
    const int rc = m->GetChnInfo(chn, channel);
    if (rc == SVC_ERR_NOT_FOUND)
        call.NoEntry();
    if (rc != SVC_OK)
        return rc;
    return channel.nKind == CHN_TYPE_VIDEO ? SVC_OK : SVC_ERR_NOT_FOUND;
}
