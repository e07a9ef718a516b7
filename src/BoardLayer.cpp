#include "BoardLayer.h"

#include "platform/Tweens.h"

#include <QPointer>
#include <algorithm>

void BoardLayer::adopt(QQuickItem* layer, QQuickItem* child)
{
    child->setParent(layer);
    child->setParentItem(layer);
}

void BoardLayer::remove(QQuickItem* item)
{
    Tweens::killTweensOf(item);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void BoardLayer::removeChildren(QQuickItem* layer)
{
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

void BoardLayer::updateDepths(QQuickItem* layer)
{
    QList<QQuickItem*> sorted = layer->childItems();
    std::stable_sort(sorted.begin(), sorted.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() > b->x();
    });
    for (qsizetype i = 1; i < sorted.size(); ++i)
        sorted.at(i)->stackAfter(sorted.at(i - 1));
}
