#pragma once
// Confirms a new locked range with its times and remarks, or shows a stored one read-only.
// Run modally; after exec() gave 1 the caller reads m_lock.

#include "dialog_ex.h"
#include "svc_player.h"

namespace Ui {
class PlaybackLockDetail;
}

class PlaybackLockDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaybackLockDetail(QWidget* parent = nullptr);
    ~PlaybackLockDetail() override;

    void SetLockInfo(CPlaybackLockInfo* lock);

    CPlaybackLockInfo m_lock;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaybackLockDetail* ui;
};
