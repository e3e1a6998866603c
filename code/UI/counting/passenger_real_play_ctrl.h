#pragma once
// The bar under the people-counting grid: layout chooser, close all and full screen.
// The buttons take their icons from the style sheet. GUI thread only.

#include <QWidget>

class PlayCtrlLayout;

namespace Ui {
class PassengerRealPlayCtrl;
}

class PassengerRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerRealPlayCtrl(QWidget* parent = nullptr);
    ~PassengerRealPlayCtrl() override;

    // Checks the full-screen button; its tooltip names what a click does next.
    void SetFullScreenState(bool on);
    // The layout chooser, hidden until the layout button opens it; owned.
    PlayCtrlLayout* GetLayoutPopup() const { return m_pLayout; }

signals:
    void sig_closeall();
    void sig_fullscreen();

public slots:
    // Opens the chooser just above the layout button, or closes it when shown.
    void OnBtnLayoutClicked();

private:
    Ui::PassengerRealPlayCtrl* ui;
    PlayCtrlLayout* m_pLayout = nullptr;
};
