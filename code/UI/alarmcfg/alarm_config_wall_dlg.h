#pragma once
// Editor of one alarm-to-wall task: a name, a wall, the wall's windows with channels on
// their sub-windows, and remarks. The canvas runs in alarm-configuration mode, so nothing
// reaches the wall while editing; OK stores the whole arrangement as one task.

#include <QDialog>

#include "svc_types.h"

class WallScene;

namespace Ui {
class AlarmConfigWallDlg;
}

class AlarmConfigWallDlg : public QDialog
{
    Q_OBJECT
public:
    // taskId -1: a new task, on wallId when that is not -1.
    AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent = nullptr);
    ~AlarmConfigWallDlg() override;

    // 0 when the editor cannot be used (a task that could not be read); exec() then
    // returns 0 at once.
    int exec() override;

    Ui::AlarmConfigWallDlg* Form() const { return ui; }
    WallScene* Scene() const { return m_pScene; }

public slots:
    void OnSelWall(int index);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelChanged();
    void OnSelCamera(CHN_ID chn);
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnSplitJoint();
    void OnSortByPos();
    void OnPlayStream(CHN_ID chn, int stream);

private:
    void InitWallList();
    void LoadTask();
    void PlaySelChannels(bool toScreen);

    Ui::AlarmConfigWallDlg* ui;
    WallScene* m_pScene = nullptr;
    qint64 m_taskId;
    bool m_newTask;
    bool m_failed = false;
};
