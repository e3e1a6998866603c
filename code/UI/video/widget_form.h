#pragma once
// Small frameless window showing one video pane under a title bar. The opener
// reparents it as a tool window, starts video through GetVideoPlayDlg and, on
// wdtClosedSelf, forgets and deletes it: the window never deletes itself.

#include <QWidget>

class VideoPlayDlg;

namespace Ui {
class WidgetForm;
}

class WidgetForm : public QWidget
{
    Q_OBJECT
public:
    // How its openers make it a window of their own (setParent with their widget).
    static constexpr Qt::WindowFlags kOpenerFlags{Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint};

    // live: true for live video, false for recordings.
    explicit WidgetForm(bool live, QWidget* parent = nullptr);
    ~WidgetForm() override;

    VideoPlayDlg* GetVideoPlayDlg() const { return m_videoDlg; }
    void SetTitle(const QString& title);
    QString GetTitle() const;

    // Free for the opener (the channel of a live preview); -1 until set.
    long long m_key = -1;

signals:
    void wdtClosedSelf(WidgetForm* self);
    void closePlayView();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void maxWdtSlot();
    void closeWdtSlot();

private:
    Ui::WidgetForm* ui;
    VideoPlayDlg* m_videoDlg = nullptr;
    bool m_maximized = false;
};
