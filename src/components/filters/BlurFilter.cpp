/*
 * Describes a blur by two independent amounts and names the QML stage that draws it.
 */
#include "components/filters/BlurFilter.h"

#include "global/Observable.h"

#include <algorithm>
#include <cmath>

BlurFilter::BlurFilter(double blurX, double blurY, QObject* parent) : BitmapFilter(parent), _blurX(blurX), _blurY(blurY)
{
}

void BlurFilter::setBlurX(double blur)
{
    setObservable(this, _blurX, blur, &BlurFilter::changed);
}

void BlurFilter::setBlurY(double blur)
{
    setObservable(this, _blurY, blur, &BlurFilter::changed);
}

QString BlurFilter::stageUrl() const
{
    return QStringLiteral("qrc:/Tidewarden/qml/components/filters/BlurStage.qml");
}

double BlurFilter::padding() const
{
    // The larger direction sets one margin for both: blurs of 5 and 8 give 8 / 2 + 1 = 5.
    return std::ceil(std::max(_blurX, _blurY) / 2) + 1;
}
