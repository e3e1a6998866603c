/*
 * Lists the shares the account made and ends one when its last cell is clicked. RefreshList fills
 * the table and m_records in the same pass, and on_tableWidget_cellClicked relies on that by using
 * the clicked row as the index of the record. After each fill FitCancelColumn sizes the columns;
 * it runs again when the dialog is shown, as only a visible window is widened.
 */
#include "dev_cloud_share_list.h"

#include <QHeaderView>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "txt_err_code.h"
#include "ui_dev_cloud_share_list.h"

namespace {

const int kShareListColumns = 6;
// Serves as the index of the last column and as the number of text columns before it. The widths
// below and the texts in RefreshList must both have that many entries, since loops up to this
// value read them.
const int kCancelColumn = 5;
const int kShareListWidths[] = {100, 80, 110, 125, 120};

} // namespace

DevCloudShareList::DevCloudShareList(QWidget* parent) : DialogEx(parent), ui(new Ui::DevCloudShareList)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->tableWidget->setColumnCount(kShareListColumns);
    ui->tableWidget->setHorizontalHeaderLabels({tr("Device Name"), tr("Share To"), tr("User Permissions"),
        tr("Valid Until"), tr("Description"), tr("Operation")});
    // A header is never cut: a column is widened to its header's text where it needs it.
    for (int column = 0; column < kCancelColumn; ++column)
        ui->tableWidget->setColumnWidth(
            column, qMax(kShareListWidths[column], ui->tableWidget->horizontalHeader()->sectionSizeHint(column)));
    ui->tableWidget->setMouseTracking(true);
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->btnClose->setObjectName(QStringLiteral("btnPublic"));
    // Must come after the columns are set up, because the cells are placed into them.
    RefreshList();
}

DevCloudShareList::~DevCloudShareList()
{
    delete ui;
}

// Table and records are emptied together, so that neither can refer to an old share. With no
// shares the table stays without rows.
void DevCloudShareList::RefreshList()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    m_records.clear();
    std::list<CShareDevInfo> shares;
    CServiceManager::GetInstance()->MyCloudGetShareList(shares);
    int row = 0;
    for (const CShareDevInfo& share : shares) {
        // The row has to exist before setItem, which cannot place an item outside the table. The
        // table owns the items from then on.
        ui->tableWidget->setRowCount(row + 1);
        const QString texts[] = {QString::fromUtf8(share.deviceName.c_str()),
            QString::fromUtf8(share.shareUser.c_str()), QString::fromUtf8(share.rights.c_str()),
            QString::fromUtf8(CCommonUtil::GetLocalTimeString(share.validUntil).c_str()),
            QString::fromUtf8(share.description.c_str())};
        for (int column = 0; column < kCancelColumn; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setToolTip(texts[column]); // the whole text where the column cuts it
            ui->tableWidget->setItem(row, column, item);
        }
        QTableWidgetItem* cancel = new QTableWidgetItem(tr("Cancel Sharing"));
        cancel->setForeground(QColor(0x33, 0x66, 0xCC));
        ui->tableWidget->setItem(row, kCancelColumn, cancel);
        // Stored in the order of the rows, which is what makes a row number a valid index here.
        m_records.push_back(share);
        ++row;
    }
    FitCancelColumn();
}

void DevCloudShareList::showEvent(QShowEvent* event)
{
    // The fit done from the constructor could size the columns but not the window, which was not
    // visible yet.
    DialogEx::showEvent(event);
    FitCancelColumn();
}

void DevCloudShareList::FitCancelColumn()
{
    QTableWidget* table = ui->tableWidget;
    QHeaderView* header = table->horizontalHeader();
    // Switched off for measuring: a stretched last column would count the table's empty space as
    // width it needs.
    header->setStretchLastSection(false);
    // Each column at least its own width, wider where its header or a record needs it.
    for (int column = 0; column < kCancelColumn; ++column)
        table->setColumnWidth(column,
            std::max({kShareListWidths[column], header->sectionSizeHint(column),
                static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column)}));
    table->resizeColumnToContents(kCancelColumn);
    // For example, text columns at 100, 80, 110, 125 and 120 make 535, and a last column of 110
    // brings it to 645. With a viewport of 600 the lack is 45, so a dialog 640 wide grows to 685.
    int used = 0;
    for (int column = 0; column <= kCancelColumn; ++column)
        used += header->sectionSize(column);
    // The window widens (within the screen) until every column, "Cancel Sharing" last, is in view.
    const int lack = used - table->viewport()->width();
    if (lack > 0 && isVisible()) {
        // Without a window handle or screen the fallback is just as wide as wanted, so the limit
        // below has no effect.
        const QRect screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()->availableGeometry()
                                                                        : QRect(0, 0, width() + lack, height());
        const int wide = qMin(width() + lack, screen.width());
        // The minimum width is raised too, so the user cannot narrow the window below it again.
        setMinimumWidth(wide);
        resize(wide, height());
    }
    // Stretched to the table's edge only where that leaves it at least as wide.
    header->setStretchLastSection(used <= table->viewport()->width());
}

void DevCloudShareList::on_btnClose_clicked()
{
    reject();
}

void DevCloudShareList::on_tableWidget_cellClicked(int row, int column)
{
    // Only the last column acts on a click. The row is checked against the records, not the table,
    // because it is they that are indexed.
    if (column != kCancelColumn || row < 0 || row >= static_cast<int>(m_records.size()))
        return;
    // No question is asked first. On success the reload replaces m_records, so the record must not
    // be used after it; on failure the table stays as it was.
    const int ret = CServiceManager::GetInstance()->MyCloudUnShareDevice(m_records[row]);
    if (ret == 0) {
        RefreshList();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrorText(ret), std::string(), -1, std::string()));
}
