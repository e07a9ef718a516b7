#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

// The frame event of the widgets that check something on every frame (the aiming of the opponent
// board, a dragged ship). In the client it follows the animation step of the window that each
// listener is shown in, and keeps that window drawing while someone listens; a test switches it
// to manual, and then frames come only from tick().
class EnterFrame : public QObject
{
    Q_OBJECT
public:
    static EnterFrame* get();

    // One listener per item; it hears the frames of the item's window until unlisten().
    void listen(QQuickItem* item, std::function<void()> handler);
    void unlisten(QQuickItem* item);
    bool isListening(const QQuickItem* item) const;

    void useManual();
    bool isManual() const { return _manual; }
    // One frame for every listener.
    void tick();

private:
    struct Listener
    {
        QPointer<QQuickItem> item;
        std::function<void()> handler;
    };

    EnterFrame() = default;
    void watch(QQuickWindow* window);
    void onWindowFrame(QQuickWindow* window);
    void run(const std::function<bool(const QQuickItem*)>& accepts);

    bool _manual = false;
    QList<Listener> _listeners;
    QList<QPointer<QQuickWindow>> _watched;
};
