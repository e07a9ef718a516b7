#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cmath>

// A brightening colour transform: every channel times the exposure. A default transform is
// "none": the effect that takes it chooses its own.
class ColorTransform
{
    Q_GADGET
    QML_VALUE_TYPE(colorTransform)
    Q_PROPERTY(double exposure MEMBER exposure)
    Q_PROPERTY(bool isNone READ isNone)
public:
    double exposure = std::nan("");

    static ColorTransform withExposure(double exposure) { return ColorTransform{exposure}; }
    bool isNone() const { return std::isnan(exposure); }
    double exposureOr(double fallback) const { return isNone() ? fallback : exposure; }
};
