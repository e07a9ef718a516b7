#include "platform/Tweens.h"

#include <QHash>
#include <QList>
#include <QPauseAnimation>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {
struct Subject
{
    QList<QPointer<QPropertyAnimation>> tweens;
    QList<QPointer<QAbstractAnimation>> timelines;
};

QHash<const QObject*, Subject>& subjects()
{
    static QHash<const QObject*, Subject> all;
    return all;
}

template <class T>
void appendLive(QList<QPointer<T>>& list, T* element)
{
    list.removeIf([](const QPointer<T>& live) { return live.isNull(); });
    list.append(element);
}
}

void Tweens::track(QObject* subject)
{
    if (subjects().contains(subject))
        return;
    subjects().insert(subject, {});
    QObject::connect(subject, &QObject::destroyed, [subject] { subjects().remove(subject); });
}

QPropertyAnimation* Tweens::tween(QObject* subject, QObject* object, const QByteArray& property,
                                  const QVariant& to, int durationMs, const QEasingCurve& easing)
{
    if (!subject || !object)
        throw std::logic_error("Tweens.tween, subject or object is null");
    auto* animation = new QPropertyAnimation(object, property);
    animation->setEndValue(to);
    animation->setDuration(std::max(0, durationMs));
    animation->setEasingCurve(easing);
    track(subject);
    appendLive(subjects()[subject].tweens, animation);
    return animation;
}

QAbstractAnimation* Tweens::to(QObject* subject, QObject* object, const QByteArray& property, const QVariant& to,
                               int durationMs, int delayMs, const QEasingCurve& easing)
{
    QPropertyAnimation* animation = tween(subject, object, property, to, durationMs, easing);
    if (delayMs <= 0) {
        start(subject, animation);
        return animation;
    }
    auto* timeline = new QSequentialAnimationGroup();
    timeline->addPause(delayMs);
    timeline->addAnimation(animation);
    start(subject, timeline);
    return timeline;
}

void Tweens::start(QObject* subject, QAbstractAnimation* timeline)
{
    if (!subject || !timeline)
        throw std::logic_error("Tweens.start, subject or timeline is null");
    track(subject);
    timeline->setParent(subject);
    appendLive(subjects()[subject].timelines, timeline);
    timeline->start(QAbstractAnimation::DeleteWhenStopped);
}

bool Tweens::isTweening(const QObject* subject)
{
    const auto found = subjects().constFind(subject);
    if (found == subjects().constEnd())
        return false;
    for (const QPointer<QPropertyAnimation>& tween : found->tweens) {
        if (tween && tween->state() == QAbstractAnimation::Running)
            return true;
    }
    return false;
}

void Tweens::killTweensOf(const QObject* subject)
{
    const auto found = subjects().find(subject);
    if (found == subjects().end())
        return;
    const QList<QPointer<QAbstractAnimation>> timelines = std::exchange(found->timelines, {});
    found->tweens.clear();
    for (const QPointer<QAbstractAnimation>& timeline : timelines) {
        if (timeline)
            timeline->stop();
    }
}
