/*
 * Edits a patrol route as table rows and writes it through the service manager, either for good
 * with OK or for the length of a preview. LoadRoute fills the rows from the stored route,
 * CollectTracks turns them back into tracks, and both OK and the preview send those. The row list,
 * the table and m_nRowCount describe the same rows and have to change together. Ending a preview
 * writes the backup back when editing, or asks for the new route's deletion when adding. Signals
 * may lead to the dialog's destruction, so code that runs after them checks a QPointer or returns
 * at once.
 */
#include "live_patrol_route.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "custom_edit.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "table_row_data.h"
#include "txt_err_code.h"
#include "ui_live_patrol_route.h"
#include "video_play.h"
#include "widget_title.h"

namespace {

// Device types whose routes are numbered 1 to 4 only.
bool IsSmallRouteDevice(int type)
{
    return type == 36865 || type == 36871;
}

} // namespace

LivePatrolRoute::LivePatrolRoute(QWidget* parent) : QDialog(parent), ui(new Ui::LivePatrolRoute)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->oName->SetEditType(CUSTOM_EDIT_NAME, 20, 1);
    // This is the wide range. LoadRoute narrows it once the channel, and with it the device type,
    // is known.
    SetNumberRule(PTZ_ROUTE_MAX);

    m_nRowCount = 0;
    m_nMaximized = 0;
    m_nCurrentNumber = 0;
    m_nEditMode = 0;
    m_nPreviewing = 0;

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({QStringLiteral("√"), tr("Go to Preset"), tr("Pause(s)"), tr("Operation")});
    table->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {55, 200, 122, 115};
    for (int col = 0; col < 4; ++col)
        table->setColumnWidth(col, widths[col]);
    table->verticalHeader()->hide();

    ui->btnAddRoute->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
        QString());
    ui->btnDelRoute->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
        QString());
    ui->btnTop->SetIcons(QStringLiteral(":/pic/button/top.png"), QString(), QString());
    ui->btnUp->SetIcons(QStringLiteral(":/pic/button/up.png"), QString(), QString());
    ui->btnDown->SetIcons(QStringLiteral(":/pic/button/down.png"), QString(), QString());
    ui->btnBottom->SetIcons(QStringLiteral(":/pic/button/bottom.png"), QString(), QString());
    ui->btnNewPreset->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
        QStringLiteral(":/pic/button/add_active.png"), QString());

    // These names replace the ones from the form only after setupUi has connected the
    // on_..._clicked slots by name. Renaming earlier would leave those slots unconnected.
    ui->line->setObjectName(QStringLiteral("VerLine"));
    ui->line_2->setObjectName(QStringLiteral("HorLine"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackground8"));
    ui->btnPreview->setObjectName(QStringLiteral("btnCruisePreview"));
    ui->btnOk->setObjectName(QStringLiteral("btnCruiseOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCruiseCancel"));
    // Enter on a focused button must not click it: the dialog takes no keys.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    setWindowTitle(tr("Add Patrol"));
    ui->widgetTitle->SetTitle(tr("Add Patrol"));
    // The title bar's close is passed on as the cancel button's clicked signal, so it runs
    // on_btnCancel_clicked. This works even during a preview, when the button itself is disabled,
    // and is how that handler comes to stop a running preview.
    connect(ui->widgetTitle, SIGNAL(closeWdtSig()), ui->btnCancel, SIGNAL(clicked()));
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &LivePatrolRoute::OnMaxDialog);

    ui->btnPreview->setCheckable(true);
    // Checked stands for "no preview running". A click toggles the button by itself, so
    // on_btnPreview_clicked sets the state again on its way out.
    ui->btnPreview->setChecked(true);
    ui->label_layout->hide();
    ui->label_tip->setWordWrap(true);
    ui->label_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTipWidth(480);
    // The width given, or the text's with its icon.
    ui->btnDelRoute->ensurePolished();
    ui->btnDelRoute->setFixedWidth(qMax(ui->btnDelRoute->minimumWidth(), ui->btnDelRoute->sizeHint().width()));

    connect(table->horizontalHeader(), &QHeaderView::sectionPressed, this, &LivePatrolRoute::OnWidgetHeaderClicked);

    m_pPreviewPane = new VideoPlay(true, 0, kPreviewScreen, this, 3);
    m_hPreviewWnd = m_pPreviewPane->GetPlayWnd();
    // The call takes an array of window handles. This screen has a single pane, so only the first
    // slot is filled and the others stay null.
    N_HWND wnds[64] = {};
    wnds[0] = m_hPreviewWnd;
    CServiceManager::GetInstance()->AvSetScreenWnd(kPreviewScreen, wnds);
    ui->splitter->addWidget(m_pPreviewPane);
}

LivePatrolRoute::~LivePatrolRoute()
{
    // The table lets go of the row widgets first, so that none is deleted under it.
    ui->tableWidget->setRowCount(0);
    qDeleteAll(m_lstRows);
    m_lstRows.clear();
    delete ui;
}

void LivePatrolRoute::SetNumberRule(int max)
{
    ui->oNumber->SetNumberRange(max, PTZ_ROUTE_MIN);
    // Digits only, as many as the maximum has; CustomEdit clamps a finished value.
    const int digits = QString::number(max).size();
    // A maximum of 4 has one digit, so the validator lets 0 to 9 be typed and the limit of 4 is
    // left to SetNumberRange. A maximum with two digits gives 99.
    const int top = digits >= 2 ? 99 : 9;
    // The edit does not own its validator, so the previous one is fetched before it is replaced.
    // It is deleted only if this dialog is its parent, meaning that an earlier call made it; one
    // that belongs to the edit is left alone.
    const QValidator* old = ui->oNumber->validator();
    ui->oNumber->setValidator(new QIntValidator(0, top, this));
    if (old && old->parent() == this)
        delete old;
}

// Needs the channel, edit mode and route text to be set beforehand. A failed service call is shown
// to the user and ends the loading at that point, so later fields keep their earlier values.
void LivePatrolRoute::LoadRoute()
{
    if (m_nEditMode == 1)
        ui->oNumber->setEnabled(false);

    m_lstPresets.clear();
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(m_lChnId, device);
    if (IsSmallRouteDevice(device.nType))
        SetNumberRule(PTZ_ROUTE_MAX_SMALL);

    // The presets have to be read before FillTable runs, because each new row fills its preset box
    // from m_lstPresets.
    const int ret = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_lstPresets);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }

    m_strLoadedName.clear();
    // Reset before the early returns below: with -1 no number that CheckNumber accepts is taken
    // for the loaded route.
    m_lLoadedNumber = -1;
    if (m_strRouteText.isEmpty() || !(m_strRouteText.contains('[') || m_strRouteText.contains(']')))
        return;
    // For "3[Gate]" the first split gives "3" and "Gate]", and the second split cuts the latter to
    // "Gate". The loaded number becomes 3.
    const QStringList parts = m_strRouteText.split('[', Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return;
    m_strLoadedName = parts.at(1).split(']', Qt::KeepEmptyParts).first();
    m_lLoadedNumber = parts.at(0).toLongLong();
    ui->oName->setText(m_strLoadedName);
    ui->oNumber->setText(QString::number(m_lLoadedNumber));

    CCruiseBean route;
    route.nNumber = static_cast<int>(m_lLoadedNumber);
    route.strName = m_strLoadedName.toUtf8().toStdString();
    const int got = CServiceManager::GetInstance()->PtzGetCruise(m_lChnId, route);
    if (got != 0) {
        ShowFailure(got);
        return;
    }
    FillTable(route.lstTrack);
    // Kept as the service returned it, not as the table shows it, since RestoreBackup writes this
    // copy back when a preview of an edited route ends.
    m_oBackup = route;
}

void LivePatrolRoute::FillTable(const std::list<CTrackBean>& tracks)
{
    m_lstRows.clear();
    m_nRowCount = 0;
    for (const CTrackBean& track : tracks) {
        // A track whose preset number is out of range gets no row, so the table can have fewer
        // rows than the route has tracks.
        if (track.nPreset < PTZ_PRESET_MIN || track.nPreset > PTZ_PRESET_MAX)
            continue;
        TableRowData* row = NewRow();
        PresetCmbInTabWgt* box = row->PresetBox();
        const QString number = QString::number(track.nPreset);
        for (int i = 0; i < box->count(); ++i) {
            // Box entries have the form "12[Gate]". Comparing the whole part before the bracket
            // keeps preset 1 from matching entry 12. Without a match the box keeps the selection
            // it had after FillPresets.
            if (box->itemText(i).section('[', 0, 0) == number) {
                box->setCurrentIndex(i);
                break;
            }
        }
        row->PauseEdit()->setText(QString::number(track.nPause));
        m_lstRows.append(row);
        InsertRow(row, m_nRowCount);
        ++m_nRowCount;
    }
}

void LivePatrolRoute::StartPreviewVideo()
{
    m_pPreviewPane->SwitchLive(m_lChnId, 0);
}

// Only creates the row. The caller has to append it to m_lstRows, pass it to InsertRow and raise
// m_nRowCount, or list, table and count drift apart.
TableRowData* LivePatrolRoute::NewRow()
{
    TableRowData* row = new TableRowData;
    row->SetChannel(m_lChnId);
    row->FillPresets(m_lstPresets);
    return row;
}

void LivePatrolRoute::InsertRow(TableRowData* row, int index)
{
    QTableWidget* table = ui->tableWidget;
    table->verticalScrollBar()->setValue(0);
    table->insertRow(index);
    table->setCellWidget(index, 0, row->CheckBox());
    table->setCellWidget(index, 1, row->PresetBox());
    table->setCellWidget(index, 2, row->PauseEdit());

    QPushButton* button = new QPushButton;
    button->setObjectName(QStringLiteral("btnOperator_pre"));
    button->setAutoDefault(false);
    // The layout makes the operation cell the button's parent. OnBtnOpreation relies on that to
    // find the row a click came from.
    QHBoxLayout* layout = new QHBoxLayout(row->OperationCell());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    table->setCellWidget(index, 3, row->OperationCell());
    table->verticalScrollBar()->setValue(index);
    connect(button, &QPushButton::clicked, this, &LivePatrolRoute::OnBtnOpreation);
}

void LivePatrolRoute::on_btnAddRoute_clicked()
{
    if (m_nRowCount >= kMaxRows) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Up to 32 presets are allowed.")));
        return;
    }
    TableRowData* row = NewRow();
    m_lstRows.append(row);
    InsertRow(row, m_nRowCount);
    ++m_nRowCount;
}

void LivePatrolRoute::on_btnDelRoute_clicked()
{
    bool any = false;
    for (TableRowData* row : qAsConst(m_lstRows))
        any = any || (row->CheckBox() && row->CheckBox()->isChecked());
    if (!any) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // Runs from the bottom so that a removal does not shift rows still to be visited. With rows 1
    // and 3 checked, removing 3 first leaves row 1 at its index.
    for (int r = m_lstRows.size() - 1; r >= 0; --r) {
        QCheckBox* check = m_lstRows.at(r)->CheckBox();
        if (!check || !check->isChecked())
            continue;
        // The table row goes before its data object, so that the table no longer shows the row's
        // widgets when the object is deleted.
        ui->tableWidget->removeRow(r);
        delete m_lstRows.takeAt(r);
        --m_nRowCount;
    }
}

int LivePatrolRoute::SelectedRow()
{
    int selected = -1;
    int checked = 0;
    for (int r = 0; r < m_lstRows.size(); ++r) {
        QCheckBox* check = m_lstRows.at(r)->CheckBox();
        if (check && check->isChecked()) {
            selected = r;
            ++checked;
        }
    }
    if (checked != 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one item.")));
        return -1;
    }
    return selected;
}

// Exchanges the contents of two rows while the widgets and the entries of m_lstRows stay in place,
// so list and table keep the same order. The check mark travels with the contents, which lets the
// user press Up or Down repeatedly to move the same entry on.
void LivePatrolRoute::SwapRows(int a, int b)
{
    TableRowData* first = m_lstRows.at(a);
    TableRowData* second = m_lstRows.at(b);
    const bool check = first->CheckBox()->isChecked();
    first->CheckBox()->setChecked(second->CheckBox()->isChecked());
    second->CheckBox()->setChecked(check);
    const int index = first->PresetBox()->currentIndex();
    first->PresetBox()->setCurrentIndex(second->PresetBox()->currentIndex());
    second->PresetBox()->setCurrentIndex(index);
    const QString pause = first->PauseEdit()->text();
    first->PauseEdit()->setText(second->PauseEdit()->text());
    second->PauseEdit()->setText(pause);
}

void LivePatrolRoute::on_btnUp_clicked()
{
    const int r = SelectedRow();
    if (r > 0)
        SwapRows(r, r - 1);
}

void LivePatrolRoute::on_btnDown_clicked()
{
    const int r = SelectedRow();
    if (r >= 0 && r < m_lstRows.size() - 1)
        SwapRows(r, r + 1);
}

void LivePatrolRoute::on_btnTop_clicked()
{
    // Moves the entry up by neighbouring swaps, so the others keep their relative order: A, B, C
    // with C checked becomes C, A, B. For a result of 0 or -1 the loop does not run.
    for (int r = SelectedRow(); r > 0; --r)
        SwapRows(r, r - 1);
}

void LivePatrolRoute::on_btnBottom_clicked()
{
    const int selected = SelectedRow();
    // Needed here, unlike in the upward loop: starting at -1 would pass the test below and swap
    // with a row that does not exist.
    if (selected < 0)
        return;
    for (int r = selected; r < m_lstRows.size() - 1; ++r)
        SwapRows(r, r + 1);
}

void LivePatrolRoute::OnWidgetHeaderClicked(int col)
{
    if (col != 0)
        return;
    // If every row is checked, the click clears them all; if at least one is not, it checks them
    // all. With no rows, nothing happens.
    bool all = true;
    for (TableRowData* row : qAsConst(m_lstRows))
        all = all && row->CheckBox() && row->CheckBox()->isChecked();
    for (TableRowData* row : qAsConst(m_lstRows)) {
        if (row->CheckBox())
            row->CheckBox()->setChecked(!all);
    }
}

void LivePatrolRoute::on_btnNewPreset_clicked()
{
    emit newPreset(this);
    // Read again once the signal has returned, so that a preset stored by its receiver in the
    // meantime is offered in rows added from now on.
    m_lstPresets.clear();
    CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_lstPresets);
}

void LivePatrolRoute::OnBtnOpreation()
{
    QWidget* button = qobject_cast<QWidget*>(sender());
    if (!button)
        return;
    QTableWidget* table = ui->tableWidget;
    for (int r = 0; r < table->rowCount(); ++r) {
        // The row is looked up at the time of the click, by the cell that holds the button. An
        // index stored in the button would go stale as soon as a row above it was deleted.
        if (table->cellWidget(r, 3) != button->parentWidget())
            continue;
        PresetCmbInTabWgt* box = qobject_cast<PresetCmbInTabWgt*>(table->cellWidget(r, 1));
        if (!box)
            return;
        // With nothing selected the data is empty and converts to 0. The second argument is then
        // false and tells the receiver not to take that 0 for a preset.
        emit prePresetId(box->currentData(Qt::UserRole).toInt(), box->currentIndex() != -1);
        return;
    }
}

// Rebuilds m_lstTrack from the rows in table order. On false the list holds only the rows before
// the faulty one, so callers must not send it.
bool LivePatrolRoute::CollectTracks()
{
    m_lstTrack.clear();
    for (int r = 0; r < m_nRowCount && r < kMaxRows && r < m_lstRows.size(); ++r) {
        TableRowData* row = m_lstRows.at(r);
        PresetCmbInTabWgt* box = row->PresetBox();
        if (!box || box->currentText().isEmpty()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The preset cannot be empty.")));
            return false;
        }
        const int preset = box->currentData(Qt::UserRole).toInt();
        if (preset < PTZ_PRESET_MIN || preset > PTZ_PRESET_MAX) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Preset number ranges from 1 to 255.")));
            return false;
        }
        CTrackBean track;
        track.nPosition = r;
        track.nPreset = preset;
        track.nReserved = 0;
        // An empty pause field converts to 0.
        track.nPause = row->PauseEdit() ? row->PauseEdit()->text().toInt() : 0;
        m_lstTrack.push_back(track);
    }
    return true;
}

bool LivePatrolRoute::RefreshRouteList()
{
    std::list<CCruiseBean> routes;
    const int ret = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, routes);
    if (ret != 0) {
        ShowFailure(ret);
        return false;
    }
    // Swapped in only after a successful read. On failure the earlier list stays, and the callers
    // stop anyway.
    m_lstCruise.swap(routes);
    return true;
}

bool LivePatrolRoute::CheckPatrolIdle()
{
    CCruiseStatus status;
    status = CCruiseStatus();
    const int ret = CServiceManager::GetInstance()->GetCruiseStatus(m_lChnId, status);
    if (ret != 0) {
        ShowFailure(ret);
        return false;
    }
    if (status.nRecording != 0 || status.nRunning != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            0, tr("Cannot preview or save settings during a patrol or when a patrol route is being recorded.")));
        return false;
    }
    return true;
}

bool LivePatrolRoute::CheckNumber(int number)
{
    // An empty number field reaches this point as 0 and is refused like a number out of range.
    if (number < PTZ_ROUTE_MIN || number > PTZ_ROUTE_MAX) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the route number.")));
        return false;
    }
    return true;
}

bool LivePatrolRoute::IsNumberListed(int number) const
{
    for (const CCruiseBean& route : m_lstCruise) {
        if (route.nNumber == number)
            return true;
    }
    return false;
}

void LivePatrolRoute::on_btnOk_clicked()
{
    if (!CheckPatrolIdle())
        return;
    const int number = ui->oNumber->text().toInt();
    if (!CheckNumber(number) || !RefreshRouteList())
        return;
    // An edited route is expected to be in the list under its own number, so only adding treats a
    // listed number as a conflict.
    if (m_nEditMode != 1 && IsNumberListed(number)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The route number already exists. Please try another one.")));
        return;
    }
    const QString name = ui->oName->text();
    if (name.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the route name.")));
        return;
    }
    // The name this route already carries is exempt from the duplicate check. If route 3 was
    // loaded as Gate, saving it as Gate passes, while a name found on route 5 is refused. For a
    // number other than the loaded one, the name comes from the fresh list.
    QString ownName;
    if (number == m_lLoadedNumber) {
        ownName = m_strLoadedName;
    } else {
        for (const CCruiseBean& route : m_lstCruise) {
            if (route.nNumber == number) {
                ownName = QString::fromStdString(route.strName);
                break;
            }
        }
    }
    if (name != ownName) {
        for (const CCruiseBean& route : m_lstCruise) {
            if (QString::fromStdString(route.strName) == name) {
                PopInfo::GetInstance()->ShowMsg(
                    PopMsg(0, tr("The route name already exists. Please try another one.")));
                return;
            }
        }
    }
    if (m_nRowCount < PTZ_TRACK_MIN) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("A patrol route must include at least two presets.")));
        return;
    }
    if (!CollectTracks())
        return;

    CCruiseBean route;
    route.nNumber = number;
    route.strName = name.toUtf8().toStdString();
    route.lstTrack = m_lstTrack;
    const int ret = m_nEditMode == 1 ? CServiceManager::GetInstance()->PtzModifyCruise(m_lChnId, route)
                                     : CServiceManager::GetInstance()->PtzAddCruise(m_lChnId, route);
    if (ret == 0) {
        emit getPatrolList();
        emit sendCruiseInfo(number);
        QDialog::accept();
        // Set before closeDlg, so that a later cancel or preview step sees the dialog as ended.
        // The signal comes last because its receiver destroys the dialog.
        m_bFinished = true;
        emit closeDlg();
        return;
    }
    ShowFailure(ret);
    // Other failures leave the dialog open with its entries, so the user can try again. A missing
    // route cannot be modified, so editing ends.
    if (m_nEditMode == 1 && ret == SVC_ERR_ROUTE_MISSING)
        EndForMissingRoute();
}

void LivePatrolRoute::on_btnCancel_clicked()
{
    if (m_bFinished)
        return;
    m_nCurrentNumber = ui->oNumber->text().toInt();
    if (m_nCurrentNumber != 0 && m_nPreviewing != 0) {
        // Stopping the preview emits signals and can end in EndForMissingRoute. The pointer shows
        // whether the dialog still exists, and m_bFinished whether closeDlg has already gone out,
        // so it is not emitted twice.
        QPointer<LivePatrolRoute> self(this);
        // Cleared before the stop, so that a report arriving through OnStopPreview(int) in the
        // meantime returns at once and the route is not undone twice.
        m_nPreviewing = 0;
        OnStopPreview();
        if (!self || m_bFinished)
            return;
    }
    m_bFinished = true;
    emit closeDlg();
}

void LivePatrolRoute::EndForMissingRoute()
{
    emit getPatrolList();
    QDialog::accept();
    m_bFinished = true;
    emit closeDlg();
}

void LivePatrolRoute::OnMaxDialog()
{
    if (m_nMaximized) {
        ui->label_layout->hide();
        SetTipWidth(480);
        showNormal();
        m_nMaximized = 0;
    } else {
        ui->label_layout->show();
        SetTipWidth(840);
        showMaximized();
        m_nMaximized = 1;
    }
}

void LivePatrolRoute::SetTipWidth(int width)
{
    ui->label_tip->setFixedSize(width, qMax(30, ui->label_tip->heightForWidth(width)));
}

void LivePatrolRoute::keyPressEvent(QKeyEvent* event)
{
    // The base handler is not called, so Escape does not reject the dialog past
    // on_btnCancel_clicked, which would leave a preview running.
    event->ignore();
}

void LivePatrolRoute::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------------------
// Preview

void LivePatrolRoute::on_btnPreview_clicked()
{
    QPointer<LivePatrolRoute> self(this);
    const bool previewing = m_nPreviewing != 0;
    // Every exit goes through this, because the click has already toggled the button. It touches
    // members only if the dialog still exists and has not ended, which the signals sent on the way
    // may have changed.
    const auto done = [this, self]() {
        if (self && !m_bFinished)
            ui->btnPreview->setChecked(m_nPreviewing == 0);
    };
    // Asked only when starting: while previewing, the running patrol is the preview itself. The
    // same holds for the number check below, since a preview in add mode has already put its
    // number in the list.
    if (!previewing && !CheckPatrolIdle())
        return done();
    const int number = ui->oNumber->text().toInt();
    if (!CheckNumber(number) || !RefreshRouteList())
        return done();
    if (!previewing && m_nEditMode != 1 && IsNumberListed(number)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The route number already exists. Please try another one.")));
        return done();
    }
    if (m_nRowCount < PTZ_TRACK_MIN) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("A patrol route must include at least two presets.")));
        return done();
    }
    if (previewing) {
        m_nPreviewing = 0;
        OnStopPreview();
        return done();
    }
    if (!CollectTracks())
        return done();
    if (OnPreview(m_lstTrack) && self && !m_bFinished)
        m_nPreviewing = 1;
    done();
}

// The preview runs a route that is really stored: editing overwrites the existing one, adding
// creates a new one. That is why stopping has to restore or delete it. On false no preview was
// started, and the dialog may already have ended.
N_BOOL LivePatrolRoute::OnPreview(std::list<CTrackBean> oTrackList)
{
    m_nCurrentNumber = ui->oNumber->text().toInt();
    CCruiseBean route;
    route.nNumber = m_nCurrentNumber;
    route.strName = ui->oName->text().toUtf8().toStdString();
    route.lstTrack = std::move(oTrackList);
    const int ret = m_nEditMode == 1 ? CServiceManager::GetInstance()->PtzModifyCruise(m_lChnId, route)
                                     : CServiceManager::GetInstance()->PtzAddCruise(m_lChnId, route);
    if (ret != 0) {
        ShowFailure(ret);
        if (m_nEditMode == 1 && ret == SVC_ERR_ROUTE_MISSING)
            EndForMissingRoute();
        return false;
    }
    // Remembered for OnStopPreview(int), which deletes this number when the panel reports the end
    // of a preview in add mode.
    m_nPreviewNumber = m_nCurrentNumber;
    emit lStartCruiseId(m_nCurrentNumber);
    SetEditingEnabled(false);
    ui->btnPreview->setText(tr("Stop Preview"));
    return true;
}

N_BOOL LivePatrolRoute::OnStopPreview()
{
    m_nCurrentNumber = ui->oNumber->text().toInt();
    // The stop request goes out before the route is rewritten or its deletion requested. The
    // second argument is true when a route is being added.
    emit lStopCruiseId(m_nCurrentNumber, m_nEditMode != 1);
    SetEditingEnabled(true);
    if (m_nEditMode == 1) {
        if (!RestoreBackup())
            return false;
    } else {
        emit lDelCruiseId(m_nCurrentNumber);
    }
    ui->btnPreview->setText(tr("Preview"));
    return true;
}

// Unlike the overload without arguments, this one sends no stop request, since the patrol has
// already ended. Without a running preview the report has no effect.
void LivePatrolRoute::OnStopPreview(int lPreviewId)
{
    Q_UNUSED(lPreviewId)
    if (m_nPreviewing == 0)
        return;
    m_nPreviewing = 0;
    SetEditingEnabled(true);
    if (m_nEditMode == 1) {
        if (!RestoreBackup())
            return;
    } else {
        // The route this preview stored; the patrol status may name another one.
        emit lDelCruiseId(m_nPreviewNumber);
    }
    ui->btnPreview->setText(tr("Preview"));
}

// After false the dialog may have ended through EndForMissingRoute, so callers return without
// touching any member.
bool LivePatrolRoute::RestoreBackup()
{
    const int ret = CServiceManager::GetInstance()->PtzModifyCruise(m_lChnId, m_oBackup);
    if (ret == 0)
        return true;
    ShowFailure(ret);
    if (ret == SVC_ERR_ROUTE_MISSING)
        EndForMissingRoute();
    return false;
}

// btnPreview is left out on purpose of this list: it has to stay usable to stop the preview that
// locked the rest.
void LivePatrolRoute::SetEditingEnabled(bool enabled)
{
    ui->btnAddRoute->setEnabled(enabled);
    ui->btnDelRoute->setEnabled(enabled);
    ui->btnTop->setEnabled(enabled);
    ui->btnUp->setEnabled(enabled);
    ui->btnDown->setEnabled(enabled);
    ui->btnBottom->setEnabled(enabled);
    ui->btnCancel->setEnabled(enabled);
    ui->btnOk->setEnabled(enabled);
    ui->oName->setEnabled(enabled);
    // While editing, the number of the edited route never changes.
    ui->oNumber->setEnabled(enabled && m_nEditMode != 1);
    ui->tableWidget->setEnabled(enabled);
    ui->btnNewPreset->setEnabled(enabled);
}
