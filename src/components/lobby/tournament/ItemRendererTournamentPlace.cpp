/*
 * Holds the row's player weakly, so a destroyed player reads as null, and sends avatar clicks
 * through the top row's static openProfile(), so both kinds of row react alike.
 */
#include "components/lobby/tournament/ItemRendererTournamentPlace.h"

#include "components/lobby/tournament/ItemRendererTournamentTop.h"
#include "userinfo/UserInfoGorm.h"

ItemRendererTournamentPlace::ItemRendererTournamentPlace(QQuickItem* parent) : QQuickItem(parent)
{
}

void ItemRendererTournamentPlace::setItem(UserInfoGorm* item)
{
    if (_item == item)
        return;
    _item = item;
    emit itemChanged();
}

void ItemRendererTournamentPlace::clickAvatar()
{
    ItemRendererTournamentTop::openProfile(_item);
}
