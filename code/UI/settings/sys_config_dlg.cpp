/*
 * Builds the tree from a table of numbered titles and the pages in stack order, then moves between
 * them by matching the clicked item's text with that table. The pages hold the edited values
 * themselves; this dialog only decides when they are written. OK and Apply both go through
 * CheckAndSave, which lets the start-up page refuse first and then runs the saves one after
 * another. The delegate at the end paints the tree rows and their fold marks.
 */
#include "sys_config_dlg.h"

#include <QPainter>
#include <functional>
#include <QTreeView>
#include <QTreeWidget>

#include "pop_info.h"
#include "svc_manager.h"
#include "sys_config_alarm.h"
#include "sys_config_common.h"
#include "sys_config_log.h"
#include "sys_config_mail.h"
#include "sys_config_maintenance.h"
#include "sys_config_pic.h"
#include "sys_config_rec.h"
#include "sys_config_service.h"
#include "sys_config_start.h"
#include "sys_config_video.h"
#include "ui_sys_config_dlg.h"

namespace {

const int kRightClientConfig = 32;

// Numbers of the title table.
enum Title {
    TitleAudioVideo = 0,
    TitleVideo = 1,
    TitleSnapshot = 2,
    TitleRecording = 3,
    TitleSystem = 4,
    TitleStartup = 5,
    // No title has the number 6, so Title(6) gives an empty string. These numbers are map keys,
    // not stack indices: TitleAlarm is 7 while PageAlarm is 4.
    TitleAlarm = 7,
    TitleOperation = 8,
    TitleLog = 9,
    TitleMaintenance = 10,
    TitleService = 11,
    TitleEmail = 12
};

} // namespace

SysConfigDlg::SysConfigDlg(int page, QWidget* parent)
    : DialogEx(parent), ui(new Ui::SysConfigDlg), m_titles(new QMap<int, QString>), m_page(page)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->oTreeWidget, &QTreeWidget::itemClicked, this, &SysConfigDlg::showSelectedView);

    m_titles->insert(TitleAudioVideo, tr("Audio & Video"));
    m_titles->insert(TitleVideo, tr("Video"));
    m_titles->insert(TitleSnapshot, tr("Snapshot"));
    m_titles->insert(TitleRecording, tr("Recording"));
    m_titles->insert(TitleSystem, tr("System"));
    m_titles->insert(TitleStartup, tr("Startup"));
    m_titles->insert(TitleAlarm, tr("Alarm"));
    m_titles->insert(TitleOperation, tr("Operation"));
    m_titles->insert(TitleLog, tr("Log"));
    m_titles->insert(TitleMaintenance, tr("Maintenance"));
    m_titles->insert(TitleService, tr("Service"));
    m_titles->insert(TitleEmail, tr("Email"));
    const QList<QPair<int, QList<int>>> headings = {
        {TitleAudioVideo, {TitleVideo, TitleSnapshot, TitleRecording}},
        {TitleSystem, {TitleStartup, TitleLog, TitleMaintenance}},
        {TitleOperation, {TitleAlarm, TitleService, TitleEmail}},
    };
    // The map has to be filled by now, since Title() reads the item texts from it. Inside the
    // class, Title(...) means the member function, which hides the enum of the same name.
    for (const auto& heading : headings) {
        auto* top = new QTreeWidgetItem(ui->oTreeWidget, QStringList(Title(heading.first)));
        for (int child : heading.second)
            new QTreeWidgetItem(top, QStringList(Title(child)));
    }
    ui->oTreeWidget->expandAll();
    // A view does not own its delegate, so the tree is made its parent and deletes it.
    ui->oTreeWidget->setItemDelegate(new SysConfigTreeDelegate(ui->oTreeWidget));

    m_video = new SysConfigVideo;
    m_pic = new SysConfigPic;
    m_rec = new SysConfigRec;
    m_start = new SysConfigStart;
    m_alarm = new SysConfigAlarm;
    m_log = new SysConfigLog;
    m_maintenance = new sysConfig_Maintenance;
    m_service = new SysConfigService;
    m_mail = new SysConfigMail;
    // This order must match enum Page, because the position in the list becomes the stack index:
    // m_video lands at 0 (PageVideo), m_alarm at 4 (PageAlarm), m_mail at 8 (PageEmail). The stack
    // takes ownership of the pages, which are created without a parent.
    const QList<QWidget*> pages = {m_video, m_pic, m_rec, m_start, m_alarm, m_log, m_maintenance, m_service, m_mail};
    for (int i = 0; i < pages.size(); ++i)
        ui->oStackedWidget->insertWidget(i, pages.at(i));

    // setupUi has already connected the on_..._clicked slots by object name, so the buttons may be
    // renamed only after it. OK and Apply now share one name, and a lookup by name can no longer
    // tell them apart.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnApply->setObjectName(QStringLiteral("btnOk"));
    ui->oStackedWidget->setCurrentIndex(page);
    if (ui->oStackedWidget->currentIndex() < 0)
        ui->oStackedWidget->setCurrentIndex(PageVideo);
    setModal(true);
}

SysConfigDlg::~SysConfigDlg()
{
    // Frees only the struct of pointers; the widgets go with their parent. The title map has no
    // parent and needs its own delete.
    delete ui;
    delete m_titles;
}

QString SysConfigDlg::Title(int number) const
{
    return m_titles->value(number);
}

QWidget* SysConfigDlg::PageAt(int index) const
{
    return ui->oStackedWidget->widget(index);
}

bool SysConfigDlg::CheckStartParam()
{
    return m_start->CheckParam();
}

bool SysConfigDlg::MayOpen()
{
    // A result other than 0 means the right is held. Being static, the check can run before a
    // dialog is built and its pages load.
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(kRightClientConfig) != 0)
        return true;
    PopMsg msg(1, tr("You do not have permission for this operation."), std::string(), -1, std::string());
    PopInfo::GetInstance()->ShowMsg(msg);
    return false;
}

// Matches by text, so the titles must differ from each other in each language; of two equal ones,
// only the first in the table could be reached. A heading has no page of its own and opens that of
// its first listed group member: "System" leads to Startup, "Operation" to Alarm.
void SysConfigDlg::showSelectedView(QTreeWidgetItem* item, int /*column*/)
{
    if (!item)
        return;
    const QString text = item->text(0);
    const QList<QPair<QList<int>, int>> table = {
        {{TitleVideo, TitleAudioVideo}, PageVideo},
        {{TitleRecording}, PageRecording},
        {{TitleSnapshot}, PageSnapshot},
        {{TitleStartup, TitleSystem}, PageStartup},
        {{TitleAlarm, TitleOperation}, PageAlarm},
        {{TitleLog}, PageLog},
        {{TitleMaintenance}, PageMaintenance},
        {{TitleService}, PageService},
        {{TitleEmail}, PageEmail},
    };
    for (const auto& entry : table)
        for (int number : entry.first)
            if (text == Title(number)) {
                ui->oStackedWidget->setCurrentIndex(entry.second);
                return;
            }
}

// True means failure, the reverse of the usual sense. Pages saved before the failing one stay
// written, as nothing is rolled back, and those after it are not tried. The maintenance page is
// left out because it has no record to save.
bool SysConfigDlg::SaveAllPages()
{
    const QList<std::function<int()>> saves = {
        [this] { return m_video->SaveParam(); },
        [this] { return m_pic->SaveParam(); },
        [this] { return m_rec->SaveParam(); },
        [this] { return m_start->SaveParam(); },
        [this] { return m_alarm->SaveParam(); },
        [this] { return m_log->SaveParam(); },
        [this] { return m_service->SaveParam(); },
        [this] { return m_mail->SaveParam(); },
    };
    for (const auto& save : saves)
        if (save() != 0)
            return true;
    return false;
}

bool SysConfigDlg::CheckAndSave()
{
    // Checked before the first write, so a refused start-up page leaves the other pages unsaved
    // too.
    if (!m_start->CheckParam())
        return false;
    if (SaveAllPages()) {
        SysConfigCommon::Notice(tr("Failed to save client configurations."));
        return false;
    }
    SysConfigCommon::Notice(tr("Client configurations saved successfully."));
    return true;
}

void SysConfigDlg::on_btnOK_clicked()
{
    // The dialog stays open after a refused check or a failed save, so the entries can be
    // corrected.
    if (CheckAndSave())
        close();
}

// Drops the edits still held in the widgets. What Apply, a page's reset or an import has already
// written is not undone.
void SysConfigDlg::on_btnCancel_clicked()
{
    close();
}

void SysConfigDlg::on_btnApply_clicked()
{
    CheckAndSave();
}

SysConfigTreeDelegate::SysConfigTreeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void SysConfigTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    QColor fill(0x25, 0x2f, 0x3f);
    if (option.state & QStyle::State_Selected)
        fill = QColor(0x33, 0x9c, 0xff);
    else if (option.state & QStyle::State_MouseOver)
        fill = QColor(0x4c, 0xaf, 0xff);
    // The item's rectangle starts right of the indentation, so the fill begins 72 pixels further
    // left to cover that strip as well; with left at 40 it starts at -32 and the view clips the
    // rest.
    painter->fillRect(rect.adjusted(-72, 0, 0, 0), QBrush(fill));
    if (index.model() && index.model()->hasChildren(index)) {
        const auto* tree = qobject_cast<const QTreeView*>(option.widget);
        const bool unfolded = tree && tree->isExpanded(index);
        const QPixmap mark(unfolded ? QStringLiteral(":/pic/tree/tree_unfold_normal.png")
                                    : QStringLiteral(":/pic/tree/tree_fold_normal.png"));
        // The mark sits in the indentation, 25 pixels left of the text, and is centred as a
        // 24-pixel image: a row 30 high gives an offset of 3.
        painter->drawPixmap(rect.left() - 25, rect.top() + (rect.height() - 24) / 2, mark);
    }
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        index.data(Qt::DisplayRole).toString());
}

QSize SysConfigTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const
{
    return QSize(option.rect.width(), 24);
}
