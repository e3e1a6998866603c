/*
 * Lets the user choose what a PTZ channel does after an idle time: go to a preset, run a patrol or
 * run the recorded patrol. LoadGuard shows the stored setting, a change of mode refills the target
 * box with presets or routes, and OK packs the choice into a bean and sends it. The mode and the
 * last selected row are also kept through static functions of WatchCmb, so they are not tied to
 * one dialog. The list loaders read that row back, which is why the handlers update it after
 * selecting.
 */
#include "live_watch_dlg.h"

#include <QButtonGroup>
#include <QListView>

#include "pop_info.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_live_watch_dlg.h"
#include "watch_cmb.h"

LiveWatchDlg::LiveWatchDlg(CHN_ID chn, QWidget* parent) : DialogEx(parent), ui(new Ui::LiveWatchDlg), m_lChnId(chn)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Renamed after setupUi, which has by then connected the click slots by the original names.
    ui->btnCancel->setObjectName(QStringLiteral("btnWatchCancel"));
    ui->btnOk->setObjectName(QStringLiteral("btnWatchOk"));
    setWindowTitle(tr("Auto Guard"));

    m_pGroup = new QButtonGroup(this);
    m_pGroup->addButton(ui->radButOff);
    m_pGroup->addButton(ui->radButOn);
    m_pGroup->setExclusive(true);
    ui->radButOff->setChecked(true);

    ui->cmbMode->setView(new QListView);
    ui->cmbMode->addItem(tr("Preset"), 0);
    ui->cmbMode->addItem(tr("Patrol"), 1);
    ui->cmbMode->setEditable(false);
    ui->cmbMode->setCurrentIndex(-1);

    ui->oTime->SetNumberRange(kMaxIdle, kMinIdle);

    // The activated signal is sent for a choice by the user, not for setCurrentIndex. LoadGuard
    // can therefore set the mode without having its target selection reset.
    connect(ui->cmbMode, QOverload<int>::of(&QComboBox::activated), this, &LiveWatchDlg::OnGetModeStatus);
    connect(ui->cmbPreset, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(ui->cmbPreset, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

LiveWatchDlg::~LiveWatchDlg()
{
    delete ui;
}

void LiveWatchDlg::LoadGuard()
{
    ui->cmbPreset->clear();
    CWatchBean guard;
    const int ret = CServiceManager::GetInstance()->PtzGetGuard(m_lChnId, guard);
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    (guard.nEnable != 0 ? ui->radButOn : ui->radButOff)->setChecked(true);
    // A stored idle time of 0 is shown as the minimum.
    ui->oTime->setText(QString::number(guard.nIdle == 0 ? kMinIdle : guard.nIdle));

    // Modes 1 and 2 both appear as Patrol. The recorded patrol is told apart by its number in the
    // target box, not by the mode box.
    if (guard.nMode == 1 || guard.nMode == 2) {
        OnGetCruiseList();
        ui->cmbMode->setCurrentIndex(1);
    } else if (guard.nMode == 0) {
        OnGetPresetList();
        ui->cmbMode->setCurrentIndex(0);
    } else {
        return;
    }

    // Number 0 means that no target is stored, so the first entry of the mode's list is offered.
    if (guard.nNumber == 0) {
        OnGetModeStatus(ui->cmbMode->currentIndex());
        return;
    }
    const bool route = guard.nMode != 0;
    WatchCmb::SetGuardMode(route ? 1 : 0);
    ui->labPreset->setText(route ? tr("Patrol") : tr("Preset"));
    // If the stored target is no longer listed, this is -1: nothing is selected, and OK asks for a
    // choice.
    m_nFoundIndex = ui->cmbPreset->findData(guard.nNumber, Qt::UserRole);
    ui->cmbPreset->setCurrentIndex(m_nFoundIndex);
    WatchCmb::SetRememberedRow(m_nFoundIndex);
}

void LiveWatchDlg::OnGetPresetList()
{
    ui->cmbPreset->clear();
    m_lstPreset.clear();
    const int ret = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_lstPreset);
    if (ret != 0)
        ShowFailure(ret);
    for (const CResourceBean& preset : m_lstPreset) {
        const int number = static_cast<int>(preset.lNumber);
        ui->cmbPreset->addItem(QString("%1[%2]").arg(number).arg(QString::fromStdString(preset.strName)), number);
    }
    // The remembered row is used only if the new list is long enough. Row 4 in a list of three
    // entries gives no selection.
    ui->cmbPreset->setCurrentIndex(WatchCmb::RememberedRow() < ui->cmbPreset->count() ? WatchCmb::RememberedRow() : -1);
}

void LiveWatchDlg::OnGetCruiseList()
{
    ui->cmbPreset->clear();
    m_lstCruise.clear();
    const int ret = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, m_lstCruise);
    if (ret != 0)
        ShowFailure(ret);
    for (const CCruiseBean& route : m_lstCruise) {
        const QString name = route.nNumber == PTZ_GUARD_RECORDED ? tr("Recorded Patrol")
                                                                 : QString::fromStdString(route.strName);
        ui->cmbPreset->addItem(QString("%1[%2]").arg(route.nNumber).arg(name), route.nNumber);
    }
    ui->cmbPreset->setCurrentIndex(WatchCmb::RememberedRow() < ui->cmbPreset->count() ? WatchCmb::RememberedRow() : -1);
}

void LiveWatchDlg::OnGetModeStatus(int /*index*/)
{
    // Without a selected mode, preset is assumed, as in on_btnOk_clicked.
    const int mode = ui->cmbMode->currentIndex() < 0 ? 0 : ui->cmbMode->currentData().toInt();
    WatchCmb::SetGuardMode(mode);
    if (mode == 1) {
        ui->labPreset->setText(tr("Patrol"));
        OnGetCruiseList();
        // Replaces the row the loader has just restored, which may have been remembered for the
        // other mode's list.
        SelectFirstEntry();
    } else if (mode == 0) {
        ui->labPreset->setText(tr("Preset"));
        OnGetPresetList();
        SelectFirstEntry();
    }
}

void LiveWatchDlg::SelectFirstEntry()
{
    if (ui->cmbPreset->count() == 0) {
        ui->cmbPreset->setCurrentIndex(-1);
        return;
    }
    ui->cmbPreset->setCurrentIndex(0);
    WatchCmb::SetRememberedRow(0);
}

void LiveWatchDlg::on_btnOk_clicked()
{
    CWatchBean guard;
    guard.nEnable = ui->radButOn->isChecked() ? 1 : 0;
    const int mode = ui->cmbMode->currentIndex() < 0 ? 0 : ui->cmbMode->currentData().toInt();
    WatchCmb::SetGuardMode(mode);
    if (ui->cmbPreset->currentIndex() < 0 && mode == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please set preset(s) first.")));
        return;
    }
    if (ui->cmbPreset->currentIndex() < 0 && mode == 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please set preset patrol or recorded patrol first.")));
        return;
    }
    if (ui->oTime->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the idle state time.")));
        return;
    }
    m_nValue = ui->cmbPreset->currentData(Qt::UserRole).toInt();
    if (mode == 0) {
        guard.nMode = 0;
        guard.nNumber = m_nValue;
    } else if (m_nValue == PTZ_GUARD_RECORDED) {
        guard.nMode = 2;
        guard.nNumber = PTZ_GUARD_RECORDED;
    } else {
        guard.nMode = 1;
        guard.nNumber = m_nValue;
    }
    guard.nIdle = ui->oTime->text().toInt();
    const int ret = CServiceManager::GetInstance()->PtzSetGuard(m_lChnId, guard);
    // On failure the dialog stays open and keeps the entries.
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    close();
}
