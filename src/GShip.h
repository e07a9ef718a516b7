#pragma once

#include "ColumnRow.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class GShipN;
class GShips;
class Timer;

// One ship on either board: a picture chosen by size, orientation and sunk state, standing on the
// cell of its first deck (top or left end) of the slanted board drawing. While the own fleet is
// placed the player drags a ship, taps it to turn it, and drops it onto the nearest free place.
// Also the geometry of the board drawing that every battle widget shares.
class GShip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool vertical READ vertical NOTIFY verticalChanged)
    Q_PROPERTY(bool down READ down WRITE setDown NOTIFY downChanged)
    Q_PROPERTY(int column READ column NOTIFY columnChanged)
    Q_PROPERTY(int row READ row NOTIFY rowChanged)
    Q_PROPERTY(bool draggable READ draggable WRITE setDraggable NOTIFY draggableChanged)
    Q_PROPERTY(bool draging READ draging NOTIFY dragingChanged)
public:
    static constexpr double DX = 30.2;
    static constexpr double DY = 29.5;
    static constexpr double SHIFT = 5.3;
    static constexpr double DRAG_TIME = 0.3;
    // A drag whose ship corner leaves this rectangle (in the fleet's coordinates) is cancelled.
    static QRectF dragBounds() { return {-DX, -2 * DY, 700, 14 * DY}; }
    // A ship released with its corner this far right or further goes back to its parking place.
    static constexpr double DROP_LIMIT_X = 11 * DX;
    // A release nearer than this to the press point is a tap.
    static constexpr double TAP_DISTANCE = 2;

    static QPointF getXY(double column, double row);
    static QPointF getXYCenter(double column, double row);
    static ColumnRow getColumnRow(double x, double y);
    static ColumnRow getColumnRowFromCenter(double x, double y);

    explicit GShip(QQuickItem* parent = nullptr);
    ~GShip() override;

    // Every creator calls it once; throws for a size outside 1..4 and then changes nothing.
    void setSizeVertical(int size, bool vertical, bool down);

    int size() const { return _size; }
    bool vertical() const { return _vertical; }
    bool down() const { return _down; }
    // Marks an intact ship sunk; a sunk ship stays sunk.
    void setDown(bool down);
    int column() const { return _column; }
    int row() const { return _row; }
    bool isOnBoard() const;
    double defaultColumn() const { return _defaultColumn; }
    double defaultRow() const { return _defaultRow; }
    void setDefaultColumnRow(double column, double row);
    bool draggable() const { return _draggable; }
    void setDraggable(bool draggable);
    bool draging() const { return _draging; }

    QList<GShipN*> pictures() const;

    Q_INVOKABLE void rot();
    Q_INVOKABLE void moveTo(double column, double row, double time = 0);
    Q_INVOKABLE void moveToDefault(double time = DRAG_TIME);
    void startDrag();
    Q_INVOKABLE void stopDrag();

    // The pointer, in the parent's coordinates: what the mouse events hand on.
    void pointerPress(const QPointF& point);
    void pointerMove(const QPointF& point);
    void pointerRelease(const QPointF& point);
    // The per-frame look at a dragged ship: outside the drag bounds it goes back to parking.
    void checkDragBounds();

signals:
    void sizeChanged();
    void verticalChanged();
    void downChanged();
    void columnChanged();
    void rowChanged();
    void draggableChanged();
    void dragingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    bool takesPointer() const;
    QPointF parentPoint(const QMouseEvent* event) const;
    GShips* fleet() const;
    void addPicture(bool vertical);
    void dropPictures();
    void removeOldestPicture();
    void updateSize();
    void setVertical(bool vertical);
    void setDraging(bool draging);
    void setColumnRow(int column, int row);
    void drop();
    void cancelDrag();

    int _size = 0;
    bool _vertical = false;
    bool _down = false;
    int _column = 0;
    int _row = 0;
    double _defaultColumn = 0;
    double _defaultRow = 0;
    bool _draggable = false;
    bool _draging = false;
    bool _following = false;
    bool _hasPressPoint = false;
    QPointF _pressPoint;
    QPointF _pointer;
    QPointF _grabOffset;
    QList<QPointer<GShipN>> _pictures;
    Timer* _stopDragTimer;
};
