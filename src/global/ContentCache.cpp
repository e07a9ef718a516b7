/*
 * Fetches pictures by URL and shares one download among all who ask for the same URL meanwhile.
 * load answers from the cache or notes a waiter and queues the URL; startNext fills the free
 * download slots, and finish stores the picture and serves the waiters. A failed load is not
 * stored, so a later request tries again.
 */
#include "global/ContentCache.h"

#include "logs/Guard.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

ContentCache::ContentCache(int capacity, int maxLoads, QObject* parent)
    : QObject(parent), _capacity(capacity), _maxLoads(maxLoads), _network(new QNetworkAccessManager(this))
{
}

void ContentCache::load(const QUrl& url, QObject* context, Done done)
{
    if (_images.contains(url)) {
        touch(url);
        // A cached picture is delivered before load returns, so callers must be ready for that.
        done(_images.value(url));
        return;
    }
    // Has to be read before the next line, whose operator[] creates the entry.
    const bool alreadyAsked = _waiters.contains(url);
    _waiters[url].append({context, std::move(done)});
    if (alreadyAsked)
        return;
    _queue.push_back(url);
    startNext();
}

void ContentCache::startNext()
{
    while (_running < _maxLoads && !_queue.empty()) {
        const QUrl url = _queue.front();
        _queue.pop_front();
        ++_running;
        QNetworkReply* reply = _network->get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
            guarded("ContentCache.onLoaded", [&] {
                QImage image;
                if (reply->error() == QNetworkReply::NoError)
                    image.loadFromData(reply->readAll());
                reply->deleteLater();
                // The slot is given back before the callbacks run, as one of them may call load
                // and so startNext.
                --_running;
                finish(url, image);
                startNext();
            });
        });
    }
}

void ContentCache::finish(const QUrl& url, const QImage& image)
{
    if (!image.isNull())
        remember(url, image);
    // Taken out first, so a callback that asks for this URL again cannot change the list being
    // walked.
    const QList<Waiter> waiters = _waiters.take(url);
    for (const Waiter& waiter : waiters) {
        if (waiter.context)
            waiter.done(image);
    }
}

void ContentCache::remember(const QUrl& url, const QImage& image)
{
    _images.insert(url, image);
    touch(url);
    // The front of _recent is the oldest: with a capacity of 2 and a, b held, storing c drops a.
    while (_images.size() > _capacity && !_recent.isEmpty())
        _images.remove(_recent.takeFirst());
}

void ContentCache::touch(const QUrl& url)
{
    _recent.removeOne(url);
    _recent.append(url);
}
