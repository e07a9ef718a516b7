#pragma once

#include "components/filters/BitmapFilter.h"

// A blur of blurX units across and blurY units up and down (0 leaves that direction sharp).
class BlurFilter : public BitmapFilter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filters come from Filters and from the items that draw them.")
    Q_PROPERTY(double blurX READ blurX WRITE setBlurX NOTIFY changed)
    Q_PROPERTY(double blurY READ blurY WRITE setBlurY NOTIFY changed)
public:
    BlurFilter(double blurX, double blurY, QObject* parent = nullptr);

    double blurX() const { return _blurX; }
    void setBlurX(double blur);
    double blurY() const { return _blurY; }
    void setBlurY(double blur);

    QString stageUrl() const override;
    double padding() const override;

private:
    double _blurX;
    double _blurY;
};
