/*
 * Runs the table that the link action panels share: adding ticked channels, deleting ticked rows
 * and ticking all rows. A derived panel calls SetUpPanel first, because the other methods use the
 * tree and table pointers stored there. Adding takes channels from the tree, drops those already
 * listed, checks both limits and hands each new row to the panel's AddTreeChannel. The channel id
 * stored in column 1 identifies a row from then on.
 */
#include "link_action_table.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "client_codes.h"
#include "device_panel.h"
#include "pop_info.h"

namespace {

const int kActionRowHeight = 25;

// Null when the cell holds no check box, so callers test the result.
QCheckBox* RowBox(const QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

} // namespace

LinkActionTable::LinkActionTable(QWidget* parent) : QWidget(parent) { }

void LinkActionTable::SetUpPanel(DevicePanel* tree, QTableWidget* table, QPushButton* add, QPushButton* del,
    QFrame* frame, const QStringList& headers, const QList<int>& widths)
{
    m_tree = tree;
    m_table = table;
    add->setObjectName(QStringLiteral("btnStep1"));
    add->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    del->setObjectName(QStringLiteral("IconToolBtn_Del"));
    frame->setObjectName(QStringLiteral("TableViewframe"));
    tree->InitTree(true, false, false, false);

    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < widths.size(); ++col)
        table->setColumnWidth(col, widths.at(col));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kActionRowHeight);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &LinkActionTable::checkAll);
}

// The box is set even for an unknown channel. Such a row has no item in column 1, so RowChannel
// gives -1 for it and CollectActions leaves it out.
bool LinkActionTable::AddChannelCells(int row, CHN_ID id)
{
    m_table->setCellWidget(row, 0, new QCheckBox);
    CChannelBean channel;
    if (Svc()->GetChnInfo(id, channel) != 0)
        return false;
    auto* item = new QTableWidgetItem(QString::fromUtf8(channel.strName.c_str()));
    item->setData(Qt::UserRole, QVariant(qlonglong(id)));
    m_table->setItem(row, 1, item);
    // The channel column fits its longest name.
    const int need = static_cast<QAbstractItemView*>(m_table)->sizeHintForColumn(1);
    // The column is only widened, so an earlier longer name or a wider starting width stays.
    if (need > m_table->columnWidth(1))
        m_table->setColumnWidth(1, need);
    return true;
}

void LinkActionTable::KeepLastColumnWide(int width)
{
    // Adds up all but the last column, which stretches into what remains. With a frame of 1, a
    // grid, a hidden row header, columns of 30 and 120 and a width of 100, the minimum is 2 + 100
    // + 1 + 150 = 253.
    int need = 2 * m_table->frameWidth() + width + (m_table->showGrid() ? 1 : 0);
    if (!m_table->verticalHeader()->isHidden())
        need += m_table->verticalHeader()->sizeHint().width();
    for (int col = 0; col < m_table->columnCount() - 1; ++col)
        need += m_table->columnWidth(col);
    m_table->setMinimumWidth(qMax(m_table->minimumWidth(), need));
}

CHN_ID LinkActionTable::RowChannel(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 1);
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

void LinkActionTable::on_btnAdd_clicked()
{
    QList<CHN_ID> channels;
    if (!m_tree->GetSelectChannels(channels, true))
        return;
    for (int row = 0; row < m_table->rowCount(); ++row)
        channels.removeAll(RowChannel(row));

    // The notice does not stop the add; the loop below fills the room that is left. With 14 rows
    // and 5 new channels, 19 exceeds 16 and the first 2 are added.
    if (m_table->rowCount() + channels.size() > kMaxTableActions)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TableLimitText().arg(kMaxTableActions)));
    // The count is read right after the call, so the signal's receiver must have written it by
    // then; without a receiver it stays 0.
    qint32 others = 0;
    AskOtherActions(others);
    if (m_table->rowCount() + others + channels.size() > kMaxPlanActions)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, PlanLimitText().arg(kMaxPlanActions)));

    for (CHN_ID id : channels) {
        const int rows = m_table->rowCount();
        // Checked again for every row, as the table grows. With 250 other actions and 4 rows, 3
        // new channels would make 257, so 2 are added and the loop stops at 256.
        if (rows >= kMaxTableActions || rows + others >= kMaxPlanActions)
            break;
        // The row must exist before its cells can be set; its index is the old row count.
        m_table->setRowCount(rows + 1);
        AddTreeChannel(rows, id);
    }
}

void LinkActionTable::on_btnDel_clicked()
{
    // Goes from the bottom up, because removing a row shifts those below it and a downward loop
    // would skip one.
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        const QCheckBox* box = RowBox(m_table, row);
        if (box && box->isChecked())
            m_table->removeRow(row);
    }
}

bool LinkActionTable::IsAllChecked() const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QCheckBox* box = RowBox(m_table, row);
        if (!box || !box->isChecked())
            return false;
    }
    return true;
}

void LinkActionTable::checkAll(int col)
{
    if (col != 0)
        return;
    // Decided once before the loop, since each setChecked changes what IsAllChecked would answer.
    const bool tick = !IsAllChecked();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (QCheckBox* box = RowBox(m_table, row))
            box->setChecked(tick);
    }
}
