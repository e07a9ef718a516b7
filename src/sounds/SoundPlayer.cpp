/*
 * Loads one piece of music and starts, restarts or stops it on a media player. Local sources go
 * straight to the backend, while http and https ones are downloaded into a buffer first. A start
 * asked for before the data is there only sets _playing, and onFetched() turns that into sound.
 */
#include "sounds/SoundPlayer.h"

#include "logs/Guard.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace {
QNetworkAccessManager* network()
{
    static QNetworkAccessManager* manager = new QNetworkAccessManager();
    return manager;
}

bool isNetworkUrl(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}
}

SoundPlayer::SoundPlayer(const QString& url, bool autoPlay, QObject* parent) : QObject(parent), _url(url)
{
    if (!url.isEmpty()) {
        _media = new QMediaPlayer(this);
        _output = new QAudioOutput(this);
        _media->setAudioOutput(_output);
        const QUrl source(url);
        if (isNetworkUrl(source)) {
            fetch(source);
        } else {
            _media->setSource(source);
            _loaded = true;
        }
    }
    if (autoPlay)
        play();
}

void SoundPlayer::fetch(const QUrl& url)
{
    QNetworkReply* reply = network()->get(QNetworkRequest(url));
    // With this as the context object the connection ends with the player, so a late reply cannot
    // call into a deleted one.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        guarded("SoundPlayer.onFetched", [this, reply] { onFetched(reply); });
    });
}

void SoundPlayer::onFetched(QNetworkReply* reply)
{
    // The deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // Music that cannot be fetched plays nothing; there is no retry.
    if (reply->error() != QNetworkReply::NoError) {
        emit fetched(false);
        return;
    }
    _data = new QBuffer(this);
    // QBuffer ignores setData() once it is open, so the data goes in first.
    _data->setData(reply->readAll());
    _data->open(QIODevice::ReadOnly);
    _media->setSourceDevice(_data, reply->url());
    _loaded = true;
    // stop() clears _playing, so music stopped during its download is loaded but stays silent.
    if (_playing)
        startStream();
    emit fetched(true);
}

int SoundPlayer::playsFor(int loops)
{
    // A count of 3 gives 3 and 0 gives 1.
    if (loops >= DEFAULT_LOOPS)
        return QMediaPlayer::Infinite;
    return std::max(1, loops);
}

void SoundPlayer::play(int loops, const SoundTransform& transform)
{
    hold(loops, transform);
    resume();
}

void SoundPlayer::hold(int loops, const SoundTransform& transform)
{
    _loops = loops;
    _transform = transform;
}

void SoundPlayer::resume()
{
    if (!_media)
        return;
    _output->setVolume(float(_transform.volume));
    _media->setLoops(playsFor(_loops));
    _playing = true;
    if (_loaded)
        startStream();
}

void SoundPlayer::startStream()
{
    // Without an audio output there is nothing to play to, and some media backends crash when a
    // stream starts with no output; the music starts at the next resume once there is one.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Without the rewind, a resume during playback would just carry on.
    _media->setPosition(0);
    _media->play();
}

void SoundPlayer::stop()
{
    if (!_media)
        return;
    _media->stop();
    _playing = false;
}
