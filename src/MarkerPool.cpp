/*
 * Keeps two lists of ready markers filled up to the counts given to keep(). Taking a marker or
 * raising a count arms a single-shot timer, and each tick makes at most one spare and arms the
 * timer again until both lists are full.
 */
#include "MarkerPool.h"

#include "GShot.h"
#include "GShotHit.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"

MarkerPool::MarkerPool(QObject* parent) : QObject(parent), _timer(new Timer(this))
{
    _timer->setSingleShot(true);
    connect(_timer, &Timer::timeout, this, [this] { guarded("MarkerPool.makeNext", [this] { makeNext(); }); });
}

void MarkerPool::keep(int shots, int shotHits)
{
    _shotsKept = qMax(shots, 0);
    _shotHitsKept = qMax(shotHits, 0);
    trim(_shots, _shotsKept);
    trim(_shotHits, _shotHitsKept);
    scheduleNext();
}

GShot* MarkerPool::takeShot()
{
    return take(_shots);
}

GShotHit* MarkerPool::takeShotHit()
{
    return take(_shotHits);
}

template <class Marker>
Marker* MarkerPool::take(QList<Marker*>& spares)
{
    if (spares.isEmpty())
        return new Marker();
    Marker* marker = spares.takeLast();
    // The pool gives up ownership, so its destruction no longer deletes a marker that was handed
    // out.
    marker->setParent(nullptr);
    scheduleNext();
    return marker;
}

template <class Marker>
void MarkerPool::trim(QList<Marker*>& spares, int count)
{
    while (spares.size() > count)
        delete spares.takeLast();
}

// Its pictures play from their creation; stopped, a spare costs nothing until a board starts it.
template <class Marker>
Marker* MarkerPool::makeSpare()
{
    auto* marker = new Marker();
    // Only the QObject parent is set, for ownership. A parent item would make the marker start its
    // clips.
    marker->setParent(this);
    for (MovieClip* clip : marker->template findChildren<MovieClip*>(Qt::FindDirectChildrenOnly))
        clip->stop();
    return marker;
}

void MarkerPool::scheduleNext()
{
    const bool wanting = _shots.size() < _shotsKept || _shotHits.size() < _shotHitsKept;
    // A running timer is left alone, as starting it again with every marker taken would put off
    // the next spare.
    if (wanting && !_timer->isActive())
        _timer->start(SPARE_INTERVAL_MS);
}

// The kind that is shorter of its share first, so that both are ready for the next burst.
void MarkerPool::makeNext()
{
    // With 16 and 4 kept, 8 shots and 1 hit give shares of 0.5 and 0.25, so a hit is made next. A
    // tie goes to the shots. A kind of which none are kept counts as full, which also avoids
    // dividing by zero.
    const double shotsShare = _shotsKept ? double(_shots.size()) / _shotsKept : 1;
    const double hitsShare = _shotHitsKept ? double(_shotHits.size()) / _shotHitsKept : 1;
    if (shotsShare <= hitsShare && _shots.size() < _shotsKept)
        _shots.append(makeSpare<GShot>());
    else if (_shotHits.size() < _shotHitsKept)
        _shotHits.append(makeSpare<GShotHit>());
    scheduleNext();
}
