/*
 * Switches an item's layer to a colour effect while its adjustment is off neutral, and puts the
 * layer back afterwards. Each setter's change signal leads to follow(), which picks install() or
 * uninstall() from the current values. The adjustment is a named child of its item, which is how
 * find() meets it again, and the effect component is shared by all items of one engine.
 */
#include "components/ColorAdjust.h"

#include "global/Observable.h"
#include "logs/SLogs.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
constexpr const char* OBJECT_NAME = "colorAdjust";

// The item's layer (its offscreen drawing), made on first use.
QObject* layerOf(QQuickItem* item)
{
    return item ? item->property("layer").value<QObject*>() : nullptr;
}

// The engine of the item, or of its nearest ancestor that has one: a picture made in C++ inside a
// QML skin belongs to no engine itself.
QQmlEngine* engineOf(QQuickItem* item)
{
    for (QQuickItem* ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        if (QQmlEngine* engine = qmlEngine(ancestor))
            return engine;
    }
    return nullptr;
}

// The component of the colour effect, made inside QML: a layer creates its effect in the
// component's creation context, which only a component declared in QML has.
QQmlComponent* effectComponent(QQmlEngine* engine)
{
    // One component is kept per engine. The QPointer turns null when an engine takes its component
    // down with it, so a new engine at the same address gets a fresh one.
    static QHash<QQmlEngine*, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent>& component = components[engine];
    if (component)
        return component;
    QQmlComponent holder(engine);
    holder.setData("import QtQml\nimport Tidewarden\nQtObject { property Component effect: ColorTransformEffect {} }",
                   QUrl());
    QObject* made = holder.create();
    if (!made) {
        SLogs::getInstance()->log(QStringLiteral("ColorAdjust.effectComponent, broken effect : ") + holder.errorString(),
                                  LogLevel::WARN);
        // The cache entry stays null, so the next call tries again.
        return nullptr;
    }
    // The component belongs to the object just made; parenting that to the engine keeps both alive
    // after the holder is gone.
    made->setParent(engine);
    component = made->property("effect").value<QQmlComponent*>();
    return component;
}
}

ColorAdjust::ColorAdjust(QQuickItem* target) : QObject(target), _target(target)
{
    setObjectName(QString::fromLatin1(OBJECT_NAME));
    // follow() judges by the fields, so a value must be stored before its signal is emitted.
    for (auto signal : {&ColorAdjust::exposureChanged, &ColorAdjust::tintColorChanged,
                        &ColorAdjust::tintAmountChanged, &ColorAdjust::brightnessChanged})
        connect(this, signal, this, &ColorAdjust::follow);
}

ColorAdjust* ColorAdjust::of(QQuickItem* target)
{
    if (!target)
        throw std::logic_error("ColorAdjust.of, target is null");
    if (ColorAdjust* known = find(target))
        return known;
    // The constructor makes the target the parent, which owns and deletes the adjustment; callers
    // must not delete it.
    return new ColorAdjust(target);
}

ColorAdjust* ColorAdjust::find(const QQuickItem* target)
{
    return target ? target->findChild<ColorAdjust*>(QString::fromLatin1(OBJECT_NAME), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void ColorAdjust::setExposure(double exposure)
{
    setObservable(this, _exposure, exposure, &ColorAdjust::exposureChanged);
}

void ColorAdjust::setTintColor(const QColor& color)
{
    setObservable(this, _tintColor, color, &ColorAdjust::tintColorChanged);
}

void ColorAdjust::setTintAmount(double amount)
{
    setObservable(this, _tintAmount, amount, &ColorAdjust::tintAmountChanged);
}

void ColorAdjust::setBrightness(double brightness)
{
    setObservable(this, _brightness, brightness, &ColorAdjust::brightnessChanged);
}

bool ColorAdjust::isNeutral() const
{
    // The tint colour has no say, since an amount of 0 hides it. The amount is tested with
    // qFuzzyIsNull because qFuzzyCompare does not work against 0. An exposure of 1.3 alone makes
    // the item not neutral.
    return qFuzzyCompare(_exposure, 1.0) && qFuzzyIsNull(_tintAmount) && qFuzzyCompare(_brightness, 1.0);
}

void ColorAdjust::follow()
{
    if (isNeutral())
        uninstall();
    else
        install();
}

void ColorAdjust::install()
{
    QQmlEngine* engine = engineOf(_target);
    // Once drawn, a second run would save our own effect as the former one. An item without an
    // engine yet is left alone, and the next change of a value tries again.
    if (_drawn || !engine)
        return;
    QQmlComponent* component = effectComponent(engine);
    QObject* layer = layerOf(_target);
    if (!component || !layer)
        return;
    _formerLayerEnabled = layer->property("enabled");
    _formerLayerEffect = layer->property("effect");
    // The effect goes in before the layer is enabled, so a layer that was off never comes on
    // without it.
    layer->setProperty("effect", QVariant::fromValue(component));
    layer->setProperty("enabled", true);
    setObservable(this, _drawn, true, &ColorAdjust::drawnChanged);
}

void ColorAdjust::uninstall()
{
    if (!_drawn)
        return;
    // The target may already be gone; the drawn flag is still reset below.
    if (QObject* layer = layerOf(_target)) {
        layer->setProperty("enabled", _formerLayerEnabled);
        layer->setProperty("effect", _formerLayerEffect);
    }
    setObservable(this, _drawn, false, &ColorAdjust::drawnChanged);
}
