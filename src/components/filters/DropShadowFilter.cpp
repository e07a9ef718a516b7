/*
 * Derives the drawing values of a shadow from its stored settings through the BitmapFilter
 * helpers. Nothing is cached, so each read reflects the current fields.
 */
#include "components/filters/DropShadowFilter.h"

#include <cmath>

DropShadowFilter::DropShadowFilter(double distance, double angle, quint32 color, double alpha, double blur,
                                   double strength, bool inner, QObject* parent)
    : BitmapFilter(parent), _distance(distance), _angle(angle), _color(int(color & 0xFFFFFF)), _alpha(alpha),
      _blurX(blur), _blurY(blur), _strength(strength), _inner(inner)
{
}

QColor DropShadowFilter::effectColor() const
{
    // Strength below 1 fades the colour: alpha 0.8 at strength 0.5 gives 0.4. Above 1 it leaves
    // the alpha alone and acts through effectSpread() instead.
    return colorOf(color(), _alpha * strengthAlpha(_strength));
}

double DropShadowFilter::effectRadius() const
{
    // One radius serves both directions, so unequal blurs are averaged: 4 and 8 count as 6.
    return radiusOf((_blurX + _blurY) / 2);
}

int DropShadowFilter::effectSamples() const
{
    return samplesOf(effectRadius());
}

double DropShadowFilter::effectSpread() const
{
    return spreadOf(_strength);
}

double DropShadowFilter::effectOffsetX() const
{
    return offsetX(_distance, _angle);
}

double DropShadowFilter::effectOffsetY() const
{
    return offsetY(_distance, _angle);
}

QString DropShadowFilter::stageUrl() const
{
    return _inner ? QStringLiteral("qrc:/Tidewarden/qml/components/filters/InnerShadowStage.qml")
                  : QStringLiteral("qrc:/Tidewarden/qml/components/filters/DropShadowStage.qml");
}

double DropShadowFilter::padding() const
{
    // An inner shadow stays inside the outline and needs no margin. Otherwise blur 10 at distance
    // 4 gives ceil(6.5 + 4) + 2 = 13, whatever the angle; std::abs keeps a negative distance from
    // shrinking it.
    return _inner ? 0 : std::ceil(effectRadius() + std::abs(_distance)) + 2;
}
