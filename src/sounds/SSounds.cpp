/*
 * Plays short effects from ArtLibrary and longer sounds by URL through one SoundPlayer per URL,
 * with separate stored flags for muting effects and music. A muted effect is simply not started,
 * whereas a muted URL still gets its player and becomes _active, so that unmuting can resume it.
 * setDisabled() carries its value over to the music flag, but setDisabledMusic() leaves the
 * effects flag alone.
 */
#include "sounds/SSounds.h"

#include "global/LocalStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"

#include <QJSEngine>

SSounds* SSounds::getInstance()
{
    static SSounds* instance = new SSounds();
    return instance;
}

SSounds* SSounds::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine could take ownership of the static instance and delete it while
    // C++ still uses it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

QStringList SSounds::effects()
{
    return {click, clickCancel, popUp, createTable, startGame, timer, win, loose, duce, plusmoney, minusmoney};
}

SSounds::SSounds()
{
    for (const QString& effect : effects())
        ArtLibrary::getInstance()->sound(effect);
}

SoundChannel SSounds::play(const QString& sound, const SoundTransform& transform)
{
    if (disabled())
        return {};
    SoundAsset* asset = ArtLibrary::getInstance()->sound(sound);
    return asset ? asset->start(transform) : SoundChannel();
}

void SSounds::playPlusMoney()
{
    playCoin(plusmoney, _plusMoneyChannel);
}

void SSounds::playMinusMoney()
{
    playCoin(minusmoney, _minusMoneyChannel);
}

void SSounds::playCoin(const QString& sound, SoundChannel& lastChannel)
{
    if (disabled())
        return;
    // However many money changes arrive, a coin sound is neither doubled nor restarted while
    // more than the margin of it is left to play.
    const SoundAsset* asset = ArtLibrary::getInstance()->sound(sound);
    // For a sound of 800 ms and a margin of 100 ms this gives 700: a channel at 650 is left alone,
    // one at 700 is replaced.
    const qint64 restartFrom = (asset ? asset->lengthMs() : 0) - COIN_RESTART_MARGIN_MS;
    if (lastChannel.isNull() || lastChannel.position() >= restartFrom)
        lastChannel = play(sound);
}

bool SSounds::disabled() const
{
    return LocalStore::getInstance()->flag(KEY_DISABLED);
}

void SSounds::setDisabled(bool disabled)
{
    if (disabled == this->disabled())
        return;
    LocalStore::getInstance()->setValue(KEY_DISABLED, disabled);
    // Unmuting effects also unmutes music that was muted by itself. If the music flag already has
    // this value, the call returns early and emits nothing.
    setDisabledMusic(disabled);
    emit disabledChanged();
}

bool SSounds::disabledMusic() const
{
    return LocalStore::getInstance()->flag(KEY_DISABLED_MUSIC);
}

void SSounds::setDisabledMusic(bool disabled)
{
    if (disabled == disabledMusic())
        return;
    LocalStore::getInstance()->setValue(KEY_DISABLED_MUSIC, disabled);
    if (_active)
        disabled ? _active->stop() : _active->resume();
    emit disabledMusicChanged();
}

void SSounds::playURL(const QString& url, int loops, const SoundTransform& transform)
{
    SoundPlayer* player = _players.value(url);
    if (!player) {
        // A new player holds this call's loops and transform, also while music is off, so that
        // a later resume plays with them; a known player keeps its own.
        player = new SoundPlayer(url, false, this);
        player->hold(loops, transform);
        _players.insert(url, player);
    }
    // Set even while music is off, because setDisabledMusic(false) resumes only this player.
    _active = player;
    if (!disabledMusic())
        player->resume();
}

void SSounds::stopURL(const QString& url)
{
    SoundPlayer* player = url.isEmpty() ? nullptr : _players.value(url);
    // An empty or unknown URL falls back to the active player; with none active, nothing is
    // stopped.
    if (!player)
        player = _active;
    if (player)
        player->stop();
    _active = nullptr;
}
