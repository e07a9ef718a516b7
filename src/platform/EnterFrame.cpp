/*
 * Keeps a list of items, each with a handler, and calls the handlers once a frame. Changes to the
 * list end in updateTimer(), which runs the timer only while someone listens and manual mode is
 * off. The timer and tick() both go through run().
 */
#include "platform/EnterFrame.h"

#include "logs/Guard.h"
#include "platform/Clock.h"

EnterFrame* EnterFrame::get()
{
    static EnterFrame* instance = new EnterFrame();
    return instance;
}

void EnterFrame::listen(QQuickItem* item, std::function<void()> handler)
{
    if (!item)
        throw std::logic_error("EnterFrame.listen, item is null");
    // Listening again replaces the item's earlier handler.
    unlisten(item);
    _listeners.append({item, std::move(handler)});
    updateTimer();
}

void EnterFrame::unlisten(QQuickItem* item)
{
    _listeners.removeIf([item](const Listener& listener) { return !listener.item || listener.item == item; });
    updateTimer();
}

bool EnterFrame::isListening(const QQuickItem* item) const
{
    for (const Listener& listener : _listeners) {
        if (listener.item == item)
            return true;
    }
    return false;
}

void EnterFrame::useManual()
{
    _manual = true;
    updateTimer();
}

void EnterFrame::tick()
{
    run();
}

void EnterFrame::updateTimer()
{
    _listeners.removeIf([](const Listener& listener) { return !listener.item; });
    const bool wanted = !_manual && !_listeners.isEmpty();
    if (wanted && !_timer) {
        _timer = new Timer(this);
        _timer->setInterval(FRAME_MS);
        connect(_timer, &Timer::timeout, this, [this] { run(); });
    }
    // A timer that already runs is left alone, as starting it again would put off the next frame.
    if (!_timer || wanted == _timer->isActive())
        return;
    if (wanted)
        _timer->start();
    else
        _timer->stop();
}

// On a copy: a handler may start or stop listening.
void EnterFrame::run()
{
    const QList<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) {
        // Skips an item that an earlier handler of this same frame destroyed or took off the list.
        if (listener.item && isListening(listener.item))
            guarded("EnterFrame.frame", listener.handler);
    }
    updateTimer();
}
