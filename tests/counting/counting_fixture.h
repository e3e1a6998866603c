#pragma once
// The realtime tab of the people-counting page on a host widget against a fresh demo
// site (call log on, the stand-in's clock frozen at a set moment, small clips), with
// its timers idle so that a test drives them through their slots.

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <ctime>
#include <memory>

#include "control/sim_control.h"
#include "custom_plot_real.h"
#include "live_video_manager.h"
#include "notices.h"
#include "panel_fixture.h"
#include "passenger_real.h"
#include "passenger_real_chn_panel.h"
#include "passenger_real_play_ctrl.h"
#include "test_site.h"
#include "ui_passenger_real.h"

namespace counting_test {

const CHN_ID kNvrCounter = MakeChnId(1, 8);
const CHN_ID kVehicle1 = MakeChnId(10, 1);
const CHN_ID kVehicle2 = MakeChnId(10, 2);
const char* const kCountingMark = ":/pic/status/chn_counting.png";
const char* const kPlayingMark = ":/pic/status/playing_sign.png";
// Timers that never fire during a case: tests call the slots.
const int kIdleMs = 24 * 3600 * 1000;

inline int LocalSecs(const QDate& date, const QTime& time)
{
    return int(QDateTime(date, time).toSecsSinceEpoch());
}

inline int CallCount(const char* operation)
{
    return int(SimControl::CallsOf(operation).size());
}

// Rebuilds of the counting tree: each lists the recorder's channels once.
inline int TreeRebuilds()
{
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("DevGetChannelList"))
        n += call.args == "1,0,4294967295" ? 1 : 0;
    return n;
}

// The demo site's fixture, to edit and load with Site::Reload.
inline QJsonObject DemoSite()
{
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    return demo.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(demo.readAll()).object() : QJsonObject();
}

// A new tab of type T filling host (1280 x 800).
template <class T> T* FillHost(QWidget& host)
{
    host.resize(1280, 800);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    T* tab = new T(&host);
    layout->addWidget(tab);
    return tab;
}

struct Site {
    TestSite site;
    std::unique_ptr<Notices> notices;

    explicit Site(int now = LocalSecs(QDate(2026, 6, 10), QTime(12, 0)))
    {
        UseSmallMediaClips();
        SimControl::SetNow(now);
        SimControl::Freeze(true);
        notices.reset(new Notices);
    }
    bool Ready() { return site.IsValid() && site.Login() == 0; }
    // Replaces the site with an edited fixture (kept in dir) and logs in again.
    bool Reload(const QTemporaryDir& dir, const QJsonObject& fixture)
    {
        return PanelFixture::LoadSite(dir, QJsonDocument(fixture).toJson()) && site.Login() == 0;
    }
};

struct RealTab {
    QWidget host;
    PassengerReal* tab;

    RealTab() : tab(FillHost<PassengerReal>(host)) { tab->SetIntervalsForTest(kIdleMs, kIdleMs); }
    PassengerRealChnPanel* Tree() const { return tab->ui->oGrouppanel; }
    LiveVideoManager* Grid() const { return tab->ui->oVideoPlay; }
    CustomPlotReal* Chart() const { return tab->ui->real_chart; }
    TreeItem* Node(CHN_ID chn) const { return PanelFixture::Node(Tree(), chn, TREE_NODE_CHN_VIDEO); }

    // Ticks or unticks a channel as the operator's click does.
    void Tick(CHN_ID chn, bool on) const
    {
        const QModelIndex index = PanelFixture::IndexOf(Tree(), chn, TREE_NODE_CHN_VIDEO);
        QVERIFY(index.isValid());
        PanelFixture::Model(Tree())->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    bool Ticked(CHN_ID chn) const
    {
        const QModelIndex index = PanelFixture::IndexOf(Tree(), chn, TREE_NODE_CHN_VIDEO);
        return index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // Polls the running search until the tab has read its result.
    void FinishSearch() const
    {
        for (int i = 0; i < 10 && tab->ProgressTimer()->isActive(); ++i)
            tab->OnGetSearchProgress();
        QVERIFY(!tab->ProgressTimer()->isActive());
    }
    QStringList Figures() const
    {
        return {tab->ui->label_enter->text(), tab->ui->label_left->text(), tab->ui->label_remainValue->text()};
    }
    QStringList AxisTexts() const
    {
        return {tab->ui->label_xBegin->text(), tab->ui->label_xEnd->text(), tab->ui->label_yZero->text(),
            tab->ui->label_yMax->text()};
    }
};

} // namespace counting_test
