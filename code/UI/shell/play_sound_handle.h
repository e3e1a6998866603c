#pragma once
// The alarm sound player. Lives in the main window's sound thread; each voice text it
// is handed plays the configured alarm sound (settings 200). The sound is played
// through an AlarmSoundPlayer made inside the sound thread on first use.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Plays a sound file a number of times, one play after another.
class AlarmSoundPlayer
{
public:
    virtual ~AlarmSoundPlayer() = default;
    virtual void Play(const QString& path, int times) = 0;
};

class PlaySoundHandle : public QObject
{
    Q_OBJECT
public:
    using PlayerFactory = std::function<AlarmSoundPlayer*()>;

    explicit PlaySoundHandle(QObject* parent = nullptr);
    ~PlaySoundHandle() override;

    // Tests: the players made from now on (null: the real one).
    static void SetPlayerFactory(PlayerFactory factory);

signals:
    // The alarm settings could not be read; connect queued to show it on the GUI thread.
    void sound_failed(int code);

public slots:
    void OnPlayAlarmSound(QString text);
    // Drops the player; call in the sound thread before it ends.
    void ReleasePlayer();

private:
    std::unique_ptr<AlarmSoundPlayer> m_player;
};
