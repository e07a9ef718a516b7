#pragma once

#include "ColumnRow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class GShip;
class GShot;
class GShotHit;
class MarkerPool;
class SocketEvent;
class Timer;

// The player's own board: the ten ships of the fleet with their parking places beside the board,
// the markers of the opponent's shots and the pictures of sunk own ships. The player places the
// fleet by dragging ships, or lets deploy() place the rest, which sends the fleet to the server.
class GShips : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOnBoard READ isOnBoard NOTIFY isOnBoardChanged)
    Q_PROPERTY(bool isOutside READ isOutside NOTIFY isOutsideChanged)
public:
    struct Parking
    {
        int size;
        int column;
        int row;
    };
    // The fleet in the order of its creation, each ship horizontal on its parking cell.
    static const QList<Parking>& parking();
    // An opponent shot is drawn this long after it arrives, once its whistle has flown.
    static constexpr int SHOT_DRAW_MS = 900;

    explicit GShips(QQuickItem* parent = nullptr);

    bool isOnBoard() const { return _isOnBoard; }
    bool isOutside() const { return _isOutside; }

    QList<GShip*> ships() const;
    QList<GShot*> shots() const;
    QList<GShotHit*> shotHits() const;
    // Where the board's markers come from.
    MarkerPool* markerPool() const { return _markerPool; }

    Q_INVOKABLE void deploy();
    Q_INVOKABLE void stopDragShips();
    Q_INVOKABLE void setRandom();
    Q_INVOKABLE bool addOne();
    Q_INVOKABLE void removeOne();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void updateOnOffBoard();
    Q_INVOKABLE void updateDepths();
    GShip* addDefault(int column, int row, int size, bool vertical);
    GShip* addShip(int column, int row, int size, bool vertical, bool down);
    Q_INVOKABLE bool isPlayingAnimation() const;

    // Opponent shots that wait for their drawing.
    int pendingShots() const;

signals:
    void isOnBoardChanged();
    void isOutsideChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct PendingShot
    {
        QPointer<Timer> timer;
        int index;
    };

    void registerListeners();
    void park();
    void placeAt(GShip* ship, int column, int row, bool vertical);
    void onOpponentFire(const SocketEvent& event);
    void drawShot(int index);
    void drawPendingShotsNow();
    void cancelPendingShots();
    void restore(const SocketEvent& event);
    void restoreSide(const QJsonObject& mySide);
    GShip* shipCovering(const ColumnRow& cell, bool down) const;
    bool hasShipOnBoard() const;
    bool hasParkedShip() const;
    void sink(GShip* ship);
    void fadeShotHit(GShotHit* marker);
    void removeShotHitsOn(int column, int row, int size, bool vertical);
    void markAround(int column, int row, int size, bool vertical);
    void markDiagonals(const ColumnRow& cell);
    void markCell(int column, int row);
    GShot* addShot(const ColumnRow& cell, bool restore);
    GShotHit* addShotHit(const ColumnRow& cell, bool restore);
    void setIsOnBoard(bool value);
    void setIsOutside(bool value);

    MarkerPool* _markerPool;
    bool _isOnBoard = false;
    bool _isOutside = true;
    bool _listening = false;
    QList<PendingShot> _pendingShots;
};
