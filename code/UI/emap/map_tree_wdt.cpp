/*
 * Narrows a channel tree to one family of channels at a time and announces the choice. Each filter
 * pairs the type mask the tree takes with the channel kinds that filter_map carries, so tree and
 * listeners change together. onButtonClicked does both from the buttons' state; the constructor
 * and showEvent call it themselves after ticking the video button.
 */
#include "map_tree_wdt.h"

#include <QButtonGroup>

#include "map_chn_panel.h"
#include "ui_map_tree_wdt.h"

namespace {

struct MapTreeFilter {
    int typeMask;
    QList<CHN_TYPE_E> kinds;
};

const MapTreeFilter& VideoFilter()
{
    static const MapTreeFilter filter{0x9d17, {CHN_TYPE_VIDEO}};
    return filter;
}

const MapTreeFilter& AlarmFilter()
{
    static const MapTreeFilter filter{0x3fff, {CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT}};
    return filter;
}

const MapTreeFilter& DoorFilter()
{
    static const MapTreeFilter filter{0x2040, {CHN_TYPE_DOOR}};
    return filter;
}

} // namespace

MapTreeWdt::MapTreeWdt(QWidget* parent) : QWidget(parent), ui(new Ui::MapTreeWdt)
{
    ui->setupUi(this);
    const QList<QPair<QPushButton*, const char*>> buttons{{ui->btnVideo, ":/pic/tree_node/chn_video.png"},
        {ui->btnAlarm, ":/pic/tree_node/chn_switch.png"}, {ui->btnDoor, ":/pic/tree_node/chn_da_door.png"}};
    for (const auto& b : buttons) {
        b.first->setCheckable(true);
        b.first->setIcon(QIcon(QLatin1String(b.second)));
        b.first->setObjectName(QStringLiteral("btnBigIcon"));
    }
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameBtn->setObjectName(QStringLiteral("PanelCtrl"));

    m_group = new QButtonGroup(this);
    m_group->addButton(ui->btnAlarm);
    m_group->addButton(ui->btnDoor);
    m_group->addButton(ui->btnVideo);
    // idClicked answers user clicks, not setChecked, which is why code that ticks a button also
    // calls the slot itself.
    connect(m_group, &QButtonGroup::idClicked, this, &MapTreeWdt::onButtonClicked);

    ui->btnVideo->setChecked(true);
    ui->btnAlarm->hide();
    ui->btnDoor->hide();
    onButtonClicked(0);
}

MapTreeWdt::~MapTreeWdt()
{
    delete ui;
}

MapChnPanel* MapTreeWdt::Tree() const
{
    return ui->oTree;
}

void MapTreeWdt::onButtonClicked(int /*id*/)
{
    // The id is ignored: the group is exclusive, and with neither alarm nor door ticked the video
    // filter applies.
    const MapTreeFilter& filter = ui->btnAlarm->isChecked() ? AlarmFilter()
        : ui->btnDoor->isChecked()                          ? DoorFilter()
                                                            : VideoFilter();
    ui->oTree->SetFilter(filter.typeMask, filter.kinds);
    // A copy, because the signal hands out a non-const reference and the shared static filter must
    // stay as built.
    QList<CHN_TYPE_E> kinds = filter.kinds;
    emit filter_map(kinds);
}

void MapTreeWdt::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui->btnVideo->setChecked(true);
    onButtonClicked(0);
}

void MapTreeWdt::SetDragEnabled(bool on)
{
    ui->oTree->InitTree(false, on, on, on);
}
