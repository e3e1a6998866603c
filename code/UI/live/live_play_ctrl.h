#pragma once
// The bar under a live page's pane grid: layout chooser, save view, close all, snapshot
// of all panes, pause/resume and previous/next of a running sequence, and full screen.
// It calls no library operation: the page wires the buttons to its own slots and to the
// grid's through the public form and chooser. GUI thread only.

#include <QWidget>

class PlayCtrlLayout;
class QHideEvent;

namespace Ui {
class LivePlayCtrl;
}

class LivePlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit LivePlayCtrl(QWidget* parent = nullptr);
    ~LivePlayCtrl() override;

    // Checks the full-screen button; its tooltip names what a click does next.
    void SetFullScreen(bool full);
    // Enables Next, Previous, Pause and Resume together and shows Resume when paused,
    // Pause otherwise.
    void UpdatePlayCtrl(bool enable, bool paused);
    // Shows Resume (paused) or Pause (not paused).
    void SetPause(bool paused);
    // Whether the cursor lies strictly inside the bar's own rectangle on the desktop.
    bool IsMouseOver() const;

    bool IsPaused() const { return m_bPaused; }
    PlayCtrlLayout* GetLayoutPopup() const { return m_pLayout; }

    // Owned; the page connects the buttons itself.
    Ui::LivePlayCtrl* ui;
    // The layout chooser, a child shown above the Layout button; owned.
    PlayCtrlLayout* m_pLayout = nullptr;

signals:
    // Declared for the sequence controls; not emitted.
    void set_Seq(int seq, int value);

public slots:
    void on_btnLayout_clicked();
    void on_btnPause_clicked();
    void on_btnResume_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowPauseState(bool paused);

    bool m_bPaused = false;
};
