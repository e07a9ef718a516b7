#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QVariant>
#include <functional>

class QObject;

// The tweening facility: property tweens with easing and a start delay, each counted as an
// animation of a subject (the item that the player sees move), so that effects can ask whether
// something is moving that subject now. A tween takes its start value when it begins.
//
// Tweens run on Clock: one Timer wakes at every tween's beginning and end and every frame in
// between, so a test that steps the manual Clock sees each value at its exact time; with nothing
// to tween, nothing ticks.
class Tweens
{
public:
    static constexpr int FRAME_MS = 16;
    using Done = std::function<void()>;

    // Tweens object's property to `to` (a number or a colour) over durationMs, beginning delayMs
    // from now; `done` runs when it has reached `to`. The tween dies with its subject or object.
    static void to(QObject* subject, QObject* object, const QByteArray& property, const QVariant& to, int durationMs,
                   int delayMs = 0, const QEasingCurve& easing = QEasingCurve::OutQuad, Done done = {});

    // Whether a tween of the subject is running now; one that waits for its delay does not count.
    static bool isTweening(const QObject* subject);
    // Whether the subject has tweens, running or waiting.
    static bool hasTweens(const QObject* subject);
    // Drops every tween of the subject, waiting ones included; values stay where they are.
    static void killTweensOf(const QObject* subject);
};
