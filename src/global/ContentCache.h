#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <deque>
#include <functional>

class QNetworkAccessManager;

// Pictures fetched by URL, kept for reuse: at most `capacity` entries (the least recently used one
// leaves first) and at most `maxLoads` downloads at a time; further requests wait in order.
class ContentCache : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QImage&)>;

    ContentCache(int capacity, int maxLoads, QObject* parent = nullptr);

    // Calls done with the picture (a null image when the load failed), unless context is gone by then.
    void load(const QUrl& url, QObject* context, Done done);
    bool contains(const QUrl& url) const { return _images.contains(url); }
    int size() const { return int(_images.size()); }
    int loadsRunning() const { return _running; }
    int waiting() const { return int(_queue.size()); }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Done done;
    };

    void startNext();
    void finish(const QUrl& url, const QImage& image);
    void remember(const QUrl& url, const QImage& image);
    void touch(const QUrl& url);

    int _capacity;
    int _maxLoads;
    int _running = 0;
    QNetworkAccessManager* _network;
    QHash<QUrl, QImage> _images;
    QList<QUrl> _recent;
    QHash<QUrl, QList<Waiter>> _waiters;
    std::deque<QUrl> _queue;
};
