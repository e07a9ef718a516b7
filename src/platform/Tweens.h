#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QVariant>

class QAbstractAnimation;
class QObject;
class QPropertyAnimation;

// The tweening facility: property tweens with easing, delays and timelines, each counted as an
// animation of a subject (the item that the player sees move), so that effects can ask whether
// something is already moving that subject. Tweens run on Qt's animation clock, which tests drive
// from the manual Clock (AnimationDriver::useManual()).
class Tweens
{
public:
    // Tweens object's property from its value at the tween's start to `to` over durationMs,
    // beginning delayMs from now; the tween dies with the subject.
    static QAbstractAnimation* to(QObject* subject, QObject* object, const QByteArray& property,
                                  const QVariant& to, int durationMs, int delayMs = 0,
                                  const QEasingCurve& easing = QEasingCurve::OutQuad);
    // One tween for a timeline that the caller builds and then hands to start().
    static QPropertyAnimation* tween(QObject* subject, QObject* object, const QByteArray& property,
                                     const QVariant& to, int durationMs,
                                     const QEasingCurve& easing = QEasingCurve::OutQuad);
    // Starts a timeline of the subject; it deletes itself when it has run.
    static void start(QObject* subject, QAbstractAnimation* timeline);

    // Whether a tween of the subject is running now; one that waits for its delay does not count.
    static bool isTweening(const QObject* subject);
    // Stops every started timeline of the subject, waiting ones included, where they stand.
    static void killTweensOf(const QObject* subject);

private:
    static void track(QObject* subject);
};
