#pragma once
// The signal-source tree of the wall page: for the current wall every online decoder
// that drives one of its screens, with the decoder's signal sources (its own video
// inputs) beneath it. Only sources drag, onto wall windows. The tree rebuilds at once on
// decoder events and on changes of its own wall; the search text survives rebuilds.
//   panel->LoadWall(wallId);   // whenever the page's current wall changes

#include <QString>
#include <QWidget>
#include <atomic>
#include <list>
#include <map>

#include "svc_manager.h"

class TreeModel;

namespace Ui {
class WallLocalChn;
}

class WallLocalChn : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallLocalChn(QWidget* parent = nullptr);
    ~WallLocalChn() override;

    // Reads the wall's decoders and rebuilds the tree.
    void LoadWall(WALL_ID wall);
    WALL_ID WallId() const { return m_wallId; }

    using IObserver<CEventBean>::Update;
    // Library thread: decoder events and events of this wall ask for a rebuild.
    void Update(CEventBean* event) override;

    // Icon of a signal source by input type and state; empty for unknown input types.
    static QString SourceIcon(int inputType, int status);

signals:
    void update_signal();

private slots:
    void OnUpdate();
    void on_Filter(QString text);

private:
    void BuildTree();

    Ui::WallLocalChn* ui;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    std::map<DEV_ID, CDeviceBean> m_devices;
    std::list<CChannelBean> m_channels;
    // Written on the GUI thread, read in Update.
    std::atomic<qint64> m_wallId{-1};
};
