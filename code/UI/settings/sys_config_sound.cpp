/*
 * Plays one test sound at a time, through the function set by SetPlayer when there is one and
 * through a shared QSoundEffect otherwise.
 */
#include "sys_config_sound.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

SysConfigSound::Player& TestPlayer()
{
    static SysConfigSound::Player player;
    return player;
}

} // namespace

void SysConfigSound::Play(const QString& path)
{
    if (TestPlayer()) {
        TestPlayer()(path);
        return;
    }
    if (path.isEmpty())
        return;
    // One effect for every test button: a new test replaces the sound playing.
    static QPointer<QSoundEffect> effect;
    // The application object owns the effect; QPointer turns null when it is destroyed, and a
    // later call builds another.
    if (!effect)
        effect = new QSoundEffect(QCoreApplication::instance());
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setLoopCount(1);
    effect->play();
}

void SysConfigSound::SetPlayer(const Player& player)
{
    TestPlayer() = player;
}
