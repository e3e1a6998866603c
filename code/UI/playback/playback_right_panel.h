#pragma once
// The column at the right of the playback page: the recordings, tags, locked recordings
// and pictures sections, one header button each in an exclusive group. The search type
// decides which section shows; the panel renames, deletes and plays tags and passes the
// lists' signals on to the page. GUI thread only.

#include <QWidget>

#include "svc_player.h"

namespace Ui {
class PlaybackRightPanel;
}
class QButtonGroup;
class QPushButton;
class PlaybackFileView;
class PlaybackLockFile;
class PlaybackPictureView;
class PlaybackTagView;

class PlaybackRightPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackRightPanel(QWidget* parent = nullptr);
    ~PlaybackRightPanel() override;

    // Shows the section of the search type (0, 1000, 2000, 2001, 3000; others keep the
    // sections) and puts the tag play settings and the keyword box back.
    void SetSearchType(int type);
    void SetTagChecked(bool checked);
    void SetLockChecked(bool checked);
    // The record source now playing (0 when playback closed), for the file list.
    void SetPlaySource(int source);

    PlaybackFileView* FileView() const;
    PlaybackTagView* TagView() const;
    PlaybackLockFile* LockFile() const;
    PlaybackPictureView* PictureView() const;
    // The Recordings and Tags section header buttons.
    QPushButton* FileButton() const;
    QPushButton* TagButton() const;

signals:
    void play_tagtime(N_TIME_T time, int before);
    // false: rename to the tag's name; true: delete the tag.
    void modify_del_tag(CPlaybackTagInfo& tag, bool del);
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);
    void playRecord(CRecordBean* record);

public slots:
    void OnBtnRecFileClicked(bool checked);
    void OnBtnRecTagClicked(bool checked);
    void OnBtnRecLockClicked(bool checked);
    void OnBtnTagModify();
    void OnBtnTagDel();
    void OnPlayRecordTag(N_TIME_T time);
    void OnClearSearch();

private:
    Ui::PlaybackRightPanel* ui;
    QButtonGroup* m_headers = nullptr;
};
