#pragma once
// Title bar of the video pop-up window and of windows not built on DialogEx: a
// title, an optional animated alarm mark, maximise/restore and close buttons.
// Dragging it moves its parent widget; the last 70 pixels (the buttons) start nothing.

#include <QPoint>
#include <QWidget>

class QMovie;
class QPushButton;

namespace Ui {
class WidgetTitle;
}

class WidgetTitle : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    void HideMaxButton();
    // While false, dragging the title bar moves nothing.
    void SetMovable(bool movable);
    void SetAlarmVisible(bool visible);

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    // Whether a local x lies left of the buttons' strip.
    bool InDragArea(int x) const;

    Ui::WidgetTitle* ui;
    bool m_dragging = false;
    QPoint m_lastPos;
    QMovie* m_alarmMovie = nullptr;
    bool m_movable = true;
};
