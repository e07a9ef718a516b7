#pragma once

#include "platform/art/SoundChannel.h"
#include "platform/art/SoundTransform.h"
#include "sounds/SoundPlayer.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The sound effects of every screen, the two player settings (sounds off, music off) kept in the
// local store, and the music streamed from a URL. Every effect of the client sounds through
// play(), so that the one setting silences them all.
class SSounds : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool disabledMusic READ disabledMusic WRITE setDisabledMusic NOTIFY disabledMusicChanged)
public:
    static inline const QString click = QStringLiteral("click");
    static inline const QString clickCancel = QStringLiteral("clickCancel");
    static inline const QString popUp = QStringLiteral("popUp");
    static inline const QString createTable = QStringLiteral("createTable");
    static inline const QString startGame = QStringLiteral("startGame");
    static inline const QString timer = QStringLiteral("timer");
    static inline const QString win = QStringLiteral("win");
    static inline const QString loose = QStringLiteral("loose");
    static inline const QString duce = QStringLiteral("duce");
    static inline const QString plusmoney = QStringLiteral("plusmoney");
    static inline const QString minusmoney = QStringLiteral("minusmoney");

    static inline const QString KEY_DISABLED = QStringLiteral("disabledsound");
    static inline const QString KEY_DISABLED_MUSIC = QStringLiteral("disabledMusic");
    // A coin sound with less than this left may be started again.
    static constexpr qint64 COIN_RESTART_MARGIN_MS = 100;

    static SSounds* getInstance();
    static SSounds* create(QQmlEngine*, QJSEngine*);
    static QStringList effects();

    // Starts the sound once from its beginning; no channel while sounds are off.
    Q_INVOKABLE SoundChannel play(const QString& sound, const SoundTransform& transform = {});
    Q_INVOKABLE void playPlusMoney();
    Q_INVOKABLE void playMinusMoney();

    bool disabled() const;
    void setDisabled(bool disabled);
    bool disabledMusic() const;
    void setDisabledMusic(bool disabled);

    // Makes url's music the active one and plays it unless music is off.
    Q_INVOKABLE void playURL(const QString& url, int loops = SoundPlayer::DEFAULT_LOOPS,
                             const SoundTransform& transform = {});
    Q_INVOKABLE void stopURL(const QString& url = QString());

    SoundPlayer* playerFor(const QString& url) const { return _players.value(url); }
    SoundPlayer* activePlayer() const { return _active; }

signals:
    void disabledChanged();
    void disabledMusicChanged();

private:
    SSounds();
    void playCoin(const QString& sound, SoundChannel& lastChannel);

    SoundChannel _plusMoneyChannel;
    SoundChannel _minusMoneyChannel;
    QHash<QString, SoundPlayer*> _players;
    SoundPlayer* _active = nullptr;
};
