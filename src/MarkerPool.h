#pragma once

#include <QList>
#include <QObject>

class GShot;
class GShotHit;
class Timer;

// Markers made ahead of the shots that need them. Building a marker's pictures is most of what a
// battle message costs the main thread, so a board takes a spare, never shown before, as a shot
// lands, and the pool makes the next spares afterwards, one at a time and a millisecond apart, so
// that frames and messages get their turns in between. A spare waits off any scene with its
// pictures stopped, so it asks for no frame; put on a board, it starts as a marker made there and
// then would. With no spare left the marker is made at once.
class MarkerPool : public QObject
{
    Q_OBJECT
public:
    // A board's share of a battle's burst: a sunk four-decker marks up to 14 cells of water at once.
    static constexpr int SHOTS = 16;
    static constexpr int SHOT_HITS = 4;
    static constexpr int SPARE_INTERVAL_MS = 1;

    explicit MarkerPool(QObject* parent = nullptr);

    // Keeps that many spares of each kind from now on, made later; fewer deletes the extra ones.
    void keep(int shots, int shotHits);
    int spareShots() const { return int(_shots.size()); }
    int spareShotHits() const { return int(_shotHits.size()); }

    // A marker for a board, which sets it up and adopts it.
    GShot* takeShot();
    GShotHit* takeShotHit();

private:
    template <class Marker>
    Marker* take(QList<Marker*>& spares);
    template <class Marker>
    void trim(QList<Marker*>& spares, int count);
    template <class Marker>
    Marker* makeSpare();
    void scheduleNext();
    void makeNext();

    Timer* _timer;
    int _shotsKept = 0;
    int _shotHitsKept = 0;
    QList<GShot*> _shots;
    QList<GShotHit*> _shotHits;
};
