#pragma once

#include "ColumnRow.h"

#include <QList>
#include <QQuickItem>
#include <functional>

// What the two boards do alike with the layer that holds their ships and markers: adding and
// dropping pictures, finding markers by cell, fading them and drawing lower rows in front.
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
    // Sorted by y ascending and, for equal y, by x descending, so that lower rows are drawn in front.
    static void updateDepths(QQuickItem* layer);
};
