#pragma once

#include "platform/art/SoundTransform.h"

#include <QObject>
#include <QString>
#include <climits>

class QAudioOutput;
class QBuffer;
class QMediaPlayer;
class QNetworkReply;

// One sound streamed from a URL (music), started with a loop count. The sound starts loading when
// the player is made; a player for an empty URL has no stream and never sounds.
//
// Music from the network is fetched first and played from memory: handing a network URL to the
// media backend would open the connection on the calling thread and hold the whole client up.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_LOOPS = INT_MAX;

    explicit SoundPlayer(const QString& url, bool autoPlay = true, QObject* parent = nullptr);

    QString url() const { return _url; }
    bool hasStream() const { return _media != nullptr; }
    // Whether the sound has reached the media backend (network music once it has been fetched).
    bool isLoaded() const { return _loaded; }
    // Started and not stopped since (whether the device really sounds is the platform's affair).
    bool isPlaying() const { return _playing; }
    int loops() const { return _loops; }
    SoundTransform transform() const { return _transform; }
    QMediaPlayer* media() const { return _media; }

    // Holds loops and transform for later resumes and starts the stream from its beginning.
    void play(int loops = DEFAULT_LOOPS, const SoundTransform& transform = {});
    // Holds loops and transform for the next resume, without starting.
    void hold(int loops, const SoundTransform& transform);
    // Starts from the beginning with the loops and transform held.
    void resume();
    void stop();

    // The number of plays the stream is given for a loop count: the largest count repeats until
    // stopped, a count below 1 still plays once.
    static int playsFor(int loops);

signals:
    // Network music has been fetched (ok) or could not be.
    void fetched(bool ok);

private:
    void fetch(const QUrl& url);
    void onFetched(QNetworkReply* reply);
    void startStream();

    QString _url;
    QMediaPlayer* _media = nullptr;
    QAudioOutput* _output = nullptr;
    QBuffer* _data = nullptr;
    bool _loaded = false;
    int _loops = DEFAULT_LOOPS;
    SoundTransform _transform;
    bool _playing = false;
};
