/*
 * Names the sound effects of the battle and declares the singleton through which QML and C++ fire
 * a random shot.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The sound effects of the naval battle; they sound through SSounds::play.
class SSoundsGame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // These values are the keys handed to the art library and to SSounds::play(). A new one must
    // also go into effects(), or the constructor will not request it.
    static inline const QString fire = QStringLiteral("fire");
    static inline const QString fire2 = QStringLiteral("fire2");
    static inline const QString fire3 = QStringLiteral("fire3");
    static inline const QString whistleHit = QStringLiteral("whistleHit");
    static inline const QString whistleMiss = QStringLiteral("whistleMiss");
    static inline const QString hit = QStringLiteral("hit");
    static inline const QString miss = QStringLiteral("miss");
    static inline const QString down = QStringLiteral("down");
    static inline const QString sad1 = QStringLiteral("sad1");
    static inline const QString sad2 = QStringLiteral("sad2");
    static inline const QString happy = QStringLiteral("happy");

    static SSoundsGame* getInstance();
    static SSoundsGame* create(QQmlEngine*, QJSEngine*);
    static QStringList effects();

    // A shot: fire six times in ten, fire2 and fire3 twice each.
    Q_INVOKABLE void playFire();
    // Depends on the draw alone, so its result is repeatable: 0.59 gives fire, 0.6 gives fire2 and
    // 0.8 gives fire3.
    static QString fireFor(double draw);

private:
    SSoundsGame();
};
