#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/art/MovieClip.h"
class Timer;

// The cannon below the opponent board: it turns toward the aimed cell, fires, and sends the shot to
// the server once the ball has flown, longer for the farther rows. It takes no pointer input.
class GCannon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    // The gun stands this far below the board's bottom edge.
    static constexpr double GUN_DEPTH = 50;
    static constexpr int AIM_MS = 1000;

    explicit GCannon(QQuickItem* parent = nullptr);

    MovieClip* mcCannon() const { return _mcCannon; }
    // The gun clip "cannon" of the picture; frame 1 idle, the others the shot.
    MovieClip* gun();

    // Turns the gun toward a point: x in the game screen, y the distance above the board's bottom.
    Q_INVOKABLE void setPoint(const QPointF& point);
    // The angle the gun turns to, or stands at, in degrees clockwise.
    double aimAngle() const { return _aimAngle; }
    Q_INVOKABLE void fire(int index);

    bool isShotPending() const;
    // Drops a shot that has not been sent yet.
    void cancelShot();

    // (9 - row) / 9 seconds: the bottom row at once, the top row after a second.
    static int sendDelayMs(int index);

private:
    void sendShot();

    QPointer<MovieClip> _mcCannon;
    QPointer<MovieClip> _gun;
    bool _gunLookedUp = false;
    bool _hasAim = false;
    double _aimAngle = 0;
    Timer* _shotTimer;
    int _shotIndex = -1;
};
