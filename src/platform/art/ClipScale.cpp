/*
 * Applies separate horizontal and vertical factors to an item's matrix, asking for a redraw only
 * when a factor really changes.
 */
#include "platform/art/ClipScale.h"

#include <QMatrix4x4>

ClipScale::ClipScale(QObject* parent) : QQuickTransform(parent)
{
}

void ClipScale::setFactors(qreal x, qreal y)
{
    if (qFuzzyCompare(x, _x) && qFuzzyCompare(y, _y))
        return;
    _x = x;
    _y = y;
    update();
}

void ClipScale::applyTo(QMatrix4x4* matrix) const
{
    matrix->scale(float(_x), float(_y));
}
