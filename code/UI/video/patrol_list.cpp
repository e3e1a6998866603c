/*
 * Fills a table with one row per channel item and reads the choices back from its cells; the rows
 * have no separate model. The channel id sits in the name item's user data, and the stream and
 * preset boxes are built from it, so a row needs its name item before its boxes. Three flags
 * (editable, sequence, wall) decide which streams and presets are offered and whether the boxes,
 * buttons and check column can be used. Set them before rows are added, because boxes already
 * built are not updated. User choices leave through signals that carry the stored owner, or are
 * read back in one pass over the rows.
 */
#include "patrol_list.h"
#include "client_codes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <list>

#include "log_util.h"
#include "pop_info.h"
#include "preset_combo_box.h"
#include "svc_manager.h"
#include "ui_patrol_list.h"

namespace {

// Bit tested in a channel's uCapability, and only in wall mode.
const int kCapPtz = 0x8;
const int kLogWarn = 4;

const char* const kDarkTable =
    "QHeaderView::section{background: #263040;color: #ffffff;border-right: 0px;"
    "                                                  border-bottom: 1px solid #5e6a7a; border-right: 1px solid "
    "#5e6a7a;}                                     QTableView{background-color: #263040; gridline-color: #263040; "
    "color: #ffffff;border-left: 1px solid #5e6a7a}";

}  // namespace

PatrolList::PatrolList(QWidget* parent) : QWidget(parent), ui(new Ui::PatrolList)
{
    ui->setupUi(this);
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels(
        {QString::fromUtf8("\xE2\x88\x9A"), tr("Channel Name"), tr("Stream"), tr("Preset")});
    table->setColumnWidth(ColCheck, 30);
    // Never narrower than their headers in the font.
    FitChannelColumn();
    table->setColumnWidth(ColStream, qMax(120, table->horizontalHeader()->sectionSizeHint(ColStream)));
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Fires for a click on any header section; checkAll itself ignores all but the check column.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatrolList::checkAll);

    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                         QString());
    // Drawn by the style sheet under this name; the slots were connected by name before.
    for (QPushButton* button : {ui->btnTop, ui->btnUp, ui->btnDown, ui->btnBottom})
        button->setObjectName(QStringLiteral("IconToolBtn"));
    UpdateButtons();
}

PatrolList::~PatrolList() { delete ui; }

QString PatrolList::GetStreamName(int stream)
{
    // The returned QString is a copy, so the next call does not change a name a caller holds. tr()
    // runs on each call, so the name follows the translator installed at that time.
    static QString name;
    switch (stream) {
    case 0:
        name = tr("Main");
        break;
    case 1:
        name = tr("Sub");
        break;
    case 2:
        name = tr("Third");
        break;
    case kStreamAuto:
        name = tr("Auto");
        break;
    default:
        name.clear();
        break;
    }
    return name;
}

void PatrolList::SetEditable(bool editable)
{
    m_bEditable = editable;
    if (!editable) {
        ui->tableWidget->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        ui->tableWidget->horizontalScrollBar()->setObjectName(QStringLiteral("WallScrollbarHorizontal"));
        ui->tableWidget->setStyleSheet(QLatin1String(kDarkTable));
    }
    UpdateButtons();
}

void PatrolList::SetWallMode(bool wall) { m_bWall = wall; }

void PatrolList::UpdateButtons()
{
    // The same condition selects the row-deleting branch of on_btnDel_clicked, so keep the two in
    // step.
    const bool show = m_bEditable && m_bSequence;
    for (QPushButton* button : {static_cast<QPushButton*>(ui->btnDel), ui->btnTop, ui->btnUp, ui->btnDown,
                                ui->btnBottom})
        button->setVisible(show);
    ui->tableWidget->setColumnHidden(ColCheck, !show);
}

// The boxes are locked only for a sequence shown read-only. A single channel in a table that is
// not editable still lets the user choose, and the choice goes out through the signals.
bool PatrolList::ChoicesEnabled() const { return !(m_bSequence && !m_bEditable); }

bool PatrolList::ShowsPresets(const CChannelBean& channel) const
{
    // Outside the wall a nonzero nPtz is enough; on the wall the capability bit must be set as
    // well.
    return channel.nPtz && (!m_bWall || (channel.uCapability & kCapPtz));
}

void PatrolList::ClearRows()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    // With the names gone, the column shrinks back to the larger of 120 and its header's width.
    FitChannelColumn();
}

void PatrolList::FitChannelColumn()
{
    QTableWidget* table = ui->tableWidget;
    // QTableView redeclares sizeHintForColumn as protected, while it is public in
    // QAbstractItemView, hence the cast.
    const int names = static_cast<QAbstractItemView*>(table)->sizeHintForColumn(ColChannel);
    table->setColumnWidth(ColChannel, qMax(qMax(120, names), table->horizontalHeader()->sectionSizeHint(ColChannel)));
}

bool PatrolList::RowChannel(int row, CHN_ID& channel) const
{
    // AddItem leaves this item out for a channel that could not be read, so its absence marks such
    // a row for the other methods. `channel` is then left untouched.
    const QTableWidgetItem* item = ui->tableWidget->item(row, ColChannel);
    if (!item)
        return false;
    channel = item->data(Qt::UserRole).toLongLong();
    return true;
}

void PatrolList::ShowViewRes(N_LPVOID owner, const CViewRes& res)
{
    m_pOwner = owner;
    // Must be set before the rows are added: SetStreamCell and ChoicesEnabled read it while the
    // boxes are built.
    m_bSequence = res.nType != 0;
    UpdateButtons();
    ClearRows();
    if (m_bSequence) {
        CPatrolBean patrol;
        // A sequence that cannot be read leaves the table empty, since the old rows are already
        // gone.
        if (CServiceManager::GetInstance()->PatrolGetElement(res.nSeqId, patrol) != 0)
            return;
        for (const CPatrolRes& item : patrol.vecRes)
            AddItem(item);
        return;
    }
    // A pane without a channel also shows an empty table, which GetChannelRes reports as success
    // with nSeqId -1.
    if (res.lChnId <= 0)
        return;
    CPatrolRes item;
    item.lChnId = res.lChnId;
    item.nStream = res.nStream;
    item.nPreset = res.nPreset;
    item.strDevCode = res.strDevCode;
    AddItem(item);
}

void PatrolList::LoadItems(const std::vector<CPatrolRes>& items)
{
    // m_bSequence is not touched here; it keeps its initial true or what the last ShowViewRes set.
    m_pOwner = nullptr;
    ClearRows();
    for (const CPatrolRes& item : items)
        AddItem(item);
}

void PatrolList::AddItem(const CPatrolRes& item)
{
    QTableWidget* table = ui->tableWidget;
    table->scrollToTop();
    const int row = table->rowCount();
    table->insertRow(row);
    table->setCellWidget(row, ColCheck, new QCheckBox(table));

    CServiceManager* svc = CServiceManager::GetInstance();
    CHN_ID channel = item.lChnId;
    // A device code takes precedence over the stored channel id: the id is looked up from the
    // code, and a failed lookup gives 0 rather than falling back to lChnId.
    if (!item.strDevCode.empty()) {
        CDeviceBean device;
        channel = svc->DevGetElement(item.strDevCode, device) == 0 ? device.lId : 0;
    }
    CChannelBean info;
    if (svc->GetChnInfo(channel, info) != 0)
        return;  // skipped when the rows are read back

    QTableWidgetItem* name = new QTableWidgetItem(QString::fromUtf8(info.strName.c_str()));
    name->setToolTip(name->text());
    name->setData(Qt::UserRole, qlonglong(channel));
    // Has to come before the stream and preset cells, which find their channel through this item.
    table->setItem(row, ColChannel, name);
    FitChannelColumn();
    SetStreamCell(row, item.nStream);
    if (ShowsPresets(info))
        SetPresetCell(row, item.nPreset);
    table->scrollTo(table->model()->index(row, ColChannel));
}

void PatrolList::SetStreamCell(int row, int stream)
{
    CHN_ID channel = 0;
    if (!RowChannel(row, channel)) {
        UI_LOG(kLogWarn, "pItem is null");
        return;
    }
    CChannelBean info;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, info) != 0)
        return;

    QComboBox* box = new QComboBox(ui->tableWidget);
    box->setView(new QListView(box));
    if (!m_bEditable)
        box->setObjectName(QStringLiteral("WallCombox"));
    // The wall and sequences offer no automatic stream, so a stored automatic value is turned into
    // a fixed one. In a sequence a channel with two streams gets 1 (sub) and one with a single
    // stream gets 0 (main); a single channel on the wall gets 0.
    int wanted = stream;
    if (m_bWall || m_bSequence) {
        if (wanted == kStreamAuto)
            wanted = (m_bSequence && info.nStreamCount > 1) ? 1 : 0;
    } else {
        box->addItem(GetStreamName(kStreamAuto), kStreamAuto);
    }
    box->addItem(GetStreamName(0), 0);
    if (info.nStreamCount > 1)
        box->addItem(GetStreamName(1), 1);
    if (info.nStreamCount > 2)
        box->addItem(GetStreamName(2), 2);

    // The table takes ownership of the box and deletes the one that was in the cell.
    ui->tableWidget->setCellWidget(row, ColStream, box);
    // findData gives -1 for a stream that is not offered, for example 2 on a channel with two
    // streams. The box then shows no choice, GetRowStream returns -1 and CollectItems stops at
    // this row.
    box->setCurrentIndex(box->findData(wanted, Qt::UserRole));
    box->setEnabled(ChoicesEnabled());
    // `activated` is emitted for a user's choice only, so filling or swapping rows from code sends
    // no change_stream.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &PatrolList::onStreamChanged);
}

void PatrolList::SetPresetCell(int row, int preset)
{
    CHN_ID channel = 0;
    if (!RowChannel(row, channel)) {
        UI_LOG(kLogWarn, "pItem is null");
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean info;
    svc->GetChnInfo(channel, info);  // a failed read leaves the record's defaults: no PTZ
    if (!ShowsPresets(info)) {
        // Matters when SwapRows brings a channel without presets into a row that had a preset box.
        ui->tableWidget->removeCellWidget(row, ColPreset);
        return;
    }
    PresetComboBox* box = new PresetComboBox(channel, ui->tableWidget);
    box->setView(new QListView(box));
    if (!m_bEditable)
        box->setObjectName(QStringLiteral("WallCombox"));
    if (preset != 0) {
        std::list<CResourceBean> presets;
        // Only the entry with the wanted number is added. If the channel no longer has that
        // preset, the box stays empty with index -1 and GetRowPreset reads it as 0.
        svc->PtzGetPresetList(channel, presets);
        for (const CResourceBean& entry : presets) {
            if (int(entry.lNumber) != preset)
                continue;
            box->addItem(QStringLiteral("%1[%2]").arg(preset).arg(QString::fromUtf8(entry.strName.c_str())), preset);
            break;
        }
    } else {
        box->addItem(QStringLiteral(" "), 0);
    }
    ui->tableWidget->setCellWidget(row, ColPreset, box);
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    box->setEnabled(ChoicesEnabled());
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &PatrolList::onPresetChanged);
}

bool PatrolList::CollectItems(std::vector<CPatrolRes>& items)
{
    items.clear();
    QTableWidget* table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Rows whose channel could not be read are left out, so `items` can be shorter than the
        // table.
        QTableWidgetItem* channel = table->item(row, ColChannel);
        if (!channel)
            continue;
        CPatrolRes res;
        // This is the id AddItem resolved; the device code is not kept in the row and stays unset
        // in the result.
        res.lChnId = channel->data(Qt::UserRole).toLongLong();
        res.nPreset = GetRowPreset(row);
        const int stream = GetRowStream(row);
        // Stops the whole collection instead of skipping the row, so a caller must not use `items`
        // after false as if it were complete.
        if (stream < 0) {
            table->scrollToItem(channel);
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a stream type.")));
            return false;
        }
        res.nStream = stream;
        items.push_back(res);
    }
    return true;
}

int PatrolList::GetRowCount() const { return ui->tableWidget->rowCount(); }

int PatrolList::GetRowStream(int row) const
{
    const QComboBox* box = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(row, ColStream));
    if (!box || box->currentIndex() < 0)
        return -1;
    return box->currentData(Qt::UserRole).toInt();
}

int PatrolList::GetRowPreset(int row) const
{
    const QComboBox* box = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(row, ColPreset));
    if (!box || box->currentIndex() < 0)
        return 0;
    // Negative values count as no preset, the same as an empty box.
    return qMax(0, box->currentData(Qt::UserRole).toInt());
}

bool PatrolList::IsRowChecked(int row) const
{
    const QCheckBox* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, ColCheck));
    return box && box->isChecked();
}

void PatrolList::SetRowChecked(int row, bool checked)
{
    if (QCheckBox* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, ColCheck)))
        box->setChecked(checked);
}

bool PatrolList::GetChannelRes(CViewRes& res) const
{
    if (m_bSequence)
        return false;
    res.nType = 0;
    if (ui->tableWidget->rowCount() == 0) {
        // The other fields keep what the caller passed in; only nType and nSeqId are written for
        // an empty table.
        res.nSeqId = -1;
        return true;
    }
    CHN_ID channel = -1;
    // The result can be ignored: a row without a channel item has no stream box either, so the
    // stream is -1 and the method returns false. By then `res` has already been partly
    // overwritten.
    RowChannel(0, channel);
    res.lChnId = channel;
    res.nPreset = GetRowPreset(0);
    res.nStream = GetRowStream(0);
    return res.nStream >= 0;
}

void PatrolList::checkAll(int column)
{
    if (column != ColCheck)
        return;
    const int rows = ui->tableWidget->rowCount();
    // One unchecked row is enough to check all of them; only when all are checked does the click
    // clear them.
    bool all = true;
    for (int row = 0; row < rows && all; ++row)
        all = IsRowChecked(row);
    for (int row = 0; row < rows; ++row)
        SetRowChecked(row, !all);
}

// Goes by the check boxes, not by the table's own selection. It shows the notice itself, so
// callers just stop on -1.
int PatrolList::GetSelectedRow()
{
    int found = -1;
    int count = 0;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (IsRowChecked(row)) {
            found = row;
            ++count;
        }
    }
    if (count == 1)
        return found;
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
    return -1;
}

void PatrolList::SwapRows(int a, int b)
{
    QTableWidget* table = ui->tableWidget;
    // The check boxes stay in their rows and only their states change places. The mark thus
    // travels with the moved item, which lets the Top and Bottom loops find it again with
    // GetSelectedRow.
    const bool checkedA = IsRowChecked(a);
    const bool checkedB = IsRowChecked(b);
    SetRowChecked(a, checkedB);
    SetRowChecked(b, checkedA);
    if (!table->item(a, ColChannel) || !table->item(b, ColChannel))
        return;

    // Both items are taken out first because setItem refuses an item the table still owns, and
    // would delete one still lying in the target cell.
    QTableWidgetItem* itemA = table->takeItem(a, ColChannel);
    QTableWidgetItem* itemB = table->takeItem(b, ColChannel);
    table->setItem(a, ColChannel, itemB);
    table->setItem(b, ColChannel, itemA);

    // The name items are already swapped, so each new box offers the streams of the channel now in
    // its row. Both old choices are read before either box is replaced; otherwise the second read
    // would return the value just written.
    const int streamA = GetRowStream(a);
    const int streamB = GetRowStream(b);
    SetStreamCell(a, streamB);
    SetStreamCell(b, streamA);
    const int presetA = GetRowPreset(a);
    const int presetB = GetRowPreset(b);
    SetPresetCell(a, presetB);
    SetPresetCell(b, presetA);
}

void PatrolList::on_btnUp_clicked()
{
    const int row = GetSelectedRow();
    // Leaves out 0, which is already at the top, and -1, for which the notice has been shown.
    if (row > 0)
        SwapRows(row, row - 1);
}

void PatrolList::on_btnDown_clicked()
{
    const int row = GetSelectedRow();
    if (row >= 0 && row < ui->tableWidget->rowCount() - 1)
        SwapRows(row, row + 1);
}

void PatrolList::on_btnTop_clicked()
{
    const int row = GetSelectedRow();
    // Moves up one step at a time so the rows passed keep their order: from row 3 it takes three
    // swaps, 3 to 2 to 1 to 0. With -1 the loop does not run.
    for (int i = 0; i < row; ++i) {
        const int current = GetSelectedRow();
        if (current > 0)
            SwapRows(current, current - 1);
    }
}

void PatrolList::on_btnBottom_clicked()
{
    const int row = GetSelectedRow();
    const int rows = ui->tableWidget->rowCount();
    if (row < 0 || row >= rows - 1)
        return;
    // With 5 rows and row 1 checked this makes 5 - 1 - 1 = 3 swaps, ending at row 4.
    for (int i = 0; i < rows - 1 - row; ++i) {
        const int current = GetSelectedRow();
        if (current >= 0 && current < rows - 1)
            SwapRows(current, current + 1);
    }
}

void PatrolList::on_btnDel_clicked()
{
    QTableWidget* table = ui->tableWidget;
    // UpdateButtons hides the button in this state, so this branch is reached by calling the
    // public slot. It empties the table and leaves the rest to the receiver of delete_all.
    if (!(m_bEditable && m_bSequence)) {
        ClearRows();
        emit delete_all(m_pOwner);
        return;
    }
    if (table->rowCount() == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    bool removed = false;
    // Runs from the bottom because removeRow shifts the later rows up. Going down with rows 1 and
    // 2 checked, removing 1 would move 2 into its place and the loop would pass over it.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        if (!IsRowChecked(row))
            continue;
        table->removeRow(row);
        removed = true;
    }
    if (!removed)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
}

void PatrolList::onStreamChanged()
{
    // sender() is the box only when the slot is called through its signal; on a direct call it is
    // null and nothing is emitted.
    QComboBox* box = qobject_cast<QComboBox*>(sender());
    if (!box || qobject_cast<PresetComboBox*>(box))
        return;
    const int stream = box->currentData(Qt::UserRole).toInt();
    emit change_stream(m_pOwner, stream < 0 ? kStreamAuto : stream);
}

void PatrolList::onPresetChanged()
{
    PresetComboBox* box = qobject_cast<PresetComboBox*>(sender());
    if (!box)
        return;
    const int preset = box->currentData(Qt::UserRole).toInt();
    // The channel comes from the box itself, so no search for its row is needed.
    emit change_preset(m_pOwner, box->GetChannel(), preset < 0 ? 0 : preset);
}
