#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One filter of a filter list: a glow, a shadow, a gradient glow or a blur that a FilterChain
// draws over an item. Filters are plain descriptions; every change of one fires changed().
class BitmapFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filters come from Filters and from the items that draw them.")
    Q_PROPERTY(int quality READ quality CONSTANT)
    Q_PROPERTY(double padding READ padding NOTIFY changed)
public:
    static constexpr int LOW_QUALITY = 1;

    int quality() const { return _quality; }
    // The QML file of the stage that draws this filter.
    virtual QString stageUrl() const = 0;
    // How far the filter draws beyond the item's edges.
    virtual double padding() const = 0;

    // A colour of the form 0xRRGGBB with an alpha.
    static QColor colorOf(quint32 rgb, double alpha);
    // The blur radius, sample count and spread of a blur of `blur` units with a strength, as
    // the drawing effects take them.
    static double radiusOf(double blur);
    static int samplesOf(double radius);
    static double spreadOf(double strength);
    // The opacity that a strength below 1 gives.
    static double strengthAlpha(double strength);
    // The offset of a filter drawn `distance` units away at `angle` degrees (0 is right, 90 down).
    static double offsetX(double distance, double angle);
    static double offsetY(double distance, double angle);

signals:
    void changed();

protected:
    explicit BitmapFilter(QObject* parent = nullptr) : QObject(parent) {}

private:
    int _quality = LOW_QUALITY;
};
