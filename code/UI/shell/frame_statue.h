#pragma once
// The status bar of the main window: latest alarms, the task window (a moving
// picture while downloads are unfinished), multi-channel downloads and the user.

#include <QWidget>

class QMovie;
class QPushButton;
class QLabel;
class TaskWindow;
class MultiDownloadWindow;

namespace Ui {
class FrameStatue;
}

class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent = nullptr);
    ~FrameStatue() override;

    // Shows the logged-in user's name.
    void UpdateUser();

    QPushButton* AlarmButton() const;
    QPushButton* TaskButton() const;
    QPushButton* MultiDownloadButton() const;
    QLabel* DownloadingLabel() const;
    QLabel* UserLabel() const;
    // Made at the first login or first use; kept hidden until asked.
    TaskWindow* GetTaskWindow();
    bool HasTaskWindow() const { return m_taskWindow != nullptr; }
    // Made on first use (its channel tree is costly); kept hidden until asked.
    MultiDownloadWindow* GetMultiDownloadWindow();
    bool HasMultiDownloadWindow() const { return m_multiWindow != nullptr; }
    // The login dialog whose favourites signals the download window follows.
    void SetLoginDialog(QObject* login);

signals:
    void hide_frame_pop();

public slots:
    void showDownLoadWin_slot();
    void showMultiDownLoadWin_slot();
    void OnShowTask(int lTaskType);
    void OnUpdateDownloadStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BringUp(QWidget* window);

    Ui::FrameStatue* ui;
    TaskWindow* m_taskWindow = nullptr;
    MultiDownloadWindow* m_multiWindow = nullptr;
    QObject* m_login = nullptr;
    QMovie* m_movie;
};
