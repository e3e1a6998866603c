#pragma once
// The pane's toolbar along the bottom of the video: fourteen buttons and a label with
// the stream's bit rate and picture size. The pane's status bean decides which buttons
// show, their checks and tooltips (through the public form); the pane connects the
// buttons to its own slots. The toolbar owns the speaker, talk and speed pop-ups and
// refreshes its label every 200 ms while shown. GUI thread only.

#include <QWidget>

#include "svc_types.h"

namespace Ui {
class VideoPlayCtrl;
}

class QTimer;
class VideoSpeed;
class VideoVolume;

class VideoPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    VideoPlayCtrl(N_HWND hWnd, QWidget* parent = nullptr);
    ~VideoPlayCtrl() override;

    N_HWND GetVideoWnd() const { return videoWnd; }
    bool IsHidden() const { return hidden; }

    // Shown by the pane just before: refreshes the label, starts its timer, raises the
    // toolbar above its siblings.
    void ShowCtrl();
    // Stops the timer, closes every pop-up and hides the toolbar.
    void HideCtrl();
    // The speed button and pop-up follow a forward-speed code; other codes change nothing.
    void SetPlaySpeedText(int speed);

    // Made on first use.
    VideoVolume* GetSpeakerPopup();
    VideoVolume* GetTalkPopup();
    VideoSpeed* GetSpeedPopup();
    QTimer* GetInfoTimer() const { return infoTimer; }

    // Owned; the status bean reaches the buttons through it.
    Ui::VideoPlayCtrl* ui;

signals:
    void set_sound(bool on);
    void set_intercom(bool on);
    void setPlaySpeed(int speed);

public slots:
    void on_btnSpeed_clicked();
    void OnSoundClicked(bool checked);
    void OnIntercomClicked(bool checked);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnUpdateCamInfo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void HidePopups();
    VideoVolume* VolumePopup(VideoVolume*& popup, bool micRow);

    VideoVolume* speakerPopup = nullptr;
    VideoVolume* talkPopup = nullptr;
    VideoSpeed* speedPopup = nullptr;
    int speedIndex = -1; // the speed pop-up's slider, kept until the pop-up is made
    QTimer* infoTimer;
    N_HWND videoWnd;
    bool hidden = true;
};
