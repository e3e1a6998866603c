// The trigger-action table of the linkage editor: one row per linked camera or device,
// read from and written to the linkage record.
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QListView>
#include <QTableWidget>

#include "add_alarm_source_dlg.h"
#include "alarm_config_link_cfg.h"
#include "client_codes.h"
#include "pop_info.h"
#include "ui_alarm_config_link_cfg.h"

namespace {

// The header labels and the widths array in InitTable are given by position in this order, so a
// new column has to be added in all three places. kLinkColumns stays last because it is the column
// count.
enum LinkColumn {
    kLinkColCheck,
    kLinkColName,
    kLinkColLive,
    kLinkColPreset,
    kLinkColOutput,
    kLinkColWall,
    kLinkColumns
};

// AddActionRow sets this height on each row it fills, in place of the default of 36 that InitTable
// gives the table.
const int kLinkRowHeight = 25;
// Data of the blank entries. It equals the -1 that stands for "no action" in the linkage record,
// so a blank choice can be stored without conversion.
const int kNoResource = -1;
// Item data of a preset or output entry: its number, and its name.
const int kResourceNameRole = Qt::UserRole + 1;

// Elements that cannot be sent to the PZ video wall.
bool WallRefused(int deviceType)
{
    return deviceType == 36870 || deviceType == 36871;
}

// Null when the cell holds no widget or one of another class, as in a row that AddActionRow has
// not filled.
QCheckBox* CellCheck(QTableWidget* table, int row, int column)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, column));
}

// Lists " " and every resource as "%1[%2]", keeping the entry of the number that was
// current before, so that opening and closing the list changes nothing.
void RefillResources(QComboBox* box, const std::list<CResourceBean>& resources)
{
    // Has to be read before clear(), which drops the current entry together with its data.
    const QVariant previous = box->currentData();
    box->clear();
    box->addItem(QStringLiteral(" "), kNoResource);
    for (const CResourceBean& r : resources) {
        const QString name = QString::fromUtf8(r.strName.c_str());
        box->addItem(AlarmConfigLinkCfg::FormatNumberName(QString::number(r.lNumber), name), r.lNumber);
        box->setItemData(box->count() - 1, name, kResourceNameRole);
    }
    // Invalid when the box had no current entry, as before its first opening. The blank entry then
    // stays current, being the first one added to an empty box.
    if (previous.isValid()) {
        const int index = box->findData(previous);
        if (index >= 0)
            box->setCurrentIndex(index);
    }
}

// The shown entry's number and name; false for none.
bool ReadResource(const QComboBox* box, int& number, std::string& name)
{
    // The blank entry and an empty box have no bracket in their text, so both leave here with
    // number and name untouched.
    const QString text = box->currentText();
    if (!text.contains(QLatin1Char('[')))
        return false;
    const QVariant data = box->currentData();
    const QVariant named = box->currentData(kResourceNameRole);
    // RefillResources and ShowResource set both roles on each resource entry, so a name that
    // contains brackets itself is returned whole instead of being cut out of the text.
    if (data.isValid() && named.isValid()) {
        number = data.toInt();
        name = named.toString().toUtf8().toStdString();
        return number != kNoResource;
    }
    QString n;
    QString label;
    AlarmConfigLinkCfg::ParseNumberName(text, n, label);
    number = n.toInt(nullptr, 10);
    name = label.toUtf8().toStdString();
    return true;
}

// Appends the stored resource as an entry and selects it without asking the device. The real list
// is fetched when the operator opens the box, and RefillResources then looks for this number in
// it.
void ShowResource(QComboBox* box, int number, const std::string& name)
{
    const QString text = QString::fromUtf8(name.c_str());
    box->addItem(AlarmConfigLinkCfg::FormatNumberName(QString::number(number), text), number);
    box->setItemData(box->count() - 1, text, kResourceNameRole);
    box->setCurrentIndex(box->count() - 1);
}

} // namespace

// The presets are asked for at each opening and not when the row is built. m_lId has to be set by
// then, and the refill has to come before the base call that displays the entries.
void AlarmPresetComboBox::showPopup()
{
    std::list<CResourceBean> presets;
    Svc()->PtzGetPresetList(m_lId, presets);
    RefillResources(this, presets);
    QComboBox::showPopup();
}

// Works as the preset box does, with the switch outputs of m_lId. AddActionRow also asks for this
// list once, but only to decide whether the box is enabled.
void SwitchComboBox::showPopup()
{
    std::list<CResourceBean> outputs;
    Svc()->DevGetSwitchOutList(m_lId, outputs);
    RefillResources(this, outputs);
    QComboBox::showPopup();
}

void AlarmConfigLinkCfg::InitTable()
{
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(kLinkColumns);
    table->setHorizontalHeaderLabels({QStringLiteral("√"), tr("Triggered Camera"), tr("Live View"), tr("Goto Preset"),
        tr("Alarm Output"), tr("To PZ Video Wall")});
    const int widths[kLinkColumns] = {30, 200, 120, 120, 200, 100};
    for (int c = 0; c < kLinkColumns; ++c)
        table->setColumnWidth(c, widths[c]);
    // The last column takes up the remaining width, so the 100 given for it above is not what the
    // operator sees.
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(36);
    table->setFrameShape(QFrame::NoFrame);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMouseTracking(true);
}

QString AlarmConfigLinkCfg::FormatNumberName(const QString& number, const QString& name)
{
    // Both values go into one arg() call, so a name containing "%1" is inserted as it is. Number 3
    // and name Gate give "3[Gate]".
    return QStringLiteral("%1[%2]").arg(number, name);
}

void AlarmConfigLinkCfg::ParseNumberName(const QString& text, QString& number, QString& name)
{
    // "3[Gate]" splits into "3" and "Gate]", and cutting the second part at the closing bracket
    // leaves "Gate". Text without an opening bracket, or with more than one, leaves both outputs
    // as the caller set them.
    const QStringList parts = text.split(QLatin1Char('['));
    if (parts.size() != 2)
        return;
    number = parts.at(0);
    name = parts.at(1).split(QLatin1Char(']')).at(0);
}

// Fills a row that must already exist, so callers raise the row count first. A non-empty code
// takes precedence over the id: the element is looked up by code and its id is the one the row
// keeps. ShowLinkCfg passes the stored code, the Add button an empty one.
void AlarmConfigLinkCfg::AddActionRow(int row, long long id, std::string code)
{
    QTableWidget* table = ui->tableWidget;
    table->setRowHeight(row, kLinkRowHeight);
    table->setCellWidget(row, kLinkColCheck, new QCheckBox(table));

    CDeviceBean element;
    if (!code.empty()) {
        Svc()->DevGetElement(code, element);
        id = element.lId;
    } else {
        Svc()->DevGetElement(id, element);
    }
    auto* name = new QTableWidgetItem(QString::fromUtf8(element.strName.c_str()));
    // The row's identity. CollectLinkCfg and the Add button read the id back from this item, not
    // from the shown name.
    name->setData(Qt::UserRole, id);
    table->setItem(row, kLinkColName, name);

    auto* wall = new QCheckBox(table);
    wall->setEnabled(!WallRefused(element.nType));
    table->setCellWidget(row, kLinkColWall, wall);
    // onAlarmPZWallClicked walks this group to clear the other rows, so a box left out of it would
    // escape the limit of one wall row.
    m_wallGroup->addButton(wall);

    // A recorder itself (not one of its cameras) shows no live view and has no presets.
    const bool recorderRow = element.nType == 1 && ChnNumber(id) == 0;
    // The data of each entry is the stay time in seconds, for example 300 for five minutes, and
    // this is what the linkage record stores.
    auto* live = new QComboBox(table);
    if (recorderRow) {
        live->addItem(QStringLiteral(" "), kNoResource);
        live->setEnabled(false);
    } else {
        live->setView(new QListView(live));
        live->addItem(QStringLiteral(" "), kNoResource);
        live->addItem(tr("%1 Second(s)").arg(10), 10);
        live->addItem(tr("%1 Second(s)").arg(30), 30);
        live->addItem(tr("%1 Minute").arg(1), 60);
        live->addItem(tr("%1 Minute(s)").arg(5), 300);
        live->addItem(tr("%1 Minute(s)").arg(15), 900);
        live->addItem(tr("%1 Minute(s)").arg(30), 1800);
        live->addItem(tr("%1 Minute(s)").arg(60), 3600);
        live->setCurrentIndex(0);
    }
    table->setCellWidget(row, kLinkColLive, live);
    // The column shows the longest stay time whole.
    const int grid = table->showGrid() ? 1 : 0;
    // The width only grows: a row whose box needs less than the present width leaves the column
    // alone. The extra pixel makes up for the grid line.
    table->setColumnWidth(kLinkColLive, qMax(table->columnWidth(kLinkColLive), live->sizeHint().width() + grid));

    auto* output = new SwitchComboBox(table);
    output->setView(new QListView(output));
    // Has to be set before the list can be opened, because showPopup queries with it.
    output->m_lId = id;
    std::list<CResourceBean> outputs;
    Svc()->DevGetSwitchOutList(id, outputs);
    output->setEnabled(!outputs.empty());
    table->setCellWidget(row, kLinkColOutput, output);

    // A recorder row gets no widget in the preset column, so code that reads this cell has to
    // expect null.
    if (!recorderRow) {
        auto* preset = new AlarmPresetComboBox(table);
        preset->setView(new QListView(preset));
        preset->m_lId = id;
        table->setCellWidget(row, kLinkColPreset, preset);
    }
}

// Rebuilds the whole table from m_linkCfg, so edits not yet collected are lost. Each row is first
// built by AddActionRow, and then the stored choices are laid over its blank defaults; -1 leaves a
// default in place.
void AlarmConfigLinkCfg::ShowLinkCfg()
{
    ui->checkSendMail->setChecked(m_linkCfg.nSendMail == 1);
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    int row = 0;
    for (const auto& entry : m_linkCfg.mapAct) {
        const CAlarmLinkActBean& act = entry.second;
        table->setRowCount(row + 1);
        AddActionRow(row, entry.first, act.strCode);
        auto* live = qobject_cast<QComboBox*>(table->cellWidget(row, kLinkColLive));
        if (act.nLiveView != -1) {
            int index = live->findData(act.nLiveView);
            // A stay time the list does not offer is kept as it is.
            if (index < 0 && live->isEnabled()) {
                // A stored 45, for example, is appended as "45 Second(s)" with data 45 and
                // selected, so collecting the table returns the same number.
                live->addItem(tr("%1 Second(s)").arg(act.nLiveView), act.nLiveView);
                index = live->count() - 1;
            }
            // On a recorder row the list has only the blank entry and is disabled, so the index
            // stays -1. The box then has no current data, which CollectLinkCfg reads as no live
            // view.
            live->setCurrentIndex(index);
        }
        if (act.nPreset != -1) {
            if (auto* preset = qobject_cast<QComboBox*>(table->cellWidget(row, kLinkColPreset)))
                ShowResource(preset, act.nPreset, act.strPresetName);
        }
        if (act.nAlarmOut != -1)
            ShowResource(
                qobject_cast<QComboBox*>(table->cellWidget(row, kLinkColOutput)), act.nAlarmOut, act.strAlarmOutName);
        if (act.nToWall == 1)
            CellCheck(table, row, kLinkColWall)->setChecked(true);
        ++row;
    }
}

// Reads the table into cfg. With notify set, the first row without an action shows a message and
// ends the call with false, leaving cfg with just the rows before it; otherwise such rows are
// skipped. Do not pass m_linkCfg itself: cfg is cleared first, while the stored codes are still
// looked up in m_linkCfg.
bool AlarmConfigLinkCfg::CollectLinkCfg(CAlarmLinkActCfg& cfg, bool notify)
{
    cfg.Clear();
    cfg.nSendMail = ui->checkSendMail->isChecked() ? 1 : 0;
    QTableWidget* table = ui->tableWidget;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem* name = table->item(r, kLinkColName);
        bool isId = false;
        long long id = name ? name->data(Qt::UserRole).toLongLong(&isId) : 0;
        if (!isId)
            id = 0;
        CAlarmLinkActBean act;
        if (QCheckBox* wall = CellCheck(table, r, kLinkColWall); wall && wall->isChecked())
            act.nToWall = 1;
        if (auto* live = qobject_cast<QComboBox*>(table->cellWidget(r, kLinkColLive)))
            act.nLiveView = live->currentData().isValid() ? live->currentData().toInt() : -1;
        if (auto* preset = qobject_cast<QComboBox*>(table->cellWidget(r, kLinkColPreset))) {
            int number = -1;
            if (ReadResource(preset, number, act.strPresetName))
                act.nPreset = number;
        }
        if (auto* output = qobject_cast<QComboBox*>(table->cellWidget(r, kLinkColOutput))) {
            int number = -1;
            if (ReadResource(output, number, act.strAlarmOutName))
                act.nAlarmOut = number;
        }
        // Compared while lId and strCode are still unset. Filled in earlier, they could make a row
        // without any chosen action differ from the empty bean.
        if (act == CAlarmLinkActBean()) {
            if (notify) {
                PopInfo::GetInstance()->ShowMsg(
                    PopMsg(0, tr("Please select the alarm-triggered action in row %1.").arg(r + 1)));
                return false;
            }
            continue;
        }
        act.lId = id;
        // The input name stays the one the linkage was loaded for: a prompt after the
        // selector moved saves the edits where they came from.
        CDeviceBean element;
        // Zero means the element was found. For an element that can't be read, the code stored
        // under the same id is kept, or an empty one if the linkage had no such entry.
        if (Svc()->DevGetElement(id, element) == 0) {
            act.strCode = element.strCode;
        } else {
            const auto stored = m_linkCfg.mapAct.find(id);
            act.strCode = stored == m_linkCfg.mapAct.end() ? std::string() : stored->second.strCode;
        }
        cfg.mapAct.emplace(id, act);
    }
    return true;
}

// True for an empty table as well. Rows without a check box do not count against it.
bool AlarmConfigLinkCfg::IsAllRowsChecked() const
{
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        QCheckBox* box = CellCheck(ui->tableWidget, r, kLinkColCheck);
        if (box && !box->isChecked())
            return false;
    }
    return true;
}

void AlarmConfigLinkCfg::on_oAddBtn_clicked()
{
    // The ids already in the table go to the dialog, and the chosen ones are appended below, so
    // edits made in existing rows stay.
    QList<long long> linked;
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        if (const QTableWidgetItem* name = ui->tableWidget->item(r, kLinkColName))
            linked << name->data(Qt::UserRole).toLongLong();
    }
    AddAlarmSourceDlg dialog(linked, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<long long> chosen;
    dialog.GetSelectSources(chosen);
    for (long long id : chosen) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->setRowCount(row + 1);
        AddActionRow(row, id, std::string());
    }
}

void AlarmConfigLinkCfg::on_oDeleteBtn_clicked()
{
    // Runs from the last row up because removeRow shifts the rows below it. Going down, removing
    // row 1 would move row 2 into its place and the loop would step over it.
    for (int r = ui->tableWidget->rowCount() - 1; r >= 0; --r) {
        QCheckBox* box = CellCheck(ui->tableWidget, r, kLinkColCheck);
        if (box && box->isChecked())
            ui->tableWidget->removeRow(r);
    }
}

void AlarmConfigLinkCfg::checkAll(int column)
{
    if (column != kLinkColCheck)
        return;
    // Decided once before the loop: if one row is unchecked, all get checked, and only a fully
    // checked table is cleared. Asking inside the loop would change the answer as the boxes
    // change.
    const bool check = !IsAllRowsChecked();
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        if (QCheckBox* box = CellCheck(ui->tableWidget, r, kLinkColCheck))
            box->setChecked(check);
    }
}

// Checking one wall box clears the others, so at most one row goes to the wall. Unchecking returns
// early, which leaves having no wall row possible.
void AlarmConfigLinkCfg::onAlarmPZWallClicked(QAbstractButton* button)
{
    if (!button->isChecked())
        return;
    for (QAbstractButton* other : m_wallGroup->buttons()) {
        if (other != button && other->isChecked())
            other->setChecked(false);
    }
}

void AlarmConfigLinkCfg::on_tableWidget_cellClicked(int /*row*/, int /*column*/) { }
