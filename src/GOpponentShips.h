#pragma once

#include "ColumnRow.h"
#include "GCannon.h"
#include "GShips.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class GCusror;
class GShip;
class GShot;
class GShotHit;
class MarkerPool;
class SocketEvent;
struct ShipTriple;

// The opponent's board, on which the player aims and shoots: the markers of the player's shots,
// the cells that can no longer hold a ship, and the opponent's ships once the server shows them.
// While the player holds the turn it follows the pointer with the crosshair and aims the cannon;
// a release over a cell not shot at fires.
class GOpponentShips : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GCannon* gCannon READ gCannon WRITE setGCannon NOTIFY gCannonChanged)
    Q_PROPERTY(GShips* ownShips READ ownShips WRITE setOwnShips NOTIFY ownShipsChanged)
    Q_PROPERTY(bool touchDevice READ touchDevice WRITE setTouchDevice NOTIFY touchDeviceChanged)
public:
    // The 10 x 10 cells of the slanted board.
    static constexpr double BOARD_HEIGHT = 10 * 29.5;
    static constexpr int TARGET_FADE_MS = 500;
    static constexpr int SUNK_FADE_MS = 3000;

    static bool isOnCellsArea(const QPointF& point);
    // The cell's top-left corner cut to whole units.
    static QPointF boardPoint(const ColumnRow& cell);

    explicit GOpponentShips(QQuickItem* parent = nullptr);
    ~GOpponentShips() override;

    // The siblings in the game screen: the cannon it aims, the own fleet whose splashes hide the cross.
    GCannon* gCannon() const { return _gCannon; }
    void setGCannon(GCannon* cannon);
    GShips* ownShips() const { return _ownShips; }
    void setOwnShips(GShips* ships);
    // A touch screen (the profile's isMobile) or a pointer.
    bool touchDevice() const { return _touchDevice; }
    // Seconds until the next staggered replay of a marker this board marks.
    double replayDelay() const { return _replayDelay; }
    void setTouchDevice(bool touch);

    MovieClip* mcCellsArea() const { return _mcCellsArea; }
    QQuickItem* gShips() const { return _gShips; }
    MovieClip* mcCrossAndMask() const { return _mcCrossAndMask; }
    QQuickItem* mcCross() const;
    QQuickItem* gTargetCells() const { return _gTargetCells; }
    GCusror* gCursor() const { return _gCursor; }
    // Where the board's markers come from.
    MarkerPool* markerPool() const { return _markerPool; }
    QList<GShot*> shots() const;
    QList<GShotHit*> shotHits() const;
    QList<GShip*> ships() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void updateDepths();
    GShip* addShip(int column, int row, int size, bool vertical, bool down);
    // The aim point of a cell for the cannon, in the game screen's horizontal coordinates.
    QPointF aimPoint(const ColumnRow& cell) const;

    // The pointer, in the board's coordinates: what the pointer events hand on.
    void pointerMove(const QPointF& point);
    void pointerLeave();
    void pointerRelease(const QPointF& point);
    // The aiming of one frame.
    void aim();

signals:
    void gCannonChanged();
    void ownShipsChanged();
    void touchDeviceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void registerListeners();
    void updateFrameListening();
    bool isAiming() const;
    bool aimAt(const QPointF& point);
    void hideAim();
    void addTargetCell(const ColumnRow& cell);
    void removeTargetCells();
    void onFire(const SocketEvent& event);
    void onShowShips(const SocketEvent& event);
    void restore(const SocketEvent& event);
    void markCell(const ColumnRow& cell, bool quick);
    void markDiagonals(const ColumnRow& cell, bool quick);
    void markAround(const ShipTriple& ship, bool quick);
    void sink(const ShipTriple& ship);
    GShot* addShot(const ColumnRow& cell, bool restore, bool quick);
    GShotHit* addShotHit(const ColumnRow& cell, bool restore);

    QPointer<GCannon> _gCannon;
    QPointer<GShips> _ownShips;
    bool _touchDevice;
    QPointer<MovieClip> _mcCellsArea;
    QQuickItem* _gShips;
    QPointer<MovieClip> _mcCrossAndMask;
    QQuickItem* _gTargetCells;
    GCusror* _gCursor;
    MarkerPool* _markerPool;
    ColumnRow _columnRow;
    QSet<int> dMissShots;
    // Seconds until the next staggered replay of a marker; 0 before each shot's result is drawn.
    double _replayDelay = 0;
    QPointF _pointer;
    bool _hasPointer = false;
    bool _listening = false;
};
