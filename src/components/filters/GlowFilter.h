/*
 * Holds a glow's settings as MEMBER properties, which QML writes directly into the fields, next to
 * read-only effect values computed from them. All share the changed() signal, so any setting that
 * changes refreshes every derived value.
 */
#pragma once

#include "components/filters/BitmapFilter.h"

// A glow around the item's outline (or inside it when inner), in one colour.
class GlowFilter : public BitmapFilter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filters come from Filters and from the items that draw them.")
    Q_PROPERTY(int color MEMBER _color NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER _alpha NOTIFY changed)
    Q_PROPERTY(double blurX MEMBER _blurX NOTIFY changed)
    Q_PROPERTY(double blurY MEMBER _blurY NOTIFY changed)
    Q_PROPERTY(double strength MEMBER _strength NOTIFY changed)
    Q_PROPERTY(bool inner MEMBER _inner NOTIFY changed)
    Q_PROPERTY(bool knockout MEMBER _knockout NOTIFY changed)
    Q_PROPERTY(QColor effectColor READ effectColor NOTIFY changed)
    Q_PROPERTY(double effectRadius READ effectRadius NOTIFY changed)
    Q_PROPERTY(int effectSamples READ effectSamples NOTIFY changed)
    Q_PROPERTY(double effectSpread READ effectSpread NOTIFY changed)
public:
    // The blur applies to both directions, and the glow starts as an outer one; inner is not a
    // parameter and is switched on through its property.
    GlowFilter(quint32 color, double alpha, double blur, double strength, QObject* parent = nullptr);

    quint32 color() const { return quint32(_color); }
    double alpha() const { return _alpha; }
    double blurX() const { return _blurX; }
    double blurY() const { return _blurY; }
    double strength() const { return _strength; }
    bool inner() const { return _inner; }
    bool knockout() const { return _knockout; }

    QColor effectColor() const;
    double effectRadius() const;
    int effectSamples() const;
    double effectSpread() const;

    QString stageUrl() const override;
    double padding() const override;

private:
    // Signed for the sake of the QML property; color() converts it back. Property writes are not
    // masked to 24 bits, which colorOf() makes up for.
    int _color;
    double _alpha;
    double _blurX;
    double _blurY;
    double _strength;
    bool _inner = false;
    bool _knockout = false;
};
