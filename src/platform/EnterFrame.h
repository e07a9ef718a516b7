#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

class Timer;

// The frame event of the widgets that check something on every frame (the aiming of the opponent
// board, a dragged ship). In the client a clock timer of one frame's length runs the listeners
// while someone listens; it does not make the window draw, so a check that changes nothing costs
// no frame. A test switches it to manual, and then frames come only from tick().

class EnterFrame : public QObject
{
    Q_OBJECT
public:
    static EnterFrame* get();

    // One listener per item; it hears every frame until unlisten() or the item's end.
    void listen(QQuickItem* item, std::function<void()> handler);
    void unlisten(QQuickItem* item);
    bool isListening(const QQuickItem* item) const;

    void useManual();
    bool isManual() const { return _manual; }
    // One frame for every listener.
    void tick();

    static constexpr int FRAME_MS = 16;

private:
    struct Listener
    {
        QPointer<QQuickItem> item;
        std::function<void()> handler;
    };

    EnterFrame() = default;
    void updateTimer();
    void run();

    bool _manual = false;
    QList<Listener> _listeners;
    Timer* _timer = nullptr;
};
