#pragma once
// The locked-recording list of the playback page: channels with their locked ranges,
// Unlock and Details buttons, and playing a range.

#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <map>

#include "svc_player.h"

namespace Ui {
class PlaybackLockFile;
}
class TreeModel;
class TreeViewEx;
class TreeItem;

using ChannelLockMap = std::map<CHN_ID, RECORDLOCK_LIST>;

class PlaybackLockFile : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackLockFile(QWidget* parent = nullptr);
    ~PlaybackLockFile() override;

    void SetLocks(CHN_ID channel, RECORDLOCK_LIST& locks);
    void GetLockMap(ChannelLockMap& out) const;
    void ClearLocks();
    // Drops the range with lock's identifier from lock's channel.
    void RemoveLock(CPlaybackLockInfo& lock);
    // Makes the stored range equal to lock current; null clears the selection.
    void SelectLock(CPlaybackLockInfo* lock);

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_model; }

public slots:
    void OnFilter(QString text);

signals:
    // The record lives only during the emission: connect directly and copy it.
    void playRecord(CRecordBean* record);
    // These point into the list's own map, valid until it next changes.
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);

private slots:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_btnUnlock_clicked();
    void on_btnDetail_clicked();

private:
    void RefreshTree();
    static CPlaybackLockInfo* LockOf(const TreeItem* node);
    void PlayAndShow(CPlaybackLockInfo* lock, bool play);

    Ui::PlaybackLockFile* ui;
    TreeModel* m_model = nullptr;
    ChannelLockMap m_locks;
};
