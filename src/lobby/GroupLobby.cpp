#include "lobby/GroupLobby.h"

#include "global/SGlobal.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "tidewarden.h"

GroupLobby::GroupLobby(QObject* parent) : ScreenGroup(parent)
{
    SSocketHTTP::getInstance();
    SGlobal* global = SGlobal::getInstance();
    connect(global, &SGlobal::stateChanged, this, [this, global] {
        setVisible(global->state() != SGlobal::GAME);
        global->state() == SGlobal::LOBBY ? playMusic() : stopMusic();
    });
}

void GroupLobby::playMusic()
{
    SSounds::getInstance()->playURL(tidewarden::getInstance()->lobbyMusicURL());
}

void GroupLobby::stopMusic()
{
    SSounds::getInstance()->stopURL(tidewarden::getInstance()->lobbyMusicURL());
}
