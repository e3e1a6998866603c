#pragma once
// The status bar of a wall window: an alarm animation, the channel's label and a close
// button ("CloseBtn3"), all hidden at first; the owner shows the parts it uses and
// connects the close button. GUI thread only.

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;

class WallPaneStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneStatus(QWidget* parent = nullptr);

    QLabel* AlarmLabel() const { return m_alarm; }
    QLabel* ChannelLabel() const { return m_channel; }
    QPushButton* CloseButton() const { return m_close; }

private:
    QLabel* m_alarm = nullptr;
    QMovie* m_alarmMovie = nullptr;  // child of this bar
    QLabel* m_channel = nullptr;
    QPushButton* m_close = nullptr;
};
