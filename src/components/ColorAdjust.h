#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The colour of an item as the attention effects change it: exposure (a brightening factor),
// a tint colour with its amount, and brightness. While any of them is off its neutral value the
// item is drawn through our colour shader on its layer; back at neutral the item's former layer
// settings return.
class ColorAdjust : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An item's ColorAdjust comes from Filters.colorAdjustOf")
    Q_PROPERTY(double exposure READ exposure WRITE setExposure NOTIFY exposureChanged)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor NOTIFY tintColorChanged)
    Q_PROPERTY(double tintAmount READ tintAmount WRITE setTintAmount NOTIFY tintAmountChanged)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
public:
    // The item's adjustment, made on first use; it lives as long as the item.
    static ColorAdjust* of(QQuickItem* target);
    // The item's adjustment, or nullptr when nothing has adjusted the item yet.
    static ColorAdjust* find(const QQuickItem* target);

    double exposure() const { return _exposure; }
    void setExposure(double exposure);
    QColor tintColor() const { return _tintColor; }
    void setTintColor(const QColor& color);
    double tintAmount() const { return _tintAmount; }
    void setTintAmount(double amount);
    double brightness() const { return _brightness; }
    void setBrightness(double brightness);

    bool isNeutral() const;
    // Whether the item is drawn through the colour shader now.
    bool drawn() const { return _drawn; }

signals:
    void exposureChanged();
    void tintColorChanged();
    void tintAmountChanged();
    void brightnessChanged();
    void drawnChanged();

private:
    explicit ColorAdjust(QQuickItem* target);
    void follow();
    void install();
    void uninstall();

    QPointer<QQuickItem> _target;
    double _exposure = 1;
    QColor _tintColor = Qt::white;
    double _tintAmount = 0;
    double _brightness = 1;
    bool _drawn = false;
    QVariant _formerLayerEnabled;
    QVariant _formerLayerEffect;
};
