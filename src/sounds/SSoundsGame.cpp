/*
 * Requests every effect from the art library when the singleton is made, then plays the battle's
 * shots. playFire() draws a random number, fireFor() maps it to one of three sounds, and SSounds
 * plays the result.
 */
#include "sounds/SSoundsGame.h"

#include "platform/Random.h"
#include "platform/art/ArtLibrary.h"
#include "sounds/SSounds.h"

#include <QJSEngine>

SSoundsGame* SSoundsGame::getInstance()
{
    static SSoundsGame* instance = new SSoundsGame();
    return instance;
}

SSoundsGame* SSoundsGame::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

QStringList SSoundsGame::effects()
{
    return {fire, fire2, fire3, whistleHit, whistleMiss, hit, miss, down, sad1, sad2, happy};
}

SSoundsGame::SSoundsGame()
{
    for (const QString& effect : effects())
        ArtLibrary::getInstance()->sound(effect);
}

QString SSoundsGame::fireFor(double draw)
{
    // A draw of 0.75 fails this test and gives fire2.
    if (draw < 0.6)
        return fire;
    return draw < 0.8 ? fire2 : fire3;
}

void SSoundsGame::playFire()
{
    SSounds::getInstance()->play(fireFor(Random::get()->unit()));
}
