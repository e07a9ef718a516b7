#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How the skins of the UI kit pick their view state from their host control, and the small rules
// that some skins add. Skins bind to these: SkinRules.buttonState(enabled, down, hovered).
class SkinRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static inline const QString UP = QStringLiteral("up");
    static inline const QString OVER = QStringLiteral("over");
    static inline const QString DOWN = QStringLiteral("down");
    static inline const QString DISABLED = QStringLiteral("disabled");
    static inline const QString SELECTED = QStringLiteral("AndSelected");
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString INACTIVE = QStringLiteral("inactive");
    static inline const QString WITH_PROMPT = QStringLiteral("WithPrompt");
    static inline const QString FOR_VIP_ONLY = QStringLiteral("forVipOnly");

    static SkinRules* getInstance();
    static SkinRules* create(QQmlEngine*, QJSEngine*);

    // "up", "over", "down" or "disabled": a disabled control ignores the pointer, and a pressed
    // one looks pressed whether or not the pointer is over it.
    Q_INVOKABLE static QString buttonState(bool enabled, bool down, bool hovered);
    // The same with "AndSelected" added while the control is selected ("upAndSelected", ...).
    Q_INVOKABLE static QString toggleState(bool enabled, bool down, bool hovered, bool selected);
    // "normal", "disabled" or, for a bar with nothing to scroll (its thumb fills it), "inactive".
    Q_INVOKABLE static QString scrollBarState(bool enabled, double thumbSize);
    // "normal" or "disabled", with "WithPrompt" added while the text is empty and a prompt is set.
    Q_INVOKABLE static QString textInputState(bool enabled, const QString& text, const QString& prompt);
    // A tab takes the hand cursor, and acts as a button for the pointer, only while it can be chosen.
    Q_INVOKABLE static bool tabTakesPointer(bool enabled, bool selected);
    // The VIP mark of a tab after a layout pass: the data's "forVipOnly" when it has one, else as it was.
    Q_INVOKABLE static bool tabVip(const QVariant& data, bool vip);

private:
    SkinRules() = default;
};
