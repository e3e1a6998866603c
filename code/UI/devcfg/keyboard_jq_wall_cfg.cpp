/*
 * Keeps the table of wall keyboard numbers in step with the library. m_records is the list behind
 * the table: the model gets its address, and loading, deleting and editing change the list first
 * and then refresh the model. Changes reported by the library reach Update, which only emits
 * sendRefresh; refreshSlot then clears the list and reads it again. Edit and delete start from the
 * numbers ticked in the model, while adding leaves the choice to the picker dialog and reads the
 * list afresh.
 */
#include "keyboard_jq_wall_cfg.h"

#include <QHeaderView>
#include <QIcon>

#include "client_codes.h"
#include "jq_wall_info_model_ex.h"
#include "keyboard_common.h"
#include "keyboard_jq_wall_dlg.h"
#include "keyboard_jq_wall_mod_dlg.h"
#include "my_messag_box.h"
#include "svc_manager.h"
#include "ui_keyboard_jq_wall_cfg.h"

namespace {
const long long kKvjKind = 128;
const long long kWallKind = 32768;
}

KeyboardJQWallCfg::KeyboardJQWallCfg(QWidget* parent) : QWidget(parent), ui(new Ui::KeyboardJQWallCfg)
{
    ui->setupUi(this);
    ui->btn_AddJQWallInfo->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btn_ModifyJQWallInfo->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btn_DelJQWallInfo->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());

    m_model = new JQWallInfoModelEx(ui->JQWallTableView, &m_records, this);
    // Remembers the wall column, so every refresh sorts by wall text.
    m_model->sort(2, Qt::AscendingOrder);
    Keyboard::SetupTable(ui->JQWallTableView, m_model, {25, 100, 200});

    connect(ui->JQWallTableView, &QAbstractItemView::entered, this, &KeyboardJQWallCfg::mouseEnterJQWallInfoView);
    connect(ui->JQWallTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &KeyboardJQWallCfg::onJQWallInfoViewHeaderClicked);
    connect(ui->frame_JQWallInfoSearch, &SearchEdit::input_changed, this, &KeyboardJQWallCfg::onFilter);
    // Update runs on a library thread. The queued connection moves the reload to the widget's own
    // thread, where the list, the model and the notices belong.
    connect(this, &KeyboardJQWallCfg::sendRefresh, this, &KeyboardJQWallCfg::refreshSlot, Qt::QueuedConnection);

    ui->JQWallTitle->setText(tr("PZ Video Wall Relation"));
    LoadWallInfo();
    // Comes last because events may arrive from here on, and they need the model and the queued
    // connection.
    Svc()->NetKBAttachDeviceUpdateEvent(this);
}

KeyboardJQWallCfg::~KeyboardJQWallCfg()
{
    // Comes first, so that events are turned off before the model and the form go.
    Svc()->NetKBDetachDeviceUpdateEvent(this);
    ui->JQWallTableView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    delete ui;
}

void KeyboardJQWallCfg::Update(CEventBean& event)
{
    if (event.w3 == kKvjKind || event.w3 == kWallKind)
        emit sendRefresh();
}

void KeyboardJQWallCfg::LoadWallInfo()
{
    std::list<CNetKBJQWallInfo> entries;
    const int rc = Svc()->NetKBGetJQWall(entries);
    // After a failed read the list stays as the caller left it; coming from refreshSlot that is
    // empty, and the table shows no rows.
    Keyboard::TakeEntries(m_records, rc, entries);
    m_model->Ticks().KeepListed();
    m_model->RefreshModel();
}

void KeyboardJQWallCfg::refreshSlot()
{
    // TakeEntries appends, so without this each reload would list the entries once more.
    m_records.clear();
    LoadWallInfo();
}

void KeyboardJQWallCfg::on_btn_AddJQWallInfo_clicked()
{
    Keyboard_JQWall_Dlg dlg(this);
    if (dlg.exec() == QDialog::Accepted) {
        m_records.clear();
        std::list<CNetKBJQWallInfo> entries;
        Svc()->NetKBGetJQWall(entries);
        m_records.append(QList<CNetKBJQWallInfo>(entries.begin(), entries.end()));
        m_model->RefreshModel();
    }
    // Reached after Cancel as well: opening the picker ends with no ticks either way.
    m_model->Ticks().Clear();
    m_model->RefreshModel();
}

void KeyboardJQWallCfg::on_btn_DelJQWallInfo_clicked()
{
    if (m_model->Ticks().IsEmpty()) {
        Keyboard::Notice(0, tr("Please select one or more items."));
        return;
    }
    // The question is asked inside AtAnswer, and just the answer 1 counts as yes. With no numbers
    // in the result nothing is deleted.
    const QList<int> checked = m_model->Ticks().AtAnswer(
        [](int, int) { return MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1; });
    if (checked.isEmpty())
        return;
    // Stops at the first failure. With 3, 5 and 7 checked and 5 refused, 3 is gone from the
    // library and the list, while 5 and 7 stay in both; the ticks are cleared in either case.
    Keyboard::RemoveChecked(m_records, checked, [](int number) { return Svc()->NetKBRemoveJQWall(number); });
    m_model->Ticks().Clear();
    m_model->RefreshModel();
}

void KeyboardJQWallCfg::on_btn_ModifyJQWallInfo_clicked()
{
    const QList<int> checked = m_model->Ticks().Ids();
    if (checked.size() != 1) {
        Keyboard::Notice(1, tr("Please select an item."));
        return;
    }
    KeyboardJQWallModDlg dlg(this);
    // The signal passes a reference to a local of the dialog, so the slot must run directly during
    // the emit, as it does for two objects of one thread. By the time exec returns, m_editInfo is
    // filled.
    connect(&dlg, &KeyboardJQWallModDlg::sendCurrentWallInfo, this, &KeyboardJQWallCfg::modifyJQWallIno);
    CNetKBJQWallInfo current;
    QList<int> numbers;
    const int row = Keyboard::FindEdited(m_records, checked.first(), current, numbers);
    dlg.SetWallInfo(current, numbers);
    // row is -1 when no record has the ticked number, and then the dialog's answer is dropped.
    if (dlg.exec() == QDialog::Accepted && row >= 0) {
        // The library is called while the arguments are evaluated, so StoreEdit already gets its
        // answer. After a refusal the whole list is read again instead of changing the one row.
        if (Keyboard::StoreEdit(m_records, row, m_editInfo, Svc()->NetKBModifyJQWall(m_editInfo)))
            m_model->RefreshModel();
        else
            refreshSlot();
    }
    m_model->Ticks().Clear();
}

void KeyboardJQWallCfg::mouseEnterJQWallInfoView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void KeyboardJQWallCfg::onJQWallInfoViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}

void KeyboardJQWallCfg::onFilter(QString text)
{
    m_model->FilterRows(text);
}

void KeyboardJQWallCfg::modifyJQWallIno(CNetKBJQWallInfo& info)
{
    // Copied field by field, because info ends with the dialog's OK handler.
    m_editInfo.lWallId = info.lWallId;
    m_editInfo.nKeyNo = info.nKeyNo;
}

void KeyboardJQWallCfg::on_JQWallTableView_doubleClicked(QModelIndex /*index*/)
{
    // The index plays no part: the entry edited is the ticked one, so exactly one tick is needed
    // here too.
    on_btn_ModifyJQWallInfo_clicked();
}
