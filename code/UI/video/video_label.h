#pragma once
// The pane's text label for errors and hints; reports every mouse move over it to
// the pane, also without a button held (mouse tracking is on in the pane's form).

#include <QLabel>
#include <QPoint>

class VideoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VideoLabel(QWidget* parent = nullptr);
    ~VideoLabel() override;

signals:
    void mouse_move_in_pane();
    void mouseMoveSig(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
