/*
 * Shows the tags of one day as a two-level tree, a channel node with its tags below it. SetTags
 * and ClearTags replace m_tags and then rebuild the whole tree from it. A tag node carries its
 * channel, key and time as text in its id, and selection and playback read the tag back from that
 * text instead of searching m_tags. A tag that should become current is announced with
 * SelectAddedTag before the rebuild that brings it in.
 */
#include "playback_tag_view.h"

#include <QDateTime>
#include <QScrollBar>
#include <QStringList>

#include "playback_delegates.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "ui_playback_tag_view.h"

namespace {
// Node types tell the two levels apart: a channel node can be neither played, renamed nor deleted.
const int kTagNodeChannel = 4;
const int kNodeTag = 8;
} // namespace

PlaybackTagView::PlaybackTagView(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::PlaybackTagView)
{
    ui->setupUi(this);
    connect(ui->treeView_tag, &TreeViewEx::click_left_button, this, &PlaybackTagView::on_pushTreeItemButton);
    connect(ui->treeView_tag, &TreeViewEx::mouse_double_click, this, &PlaybackTagView::OnTreeDoubleClicked);
    InstallPlaybackDelegates();
    m_model = new TreeModel(ui->treeView_tag, false, false, false, false, 2, nullptr);
    ui->treeView_tag->setModel(m_model);
    ui->treeView_tag->SetButtonsRight(true);
    ui->treeView_tag->setItemsExpandable(true);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud3"));
    ui->treeView_tag->setObjectName(QStringLiteral("RecordTreeList"));
    ui->treeView_tag->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
}

PlaybackTagView::~PlaybackTagView()
{
    // The view lets go of the model before the model is deleted, and the view itself goes last
    // with its parent.
    ui->treeView_tag->setModel(nullptr);
    delete m_model;
    delete ui;
}

TreeViewEx* PlaybackTagView::View() const
{
    return ui->treeView_tag;
}

// The id also serves to find a node again in RebuildTree, so any change to its format has to be
// made in ReadNodeId too.
QString PlaybackTagView::MakeNodeId(const CPlaybackTagInfo& tag)
{
    return QString::number(tag.lChnId) + QLatin1Char('$') + QString::fromStdString(tag.strKey) + QLatin1Char('$')
        + QString::fromStdString(CCommonUtil::GetLocalTimeString(tag.nTime));
}

// The key is the second part and the time the last, so a key must not contain '$'. The name is not
// part of the id and comes from the node. Missing parts give empty text, and even an empty id
// splits into one part, so last() is valid.
CPlaybackTagInfo PlaybackTagView::ReadNodeId(const QString& id, const QString& name)
{
    const QStringList parts = id.split(QLatin1Char('$'), Qt::KeepEmptyParts);
    CPlaybackTagInfo tag;
    tag.lChnId = parts.value(0).toLongLong();
    tag.strKey = parts.value(1).toStdString();
    tag.nTime = CCommonUtil::TimeStringToSecCount(parts.last().toStdString());
    tag.strName = name.toStdString();
    return tag;
}

void PlaybackTagView::SetTags(CHN_ID channel, QDate date, RECORDTAG_LIST& tags, int source)
{
    Q_UNUSED(source);
    // QDateTime works in local time here, so the bounds are those of the local day.
    const int begin = int(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
    const int end = int(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
    RECORDTAG_LIST kept;
    // Both bounds belong to the day: a tag at 00:00:00 or 23:59:59 is listed.
    for (const CPlaybackTagInfo& tag : tags) {
        if (begin <= tag.nTime && tag.nTime <= end)
            kept.push_back(tag);
    }
    // Tags of the previous channel are dropped, so the map holds one channel after this call.
    m_tags.clear();
    m_tags[channel] = kept;
    RebuildTree();
}

void PlaybackTagView::ClearTags()
{
    m_tags.clear();
    RebuildTree();
}

void PlaybackTagView::GetTags(ChannelTagMap& out) const
{
    out = m_tags;
}

bool PlaybackTagView::GetSelectedTag(CPlaybackTagInfo& out)
{
    TreeItem* node = m_model->GetCurrentItem();
    // A channel row counts as no selection, because its id is a plain channel number and not a tag
    // id.
    if (!node || node->bean.nodeType == kTagNodeChannel) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a tag.")));
        return false;
    }
    out = ReadNodeId(node->bean.id.toString(), node->bean.name);
    return true;
}

void PlaybackTagView::SelectAddedTag(CPlaybackTagInfo& tag)
{
    // Just remembered: the node may not exist until the next rebuild.
    m_idToSelect = MakeNodeId(tag);
}

void PlaybackTagView::OnFilter(QString text)
{
    m_model->SetFilter(text);
}

void PlaybackTagView::RebuildTree()
{
    // Read before the reset empties the tree, to restore the user's selection afterwards.
    const QVariant current = m_model->GetCurrentId();
    m_model->BeginResetTree(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const auto& entry : m_tags) {
        CChannelBean channel;
        // A channel that cannot be looked up is left out together with its tags.
        if (!svc || svc->GetChnInfo(entry.first, channel) != 0)
            continue;
        TreeItem channelItem;
        channelItem.bean.id = QVariant(qlonglong(channel.lId));
        channelItem.bean.name = QString::fromStdString(channel.strName);
        channelItem.bean.nodeType = kTagNodeChannel;
        TreeItem* channelNode = m_model->AddItem(&channelItem);
        for (const CPlaybackTagInfo& tag : entry.second) {
            TreeItem item;
            item.bean.id = QVariant(MakeNodeId(tag));
            item.bean.name = QString::fromStdString(tag.strName);
            item.bean.nodeType = kNodeTag;
            // Button id 0 is the one on_pushTreeItemButton accepts.
            item.buttons.append(TreeItemButton(0, QStringLiteral(":/pic/button/play_normal.png")));
            item.buttonHoverIcons.append(QStringLiteral(":/pic/button/play_active.png"));
            m_model->AddItem(&item, channelNode);
        }
    }
    // PlaybackRightPanel answers by resetting its keyword box, which happens before the reset of
    // the tree is closed.
    emit clear_search();
    m_model->EndResetTree(false, false);
    // A tag announced by SelectAddedTag wins over the former selection, and is forgotten after one
    // rebuild.
    if (!m_idToSelect.isEmpty()) {
        m_model->SelectItem(QVariant(m_idToSelect), kNodeTag);
        m_idToSelect.clear();
    } else {
        m_model->SelectItem(current, kNodeTag);
    }
}

// Common end of the play button and the double click. The index must belong to m_model, since its
// internal pointer is taken as a TreeItem.
void PlaybackTagView::Activate(const QModelIndex& index)
{
    TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    if (!node || node->bean.nodeType == kTagNodeChannel)
        return;
    const CPlaybackTagInfo tag = ReadNodeId(node->bean.id.toString(), node->bean.name);
    // Under other search types the click has no effect.
    if (m_searchType == 0)
        emit playRecTag(tag.nTime);
}

void PlaybackTagView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    if (buttonId != 0)
        return;
    Activate(index);
}

void PlaybackTagView::OnTreeDoubleClicked(QModelIndex& index)
{
    // Tested before Activate, which reads the index's internal pointer.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    Activate(index);
}
