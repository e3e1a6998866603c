/*
 * Lists pictures under their channels and keeps the tree in step with a picture viewer through
 * indexes. m_pictures owns the records and the picture nodes hold their addresses, so the map is
 * changed only together with a rebuild of the tree. A button click and a double click both go
 * through Choose, which turns a node into a channel and an index; PictureChanged goes the opposite
 * way and selects the node for such a pair.
 */
#include "playback_picture_view.h"

#include <QDateTime>
#include <QScrollBar>
#include <QStringLiteral>

#include "svc_manager.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "ui_playback_picture_view.h"

namespace {
const char* const kPictureIcon = ":/pic/button/picture_active.png";

// A picture node's id is the address of its record in the view's own map.
qlonglong IdOf(const CSnapBean& snap)
{
    return qlonglong(reinterpret_cast<quintptr>(&snap));
}
} // namespace

PlaybackPictureView::PlaybackPictureView(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::PlaybackPictureView)
{
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &PlaybackPictureView::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this,
        [this](QModelIndex& index) { OnTreeDoubleClicked(index); });
    m_model = new TreeModel(ui->treeView, false, false, false, false, 4, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetButtonsRight(true);
    ui->treeView->setObjectName(QStringLiteral("RecordTreeList"));
    ui->treeView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    RebuildTree();
}

PlaybackPictureView::~PlaybackPictureView()
{
    // The view outlives this body as a child widget, so it must drop the model before the model
    // goes.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

TreeViewEx* PlaybackPictureView::View() const
{
    return ui->treeView;
}

void PlaybackPictureView::SetPictures(ChannelSnapMap& pictures)
{
    if (&pictures != &m_pictures)
        m_pictures = pictures;
    RebuildTree();
}

void PlaybackPictureView::ClearPictures()
{
    m_pictures.clear();
    RebuildTree();
}

void PlaybackPictureView::RebuildTree()
{
    m_model->BeginResetTree(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const auto& entry : m_pictures) {
        // A channel without pictures would be an empty branch, so it is left out before the
        // channel lookup.
        if (entry.second.empty())
            continue;
        CChannelBean channel;
        if (!svc || svc->GetChnInfo(entry.first, channel) != 0)
            continue;
        TreeItem channelItem;
        channelItem.bean.id = QVariant(qlonglong(channel.lId));
        channelItem.bean.name = QString::fromUtf8(channel.strName.c_str());
        channelItem.bean.nodeType = TREE_NODE_CHN_VIDEO;
        TreeItem* channelNode = m_model->AddItem(&channelItem);
        for (const CSnapBean& snap : entry.second) {
            TreeItem item;
            item.bean.id = QVariant(IdOf(snap));
            item.bean.name = QDateTime::fromSecsSinceEpoch(snap.nTime).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
            item.icon = QString::fromLatin1(kPictureIcon);
            m_model->AddItem(&item, channelNode);
        }
    }
    m_model->EndResetTree(false, true);
}

void PlaybackPictureView::Choose(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const TreeItem* node = static_cast<TreeItem*>(index.internalPointer());
    // A channel node's id is a channel number, not an address, so it must not reach the cast
    // below.
    if (!node || node->bean.nodeType == TREE_NODE_CHN_VIDEO)
        return;
    const auto* snap = reinterpret_cast<const CSnapBean*>(quintptr(node->bean.IdValue()));
    // RebuildTree adds pictures in list order, so the row under the channel is the index in its
    // list: the third picture has row 2.
    emit picture_preview(snap->ChnId(), index.row());
}

void PlaybackPictureView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    Q_UNUSED(buttonId);
    Choose(index);
}

void PlaybackPictureView::OnTreeDoubleClicked(QModelIndex index)
{
    Choose(index);
}

void PlaybackPictureView::PictureChanged(CHN_ID channel, int index)
{
    if (m_pictures.empty())
        return;
    const auto it = m_pictures.find(channel);
    // With three pictures the indexes 0 to 2 pass. The test must come before std::next, which
    // would otherwise walk past the end of the list.
    if (it == m_pictures.end() || index < 0 || index >= int(it->second.size()))
        return;
    const CSnapBean& shown = *std::next(it->second.begin(), index);
    for (const CSnapBean& snap : it->second) {
        if (snap == shown)
            m_model->SelectItem(QVariant(IdOf(snap)), TREE_NODE_ANY);
    }
}
