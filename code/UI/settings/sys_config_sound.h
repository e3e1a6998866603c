#pragma once
// Plays a sound file once, in the background, for the test buttons of the settings
// pages. Tests replace the player. GUI thread only.

#include <QString>
#include <functional>

class SysConfigSound
{
public:
    // Plays path once; an empty path or a file that cannot be played plays nothing.
    static void Play(const QString& path);

    using Player = std::function<void(const QString&)>;
    // Replaces the player; null restores QSoundEffect.
    static void SetPlayer(const Player& player);
};
