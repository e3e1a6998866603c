/*
 * Shows a frameless popup of layout buttons and reports the chosen one. The constructor makes
 * every button once and keeps them in a map by layout; a new layout list only rearranges and shows
 * or hides them. A click runs the button's own slot, which closes the popup and then emits
 * OnClickLayout with a fixed value. The popup also hides when its window loses activation.
 */
#include "play_ctrl_layout.h"

#include <QEvent>
#include <QGridLayout>
#include <QMetaType>
#include <QPushButton>

#include "grid_item_widget.h"
#include "screen_place.h"
#include "ui_play_ctrl_layout.h"

namespace {

// `layout` is the button's key in m_mapItems, while a click sends the value written in `slot`. The
// two must name the same layout, or a button would be shown for one layout and select another.
struct ItemSpec
{
    VIDEO_LAYOUT_E layout;
    const char* caption;
    const char* button;
    void (PlayCtrlLayout::*slot)();
};

// The captions are pane counts, not translated.
const ItemSpec kItems[] = {
    {VIDEO_LAYOUT_0, "1", "Screen1", &PlayCtrlLayout::OnBtn1Clicked},
    {VIDEO_LAYOUT_1, "2", "Screen2", &PlayCtrlLayout::OnBtn2Clicked},
    {VIDEO_LAYOUT_2, "3", "Screen3", &PlayCtrlLayout::OnBtn3Clicked},
    {VIDEO_LAYOUT_3, "4", "Screen4_1", &PlayCtrlLayout::OnBtn4_1Clicked},
    {VIDEO_LAYOUT_4, "4", "Screen4_2", &PlayCtrlLayout::OnBtn4_2Clicked},
    {VIDEO_LAYOUT_6, "5", "Screen5_1", &PlayCtrlLayout::OnBtn5_1Clicked},
    {VIDEO_LAYOUT_7, "5", "Screen5_2", &PlayCtrlLayout::OnBtn5_2Clicked},
    {VIDEO_LAYOUT_8, "6", "Screen6", &PlayCtrlLayout::OnBtn6Clicked},
    {VIDEO_LAYOUT_9, "7", "Screen7", &PlayCtrlLayout::OnBtn7Clicked},
    {VIDEO_LAYOUT_10, "8", "Screen8", &PlayCtrlLayout::OnBtn8Clicked},
    {VIDEO_LAYOUT_11, "9", "Screen9", &PlayCtrlLayout::OnBtn9Clicked},
    {VIDEO_LAYOUT_12, "10", "Screen10_1", &PlayCtrlLayout::OnBtn10_1Clicked},
    {VIDEO_LAYOUT_13, "10", "Screen10_2", &PlayCtrlLayout::OnBtn10_2Clicked},
    {VIDEO_LAYOUT_14, "13", "Screen13", &PlayCtrlLayout::OnBtn13Clicked},
    {VIDEO_LAYOUT_15, "16", "Screen16", &PlayCtrlLayout::OnBtn16Clicked},
    {VIDEO_LAYOUT_16, "17", "Screen17", &PlayCtrlLayout::OnBtn17Clicked},
    {VIDEO_LAYOUT_17, "25", "Screen25", &PlayCtrlLayout::OnBtn25Clicked},
    {VIDEO_LAYOUT_18, "32", "Screen32", &PlayCtrlLayout::OnBtn32Clicked},
    {VIDEO_LAYOUT_19, "36", "Screen36", &PlayCtrlLayout::OnBtn36Clicked},
    {VIDEO_LAYOUT_20, "64", "Screen64", &PlayCtrlLayout::OnBtn64Clicked},
};

}  // namespace

void PlayCtrlLayout::ToggleAbove(QWidget* anchor)
{
    const int kGap = 5;
    if (isVisible()) {
        hide();
        return;
    }
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));
    // Uses the height before the popup is shown, which adjustSize in SetLayoutList keeps current.
    // With the anchor's top at y 900 and a height of 200 the requested top is 900 - 200 - 5 = 695,
    // which leaves the gap above the anchor.
    ScreenPlace::Move(this, QPoint(corner.x(), corner.y() - height() - kGap), anchor);
    show();
    raise();
}

QList<VIDEO_LAYOUT_E> PlayCtrlLayout::DefaultLayouts()
{
    // VIDEO_LAYOUT_1, VIDEO_LAYOUT_6 and the M*N grid are left out, so their buttons stay hidden
    // until a list names them. The 18 entries fill two rows of nine.
    return {VIDEO_LAYOUT_0, VIDEO_LAYOUT_2, VIDEO_LAYOUT_3, VIDEO_LAYOUT_4, VIDEO_LAYOUT_7, VIDEO_LAYOUT_8,
        VIDEO_LAYOUT_9, VIDEO_LAYOUT_10, VIDEO_LAYOUT_11, VIDEO_LAYOUT_12, VIDEO_LAYOUT_13, VIDEO_LAYOUT_14,
        VIDEO_LAYOUT_15, VIDEO_LAYOUT_16, VIDEO_LAYOUT_17, VIDEO_LAYOUT_18, VIDEO_LAYOUT_19, VIDEO_LAYOUT_20};
}

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent) : QWidget(parent), ui(new Ui::PlayCtrlLayout)
{
    // Registration lets the enum travel through queued connections by this name; the static runs
    // it once for all instances.
    static const int registered = qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E");
    Q_UNUSED(registered);
    ui->setupUi(this);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);  // the style sheet's background and border
    // The popup filters its own events, which is why eventFilter compares `watched` with this.
    installEventFilter(this);
    ui->gridLayout->setContentsMargins(10, 10, 10, 10);
    ui->gridLayout->setSpacing(0);

    m_pMNItem = new GridItemWidget(QStringLiteral("M*N"), QStringLiteral("ScreenMN"));
    m_pMNItem->setParent(this);
    connect(m_pMNItem->Button(), &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnMNClicked);
    for (const ItemSpec& spec : kItems) {
        auto* item = new GridItemWidget(QLatin1String(spec.caption), QLatin1String(spec.button));
        // The popup owns the button from here on, whether or not it is in the grid at the time.
        item->setParent(this);
        connect(item->Button(), &QPushButton::clicked, this, spec.slot);
        m_mapItems.insert(spec.layout, item);
    }
    // SetLayoutList takes a non-const reference, so the list needs a name.
    QList<VIDEO_LAYOUT_E> layouts = DefaultLayouts();
    SetLayoutList(layouts);
}

PlayCtrlLayout::~PlayCtrlLayout()
{
    delete ui;
}

void PlayCtrlLayout::SetLayoutList(QList<VIDEO_LAYOUT_E>& layouts)
{
    // takeAt hands over the layout item, not the button: deleting it leaves the GridItemWidget
    // alive for ArrangeItems to place again.
    while (ui->gridLayout->count() > 0)
        delete ui->gridLayout->takeAt(0);
    ArrangeItems(layouts);
    adjustSize();
}

// Takes the list by value, so the removals below do not reach the caller's list.
void PlayCtrlLayout::ArrangeItems(QList<VIDEO_LAYOUT_E> layouts)
{
    layouts.removeAll(VIDEO_LAYOUT_NONE);
    int firstRow = 0;
    if (layouts.contains(VIDEO_LAYOUT_GRID)) {
        ui->gridLayout->addWidget(m_pMNItem, 0, 0);
        m_pMNItem->show();
        layouts.removeAll(VIDEO_LAYOUT_GRID);
        // The M*N button has the first row to itself, and the others start below it.
        firstRow = 1;
    } else {
        m_pMNItem->hide();
    }
    const int n = layouts.size();
    // Half of the count, rounded up: 5 layouts give 3 columns, so 3 buttons in the first row and 2
    // in the second. Duplicates in the list count here although each button is placed once.
    const int perRow = (n + 1) / 2;
    int i = 0;
    // The buttons follow the order of the map, not that of the list.
    for (auto it = m_mapItems.cbegin(); it != m_mapItems.cend(); ++it) {
        GridItemWidget* item = it.value();
        // An empty list makes perRow 0, but then no button passes this test and the division below
        // is not reached.
        if (layouts.contains(it.key()) && i < n) {
            ui->gridLayout->addWidget(item, firstRow + i / perRow, i % perRow);
            item->show();
            ++i;
        } else {
            item->hide();
        }
    }
}

bool PlayCtrlLayout::eventFilter(QObject* watched, QEvent* event)
{
    // Qt::Dialog windows do not close by themselves on a click elsewhere as Qt::Popup ones do, so
    // this does it.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayCtrlLayout::OnClickBtn(VIDEO_LAYOUT_E layout)
{
    // Closes first, so the popup is already gone while directly connected receivers change the
    // layout.
    close();
    emit OnClickLayout(layout);
}

// The number in a slot's name is the pane count of the caption, not the enum's number: the 5
// buttons send VIDEO_LAYOUT_6 and VIDEO_LAYOUT_7, and 64 sends VIDEO_LAYOUT_20.
void PlayCtrlLayout::OnBtn1Clicked() { OnClickBtn(VIDEO_LAYOUT_0); }
void PlayCtrlLayout::OnBtn2Clicked() { OnClickBtn(VIDEO_LAYOUT_1); }
void PlayCtrlLayout::OnBtn3Clicked() { OnClickBtn(VIDEO_LAYOUT_2); }
void PlayCtrlLayout::OnBtn4_1Clicked() { OnClickBtn(VIDEO_LAYOUT_3); }
void PlayCtrlLayout::OnBtn4_2Clicked() { OnClickBtn(VIDEO_LAYOUT_4); }
void PlayCtrlLayout::OnBtn5_1Clicked() { OnClickBtn(VIDEO_LAYOUT_6); }
void PlayCtrlLayout::OnBtn5_2Clicked() { OnClickBtn(VIDEO_LAYOUT_7); }
void PlayCtrlLayout::OnBtn6Clicked() { OnClickBtn(VIDEO_LAYOUT_8); }
void PlayCtrlLayout::OnBtn7Clicked() { OnClickBtn(VIDEO_LAYOUT_9); }
void PlayCtrlLayout::OnBtn8Clicked() { OnClickBtn(VIDEO_LAYOUT_10); }
void PlayCtrlLayout::OnBtn9Clicked() { OnClickBtn(VIDEO_LAYOUT_11); }
void PlayCtrlLayout::OnBtn10_1Clicked() { OnClickBtn(VIDEO_LAYOUT_12); }
void PlayCtrlLayout::OnBtn10_2Clicked() { OnClickBtn(VIDEO_LAYOUT_13); }
void PlayCtrlLayout::OnBtn13Clicked() { OnClickBtn(VIDEO_LAYOUT_14); }
void PlayCtrlLayout::OnBtn16Clicked() { OnClickBtn(VIDEO_LAYOUT_15); }
void PlayCtrlLayout::OnBtn17Clicked() { OnClickBtn(VIDEO_LAYOUT_16); }
void PlayCtrlLayout::OnBtn25Clicked() { OnClickBtn(VIDEO_LAYOUT_17); }
void PlayCtrlLayout::OnBtn32Clicked() { OnClickBtn(VIDEO_LAYOUT_18); }
void PlayCtrlLayout::OnBtn36Clicked() { OnClickBtn(VIDEO_LAYOUT_19); }
void PlayCtrlLayout::OnBtn64Clicked() { OnClickBtn(VIDEO_LAYOUT_20); }
// Only the grid value is sent; the signal carries no row or column count.
void PlayCtrlLayout::OnBtnMNClicked() { OnClickBtn(VIDEO_LAYOUT_GRID); }
