#pragma once

#include "components/filters/BitmapFilter.h"

#include <QList>
#include <QVariantList>

// A glow whose colour runs along a gradient from where the glow is faint (ratio 0) to where it
// is full (ratio 255); an inner one lies along the inside of the outline, moved `distance` units
// at `angle` degrees.
class GradientGlowFilter : public BitmapFilter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filters come from Filters and from the items that draw them.")
    Q_PROPERTY(double distance MEMBER _distance NOTIFY changed)
    Q_PROPERTY(double angle MEMBER _angle NOTIFY changed)
    Q_PROPERTY(QVariantList colors READ colorList NOTIFY changed)
    Q_PROPERTY(QVariantList alphas READ alphaList NOTIFY changed)
    Q_PROPERTY(QVariantList ratios READ ratioList NOTIFY changed)
    Q_PROPERTY(double blurX MEMBER _blurX NOTIFY changed)
    Q_PROPERTY(double blurY MEMBER _blurY NOTIFY changed)
    Q_PROPERTY(double strength MEMBER _strength NOTIFY changed)
    Q_PROPERTY(QString type MEMBER _type NOTIFY changed)
    Q_PROPERTY(bool knockout MEMBER _knockout NOTIFY changed)
    Q_PROPERTY(QColor faintColor READ faintColor NOTIFY changed)
    Q_PROPERTY(QColor fullColor READ fullColor NOTIFY changed)
    Q_PROPERTY(double effectRadius READ effectRadius NOTIFY changed)
    Q_PROPERTY(double effectOffsetX READ effectOffsetX NOTIFY changed)
    Q_PROPERTY(double effectOffsetY READ effectOffsetY NOTIFY changed)
public:
    static inline const QString INNER = QStringLiteral("inner");
    static inline const QString OUTER = QStringLiteral("outer");

    struct Stop
    {
        quint32 color;
        double alpha;
        int ratio;
    };

    GradientGlowFilter(double distance, double angle, const QList<Stop>& stops, double blur, double strength,
                       const QString& type, QObject* parent = nullptr);

    double distance() const { return _distance; }
    double angle() const { return _angle; }
    const QList<Stop>& stops() const { return _stops; }
    QVariantList colorList() const;
    QVariantList alphaList() const;
    QVariantList ratioList() const;
    double blurX() const { return _blurX; }
    double blurY() const { return _blurY; }
    double strength() const { return _strength; }
    QString type() const { return _type; }
    bool knockout() const { return _knockout; }

    // The colours at the two ends of the gradient, each with its alpha.
    QColor faintColor() const;
    QColor fullColor() const;
    double effectRadius() const;
    double effectOffsetX() const;
    double effectOffsetY() const;

    QString stageUrl() const override;
    double padding() const override;

private:
    double _distance;
    double _angle;
    QList<Stop> _stops;
    double _blurX;
    double _blurY;
    double _strength;
    QString _type;
    bool _knockout = false;
};
