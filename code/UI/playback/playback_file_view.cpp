/*
 * Holds the records by channel and source and builds the tree from them. Each record row carries
 * the address of its record inside m_records, so whatever replaces that map must call RefreshTree
 * before a row is used again. A double click and the play button both end in OnTreeDoubleClicked,
 * which remembers the record, rebuilds the tree and emits playRecord. The playing mark follows
 * play time and source once a time is known, and the last chosen record before that.
 */
#include "playback_file_view.h"

#include <QDateTime>
#include <QScrollBar>

#include "log_util.h"
#include "playback_delegates.h"
#include "record_time_text.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "ui_playback_file_view.h"

namespace {
const char* const kPlayIcon = ":/pic/button/play_normal.png";
const char* const kPlayHoverIcon = ":/pic/button/play_active.png";
const char* const kFilePlayingMark = ":/pic/status/playback_playing_sign.png";

QString SourceIcon(int source)
{
    switch (source) {
    case RECORD_SRC_CENTER:
        return QStringLiteral(":/pic/button/center_record.png");
    case RECORD_SRC_DEVICE:
    case RECORD_SRC_LOCAL:
        return QStringLiteral(":/pic/button/device_record.png");
    case RECORD_SRC_BACKUP:
        return QStringLiteral(":/pic/button/backup_record.png");
    default:
        return QString();
    }
}

} // namespace

PlaybackFileView::PlaybackFileView(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::PlaybackFileView)
{
    ui->setupUi(this);
    InstallPlaybackDelegates();
    m_model = new TreeModel(ui->treeView, false, false, false, false, 1, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetButtonsRight(true);
    ui->treeView->SetClickExpand(true);
    ui->treeView->setObjectName(QStringLiteral("RecordTreeList"));
    ui->treeView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &PlaybackFileView::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &PlaybackFileView::OnTreeDoubleClicked);
    RefreshTree();
}

PlaybackFileView::~PlaybackFileView()
{
    // The view is a child widget and outlives this destructor body, so it must let go of the model
    // before the model is deleted.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

TreeViewEx* PlaybackFileView::View() const
{
    return ui->treeView;
}

QMap<RECORD_SRC_E, RECORD_LIST> PlaybackFileView::ClipRecordsToDay(
    const QMap<RECORD_SRC_E, RECORD_LIST>& records, int begin, int end)
{
    QMap<RECORD_SRC_E, RECORD_LIST> out;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        // Looking up the key creates the entry, so a source stays in the result even when none of
        // its records is kept.
        RECORD_LIST& kept = out[it.key()];
        for (const CRecordBean& rec : it.value()) {
            // Records that only touch the range are dropped. For 1000 to 2000, a record of 800 to
            // 1000 goes, while one of 900 to 1100 is kept as 1000 to 1100.
            if (rec.nEnd <= begin || rec.nBegin >= end)
                continue;
            CRecordBean copy = rec;
            if (copy.nBegin < begin)
                copy.nBegin = begin;
            if (copy.nEnd > end)
                copy.nEnd = end;
            kept.push_back(copy);
        }
    }
    return out;
}

void PlaybackFileView::SetDayRecords(CHN_ID channel, QDate date, QMap<RECORD_SRC_E, RECORD_LIST>* records)
{
    // Forgetting time and bounds makes the mark depend on m_played again, which is kept here, so a
    // record equal to it is marked in the new list.
    m_playTime = -1;
    m_markedBegin = -1;
    m_markedEnd = -1;
    int begin = 0;
    int end = 0;
    CCommonUtil::GetDayBeginEndTime(date, begin, end);
    QMap<RECORD_SRC_E, RECORD_LIST> clipped;
    // With a null pointer the channel is still entered, with no records under it.
    if (records)
        clipped = ClipRecordsToDay(*records, begin, end);
    m_records.clear();
    m_records.insert(channel, clipped);
    RefreshTree();
}

void PlaybackFileView::SetRecordMap(ChannelRecordMap& records)
{
    m_records = records;
    m_playTime = -1;
    m_markedBegin = -1;
    m_markedEnd = -1;
    m_played.lChnId = -1;
    RefreshTree();
}

void PlaybackFileView::GetRecordMap(ChannelRecordMap& out) const
{
    out = m_records;
}

void PlaybackFileView::ClearRecords()
{
    m_records.clear();
    m_playSource = 0;
    RefreshTree();
}

void PlaybackFileView::SetPlaySource(int source)
{
    m_playSource = source;
    RefreshTree();
}

void PlaybackFileView::SetPlayTime(int time)
{
    m_playTime = time;
    // With 100 to 200 marked, times 150 and 200 change nothing and 201 rebuilds. Before a first
    // mark both bounds are -1, so a time from 0 up rebuilds.
    if (time < m_markedBegin || time > m_markedEnd)
        RefreshTree();
}

void PlaybackFileView::RefreshTree()
{
    m_model->BeginResetTree(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    // The non-const begin() detaches m_records from a map it shares data with, so the addresses
    // taken below belong to this object's own records.
    for (auto chn = m_records.begin(); chn != m_records.end(); ++chn) {
        if (chn.key() < 0)
            continue;
        CChannelBean channel;
        // A channel whose details cannot be read is left out together with its records; the others
        // are still listed.
        if (!svc || svc->GetChnInfo(chn.key(), channel) != 0) {
            UI_LOG(4, QString("Fail to Get (chn: %1) channel bean").arg(chn.key()));
            continue;
        }
        TreeItem channelItem;
        channelItem.bean.id = QVariant(qlonglong(chn.key()));
        channelItem.bean.name = QString::fromStdString(channel.strName);
        channelItem.bean.nodeType = TREE_NODE_CHN_VIDEO;
        TreeItem* channelNode = m_model->AddItem(&channelItem);
        for (auto src = chn.value().begin(); src != chn.value().end(); ++src) {
            for (CRecordBean& rec : src.value()) {
                TreeItem item;
                // The id is the record's address, which OnTreeDoubleClicked casts back to a
                // pointer.
                item.bean.id = QVariant(qulonglong(reinterpret_cast<quintptr>(&rec)));
                item.bean.name = RecordTimeText(rec.nBegin) + QLatin1Char('~') + RecordTimeText(rec.nEnd);
                item.icon = SourceIcon(src.key());
                item.buttons.append(TreeItemButton(0, QString::fromLatin1(kPlayIcon)));
                item.buttonHoverIcons.append(QString::fromLatin1(kPlayHoverIcon));
                bool playing = false;
                if (m_playTime >= 1) {
                    // The source must match too, since records of several sources can cover the
                    // same time.
                    playing = rec.IsInRange(m_playTime) && int(src.key()) == m_playSource;
                    if (playing) {
                        // SetPlayTime compares later times with these bounds to decide whether a
                        // rebuild is needed.
                        m_markedBegin = rec.nBegin;
                        m_markedEnd = rec.nEnd;
                    }
                } else {
                    playing = rec == m_played;
                }
                if (playing)
                    item.marks.append(QString::fromLatin1(kFilePlayingMark));
                m_model->AddItem(&item, channelNode);
            }
        }
    }
    m_model->EndResetTree(false, true);
}

void PlaybackFileView::OnTreeDoubleClicked(QModelIndex& index)
{
    if (!index.isValid())
        return;
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    // Channel rows must not get past this point: their id is a channel number, and the cast below
    // would take it for an address.
    if (!node || node->bean.nodeType == TREE_NODE_ORG || node->bean.nodeType == TREE_NODE_CHN_VIDEO)
        return;
    CRecordBean* rec = reinterpret_cast<CRecordBean*>(quintptr(node->bean.id.toULongLong()));
    if (!rec)
        return;
    // The record is copied before the rebuild so that RefreshTree can mark it. Treat index and
    // node as gone after that call; rec points into m_records and not into the tree.
    m_played = *rec;
    RefreshTree();
    emit playRecord(rec);
}

void PlaybackFileView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    // Button 0 is the play button that RefreshTree puts on each record row.
    if (!node || node->bean.nodeType == TREE_NODE_ORG || node->bean.nodeType == TREE_NODE_CHN_VIDEO || buttonId != 0)
        return;
    OnTreeDoubleClicked(index);
}
