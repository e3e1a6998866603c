#pragma once
// The volume pop-up above a toolbar's sound or talk button: a speaker row and a
// microphone row, each an on/off button and a volume slider (0 to 255). Opening,
// closing and volumes are global operations of the library's audio output and input.
// It floats as its own frameless window and hides itself when it loses activation.
// GUI thread only.

#include <QWidget>

namespace Ui {
class VideoVolume;
}

class VideoVolume : public QWidget
{
    Q_OBJECT
public:
    // speakerRow false keeps only the microphone slider, micRow false only the
    // speaker slider; both true show both rows with their buttons.
    VideoVolume(bool speakerRow, bool micRow, QWidget* parent = nullptr);
    ~VideoVolume() override;

    // Buttons, sliders and tooltips as the library reports the voice; a slider moved
    // by this sends its new value to the library.
    void SetVoiceState(bool speakerOn, int speakerVolume, bool micOn, int micVolume);
    void RefreshTips();
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnSpeaker_clicked(bool checked);
    void on_btnMic_clicked(bool checked);
    void OnSldSpeakerValueChanged(int value);
    void OnSldMicValueChanged(int value);

private:
    Ui::VideoVolume* ui;
};
