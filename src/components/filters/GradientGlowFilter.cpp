/*
 * Describes a glow coloured by a list of stops, giving QML the stops as three parallel lists and
 * the two end colours on their own. The stops are fixed at construction, whereas the other
 * settings can change later.
 */
#include "components/filters/GradientGlowFilter.h"

#include <cmath>

GradientGlowFilter::GradientGlowFilter(double distance, double angle, const QList<Stop>& stops, double blur,
                                       double strength, const QString& type, QObject* parent)
    : BitmapFilter(parent), _distance(distance), _angle(angle), _stops(stops), _blurX(blur), _blurY(blur),
      _strength(strength), _type(type)
{
    // faintColor() and fullColor() take the first and last stop without a check, so an empty list
    // must never get past this point. A single stop is allowed and serves as both ends.
    if (stops.isEmpty())
        throw std::logic_error("GradientGlowFilter, no colour stops");
}

QVariantList GradientGlowFilter::colorList() const
{
    // Entry i here belongs with entry i of alphaList() and ratioList(), so all three must walk the
    // stops in the same order.
    QVariantList colors;
    for (const Stop& stop : _stops)
        colors.append(int(stop.color));
    return colors;
}

QVariantList GradientGlowFilter::alphaList() const
{
    QVariantList alphas;
    for (const Stop& stop : _stops)
        alphas.append(stop.alpha);
    return alphas;
}

QVariantList GradientGlowFilter::ratioList() const
{
    QVariantList ratios;
    for (const Stop& stop : _stops)
        ratios.append(stop.ratio);
    return ratios;
}

QColor GradientGlowFilter::faintColor() const
{
    // Goes by position, not by ratio, so the stops must be listed from faint to full.
    return colorOf(_stops.first().color, _stops.first().alpha);
}

QColor GradientGlowFilter::fullColor() const
{
    return colorOf(_stops.last().color, _stops.last().alpha);
}

double GradientGlowFilter::effectRadius() const
{
    return radiusOf((_blurX + _blurY) / 2);
}

double GradientGlowFilter::effectOffsetX() const
{
    return offsetX(_distance, _angle);
}

double GradientGlowFilter::effectOffsetY() const
{
    return offsetY(_distance, _angle);
}

QString GradientGlowFilter::stageUrl() const
{
    return QStringLiteral("qrc:/Tidewarden/qml/components/filters/GradientGlowStage.qml");
}

double GradientGlowFilter::padding() const
{
    // Any type other than INNER counts as drawing outside and gets a margin for the blur and the
    // shift.
    return _type == INNER ? 0 : std::ceil(effectRadius() + std::abs(_distance)) + 2;
}
