/*
 * Fills the shared channel table with live-view actions and reads them back, adding a play-time
 * box in column 2. Stored actions and channels picked in the tree both pass through AddActionRow,
 * so they get the same choices and default. The base class runs the table and calls the overrides
 * here for new rows, limit texts and the count of other actions.
 */
#include "alarm_config_link_live.h"

#include <QComboBox>
#include <QListView>

#include "text_fit.h"
#include "ui_alarm_config_link_live.h"

AlarmConfigLinkLive::AlarmConfigLinkLive(QWidget* parent) : LinkActionTable(parent), ui(new Ui::AlarmConfigLinkLive)
{
    ui->setupUi(this);
    SetUpPanel(
        ui->oTree, ui->oTable, ui->btnAdd, ui->btnDel, ui->frame, {tr("√"), tr("Channel"), tr("Play Time")}, {30, 95});
}

AlarmConfigLinkLive::~AlarmConfigLinkLive()
{
    delete ui;
}

void AlarmConfigLinkLive::AddActionRow(int row, CHN_ID id)
{
    // If the channel cells could not be added, the row gets no box; the readers of column 2
    // therefore check for null.
    if (!AddChannelCells(row, id))
        return;
    auto* box = new QComboBox;
    box->setView(new QListView);
    // The item data is the play time in seconds, the value stored in the action; the label only
    // shows it.
    box->addItem(tr("%1 Second(s)").arg(10), 10);
    box->addItem(tr("%1 Second(s)").arg(30), 30);
    box->addItem(tr("%1 Minute(s)").arg(1), 60);
    box->addItem(tr("%1 Minute(s)").arg(5), 300);
    box->addItem(tr("%1 Minute(s)").arg(15), 900);
    box->addItem(tr("%1 Minute(s)").arg(30), 1800);
    box->addItem(tr("%1 Minute(s)").arg(60), 3600);
    box->setCurrentIndex(box->findData(kDefaultPlayTime));
    m_table->setCellWidget(row, 2, box);
    KeepLastColumnWide(ComboWidthFor(box));
}

void AlarmConfigLinkLive::SetLinkActions(std::list<CLinkLiveBean>& actions)
{
    ShowActions(actions, [this](int row, const CLinkLiveBean& action) {
        AddActionRow(row, action.lChnId);
        auto* box = qobject_cast<QComboBox*>(m_table->cellWidget(row, 2));
        // A play time of -1 keeps the default of 30. A value not offered, such as 45, finds index
        // -1 and leaves the box without a selection, which GetLinkActions reads as 30.
        if (action.nPlayTime != -1 && box)
            box->setCurrentIndex(box->findData(action.nPlayTime));
    });
}

void AlarmConfigLinkLive::GetLinkActions(std::list<CLinkLiveBean>& actions)
{
    CollectActions(actions, [this](int row, CLinkLiveBean& action) {
        action.lChnId = RowChannel(row);
        const auto* box = qobject_cast<QComboBox*>(m_table->cellWidget(row, 2));
        action.nPlayTime = box && box->currentIndex() >= 0 ? box->currentData().toInt() : kDefaultPlayTime;
    });
}

void AlarmConfigLinkLive::AddTreeChannel(int row, CHN_ID id)
{
    AddActionRow(row, id);
}

void AlarmConfigLinkLive::AskOtherActions(qint32& count)
{
    // The count comes back through the reference, so the receiver has to be connected directly; a
    // queued slot could not fill it in time.
    emit link_live_changed(count);
}

QString AlarmConfigLinkLive::TableLimitText() const
{
    return tr("Up to %1 triggered actions are allowed.");
}

QString AlarmConfigLinkLive::PlanLimitText() const
{
    return tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in "
              "one alarm plan.");
}
