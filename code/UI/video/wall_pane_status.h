#pragma once
// The 16-pixel status strip over a pane's top-right corner: the alarm animation, the
// alarm button ("AlarmChannel"), the state icon and the close button ("CloseBtn3"), all
// hidden at first. The owner places the bar, connects the close button, sets the state
// icon's style sheet and picks what shows. GUI thread only.

#include <QWidget>

class QMovie;
class QPushButton;

namespace Ui {
class WallPaneStatus;
}

class WallPaneStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneStatus(QWidget* parent = nullptr);
    ~WallPaneStatus() override;

    // Shows or hides the close button, the state icon and the alarm animation, sizes the
    // bar to 16 pixels per shown one (1 pixel with none) and returns how many show.
    int SetButtons(bool close, bool status, bool alarm);
    QPushButton* CloseButton() const;

    Ui::WallPaneStatus* ui = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMovie* m_movie = nullptr; // owned
};
