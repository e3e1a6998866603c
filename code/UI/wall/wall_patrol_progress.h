#pragma once
// The veil over the wall panel while a wall patrol runs: dark and translucent, with a
// pause/resume and a stop button in its centre. While shown it covers the panel exactly
// and keeps it from closing. The pause button shows the state the owner sets; a press
// asks for the other one through pause_patrol.
//   auto* veil = new WallPatrolProgress(wallPanel);
//   connect(veil, &WallPatrolProgress::stop_patrol, tab, &Tab::OnStopPatrol);

#include <QWidget>

namespace Ui {
class WallPatrolProgress;
}

class WallPatrolProgress : public QWidget
{
    Q_OBJECT
public:
    explicit WallPatrolProgress(QWidget* covered);
    ~WallPatrolProgress() override;

    void SetPaused(bool paused);
    void SetPauseDisabled(bool disabled);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // true asks to pause, false to resume.
    void pause_patrol(bool pause);
    void stop_patrol();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CoverWidget();

    Ui::WallPatrolProgress* ui;
    QWidget* m_pCovered;
};
