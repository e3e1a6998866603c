/*
 * Keeps two ordered module lists, one per area, and shows a module as a ModuleBtn in the Common
 * grid or an IconBtn in the Base grid. LoadBtnConfig fills the lists from the user's group, and
 * RefreshBtnLayout rebuilds both grids from them. A drop changes the lists first and then
 * refreshes, so the lists alone decide the order. The drop code relies on a button's item index in
 * the grid being its index in the list. Drops do not save; SaveBtnConfig has to be called for
 * that.
 */
#include "custom_form.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGridLayout>
#include <QSettings>
#include <QSpacerItem>
#include <QStringList>

#include "app_config_ini.h"
#include "drop_frame.h"
#include "frame.h"
#include "icon_btn.h"
#include "pop_info.h"
#include "private_files.h"
#include "ui_custom_form.h"

namespace {
const char kCommonKey[] = "Common_btn";
const char kBaseKey[] = "Base_btn";
// Modules that start in the Common area: 1, 2, 4, 7, 10, 11, 12.
const int kDefaultCommonMask = 0x1C96;
const int kCommonColumns = 4;

// Holds a column of the Common area's first row that has no button, sized as a button,
// so that fewer buttons keep the places and widths of a full row instead of drifting
// to the middle of the area.
class ColumnFiller : public QSpacerItem
{
public:
    explicit ColumnFiller(const QWidget* like)
        : QSpacerItem(like->sizeHint().width(), 0, QSizePolicy::Preferred, QSizePolicy::Minimum),
          m_min(like->minimumWidth()), m_max(like->maximumWidth())
    {
    }
    // The limits are those the model button had when the filler was made, so the column can shrink
    // and grow like one with a button.
    QSize minimumSize() const override { return QSize(m_min, 0); }
    QSize maximumSize() const override { return QSize(m_max, 0); }
    // A layout passes over empty items: this one takes its column's room.
    bool isEmpty() const override { return false; }

private:
    int m_min;
    int m_max;
};
} // namespace

CustomForm::CustomForm(QWidget* parent) : PageForm(parent), ui(new Ui::CustomForm)
{
    ui->setupUi(this);
    ui->label_3->setObjectName(QStringLiteral("FlagLabel"));
    ui->label_4->setObjectName(QStringLiteral("FlagLabel"));
    // Both kinds of button exist for every module from the start, and a refresh only places and
    // shows them. Module 0 never enters a list, so its buttons stay hidden, but its ModuleBtn
    // serves as the size model for the fillers.
    for (int m = 0; m < BTN_COUNT; ++m) {
        m_moduleBtns[m] = new ModuleBtn(static_cast<PAGE_BTN_E>(m), this);
        m_iconBtns[m] = new IconBtn(static_cast<PAGE_BTN_E>(m), this);
        m_moduleBtns[m]->hide();
        m_iconBtns[m]->hide();
    }
    m_moduleGroup = new QButtonGroup(this);
    m_iconGroup = new QButtonGroup(this);
    for (int m = 0; m < BTN_COUNT; ++m) {
        // The group id is the module number.
        m_moduleGroup->addButton(m_moduleBtns[m], m);
        m_iconGroup->addButton(m_iconBtns[m], m);
    }
    // The Basic row keeps its buttons at their own widths, side by side from the left; the
    // space they leave goes to the spacer after them.
    ui->horizontalLayout_2->setStretch(ui->horizontalLayout_2->indexOf(ui->horizontalSpacer_10), 1);
    // drop_start moves a button over from the other area; drop_start_changepos swaps two buttons
    // within one area.
    connect(ui->BaseCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToBaseFrame);
    connect(ui->NormalCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToNormalFrame);
    connect(ui->NormalCentralFrameBg, &DropFrame::drop_start_changepos, this, &CustomForm::changeNormalBtnPos);
    connect(ui->BaseCentralFrameBg, &DropFrame::drop_start_changepos, this, &CustomForm::changeBaseBtnPos);
}

CustomForm::~CustomForm() { delete ui; }

DropFrame* CustomForm::CommonArea() const { return ui->NormalCentralFrameBg; }
DropFrame* CustomForm::BaseArea() const { return ui->BaseCentralFrameBg; }
QGridLayout* CustomForm::CommonGrid() const { return ui->grid1; }
QGridLayout* CustomForm::BaseGrid() const { return ui->grid3; }

// Unusable pieces are skipped and the rest keep their order. For example, "3_x_3_0_5" with 5 in
// other gives just 3: "x" reads as 0, the second 3 is a duplicate and 5 is taken.
QList<PAGE_BTN_E> CustomForm::ParseList(const QString& text, const QList<PAGE_BTN_E>& other)
{
    QList<PAGE_BTN_E> list;
    if (text.isEmpty())
        return list;
    for (const QString& piece : text.split(QLatin1Char('_'))) {
        const int n = piece.toInt();  // not a number: 0
        // 0 is this page itself; negatives name no module.
        if (n < 1 || n >= BTN_COUNT)
            continue;
        const auto module = static_cast<PAGE_BTN_E>(n);
        if (list.contains(module) || other.contains(module))
            continue;
        list.append(module);
    }
    return list;
}

QString CustomForm::JoinList(const QList<PAGE_BTN_E>& list)
{
    QStringList parts;
    for (PAGE_BTN_E m : list)
        parts << QString::number(static_cast<int>(m));
    return parts.join(QLatin1Char('_'));
}

void CustomForm::LoadBtnConfig(const QString& group)
{
    QList<PAGE_BTN_E> common;
    QList<PAGE_BTN_E> base;
    {
        QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
        ini.beginGroup(group.isEmpty() ? AppConfigIni::UserGroup() : group);
        common = ParseList(ini.value(QLatin1String(kCommonKey)).toString(), {});
        // The Common list is passed in, so a module stored under both keys stays in Common only.
        base = ParseList(ini.value(QLatin1String(kBaseKey)).toString(), common);
        ini.endGroup();
    }
    for (int m = 1; m < BTN_COUNT; ++m) {
        const auto module = static_cast<PAGE_BTN_E>(m);
        if (common.contains(module) || base.contains(module))
            continue;
        // A module found in neither stored list goes to the end of its default area. For module 4
        // the mask has bit 0x10 set, so it joins Common; bit 0x08 is clear, so module 3 joins
        // Base.
        if (kDefaultCommonMask & (1 << m))
            common.append(module);
        else
            base.append(module);
    }
    // The permission filter comes last, so that it also covers modules added by default.
    m_commonList.clear();
    m_baseList.clear();
    for (PAGE_BTN_E m : common)
        if (Frame::IsModuleAllowed(m))
            m_commonList.append(m);
    for (PAGE_BTN_E m : base)
        if (Frame::IsModuleAllowed(m))
            m_baseList.append(m);
}

void CustomForm::SaveBtnConfig(const QString& group)
{
    PrivateFiles::Prepare(AppConfigIni::UserConfigPath());
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    ini.beginGroup(group.isEmpty() ? AppConfigIni::UserGroup() : group);
    // Only modules allowed to this user are in the lists and get written; one that is allowed
    // later is placed by the default mask.
    ini.setValue(QLatin1String(kCommonKey), JoinList(m_commonList));
    ini.setValue(QLatin1String(kBaseKey), JoinList(m_baseList));
    ini.endGroup();
    ini.sync();
}

void CustomForm::InitPage() { RefreshBtnLayout(); }

void CustomForm::RefreshBtnLayout()
{
    for (int m = 0; m < BTN_COUNT; ++m) {
        m_moduleBtns[m]->hide();
        m_iconBtns[m]->hide();
        // Removing a widget that is not in the grid does nothing, so both grids can be cleared
        // without asking which one held the module.
        ui->grid1->removeWidget(m_moduleBtns[m]);
        ui->grid3->removeWidget(m_iconBtns[m]);
    }
    for (QLayoutItem* filler : m_commonFillers) {
        // removeItem hands the item back without deleting it, so the filler is deleted here.
        ui->grid1->removeItem(filler);
        delete filler;
    }
    m_commonFillers.clear();
    for (int k = 0; k < m_commonList.size(); ++k) {
        ModuleBtn* btn = m_moduleBtns[m_commonList.at(k)];
        // Rows fill from the left: index 5 goes to row 1, column 1.
        ui->grid1->addWidget(btn, k / kCommonColumns, k % kCommonColumns);
        btn->show();
    }
    // Added after the buttons: the drop code's item index stays the list index.
    for (int k = int(m_commonList.size()); k > 0 && k < kCommonColumns; ++k) {
        // Two buttons get fillers in columns 2 and 3. An empty area gets none, and neither does a
        // full first row.
        m_commonFillers.append(new ColumnFiller(m_moduleBtns[0]));
        ui->grid1->addItem(m_commonFillers.last(), 0, k);
    }
    for (int k = 0; k < m_baseList.size(); ++k) {
        IconBtn* btn = m_iconBtns[m_baseList.at(k)];
        ui->grid3->addWidget(btn, 0, k);
        btn->show();
    }
}

// Turns the screen position into a point that the callers compare with the button geometry in
// area. m_testCursor stands in for the mouse when m_useTestCursor is set.
QPoint CustomForm::DropPoint(QWidget* area) const
{
    const QPoint global = m_useTestCursor ? m_testCursor : QCursor::pos();
    return mapFromGlobal(global) - area->pos();
}

void CustomForm::AddToArea(PAGE_BTN_E module, bool common)
{
    // References, so that one body serves both directions and changes the member lists directly.
    QList<PAGE_BTN_E>& target = common ? m_commonList : m_baseList;
    QList<PAGE_BTN_E>& other = common ? m_baseList : m_commonList;
    // Only a button shown in the other area moves; drag data naming any other module
    // (a module the user may not use) changes nothing.
    if (!other.contains(module))
        return;
    // Checked before either list changes, so a refused drop leaves the button where it was. Only
    // the Common area has a limit.
    if (common && m_commonList.size() >= kCommonMax) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The Common area is full.")));
        return;
    }
    QWidget* area = common ? static_cast<QWidget*>(ui->NormalCentralFrameBg) : ui->BaseCentralFrameBg;
    QGridLayout* grid = common ? ui->grid1 : ui->grid3;
    const QPoint point = DropPoint(area);
    // A drop on no button puts the module at the end.
    int at = target.size();
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        // A filler has no widget and is passed over, so a hit is always on a button.
        if (w && w->geometry().contains(point)) {
            at = i;
            break;
        }
    }
    // The dropped module takes the place of the button under the mouse and pushes it back: with 1,
    // 2, 4 in the list, dropping 7 on 2 gives 1, 7, 2, 4.
    target.insert(at, module);
    other.removeAll(module);
    RefreshBtnLayout();
}

// Exchanges two places and leaves the others alone: with 1, 2, 4 in the list, dropping 4 on 1
// gives 4, 2, 1. A drop beside the buttons changes nothing.
void CustomForm::SwapInArea(PAGE_BTN_E module, bool common)
{
    QList<PAGE_BTN_E>& list = common ? m_commonList : m_baseList;
    QWidget* area = common ? static_cast<QWidget*>(ui->NormalCentralFrameBg) : ui->BaseCentralFrameBg;
    QGridLayout* grid = common ? ui->grid1 : ui->grid3;
    const QPoint point = DropPoint(area);
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w || !w->geometry().contains(point))
            continue;
        const int from = list.indexOf(module);
        // swapItemsAt needs two valid indexes, so a module that is not in this area ends the drop
        // here.
        if (from < 0 || i >= list.size())
            return;
        if (from != i) {
            list.swapItemsAt(i, from);
            RefreshBtnLayout();
        }
        // The refresh has taken the grid apart and filled it again, so the loop must not go on
        // over its items.
        return;
    }
}

void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E module) { AddToArea(module, false); }

void CustomForm::OnAddBtnToNormalFrame(PAGE_BTN_E module) { AddToArea(module, true); }

void CustomForm::changeNormalBtnPos(PAGE_BTN_E module) { SwapInArea(module, true); }

void CustomForm::changeBaseBtnPos(PAGE_BTN_E module) { SwapInArea(module, false); }
