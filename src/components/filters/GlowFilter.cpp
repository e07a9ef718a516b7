/*
 * Computes a glow's drawing values from its current settings, with no offset because a glow stays
 * centred on the item.
 */
#include "components/filters/GlowFilter.h"

#include <cmath>

GlowFilter::GlowFilter(quint32 color, double alpha, double blur, double strength, QObject* parent)
    : BitmapFilter(parent), _color(int(color & 0xFFFFFF)), _alpha(alpha), _blurX(blur), _blurY(blur), _strength(strength)
{
}

QColor GlowFilter::effectColor() const
{
    // Strength only dims here, up to 1; anything beyond that goes into effectSpread().
    return colorOf(color(), _alpha * strengthAlpha(_strength));
}

double GlowFilter::effectRadius() const
{
    return radiusOf((_blurX + _blurY) / 2);
}

int GlowFilter::effectSamples() const
{
    return samplesOf(effectRadius());
}

double GlowFilter::effectSpread() const
{
    return spreadOf(_strength);
}

QString GlowFilter::stageUrl() const
{
    return QStringLiteral("qrc:/Tidewarden/qml/components/filters/GlowStage.qml");
}

double GlowFilter::padding() const
{
    // An outer glow with blur 10 has radius 6.5 and so needs 7 + 2 = 9; an inner one draws nothing
    // outside the item.
    return _inner ? 0 : std::ceil(effectRadius()) + 2;
}
