#include "platform/EnterFrame.h"

#include "logs/Guard.h"

EnterFrame* EnterFrame::get()
{
    static EnterFrame* instance = new EnterFrame();
    return instance;
}

void EnterFrame::listen(QQuickItem* item, std::function<void()> handler)
{
    if (!item)
        throw std::logic_error("EnterFrame.listen, item is null");
    unlisten(item);
    _listeners.append({item, std::move(handler)});
    if (!_manual && item->window())
        watch(item->window());
}

void EnterFrame::unlisten(QQuickItem* item)
{
    _listeners.removeIf([item](const Listener& listener) { return !listener.item || listener.item == item; });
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
    for (const QPointer<QQuickWindow>& window : std::as_const(_watched)) {
        if (window)
            disconnect(window, nullptr, this, nullptr);
    }
    _watched.clear();
}

void EnterFrame::tick()
{
    run([](const QQuickItem*) { return true; });
}

void EnterFrame::watch(QQuickWindow* window)
{
    _watched.removeAll(nullptr);
    if (!_watched.contains(window)) {
        _watched.append(window);
        connect(window, &QQuickWindow::afterAnimating, this, [this, window] { onWindowFrame(window); });
    }
    window->update();
}

void EnterFrame::onWindowFrame(QQuickWindow* window)
{
    run([window](const QQuickItem* item) { return item->window() == window; });
    // Someone still listens in this window: ask for the next frame.
    for (const Listener& listener : std::as_const(_listeners)) {
        if (listener.item && listener.item->window() == window) {
            window->update();
            return;
        }
    }
}

// On a copy: a handler may start or stop listening.
void EnterFrame::run(const std::function<bool(const QQuickItem*)>& accepts)
{
    const QList<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) {
        if (listener.item && accepts(listener.item) && isListening(listener.item))
            guarded("EnterFrame.frame", listener.handler);
    }
}
