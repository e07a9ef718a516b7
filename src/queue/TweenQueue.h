#pragma once

#include <QObject>
#include <QVariantList>
#include <deque>
#include <functional>

// Runs calls one after another, each after its delay, in the order they were queued. A delay adds
// up with the delay of the entry last in the queue at the time of the push.
class TweenQueue : public QObject
{
    Q_OBJECT
public:
    using Call = std::function<void(const QVariantList&)>;
    static constexpr int MAX_PARAMS = 8;

    explicit TweenQueue(QObject* parent = nullptr) : QObject(parent) {}

    void push(double delaySeconds, Call onComplete = {}, const QVariantList& params = {});
    int size() const { return int(_entries.size()); }

private:
    struct Entry
    {
        double delay;
        Call onComplete;
        QVariantList params;
    };
    void runHead();

    std::deque<Entry> _entries;
};
