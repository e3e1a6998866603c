#pragma once
// The pane's text label for errors and hints; reports mouse moves to the pane.

#include <QLabel>
#include <QPoint>

class VideoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VideoLabel(QWidget* parent = nullptr);
    ~VideoLabel() override;

signals:
    void mouseMoveSig(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
