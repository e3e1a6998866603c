#pragma once
// The placeable-resource panel of the e-map's edit mode: filter buttons over the channel
// tree from which channels are dragged onto the map.

#include <QList>
#include <QWidget>

#include "svc_devices.h"

namespace Ui {
class MapTreeWdt;
}
class MapChnPanel;
class QButtonGroup;

class MapTreeWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapTreeWdt(QWidget* parent = nullptr);
    ~MapTreeWdt() override;

    void SetDragEnabled(bool on);
    MapChnPanel* Tree() const;

signals:
    void filter_map(QList<CHN_TYPE_E>& kinds);

public slots:
    void onButtonClicked(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::MapTreeWdt* ui;
    QButtonGroup* m_group = nullptr;
};
