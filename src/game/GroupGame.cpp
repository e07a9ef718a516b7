#include "game/GroupGame.h"

#include "game/SGame.h"

GroupGame::GroupGame(QObject* parent) : ScreenGroup(parent)
{
    // The opponent board calls up the game model while the screens are built.
    SGame::getInstance();
}
