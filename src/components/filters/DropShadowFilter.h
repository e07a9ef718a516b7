/*
 * Holds the settings of a shadow and offers QML both the raw values and the effect values computed
 * from them. The raw ones are MEMBER properties: QML writes straight into the fields, and the
 * generated code emits changed() when a value differs. Since the effect properties and padding
 * notify through the same signal, a write to one setting makes bindings to all of them read again.
 */
#pragma once

#include "components/filters/BitmapFilter.h"

// A shadow of the item's outline, moved `distance` units at `angle` degrees; an inner shadow
// falls inside the outline instead.
class DropShadowFilter : public BitmapFilter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filters come from Filters and from the items that draw them.")
    Q_PROPERTY(double distance MEMBER _distance NOTIFY changed)
    Q_PROPERTY(double angle MEMBER _angle NOTIFY changed)
    Q_PROPERTY(int color MEMBER _color NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER _alpha NOTIFY changed)
    Q_PROPERTY(double blurX MEMBER _blurX NOTIFY changed)
    Q_PROPERTY(double blurY MEMBER _blurY NOTIFY changed)
    Q_PROPERTY(double strength MEMBER _strength NOTIFY changed)
    Q_PROPERTY(bool inner MEMBER _inner NOTIFY changed)
    Q_PROPERTY(bool knockout MEMBER _knockout NOTIFY changed)
    Q_PROPERTY(bool hideObject MEMBER _hideObject NOTIFY changed)
    Q_PROPERTY(QColor effectColor READ effectColor NOTIFY changed)
    Q_PROPERTY(double effectRadius READ effectRadius NOTIFY changed)
    Q_PROPERTY(int effectSamples READ effectSamples NOTIFY changed)
    Q_PROPERTY(double effectSpread READ effectSpread NOTIFY changed)
    Q_PROPERTY(double effectOffsetX READ effectOffsetX NOTIFY changed)
    Q_PROPERTY(double effectOffsetY READ effectOffsetY NOTIFY changed)
public:
    // A single blur fills both blurX and blurY; they can differ only after a property write.
    DropShadowFilter(double distance, double angle, quint32 color, double alpha, double blur, double strength,
                     bool inner = false, QObject* parent = nullptr);

    double distance() const { return _distance; }
    double angle() const { return _angle; }
    quint32 color() const { return quint32(_color); }
    double alpha() const { return _alpha; }
    double blurX() const { return _blurX; }
    double blurY() const { return _blurY; }
    double strength() const { return _strength; }
    bool inner() const { return _inner; }
    bool knockout() const { return _knockout; }
    bool hideObject() const { return _hideObject; }

    QColor effectColor() const;
    double effectRadius() const;
    int effectSamples() const;
    double effectSpread() const;
    double effectOffsetX() const;
    double effectOffsetY() const;

    QString stageUrl() const override;
    double padding() const override;

private:
    double _distance;
    double _angle;
    // Kept as int to match the QML property, while color() hands it out as quint32. The
    // constructor masks it to 24 bits but a property write does not, so effectColor() relies on
    // the mask in colorOf().
    int _color;
    double _alpha;
    double _blurX;
    double _blurY;
    double _strength;
    // Besides the look, this chooses the stage file and whether padding() is zero.
    bool _inner;
    bool _knockout = false;
    bool _hideObject = false;
};
