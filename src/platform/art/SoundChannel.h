#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SoundAsset;

// One start of an embedded sound: where it is now and a way to stop it. A default channel is
// "none" (no sound was started). Its position follows the Clock from the start to the sound's
// length, or to the moment it was stopped.
class SoundChannel
{
    Q_GADGET
    QML_VALUE_TYPE(soundChannel)
    Q_PROPERTY(bool isNull READ isNull)
    Q_PROPERTY(qint64 position READ position)
    Q_PROPERTY(bool isPlaying READ isPlaying)
public:
    SoundChannel() = default;
    SoundChannel(SoundAsset* asset, int voice, quint64 serial);

    bool isNull() const { return _asset.isNull(); }
    explicit operator bool() const { return !isNull(); }
    qint64 position() const;
    bool isPlaying() const;
    Q_INVOKABLE void stop() const;

    SoundAsset* asset() const;
    int voice() const { return _voice; }
    quint64 serial() const { return _serial; }

private:
    QPointer<SoundAsset> _asset;
    int _voice = -1;
    quint64 _serial = 0;
};
