#pragma once

#include <QQuickItem>

// Scales a clip's drawing from its design size to the size the clip is given, on each axis
// apart, the way a picture of the art library stretches when its width or height is set.
class ClipScale : public QQuickTransform
{
    Q_OBJECT
public:
    explicit ClipScale(QObject* parent = nullptr);

    void setFactors(qreal x, qreal y);
    qreal xFactor() const { return _x; }
    qreal yFactor() const { return _y; }

    void applyTo(QMatrix4x4* matrix) const override;

private:
    qreal _x = 1;
    qreal _y = 1;
};
