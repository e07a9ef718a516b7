#pragma once

#include "platform/art/SoundChannel.h"
#include "platform/art/SoundTransform.h"

#include <QObject>
#include <QString>
#include <vector>

class QSoundEffect;

// One embedded sound effect of the art library (a WAV resource), addressed by its class name.
// Every start gives a new channel; starts overlap on a small pool of voices, and when every
// voice is busy the one started longest ago gives way.
class SoundAsset : public QObject
{
    Q_OBJECT
public:
    static constexpr int MAX_VOICES = 4;

    // resourcePath is a Qt resource path such as ":/.../click.wav".
    SoundAsset(const QString& className, const QString& resourcePath, QObject* parent = nullptr);

    QString className() const { return _className; }
    // The sound's length in ms; 0 when the resource is not a readable WAV file.
    qint64 lengthMs() const { return _lengthMs; }
    bool isLoaded() const { return _lengthMs > 0; }

    // Starts the sound from its beginning, once; gives no channel when it cannot sound at all.
    SoundChannel start(const SoundTransform& transform = {});

    qint64 positionOf(const SoundChannel& channel) const;
    bool isPlaying(const SoundChannel& channel) const;
    void stop(const SoundChannel& channel);

signals:
    void started();

private:
    struct Voice
    {
        QSoundEffect* effect = nullptr;
        quint64 serial = 0;
        qint64 startMs = 0;
        qint64 stoppedMs = -1;
    };

    static qint64 readWavLengthMs(const QString& path);
    static bool hasAudioOutput();
    const Voice* voiceOf(const SoundChannel& channel) const;
    qint64 elapsedMs(const Voice& voice) const;
    int pickVoice();
    int addVoice();

    QString _className;
    QString _resourcePath;
    qint64 _lengthMs = 0;
    quint64 _lastSerial = 0;
    std::vector<Voice> _voices;
};
