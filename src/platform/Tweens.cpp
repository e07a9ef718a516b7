/*
 * Animates object properties from one list of tweens and one single-shot timer, both held by a
 * shared engine. Tweens::to adds an entry and runs a pass at once; later passes come from the
 * timer. A pass reads the Clock, works out the values, removes ended or orphaned tweens and rearms
 * the timer, then writes the properties and calls the done callbacks. Progress comes from elapsed
 * time and not from counted frames, so a late pass still lands on the right value.
 */
#include "platform/Tweens.h"

#include "platform/Clock.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <limits>

namespace {
struct Tween
{
    // Serves only as an address to compare with a caller's subject and is never dereferenced.
    // subjectAlive tells whether that object still exists, as a later object could get the same
    // address.
    const QObject* subject;
    QPointer<QObject> subjectAlive;
    QPointer<QObject> object;
    QByteArray property;
    QVariant from;
    QVariant to;
    qint64 beginMs;
    int durationMs;
    QEasingCurve easing;
    Tweens::Done done;
    bool begun = false;
};

// The type of the target value chooses the mix: colours go channel by channel, alpha included, and
// anything else is treated as a number. From 10 to 20 at progress 0.25 gives 12.5.
QVariant between(const QVariant& from, const QVariant& to, double progress)
{
    if (to.metaType().id() == QMetaType::QColor) {
        const QColor a = from.value<QColor>();
        const QColor b = to.value<QColor>();
        const auto mix = [progress](float x, float y) { return x + (y - x) * float(progress); };
        return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                                mix(a.alphaF(), b.alphaF()));
    }
    return from.toDouble() + (to.toDouble() - from.toDouble()) * progress;
}

class Engine
{
public:
    static Engine* get()
    {
        static Engine* engine = new Engine();
        return engine;
    }

    void add(Tween tween)
    {
        _tweens.append(std::move(tween));
        run();
    }

    bool isTweening(const QObject* subject) const
    {
        const qint64 now = Clock::get()->nowMs();
        for (const Tween& tween : _tweens) {
            // The end is exclusive: a tween that begins at 100 and lasts 50 counts as running from
            // 100 to 149, and no longer at 150.
            if (tween.subject == subject && tween.subjectAlive && now >= tween.beginMs
                && now < tween.beginMs + tween.durationMs)
                return true;
        }
        return false;
    }

    bool hasTweens(const QObject* subject) const
    {
        for (const Tween& tween : _tweens) {
            if (tween.subject == subject && tween.subjectAlive)
                return true;
        }
        return false;
    }

    void kill(const QObject* subject)
    {
        // The removed tweens go without their done callbacks being called.
        _tweens.removeIf([subject](const Tween& tween) { return tween.subject == subject; });
        schedule();
    }

private:
    Engine() : _timer(new Timer())
    {
        _timer->setSingleShot(true);
        QObject::connect(_timer, &Timer::timeout, _timer, [this] { run(); });
    }

    // Moves every tween to now, drops those that have reached their end, and sets the timer to
    // the next moment that matters. The values are written after the list is settled, as writing
    // them may start or kill tweens.
    void run()
    {
        struct Write
        {
            QPointer<QObject> object;
            QByteArray property;
            QVariant value;
            Tweens::Done done;
        };
        const qint64 now = Clock::get()->nowMs();
        QList<Write> writes;
        // A tween that begins where another one ends in the same pass starts from that one's end.
        const auto valueNow = [&writes](QObject* object, const QByteArray& property) {
            // Searched from the newest write back, because a property can be written several times
            // in one pass and the last value is the one that stays.
            for (auto write = writes.crbegin(); write != writes.crend(); ++write) {
                if (write->object == object && write->property == property)
                    return write->value;
            }
            return object->property(property.constData());
        };
        // The index moves on only when the tween is kept; after a removal the next tween has taken
        // its place.
        for (int i = 0; i < _tweens.size();) {
            Tween& tween = _tweens[i];
            if (!tween.subjectAlive || !tween.object) {
                _tweens.removeAt(i);
                continue;
            }
            if (now < tween.beginMs) {
                ++i;
                continue;
            }
            if (!tween.begun) {
                tween.begun = true;
                tween.from = valueNow(tween.object, tween.property);
            }
            const qint64 elapsed = now - tween.beginMs;
            // The exact target is written here, whatever the easing gives at its end. A duration
            // of 0 also ends here, so the division below never has a zero divisor.
            if (elapsed >= tween.durationMs) {
                writes.append({tween.object, tween.property, tween.to, std::move(tween.done)});
                _tweens.removeAt(i);
                continue;
            }
            const double progress = tween.easing.valueForProgress(double(elapsed) / tween.durationMs);
            writes.append({tween.object, tween.property, between(tween.from, tween.to, progress), {}});
            ++i;
        }
        schedule();
        for (const Write& write : std::as_const(writes)) {
            // An earlier write or callback in this loop may have deleted the object. Its write is
            // then skipped, but its done callback still runs.
            if (write.object)
                write.object->setProperty(write.property.constData(), write.value);
            if (write.done)
                write.done();
        }
    }

    void schedule()
    {
        const qint64 now = Clock::get()->nowMs();
        qint64 next = std::numeric_limits<qint64>::max();
        // A waiting tween needs a wake-up at its beginning, a running one at the next frame or at
        // its end if that is sooner. At 1000, a tween that ends at 1005 gives a wait of 5 rather
        // than 16, and a lone one that begins at 1200 gives 200.
        for (const Tween& tween : std::as_const(_tweens)) {
            if (now < tween.beginMs)
                next = std::min(next, tween.beginMs);
            else
                next = std::min({next, tween.beginMs + tween.durationMs, now + Tweens::FRAME_MS});
        }
        if (next == std::numeric_limits<qint64>::max())
            _timer->stop();
        else
            _timer->start(int(std::max<qint64>(0, next - now)));
    }

    QList<Tween> _tweens;
    Timer* _timer;
};
}

void Tweens::to(QObject* subject, QObject* object, const QByteArray& property, const QVariant& to, int durationMs,
                int delayMs, const QEasingCurve& easing, Done done)
{
    if (!subject || !object)
        throw std::logic_error("Tweens.to, subject or object is null");
    // Negative times count as 0. With neither delay nor duration, the value is written and done is
    // called before this method returns, because add() runs a pass immediately.
    Tween tween{subject, subject, object, property, {}, to, Clock::get()->nowMs() + std::max(0, delayMs),
                std::max(0, durationMs), easing, std::move(done)};
    Engine::get()->add(std::move(tween));
}

bool Tweens::isTweening(const QObject* subject)
{
    return Engine::get()->isTweening(subject);
}

bool Tweens::hasTweens(const QObject* subject)
{
    return Engine::get()->hasTweens(subject);
}

void Tweens::killTweensOf(const QObject* subject)
{
    Engine::get()->kill(subject);
}
