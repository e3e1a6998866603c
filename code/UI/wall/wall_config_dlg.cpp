/*
 * Edits a working copy of a wall record, m_wallInfo, which OK hands to the library. The
 * constructor sets up the tree, the resolutions, the record and the grid in that order, because
 * later steps read what earlier ones left. Afterwards a new device, size or resolution is carried
 * into the tree and the grid, and bindings that may no longer fit are dropped and, with auto-bind
 * ticked, made anew. OK gathers name, size, resolution and bindings from the widgets again before
 * it writes.
 */
#include "wall_config_dlg.h"

#include <QListView>
#include <algorithm>
#include <set>

#include "client_codes.h"
#include "decoder_chnconfig.h"
#include "device_panel.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "text_fit.h"
#include "ui_wall_config_dlg.h"
#include "ui_wall_layout.h"
#include "wall_info.h"
#include "wall_layout.h"

namespace {

// Goes into the capability query as the output format when no resolution is selected.
const int kCfgDlgNoFormat = 27;
// A device counts when its type shares at least one bit with this mask: 4 | 8 | 512 is 524, so
// type 8 passes and type 16 does not.
const int kCfgDlgDcBits = 4 | 8 | 512;
const int kCfgDlgDefaultNames = 20;
const int kResolutionWidth = 200;

// One runner serves all dialogs. It is created on the first call and starts empty, which makes
// OnEditWall fall back to exec().
WallConfigDlg::SizeDialogRunner& SizeRunner()
{
    static WallConfigDlg::SizeDialogRunner runner;
    return runner;
}

} // namespace

void WallConfigDlg::SetSizeDialogRunner(const SizeDialogRunner& runner)
{
    SizeRunner() = runner;
}

WallConfigDlg::WallConfigDlg(int wallType, qint64 value, WALL_ID wallId, QWidget* parent)
    : DialogEx(parent), ui(new Ui::WallConfigDlg), m_bNew(wallId == -1), m_lWallId(wallId), m_lValue(value)
{
    // 1. Form, names for the style sheet, connections.
    ui->setupUi(this);
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oWallWnd->setObjectName(QStringLiteral("wallwnd_background"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oNameEdit->SetEditType(1, 20, 1);
    ui->cbxResolution->setView(new QListView(ui->cbxResolution));
    ui->cbAutoBind->SetChecked(true);
    // Must be set before the steps below: addDCResolution and UpdateSizeButton decide by the type
    // in the record, not by the constructor's argument.
    m_wallInfo.nWallType = wallType;

    DecoderPanel* tree = ui->oDecodePanel;
    connect(tree, &DecoderPanel::kvj_changed, this, &WallConfigDlg::OnKVJDevChanged);
    // Queued, so that the resolution list is rebuilt from the event loop after the tree's own code
    // has returned, not in the middle of it.
    connect(tree, &DecoderPanel::update_signal, this, &WallConfigDlg::addDCResolution, Qt::QueuedConnection);
    connect(tree, &DecoderPanel::get_decchn_status, ui->oWallWnd, &WallWnd::GetChannelStatus);
    connect(ui->oConfigCtrl->ui->btnUnbind, &QPushButton::clicked, this, &WallConfigDlg::OnUnbindAll);
    connect(ui->oConfigCtrl->ui->btnBindAll, &QPushButton::clicked, this, &WallConfigDlg::OnBindAll);
    connect(ui->btnEdit, &QPushButton::clicked, this, &WallConfigDlg::OnEditWall);
    connect(ui->cbxResolution, QOverload<int>::of(&QComboBox::activated), this, &WallConfigDlg::OnResolutionChanged);
    connect(ui->oWallWnd, &WallWnd::bind_status_changed, tree, &DecoderPanel::OnChnStatusChanged);

    const bool pz = wallType == VIDEO_WALL_PZ;
    // 2. The tree; a PZ wall's KVJ list announces its device (OnKVJDevChanged) here.
    tree->Init(wallType, m_bNew);
    // 3. Resolutions of the online DC decoders (not for a PZ wall).
    addDCResolution();
    // 4. The record.
    if (m_bNew) {
        MakeDefaultName();
        m_wallInfo.nRows = 2;
        m_wallInfo.nCols = 2;
        if (pz) {
            std::list<CHN_ID> outputs;
            // A new PZ wall gets a grid sized by the number of outputs; the 2 x 2 above stays for
            // the other types.
            tree->GetShownOutputs(outputs);
            CCommonUtil::GetDefaultWallLayout(int(outputs.size()), m_wallInfo.nRows, m_wallInfo.nCols);
        }
    } else {
        Svc()->VideoWallGetWall(m_lWallId, m_wallInfo);
        if (pz) {
            tree->SelectKvjDevice(m_wallInfo.lDecDevId);
            // For an edited wall this only fills the resolutions, notes the device and selects the
            // first output's format. The saved format replaces that selection just below, so the
            // order matters.
            OnKVJDevChanged(m_wallInfo.lDecDevId);
        }
        // A saved format that is not on offer gives index -1, which leaves nothing selected; OK
        // then asks for a resolution.
        ui->cbxResolution->setCurrentIndex(ui->cbxResolution->findData(m_wallInfo.nOutFormat));
        tree->SetResolution(m_wallInfo.nOutFormat);
    }
    // 5. Name and size.
    ui->oNameEdit->setText(QString::fromStdString(m_wallInfo.strName));
    UpdateSizeLabels();
    // 6. The grid.
    ui->oWallWnd->SetWallInfo(m_wallInfo);
    ui->oWallWnd->SetBindMode(true);
    UpdateSizeButton();
    ui->oConfigCtrl->ShowBindButtons();
    // 7. Windows of an edited wall show as spliced screens; a new PZ wall binds at once.
    if (!m_bNew)
        ui->oWallWnd->LoadSplicedScreens();
    else if (pz)
        AutoBind();
}

WallConfigDlg::~WallConfigDlg()
{
    delete ui;
}

int WallConfigDlg::CurrentResolution() const
{
    // Gives -1 when nothing is selected. Callers that need another value for that case test the
    // index themselves, as with 0 for a new PZ record and 27 for the capability query.
    return ui->cbxResolution->currentIndex() < 0 ? -1 : ui->cbxResolution->currentData().toInt();
}

void WallConfigDlg::UpdateSizeLabels()
{
    ui->labelRow->setText(QString::number(m_wallInfo.nRows));
    ui->labelColumn->setText(QString::number(m_wallInfo.nCols));
}

void WallConfigDlg::MakeDefaultName()
{
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls);
    // Takes the first free number: with "Video Wall 1" and "Video Wall 3" present, the new wall
    // becomes "Video Wall 2". When all twenty are taken the record's name is left as it was.
    for (int n = 1; n <= kCfgDlgDefaultNames; ++n) {
        const std::string name = tr("Video Wall %1").arg(n).toUtf8().toStdString();
        const bool taken = std::any_of(
            walls.begin(), walls.end(), [&name](const CVideoWallInfo& wall) { return wall.strName == name; });
        if (!taken) {
            m_wallInfo.strName = name;
            return;
        }
    }
}

// Appends only, so callers clear the box first. The code travels as item data, and selections are
// made by that code, never by the text.
void WallConfigDlg::AddResolutionItems(const std::list<int>& formats)
{
    for (int code : formats) {
        const QString text = DecoderChnConfig::GetResolutionText(code);
        ui->cbxResolution->addItem(text, code);
    }
    // The width given, or the longest resolution's.
    ui->cbxResolution->setFixedWidth(qMax(kResolutionWidth, ComboWidthFor(ui->cbxResolution)));
}

void WallConfigDlg::addDCResolution()
{
    // A PZ wall's list comes from its KVJ device.
    if (m_wallInfo.nWallType == VIDEO_WALL_PZ)
        return;
    std::list<long long> ids;
    if (Svc()->DevGetDeviceList(1, ids) != 0)
        return;
    // The set merges the formats of all outputs and sorts them: lists of 10, 4 and 4, 7 become 4,
    // 7, 10. A device that is offline or cannot be read is skipped, without spoiling the list for
    // the others.
    std::set<int> codes;
    for (long long id : ids) {
        CDeviceBean device;
        if (Svc()->DevGetElement(id, device) != 0 || (device.nType & kCfgDlgDcBits) == 0
            || !DevicePanel::IsOnline(device.statusCode))
            continue;
        std::list<CChannelBean> outputs;
        if (Svc()->DevGetChannelList(id, CHN_TYPE_DECODER_OUT, 0, outputs) != 0)
            continue;
        for (const CChannelBean& output : outputs)
            codes.insert(output.lstOutFormat.begin(), output.lstOutFormat.end());
    }
    const int remembered = ui->cbxResolution->currentIndex() < 0 ? 0 : ui->cbxResolution->currentData().toInt();
    ui->cbxResolution->clear();
    AddResolutionItems(std::list<int>(codes.begin(), codes.end()));
    // The selection is restored by code because positions shift when devices come or go. A code
    // that has vanished leaves nothing selected. Setting the index from code does not emit
    // activated, so the bindings are not touched by a refresh.
    ui->cbxResolution->setCurrentIndex(ui->cbxResolution->findData(remembered));
}

void WallConfigDlg::FillKvjResolutions(DEV_ID lDevId)
{
    CKVJCapability cap;
    Svc()->PzDevGetCap(lDevId, cap);
    ui->cbxResolution->clear();
    std::list<int> formats = cap.lstOutFormat;
    formats.sort();
    AddResolutionItems(formats);
}

// Both modes take over the device's resolutions and id, but only a new wall gets a fresh grid size
// and loses its bindings. An edited wall returns half way, which keeps the saved size and bindings
// through the call from the constructor.
void WallConfigDlg::OnKVJDevChanged(DEV_ID lDevId)
{
    FillKvjResolutions(lDevId);
    std::list<CChannelBean> outputs;
    Svc()->DevGetChannelList(lDevId, CHN_TYPE_DECODER_OUT, 0, outputs);
    ui->cbxResolution->setCurrentIndex(outputs.empty() ? -1 : ui->cbxResolution->findData(outputs.front().nOutFormat));
    m_wallInfo.lDecDevId = lDevId;
    if (!m_bNew)
        return;
    // The present bindings name outputs of the previous device, so they go before the grid takes
    // the new layout.
    ui->oWallWnd->UnbindAll();
    CCommonUtil::GetDefaultWallLayout(int(outputs.size()), m_wallInfo.nRows, m_wallInfo.nCols);
    m_wallInfo.mapBind.clear();
    m_wallInfo.mapScreenFmt.clear();
    m_wallInfo.nOutFormat = ui->cbxResolution->currentIndex() < 0 ? 0 : CurrentResolution();
    UpdateSizeLabels();
    ui->oWallWnd->SetWallInfo(m_wallInfo);
    UpdateSizeButton();
    if (ui->cbAutoBind->IsChecked())
        AutoBind();
}

// PZ and card walls can be resized only while they are being added, and a PZ wall only with its
// device online. An edited PZ wall therefore hides the button even when the device is online;
// other types always show it.
void WallConfigDlg::UpdateSizeButton()
{
    bool shown = true;
    if (m_wallInfo.nWallType == VIDEO_WALL_PZ || m_wallInfo.nWallType == VIDEO_WALL_CARD) {
        shown = m_bNew;
        if (shown && m_wallInfo.nWallType == VIDEO_WALL_PZ) {
            CDeviceBean device;
            Svc()->DevGetElement(m_wallInfo.lDecDevId, device);
            shown = DevicePanel::IsOnline(device.statusCode);
        }
    }
    ui->btnEdit->setVisible(shown);
}

void WallConfigDlg::OnEditWall()
{
    m_wallInfo.nRows = ui->labelRow->text().toInt();
    m_wallInfo.nCols = ui->labelColumn->text().toInt();
    m_wallInfo.nOutFormat = ui->cbxResolution->currentIndex() < 0 ? kCfgDlgNoFormat : CurrentResolution();
    CKVJCapability cap;
    Svc()->VideoWallGetCap(m_wallInfo, cap);
    WallInfo dialog(m_wallInfo, cap, this);
    const int result = SizeRunner() ? SizeRunner()(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    dialog.GetWallInfo(m_wallInfo);
    // Accepting drops the bindings even when the size came back unchanged, while cancelling
    // returns above and keeps them.
    ui->oWallWnd->UnbindAll();
    m_wallInfo.mapBind.clear();
    m_wallInfo.mapScreenFmt.clear();
    ui->oWallWnd->SetWallInfo(m_wallInfo);
    UpdateSizeLabels();
    if (ui->cbAutoBind->IsChecked())
        AutoBind();
}

// Runs on activated, which Qt emits only for a choice by the user, also when the same item is
// picked again. Refilling or preselecting the box from code does not come here.
void WallConfigDlg::OnResolutionChanged(int index)
{
    Q_UNUSED(index)
    if (ui->cbxResolution->currentIndex() < 0)
        return;
    const bool pz = m_wallInfo.nWallType == VIDEO_WALL_PZ;
    // A screen checks the resolution when an output is bound, so the bindings made under the
    // former resolution are undone first. A PZ wall keeps its bindings through the change.
    if (!pz)
        ui->oWallWnd->UnbindAll();
    const int code = CurrentResolution();
    ui->oDecodePanel->SetResolution(code);
    ui->oWallWnd->SetResolution(code);
    // A new wall with an LED pitch must not have LED sizes above the pixels of the resolution. At
    // 1920 x 1080 a width of 2048 shrinks to 1920, while 1000 stays. The last column and last row
    // have sizes of their own and are limited separately.
    if (m_bNew && m_wallInfo.nLedPitch != 0) {
        int width = 0;
        int height = 0;
        CCommonUtil::GetRealPixel(code, width, height);
        bool changed = false;
        for (int* size : {&m_wallInfo.nLedWidth, &m_wallInfo.nLastColWidth})
            if (*size > width) {
                *size = width;
                changed = true;
            }
        for (int* size : {&m_wallInfo.nLedHeight, &m_wallInfo.nLastRowHeight})
            if (*size > height) {
                *size = height;
                changed = true;
            }
        if (changed) {
            m_wallInfo.nOutFormat = code;
            // The grid holds the current bindings and the record may lag behind, so they are
            // copied over before SetWallInfo gives the record back to the grid.
            ui->oWallWnd->GetBindInfo(m_wallInfo.mapBind);
            ui->oWallWnd->SetWallInfo(m_wallInfo);
        }
    }
    if (!pz && ui->cbAutoBind->IsChecked())
        AutoBind();
}

// Offers the outputs shown in the tree to the grid. Each caller in this dialog starts from a grid
// without bindings, and a new caller should do the same.
void WallConfigDlg::AutoBind()
{
    std::list<CHN_ID> outputs;
    ui->oDecodePanel->GetShownOutputs(outputs);
    ui->oWallWnd->BindAll(outputs);
}

void WallConfigDlg::OnUnbindAll()
{
    ui->oWallWnd->UnbindAll();
}

void WallConfigDlg::OnBindAll()
{
    ui->oWallWnd->UnbindAll();
    AutoBind();
}

void WallConfigDlg::OnBindChannel(bool bBind, CHN_ID lChnId)
{
    ui->oWallWnd->BindChannel(bBind, lChnId);
}

void WallConfigDlg::on_btnOK_clicked()
{
    if (ui->cbxResolution->currentIndex() < 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select resolution.")));
        return;
    }
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the video wall name.")));
        return;
    }
    m_wallInfo.strName = ui->oNameEdit->text().toUtf8().toStdString();
    m_wallInfo.nRows = ui->labelRow->text().toInt();
    m_wallInfo.nCols = ui->labelColumn->text().toInt();
    m_wallInfo.nOutFormat = CurrentResolution();
    // Emptied first, so that both maps hold just what the grid reports now and nothing of screens
    // unbound since.
    m_wallInfo.mapBind.clear();
    m_wallInfo.mapScreenFmt.clear();
    ui->oWallWnd->GetBindInfo(m_wallInfo.mapBind);
    ui->oWallWnd->GetResolutionInfo(m_wallInfo.mapScreenFmt);
    if (m_wallInfo.mapBind.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please bind decoding channel(s).")));
        return;
    }
    int ret = 0;
    if (m_bNew) {
        ret = Svc()->VideoWallAddWall(m_wallInfo);
    } else {
        // A refusal here or in the edit itself leaves the dialog open with the user's input in
        // place.
        ret = Svc()->VideoWallCheckWallExist(m_wallInfo);
        if (ret != 0) {
            ShowFailure(ret);
            return;
        }
        ret = Svc()->VideoWallEditWall(m_wallInfo);
        // Windows and LEDs of walls whose windows follow the screens go only once the
        // edit is taken, so that a refused edit keeps them.
        if (ret == 0 && m_wallInfo.nWallType != VIDEO_WALL_DC)
            DeletedAllWndAndLed();
        // Comes after the deletion above, which changes the scene windows of the wall.
        if (ret == 0)
            ui->oWallWnd->LoadSceneWnds(m_wallInfo.lWallId);
    }
    if (ret != 0) {
        ShowFailure(ret);
        return;
    }
    // The spliced windows are stored under the wall's id, so the wall must have been added or
    // edited first; a failure returns before this point.
    ui->oWallWnd->SaveSpliceWnds(m_wallInfo.lWallId, 1);
    accept();
}

void WallConfigDlg::on_btnCancel_clicked()
{
    reject();
}

// Removes first the scene windows and then the LEDs of the wall. The batch calls take the ids in
// result entries, each starting with code 0. OnOK's edit path calls this only after the edit has
// succeeded.
void WallConfigDlg::DeletedAllWndAndLed()
{
    std::list<CVideoWallSceneWndBean> wnds;
    Svc()->VideoWallGetSceneWndList(m_wallInfo.lWallId, wnds);
    if (!wnds.empty()) {
        std::list<CBatchTaskResult> closed;
        for (const CVideoWallSceneWndBean& wnd : wnds)
            closed.emplace_back(wnd.nWndId, 0);
        Svc()->VideoWallDelSceneWnd(m_wallInfo.lWallId, closed);
    }
    std::list<CVideoWallLEDBean> leds;
    Svc()->VideoWallGetLEDList(m_wallInfo.lWallId, leds);
    std::list<CBatchTaskResult> removed;
    for (const CVideoWallLEDBean& led : leds)
        removed.emplace_back(led.lLedId, 0);
    Svc()->VideoWallDelLED(m_wallInfo.lWallId, removed);
}
