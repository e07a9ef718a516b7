/*
 * Converts blur, strength, distance and angle into the radius, sample count, spread, opacity and
 * offsets used for drawing. The helpers are static and keep no state, so the filter classes share
 * them.
 */
#include "components/filters/BitmapFilter.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
// A blur of n units reaches about 0.6 n pixels on each side once its strength makes it solid.
constexpr double RADIUS_PER_BLUR = 0.6;
constexpr double RADIUS_BASE = 0.5;
constexpr int MAX_SAMPLES = 63;
constexpr double MAX_SPREAD = 0.9;
}

QColor BitmapFilter::colorOf(quint32 rgb, double alpha)
{
    QColor color = QColor::fromRgb(QRgb(rgb & 0xFFFFFF));
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

double BitmapFilter::radiusOf(double blur)
{
    // A blur of 10 gives 10 * 0.6 + 0.5 = 6.5; without blur the base is left out too.
    return blur > 0 ? blur * RADIUS_PER_BLUR + RADIUS_BASE : 0;
}

int BitmapFilter::samplesOf(double radius)
{
    // One centre sample plus a pair per pixel of radius: 6.5 gives 1 + 2 * 7 = 15. Radii above 30
    // already reach the cap of 63.
    return std::min(MAX_SAMPLES, 1 + 2 * int(std::ceil(radius)));
}

double BitmapFilter::spreadOf(double strength)
{
    // Strength 2 gives 0.5 and strength 4 gives 0.75; from 10 on the cap of 0.9 holds.
    return strength > 1 ? std::min(MAX_SPREAD, 1 - 1 / strength) : 0;
}

double BitmapFilter::strengthAlpha(double strength)
{
    return std::clamp(strength, 0.0, 1.0);
}

double BitmapFilter::offsetX(double distance, double angle)
{
    return distance * std::cos(qDegreesToRadians(angle));
}

double BitmapFilter::offsetY(double distance, double angle)
{
    return distance * std::sin(qDegreesToRadians(angle));
}
