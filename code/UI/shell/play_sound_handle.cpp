/*
 * Reads the alarm settings afresh for each voice text and, if they allow a sound, passes file and
 * repeat count to a player that is created once and kept until ReleasePlayer.
 */
#include "play_sound_handle.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSoundEffect>
#include <QUrl>

#include "svc_manager.h"

namespace {

// QSoundEffect plays its loops one after another.
class EffectPlayer : public AlarmSoundPlayer
{
public:
    void Play(const QString& path, int times) override
    {
        const QUrl url = QUrl::fromLocalFile(path);
        // Setting the source loads the file, so an unchanged path keeps the loaded sound.
        if (m_effect.source() != url)
            m_effect.setSource(url);
        m_effect.setLoopCount(times);
        m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

// Guards g_factory, which may be set in one thread while the sound thread reads it.
QMutex g_factoryMutex;
PlaySoundHandle::PlayerFactory g_factory;

}  // namespace

PlaySoundHandle::PlaySoundHandle(QObject* parent) : QObject(parent) {}

PlaySoundHandle::~PlaySoundHandle() = default;

void PlaySoundHandle::SetPlayerFactory(PlayerFactory factory)
{
    QMutexLocker lock(&g_factoryMutex);
    g_factory = std::move(factory);
}

void PlaySoundHandle::OnPlayAlarmSound(QString text)
{
    CAlarmParam param;
    const int rc = CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_ALARM, &param);
    if (rc != 0) {
        emit sound_failed(rc);
        return;
    }
    if (param.nRepeat <= 0 || param.nSoundEnable != 1)
        return;
    // In TTS mode a text of its own stands for the sound; there is no speech output.
    if (param.nGeneralMode == 1 && !text.isEmpty())
        return;
    if (!m_player) {
        // The lock is held while the factory runs, so a factory must not call SetPlayerFactory:
        // this mutex is not recursive.
        QMutexLocker lock(&g_factoryMutex);
        m_player.reset(g_factory ? g_factory() : new EffectPlayer);
    }
    m_player->Play(QString::fromUtf8(param.strGeneralSound.c_str()), param.nRepeat);
}

void PlaySoundHandle::ReleasePlayer() { m_player.reset(); }
