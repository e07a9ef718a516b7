/*
 * Takes pictures into a board's layer, removes or fades them, reads ship lists and puts the
 * pictures in drawing order. These methods keep no record beside the layer's child list, so a
 * removed item leaves that list at once although its deletion comes later.
 */
#include "BoardLayer.h"

#include "logs/SLogs.h"
#include "platform/Tweens.h"

#include <QJsonArray>
#include <QPointer>
#include <algorithm>

void BoardLayer::adopt(QQuickItem* layer, QQuickItem* child)
{
    // The first call passes ownership, the second makes the child part of the drawn scene.
    child->setParent(layer);
    child->setParentItem(layer);
}

void BoardLayer::remove(QQuickItem* item)
{
    // Tweens stop first so that none goes on changing an item about to be deleted.
    Tweens::killTweensOf(item);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void BoardLayer::removeChildren(QQuickItem* layer)
{
    // remove() takes items out of the layer, so the loop runs over a copy of the list.
    const QList<QQuickItem*> children = layer->childItems();
    for (QQuickItem* child : children)
        remove(child);
}

void BoardLayer::fadeOut(QQuickItem* item, int durationMs, const std::function<void()>& done)
{
    QPointer<QQuickItem> alive(item);
    Tweens::to(item, item, "opacity", 0.0, durationMs, 0, QEasingCurve::Linear, [alive, done] {
        if (!alive)
            return;
        alive->setVisible(false);
        if (done)
            done();
    });
}

QList<ShipTriple> BoardLayer::listedShips(const QJsonValue& list, const QString& where, qsizetype room)
{
    const QJsonArray entries = list.toArray();
    room = qMax(room, qsizetype(0));
    if (entries.size() > room)
        SLogs::getInstance()->log(
            QStringLiteral("%1, more ships than a fleet : %2 listed, room for %3").arg(where).arg(entries.size()).arg(room),
            LogLevel::ERROR);
    QList<ShipTriple> ships;
    // With 12 listed and room for 10, the first 10 are read; a wrong one among them is not made up
    // for by the eleventh.
    for (qsizetype i = 0; i < qMin(entries.size(), room); ++i) {
        if (const std::optional<ShipTriple> ship = ShipTriple::fromJson(entries.at(i)))
            ships.append(*ship);
        else
            SLogs::getInstance()->log(where + QStringLiteral(", wrong ship : ") + ShipTriple::text(entries.at(i)),
                                      LogLevel::ERROR);
    }
    return ships;
}

// Restacking an item walks all its siblings, so only the items out of place are moved: a marker
// added to a sorted layer costs one move, not one per item.
void BoardLayer::updateDepths(QQuickItem* layer)
{
    QList<QQuickItem*> sorted = layer->childItems();
    std::stable_sort(sorted.begin(), sorted.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() > b->x();
    });
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        // Read anew at each step, since a move shifts the siblings behind it; after step i the
        // first i + 1 children stand in order.
        QQuickItem* standing = layer->childItems().at(i);
        if (standing == sorted.at(i))
            continue;
        if (i == 0)
            sorted.at(i)->stackBefore(standing);
        else
            sorted.at(i)->stackAfter(sorted.at(i - 1));
    }
}
