/*
 * Maps the state of a control to the name of a skin state through stateless functions.
 * toggleState() builds on buttonState(), and tabVip() reads a mark from tab data of several kinds.
 * The single instance exists so that QML can call them.
 */
#include "components/SkinRules.h"

#include <QJSEngine>
#include <QJSValue>
#include <QVariantMap>

SkinRules* SkinRules::getInstance()
{
    static SkinRules* instance = new SkinRules();
    return instance;
}

SkinRules* SkinRules::create(QQmlEngine*, QJSEngine*)
{
    // The instance is shared and lives until the program ends, so the QML engine must not delete
    // it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

QString SkinRules::buttonState(bool enabled, bool down, bool hovered)
{
    if (!enabled)
        return DISABLED;
    if (down)
        return DOWN;
    return hovered ? OVER : UP;
}

QString SkinRules::toggleState(bool enabled, bool down, bool hovered, bool selected)
{
    const QString state = buttonState(enabled, down, hovered);
    return selected ? state + SELECTED : state;
}

QString SkinRules::scrollBarState(bool enabled, double thumbSize)
{
    if (!enabled)
        return DISABLED;
    return thumbSize >= 1 ? INACTIVE : NORMAL;
}

QString SkinRules::textInputState(bool enabled, const QString& text, const QString& prompt)
{
    const QString state = enabled ? NORMAL : DISABLED;
    return text.isEmpty() && !prompt.isEmpty() ? state + WITH_PROMPT : state;
}

bool SkinRules::tabTakesPointer(bool enabled, bool selected)
{
    return enabled && !selected;
}

bool SkinRules::tabVip(const QVariant& data, bool vip)
{
    // Data from QML may arrive wrapped in a QJSValue; unwrapping it first lets the object and map
    // cases below work on plain data.
    const QVariant plain = data.canConvert<QJSValue>() ? data.value<QJSValue>().toVariant() : data;
    if (QObject* object = plain.value<QObject*>()) {
        const QVariant value = object->property(FOR_VIP_ONLY.toLatin1().constData());
        // An invalid value means the object has no such property, which differs from a stored
        // false. With vip true, a stored false gives false, while a missing mark keeps true.
        return value.isValid() ? value.toBool() : vip;
    }
    const QVariantMap map = plain.toMap();
    return map.contains(FOR_VIP_ONLY) ? map.value(FOR_VIP_ONLY).toBool() : vip;
}
