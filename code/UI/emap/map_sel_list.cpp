/*
 * Lists map elements with check boxes and records which ones to open and whether live or in
 * playback. The id list starts with every element, and the chosen button strikes out the unchecked
 * ones before the dialog is accepted. If it is closed without either button, the choice stays
 * kChoiceNone and the ids are still complete, so the choice has to be looked at first.
 */
#include "map_sel_list.h"

#include <QListWidgetItem>

#include "client_codes.h"
#include "log_util.h"
#include "txt_rc.h"
#include "ui_map_sel_list.h"

namespace {

// The element id of a row.
const int kSelIdRole = Qt::UserRole;

} // namespace

MapSelList::MapSelList(const QList<CEmapPointBean>& elements, QWidget* parent)
    : DialogEx(parent), ui(new Ui::MapSelList)
{
    ui->setupUi(this);
    ui->btnLive->setObjectName(QStringLiteral("btnOk"));
    ui->btnPlayback->setObjectName(QStringLiteral("btnStep"));
    m_choice = kChoiceNone;
    for (const CEmapPointBean& element : elements) {
        auto* item = new QListWidgetItem(ui->listWidget);
        item->setData(kSelIdRole, QVariant(qlonglong(element.lId)));
        if (element.nKind != 0) {
            item->setIcon(QIcon(QStringLiteral(":/pic/minibtn/hot_area.png")));
        } else {
            CChannelBean channel;
            // A spot whose channel cannot be read stays in the list, just without an icon.
            if (Svc()->GetChnInfo(element.lLinkId, channel) == 0)
                item->setIcon(QIcon(TxtRc::GetChannelIcon(channel, false)));
        }
        item->setText(QString::fromUtf8(element.strName.c_str()));
        // Leaving out ItemIsSelectable means rows can be checked but not selected.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_checkedIds << element.lId;
    }
}

MapSelList::~MapSelList()
{
    delete ui;
}

void MapSelList::on_btnLive_clicked()
{
    CollectChecked();
    m_choice = kChoiceLive;
    accept();
}

void MapSelList::on_btnPlayback_clicked()
{
    CollectChecked();
    m_choice = kChoicePlayback;
    accept();
}

void MapSelList::CollectChecked()
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem* item = ui->listWidget->item(row);
        if (!item) {
            UI_LOG(4, "pItem is null");
            continue;
        }
        // Removing keeps the original order: 4, 7, 9 with 7 unchecked becomes 4, 9.
        if (item->checkState() != Qt::Checked)
            m_checkedIds.removeAll(item->data(kSelIdRole).toLongLong());
    }
}
