/*
 * Plays one WAV sound on a few reusable voices and keeps time by the Clock instead of asking the
 * audio backend. Each start takes a voice and stamps it with a new serial; the channel handed out
 * carries both, so a later query can tell whether the voice still belongs to it. The length read
 * from the file header decides when a voice counts as finished.
 */
#include "platform/art/SoundAsset.h"

#include "platform/Clock.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

SoundAsset::SoundAsset(const QString& className, const QString& resourcePath, QObject* parent)
    : QObject(parent), _className(className), _resourcePath(resourcePath), _lengthMs(readWavLengthMs(resourcePath))
{
    // The first voice loads the sound now, so that its first start is not kept waiting.
    if (isLoaded())
        addVoice();
}

// Walks the RIFF chunks, each with a 4-byte name and a little-endian size. The length is the data
// size over the byte rate from "fmt ", which must come first: 88200 bytes at 44100 a second give
// 2000 ms.
qint64 SoundAsset::readWavLengthMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return 0;
    quint32 bytesPerSecond = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return 0;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (format.size() < 16)
                return 0;
            bytesPerSecond = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (chunk.startsWith("data")) {
            return bytesPerSecond ? qint64(size) * 1000 / bytesPerSecond : 0;
        } else if (!file.skip(size)) {
            return 0;
        }
        // RIFF pads chunks of odd size with one byte; without this skip the next chunk header
        // would be read one byte off.
        if (size % 2)
            file.skip(1);
    }
    return 0;
}

SoundChannel SoundAsset::start(const SoundTransform& transform)
{
    if (!isLoaded())
        return {};
    const int index = pickVoice();
    // The reference is taken only after pickVoice(), which may grow the vector and move its
    // elements.
    Voice& voice = _voices[size_t(index)];
    voice.serial = ++_lastSerial;
    voice.startMs = Clock::get()->nowMs();
    voice.stoppedMs = -1;
    voice.effect->stop();
    voice.effect->setVolume(float(transform.volume));
    voice.effect->play();
    emit started();
    return SoundChannel(this, index, voice.serial);
}

// Prefers a voice that has ended, then adds one while there is room, and only then cuts one off.
// With four voices still sounding, started at 0, 100, 200 and 300 ms, a fifth start takes the
// first.
int SoundAsset::pickVoice()
{
    int oldest = -1;
    for (int i = 0; i < int(_voices.size()); ++i) {
        const Voice& voice = _voices[size_t(i)];
        if (voice.stoppedMs >= 0 || elapsedMs(voice) >= _lengthMs)
            return i;
        if (oldest < 0 || voice.startMs < _voices[size_t(oldest)].startMs)
            oldest = i;
    }
    return int(_voices.size()) < MAX_VOICES ? addVoice() : oldest;
}

bool SoundAsset::hasAudioOutput()
{
    static const bool present = [] {
        const bool found = !QMediaDevices::audioOutputs().isEmpty();
        if (!found)
            qWarning("No audio output device: the game's sounds are silent");
        return found;
    }();
    return present;
}

int SoundAsset::addVoice()
{
    Voice voice;
    voice.effect = new QSoundEffect(this);
    // Without a device every effect would warn at each load and start; it stays silent instead,
    // while its channels keep their times.
    if (hasAudioOutput())
        voice.effect->setSource(QUrl(QStringLiteral("qrc") + _resourcePath));
    // A voice that has never played counts as one whose sound has ended.
    voice.stoppedMs = 0;
    _voices.push_back(voice);
    return int(_voices.size()) - 1;
}

const SoundAsset::Voice* SoundAsset::voiceOf(const SoundChannel& channel) const
{
    if (channel.asset() != this || channel.voice() < 0 || channel.voice() >= int(_voices.size()))
        return nullptr;
    const Voice& voice = _voices[size_t(channel.voice())];
    // A reused voice has a newer serial, so an old channel can neither read nor stop the sound
    // that replaced its own.
    return voice.serial == channel.serial() ? &voice : nullptr;
}

qint64 SoundAsset::elapsedMs(const Voice& voice) const
{
    const qint64 end = voice.stoppedMs >= 0 ? voice.stoppedMs : Clock::get()->nowMs();
    // With a length of 500 and a start at 1000, a stop at 1200 gives 200, and a voice left running
    // gives 500 from 1500 on.
    return std::clamp(end - voice.startMs, qint64(0), _lengthMs);
}

qint64 SoundAsset::positionOf(const SoundChannel& channel) const
{
    // A channel whose voice has since been given to a newer start was cut off: it has ended.
    const Voice* voice = voiceOf(channel);
    return voice ? elapsedMs(*voice) : _lengthMs;
}

bool SoundAsset::isPlaying(const SoundChannel& channel) const
{
    const Voice* voice = voiceOf(channel);
    return voice && voice->stoppedMs < 0 && elapsedMs(*voice) < _lengthMs;
}

void SoundAsset::stop(const SoundChannel& channel)
{
    const Voice* found = voiceOf(channel);
    if (!found || found->stoppedMs >= 0)
        return;
    Voice& voice = _voices[size_t(channel.voice())];
    // Capped at the natural end, so stopping a sound that has already run out still leaves its
    // position at the full length.
    voice.stoppedMs = std::min(Clock::get()->nowMs(), voice.startMs + _lengthMs);
    voice.effect->stop();
}
