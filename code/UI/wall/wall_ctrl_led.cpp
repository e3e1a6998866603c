/*
 * Fills a two-column table from a list of LED records and turns clicks in its rows into signals
 * that carry a record's id. SetLedList keeps a copy of the list and rebuilds the rows through
 * AddRow, which stores the id in the text item of column 0 and puts three buttons in column 1. A
 * click finds its row from the position of the button's cell and reads the id there; the enable
 * click also looks in the kept copy for the present state. The click handlers change neither rows
 * nor list, so a change shows after the next SetLedList.
 */
#include "wall_ctrl_led.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui_wall_ctrl_led.h"

namespace {
const int kLedTextMaxLen = 32;
const int kLedEditHeight = 30;

// One arg() call fills both %1 markers: "disable" gives disable_normal.png and, under the mouse,
// disable_active.png.
QString LedEnableStyle(const QString& name)
{
    return QString("QPushButton{min-width:24px;max-width:24px;min-height:24px;max-height:24px;border:none;"
                   "image:url(:/pic/button/%1_normal.png);image-position:center;}"
                   "QPushButton:hover{background-color:#5498e6;image:url(:/pic/button/%1_active.png);}"
                   "QPushButton:pressed{background-color:#3c7dc7;}")
        .arg(name);
}
} // namespace

WallLedDelegate::WallLedDelegate(QObject* parent) : NoFocusDelegate(parent) { }

void WallLedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option is const, so the focus flag and palette are changed on a copy. HighlightedText
    // takes the item's own foreground, which keeps the text colour the same if the cell is drawn
    // as selected.
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, fg.value<QBrush>());
    // The view shares one painter between cells, so the pen is put back after the line.
    const QPen pen = painter->pen();
    painter->setPen(QColor(0x3E, 0x3E, 0x3E));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(pen);
    QStyledItemDelegate::paint(painter, opt, index);
}

EditDelegate::EditDelegate(QObject* parent) : QItemDelegate(parent) { }

QWidget* EditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kLedTextMaxLen);
    // A fixed height limits setGeometry in updateEditorGeometry: in a row 60 pixels high the
    // editor still gets 30, from the top of the cell.
    edit->setFixedHeight(kLedEditHeight);
    return edit;
}

void EditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && index.isValid())
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void EditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && model && index.isValid())
        model->setData(index, edit->text(), Qt::EditRole);
}

void EditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

WallCtrlLed::WallCtrlLed(QWidget* parent) : QWidget(parent), ui(new Ui::WallCtrlLed)
{
    ui->setupUi(this);
    ui->btnAdd->setObjectName(QStringLiteral("LEDadd"));
    ui->frame_2->setObjectName(QStringLiteral("Ledframe1"));
    ui->label->setObjectName(QStringLiteral("Ledlabel"));
    connect(ui->btnAdd, &QPushButton::clicked, this, &WallCtrlLed::sig_AddLed);

    QTableWidget* t = ui->tableWidget;
    t->setColumnCount(2);
    t->setColumnWidth(0, 400);
    t->setColumnWidth(1, 150);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setVisible(false);
    t->horizontalHeader()->setHighlightSections(false);
    t->setShowGrid(false);
    t->setMouseTracking(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    // The table does not own its delegate; the parent t is what frees it.
    t->setItemDelegate(new WallLedDelegate(t));
}

WallCtrlLed::~WallCtrlLed()
{
    delete ui;
}

void WallCtrlLed::SetLedList(const std::list<CVideoWallLEDBean>& lstLed)
{
    // GetLedList returns a reference to m_lstLed, so the caller may pass the member itself. The
    // copy is then skipped and only the rows are rebuilt.
    if (&lstLed != &m_lstLed)
        m_lstLed = lstLed;
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    for (const CVideoWallLEDBean& led : m_lstLed)
        AddRow(led);
}

void WallCtrlLed::AddRow(const CVideoWallLEDBean& led)
{
    QTableWidget* t = ui->tableWidget;
    const int row = t->rowCount();
    t->setRowCount(row + 1);
    const QString text = QString::fromStdString(led.strText).replace('\r', '\n');
    auto* item = new QTableWidgetItem(text);
    // SenderLedId reads the id back from this role in column 0, so the two must change together.
    item->setData(Qt::UserRole, qlonglong(led.lLedId));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setToolTip(text);
    t->setItem(row, 0, item);
    // A text of several lines gets the height of its lines.
    const int lines = text.count(QLatin1Char('\n')) + 1;
    // Three lines at a line spacing of 15 need 3 * 15 + 8 = 53 pixels. The row only grows: a text
    // that fits keeps the default height.
    const int need = lines * t->fontMetrics().lineSpacing() + 8;
    if (need > t->rowHeight(row))
        t->setRowHeight(row, need);

    auto* cell = new QWidget(t);
    auto* lay = new QHBoxLayout(cell);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setAlignment(Qt::AlignCenter);
    // The buttons must be direct children of cell, because SenderLedId takes the button's parent
    // as the cell widget.
    auto* edit = new QPushButton(cell);
    edit->setObjectName(QStringLiteral("ScenebtnEdit"));
    edit->setToolTip(tr("Edit"));
    auto* del = new QPushButton(cell);
    del->setObjectName(QStringLiteral("ScenebtnDel"));
    del->setToolTip(tr("Delete"));
    auto* enable = new QPushButton(cell);
    // Only the value 1 counts as enabled. Tooltip and picture name the action a click will cause,
    // not the present state.
    const bool enabled = led.nEnabled == 1;
    enable->setToolTip(enabled ? tr("Disable") : tr("Enable"));
    enable->setStyleSheet(LedEnableStyle(enabled ? QStringLiteral("disable") : QStringLiteral("enable")));
    lay->addWidget(edit);
    lay->addWidget(del);
    lay->addWidget(enable);
    t->setCellWidget(row, 1, cell);
    connect(edit, &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit);
    connect(del, &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete);
    connect(enable, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable);
}

// Works only inside a slot started by a button's signal; called otherwise, sender() is null and
// the result is false.
bool WallCtrlLed::SenderLedId(COMMON_ID& lLedId)
{
    auto* btn = qobject_cast<QPushButton*>(sender());
    if (!btn || !btn->parentWidget())
        return false;
    // The row is looked up by position at click time, so no row number has to be stored in the
    // buttons. Cell widgets lie in the table's viewport, whose coordinates indexAt expects.
    const QModelIndex index = ui->tableWidget->indexAt(btn->parentWidget()->frameGeometry().topLeft());
    if (index.row() < 0)
        return false;
    QTableWidgetItem* item = ui->tableWidget->item(index.row(), 0);
    if (!item)
        return false;
    bool ok = false;
    lLedId = item->data(Qt::UserRole).toLongLong(&ok);
    if (!ok)
        lLedId = 0;
    return true;
}

void WallCtrlLed::OnClickEdit()
{
    COMMON_ID id = 0;
    if (SenderLedId(id))
        emit sig_EditLed(id);
}

void WallCtrlLed::OnClickDelete()
{
    COMMON_ID id = 0;
    if (SenderLedId(id))
        emit sig_DelLed(id);
}

void WallCtrlLed::OnClickEnable()
{
    COMMON_ID id = 0;
    if (!SenderLedId(id))
        return;
    for (const CVideoWallLEDBean& led : m_lstLed) {
        if (led.lLedId == id) {
            // Asks for the opposite of the kept state: nEnabled 1 emits false, 0 emits true. An id
            // that is not in the list emits nothing.
            emit sig_EnableLed(id, led.nEnabled != 1);
            return;
        }
    }
}
