/*
 * Keeps, for each window handle, a pointer to a caller's array of text areas and paints those
 * texts with the caller's painter. The array is not copied, so it has to stay valid and hold
 * kOsdAreaCount entries while it is registered. Drawing looks the entry up under the mutex, paints
 * after releasing it, and writes the measured right and bottom edges back into the caller's areas.
 */
#include "sim_osd_areas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <map>
#include <mutex>

#include "control/sim_control.h"
#include "svc_devcfg.h"

namespace {

// Pixel size of the area texts.
const int kOsdTextPixels = 14;

struct OsdEntry {
    COSDArea* areas = nullptr;
    // The window, when known: an entry of a window that is gone is never read.
    QPointer<QWidget> widget;
    // Tells a lookup not done yet from a window that is gone; widget is null in both cases.
    bool looked = false;
};

std::mutex g_osdMutex;
std::map<void*, OsdEntry> g_osd;

bool OnGuiThread()
{
    return QApplication::instance() && QThread::currentThread() == QApplication::instance()->thread();
}

}  // namespace

bool SimControl::HasOsdAreas(void* window)
{
    std::lock_guard<std::mutex> lock(g_osdMutex);
    return g_osd.count(window) > 0;
}

void SimSetOsdAreas(void* window, COSDArea* areas)
{
    if (!areas) {
        SimForgetOsdAreas(window);
        return;
    }
    OsdEntry entry;
    entry.areas = areas;
    // Widgets may only be looked up on the GUI thread; a registration from another thread leaves
    // the lookup to the first draw.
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

void SimDrawOsdAreas(void* window, QPainter& painter)
{
    COSDArea* areas = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_osdMutex);
        auto it = g_osd.find(window);
        if (it == g_osd.end())
            return;
        OsdEntry& entry = it->second;
        if (!entry.looked) {
            entry.widget = QWidget::find(WId(reinterpret_cast<quintptr>(window)));
            entry.looked = true;
        }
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
        // Edges are inclusive: a text 50 pixels wide at left 10 gets right 59.
        area.right = area.left + metrics.horizontalAdvance(area.text) - 1;
        area.bottom = area.top + metrics.height() - 1;
        const QPoint baseline(area.left, area.top + metrics.ascent());
        // The black copy, one pixel down and right, keeps white text readable on a bright picture.
        painter.setPen(Qt::black);
        painter.drawText(baseline + QPoint(1, 1), area.text);
        painter.setPen(Qt::white);
        painter.drawText(baseline, area.text);
    }
    painter.restore();
}
