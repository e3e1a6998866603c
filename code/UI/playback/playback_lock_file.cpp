/*
 * Lists locked ranges under their channels and turns clicks on them into signals to play, show or
 * unlock. m_locks owns the ranges, and the tree node of a range carries the address of its entry
 * there as id, so LockOf can turn a node back into a range without a lookup. That ties the tree to
 * the map: a method that changes m_locks must rebuild through RefreshTree before the nodes are
 * used again. Selecting works the other way, from a stored range equal to the caller's to its
 * node.
 */
#include "playback_lock_file.h"

#include <QDateTime>
#include <QScrollBar>

#include "log_util.h"
#include "playback_delegates.h"
#include "record_time_text.h"
#include "playback_lock_detail.h"
#include "svc_manager.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "ui_playback_lock_file.h"

PlaybackLockFile::PlaybackLockFile(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::PlaybackLockFile)
{
    ui->setupUi(this);
    connect(ui->oLockView, &TreeViewEx::click_left_button, this, &PlaybackLockFile::on_pushTreeItemButton);
    connect(ui->oLockView, &TreeViewEx::mouse_double_click, this, &PlaybackLockFile::OnTreeDoubleClicked);
    InstallPlaybackDelegates();
    m_model = new TreeModel(ui->oLockView, false, false, false, false, 1, nullptr);
    ui->oLockView->setModel(m_model);
    ui->oLockView->SetButtonsRight(true);
    ui->oLockView->setItemsExpandable(true);
    ui->frameLockOperator->setObjectName(QStringLiteral("PanelBackgroud10"));
    // The slots on_btnUnlock_clicked and on_btnDetail_clicked are connected by name inside
    // setupUi, so btnDetail may take its style name only afterwards.
    ui->btnDetail->setObjectName(QStringLiteral("btnLockDetail"));
    ui->oLockView->setObjectName(QStringLiteral("RecordTreeList"));
    ui->oLockView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    RefreshTree();
}

// The view is a child widget that lives until the base class destructor, so it lets go of the
// model before the model is deleted.
PlaybackLockFile::~PlaybackLockFile()
{
    ui->oLockView->setModel(nullptr);
    delete m_model;
    delete ui;
}

TreeViewEx* PlaybackLockFile::View() const
{
    return ui->oLockView;
}

// The new channel replaces the whole map, so the list holds one channel at a time.
void PlaybackLockFile::SetLocks(CHN_ID channel, RECORDLOCK_LIST& locks)
{
    m_locks.clear();
    m_locks[channel] = locks;
    RefreshTree();
}

void PlaybackLockFile::GetLockMap(ChannelLockMap& out) const
{
    out = m_locks;
}

void PlaybackLockFile::ClearLocks()
{
    m_locks.clear();
    RefreshTree();
}

void PlaybackLockFile::RemoveLock(CPlaybackLockInfo& lock)
{
    auto entry = m_locks.find(lock.lChnId);
    if (entry == m_locks.end()) {
        UI_LOG(3, QString("Del chn [%1] lock rec [%2] not exist")
                      .arg(lock.lChnId)
                      .arg(QString::fromStdString(lock.strId)));
        return;
    }
    RECORDLOCK_LIST& list = entry->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->strId == lock.strId) {
            // After the erase the node still holds the old address until RefreshTree replaces it;
            // the loop must stop here because the iterator is no longer valid.
            list.erase(it);
            break;
        }
    }
    RefreshTree();
}

void PlaybackLockFile::SelectLock(CPlaybackLockInfo* lock)
{
    if (lock) {
        for (auto& entry : m_locks) {
            for (CPlaybackLockInfo& stored : entry.second) {
                if (stored == *lock) {
                    // The id must be the address of the stored entry; the caller's lock may be a
                    // copy at another address, which would match no node.
                    m_model->SelectItem(QVariant(qulonglong(reinterpret_cast<quintptr>(&stored))), TREE_NODE_ANY);
                    return;
                }
            }
        }
    }
    ui->oLockView->clearSelection();
    ui->oLockView->setCurrentIndex(QModelIndex());
}

void PlaybackLockFile::OnFilter(QString text)
{
    m_model->SetFilter(text);
}

void PlaybackLockFile::RefreshTree()
{
    m_model->BeginResetTree(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto& entry : m_locks) {
        CChannelBean channel;
        // A channel whose lookup fails gets no node, and its ranges stay in m_locks unseen.
        if (!svc || svc->GetChnInfo(entry.first, channel) != 0)
            continue;
        TreeItem channelItem;
        channelItem.bean.id = QVariant(qlonglong(entry.first));
        channelItem.bean.name = QString::fromStdString(channel.strName);
        channelItem.bean.nodeType = TREE_NODE_CHN_VIDEO;
        TreeItem* channelNode = m_model->AddItem(&channelItem);
        for (CPlaybackLockInfo& lock : entry.second) {
            TreeItem item;
            item.bean.id = QVariant(qulonglong(reinterpret_cast<quintptr>(&lock)));
            item.bean.name = RecordTimeText(lock.nBegin) + QLatin1Char('~') + RecordTimeText(lock.nEnd);
            item.icon = QStringLiteral(":/pic/button/center_lock.png");
            // Button id 0 is the play button; on_pushTreeItemButton tests for it.
            item.buttons.append(TreeItemButton(0, QStringLiteral(":/pic/button/play_normal.png")));
            item.buttonHoverIcons.append(QStringLiteral(":/pic/button/play_active.png"));
            m_model->AddItem(&item, channelNode);
        }
    }
    m_model->EndResetTree(false, true);
}

CPlaybackLockInfo* PlaybackLockFile::LockOf(const TreeItem* node)
{
    // A channel node's id is a channel number, and casting it to a pointer would give a wild
    // address.
    if (!node || node->bean.nodeType == TREE_NODE_CHN_VIDEO)
        return nullptr;
    return reinterpret_cast<CPlaybackLockInfo*>(quintptr(node->bean.id.toULongLong()));
}

void PlaybackLockFile::PlayAndShow(CPlaybackLockInfo* lock, bool play)
{
    if (play) {
        CRecordBean record;
        record.lChnId = lock->lChnId;
        record.nBegin = lock->nBegin;
        record.nEnd = lock->nEnd;
        record.nSource = int(lock->uSource);
        emit playRecord(&record);
    }
    emit show_lock(lock);
}

void PlaybackLockFile::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    CPlaybackLockInfo* lock = LockOf(static_cast<TreeItem*>(index.internalPointer()));
    if (lock)
        PlayAndShow(lock, buttonId == 0);
}

void PlaybackLockFile::OnTreeDoubleClicked(QModelIndex& index)
{
    if (!index.isValid())
        return;
    CPlaybackLockInfo* lock = LockOf(static_cast<TreeItem*>(index.internalPointer()));
    if (lock)
        PlayAndShow(lock, true);
}

void PlaybackLockFile::on_btnUnlock_clicked()
{
    if (CPlaybackLockInfo* lock = LockOf(m_model->GetCurrentItem()))
        emit unlock_record(lock);
}

void PlaybackLockFile::on_btnDetail_clicked()
{
    CPlaybackLockInfo* lock = LockOf(m_model->GetCurrentItem());
    if (!lock)
        return;
    // The dialog works on its own copy, so nothing flows back to the list and the result of exec()
    // is not needed.
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(lock);
    dialog.exec();
}
