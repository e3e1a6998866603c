#pragma once
// The e-map page: the map tree, the placeable resources and "Picture Management" on the
// left, the mode buttons above, and the map canvas with the toolbar of its mode. The
// user's rights decide which modes exist; library events of the e-map and the devices
// become refreshes of the canvas and the tree; the main window locates channels here.

#include <QMutex>
#include <QPoint>
#include <QSet>
#include <atomic>
#include <list>

#include "page_form.h"
#include "svc_emap.h"
#include "svc_events.h"
#include "svc_observer.h"
#include "svc_types.h"

class MapRelation;
class MapTreeWdt;
class MapWidget;
class QButtonGroup;
class QPushButton;
class WidgetForm;

namespace Ui {
class MapForm;
}

class MapForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Where a live window goes for the screen point of its spot.
    static QPoint LiveWindowPos(const QPoint& spot) { return spot + QPoint(30, -20); }

    explicit MapForm(QWidget* parent = nullptr);
    ~MapForm() override;

    // Shows the map of the channel's spot and selects it; false when no map holds it.
    bool LocateChnOnMap(CHN_ID chn);

    void InitPage() override;
    void OnPageClose() override;
    using IObserver<CEventBean>::Update;
    // Library thread: 53, 54 and 58 pass, 35 only while the page shows.
    void Update(CEventBean* event) override;

    MapWidget* Canvas() const;
    MapRelation* Relation() const;
    MapTreeWdt* Resources() const;
    QPushButton* ReviewButton() const;
    QPushButton* EditButton() const;
    bool ReviewMode() const { return m_review; }

signals:
    void closeAllLiveWdt();
    void close_playback();
    void report_event(CEventBean* event);
    void sel_map(COMMON_ID mapId);
    void find_point(COMMON_ID elementId);

public slots:
    void editClicked();
    void reviewClicked();
    void setBtnState(bool rootExists);
    void openVideoSlot(WidgetForm* liveWdt, QPoint pos);
    void OnReportEvent(CEventBean* event);
    void on_btnPicManage_clicked();
    void OnUpdateCloseAllStatus(bool anyOpen);
    void OnSetBtnVisible(bool visible);
    void OnSelChecked(bool checked);
    void OnAlarmCheck(bool checked);
    void OnDoorCheck(bool checked);
    void OnVideoCheck(bool checked);

protected:
    void BuildPage() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui::MapForm* ui;
    // Read by Update on a library thread.
    std::atomic<bool> m_shown{false};
    bool m_review = false;
    bool m_noRootMap = true;
    QButtonGroup* m_modeGroup = nullptr;
    const std::list<int> m_groups{SvcEvent::Emap::kGroup, SvcEvent::Devices::kGroup};
    // Copies queued to OnReportEvent, freed here when the page goes first.
    QMutex m_pendingMutex;
    QSet<CEventBean*> m_pendingEvents;
};
