#pragma once

#include "ColumnRow.h"
#include "ShipTriple.h"

#include <QJsonValue>
#include <QList>
#include <QQuickItem>
#include <functional>

// What the two boards do alike with the layer that holds their ships and markers: adding and
// dropping pictures, finding markers by cell, fading them, reading the ships the server lists and
// drawing lower rows in front.
class BoardLayer
{
public:
    template <class T>
    static QList<T*> childrenOf(const QQuickItem* layer)
    {
        QList<T*> result;
        for (QQuickItem* child : layer->childItems()) {
            if (auto* typed = qobject_cast<T*>(child))
                result.append(typed);
        }
        return result;
    }

    // The first marker of that kind standing on the cell.
    template <class Marker>
    static Marker* markerAt(const QQuickItem* layer, const ColumnRow& cell)
    {
        for (Marker* marker : childrenOf<Marker>(layer)) {
            if (marker->columnRow() == cell)
                return marker;
        }
        return nullptr;
    }

    // The layer owns what it shows.
    static void adopt(QQuickItem* layer, QQuickItem* child);
    static void remove(QQuickItem* item);
    static void removeChildren(QQuickItem* layer);
    // Opacity to 0, linearly, then hidden; `done` runs after, unless the item is gone by then.
    static void fadeOut(QQuickItem* item, int durationMs, const std::function<void()>& done = {});
    // The ships of a list that lie wholly on the board, each wrong one logged as "<where>, wrong ship";
    // a list longer than the room left in a fleet (a board shows no more than one) is logged and read
    // no further than that room.
    static QList<ShipTriple> listedShips(const QJsonValue& list, const QString& where,
                                         qsizetype room = ShipTriple::FLEET_SIZE);
    // Sorted by y ascending and, for equal y, by x descending, so that lower rows are drawn in front.
    static void updateDepths(QQuickItem* layer);
};
