#pragma once
// The row of marks in the pane's top-right corner: instant playback, paused,
// recording, two-way audio, and the close button while the mouse is over the pane.
// Each shown mark is a 16-pixel cell; the overlay is exactly as wide as its marks and
// hides itself when it shows none. It shares the object name "VideoFrame" with the
// pane's frame, so one style rule draws both. GUI thread only.

#include <QWidget>

namespace Ui {
class VideoPlayStatus;
}

class QMovie;

class VideoPlayStatus : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayStatus(QWidget* parent = nullptr);
    ~VideoPlayStatus() override;

    void SetRecordingMark(bool on);
    void SetCentralRecordingMark(bool on);
    void SetPausedMark(bool on);
    void SetInstantPlaybackMark(bool on);
    void SetIntercomMark(bool on);
    // The close button is wanted while the mouse is over the pane.
    void SetCloseVisible(bool visible);
    bool IsCloseVisible() const { return closeVisible; }

    // Shows the wanted marks in the form's order and sizes the overlay to them.
    void UpdateMarks();

    QMovie* GetRecordingMovie() const { return recordingMovie; }
    QMovie* GetPausingMovie() const { return pausingMovie; }
    QMovie* GetIntercomMovie() const { return intercomMovie; }

signals:
    void size_changed();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui::VideoPlayStatus* ui;
    bool closeVisible;
    bool localRecording;
    bool centralRecording;
    bool paused;
    bool instantPlayback;
    bool intercom;
    QMovie* recordingMovie;
    QMovie* pausingMovie;
    QMovie* intercomMovie;
};
