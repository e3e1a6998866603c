#pragma once
// The row of marks in the pane's top-right corner; its marks come with the
// pane-control work. Hidden while it shows nothing.
#include <QWidget>

class VideoPlayStatus : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayStatus(QWidget* parent = nullptr);
    ~VideoPlayStatus() override;

    void SetCloseVisible(bool visible);
    bool IsCloseVisible() const { return m_closeVisible; }

signals:
    void size_changed();
    void setCtrlPanel();

private:
    bool m_closeVisible = false;
};
