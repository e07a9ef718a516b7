/*
 * Turns a list entry and a place number into the values a top row shows. The entry decides player,
 * name, score and VIP mark, the place decides the prize. Each side has its own signal: changes in
 * the TopItem are passed on as itemChanged, changes in the tournament's prizes as prizeChanged.
 */
#include "components/lobby/tournament/ItemRendererTournamentTop.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/TopItem.h"
#include "global/SGlobal.h"
#include "sounds/SSounds.h"
#include "tournament/STournament.h"
#include "tournament/TournamentPrize.h"
#include "userinfo/UserInfoGorm.h"

ItemRendererTournamentTop::ItemRendererTournamentTop(QQuickItem* parent) : QQuickItem(parent)
{
    STournament* tournament = STournament::getInstance();
    for (auto changed : {&STournament::prize0Changed, &STournament::prize1Changed, &STournament::prize2Changed,
                         &STournament::prize3Changed, &STournament::prize4Changed, &STournament::allPrizesMoneyChanged})
        connect(tournament, changed, this, &ItemRendererTournamentTop::prizeChanged);
}

void ItemRendererTournamentTop::setItem(const QVariant& item)
{
    if (_item == item)
        return;
    // Has to run while _item still holds the old entry, since topItem() reads it. Without the
    // disconnect a former slot would go on firing itemChanged on this row.
    if (TopItem* old = topItem())
        disconnect(old, nullptr, this, nullptr);
    _item = item;
    if (TopItem* slot = topItem()) {
        for (auto changed : {&TopItem::userInfoChanged, &TopItem::moneyChanged, &TopItem::vipChanged})
            connect(slot, changed, this, &ItemRendererTournamentTop::itemChanged);
    }
    emit itemChanged();
}

void ItemRendererTournamentTop::setPlace(int place)
{
    if (_place == place)
        return;
    _place = place;
    emit placeChanged();
    // The prize is looked up by place, so a new place means a new prize too.
    emit prizeChanged();
}

TopItem* ItemRendererTournamentTop::topItem() const
{
    // An empty text gives null here, which the getters turn into no player, an empty name, 0 and
    // false.
    return qobject_cast<TopItem*>(_item.value<QObject*>());
}

UserInfoGorm* ItemRendererTournamentTop::userInfo() const
{
    const TopItem* slot = topItem();
    return slot ? slot->userInfo() : nullptr;
}

QString ItemRendererTournamentTop::name() const
{
    const UserInfoGorm* player = userInfo();
    return player ? player->name() : QString();
}

int ItemRendererTournamentTop::score() const
{
    const TopItem* slot = topItem();
    return slot && slot->userInfo() ? slot->money() : 0;
}

bool ItemRendererTournamentTop::vip() const
{
    const TopItem* slot = topItem();
    return slot && slot->vip();
}

int ItemRendererTournamentTop::prize() const
{
    STournament* tournament = STournament::getInstance();
    const TournamentPrize* prizes[] = {tournament->prize0(), tournament->prize1(), tournament->prize2(),
                                       tournament->prize3(), tournament->prize4()};
    // The range test has to precede the indexing. Place 1 reads prizes[0] and place 5 reads
    // prizes[4]; 0, the initial value, and 6 give 0, as does a null prize.
    if (_place < 1 || _place > int(std::size(prizes)) || !prizes[_place - 1])
        return 0;
    return prizes[_place - 1]->moneyPlusJackpot();
}

void ItemRendererTournamentTop::clickAvatar()
{
    openProfile(userInfo());
}

void ItemRendererTournamentTop::openProfile(UserInfoGorm* player)
{
    // The tournament windows leave before the profile opens. Being static, this uses nothing of
    // the row, so the row may go with its window.
    SPopUps::getInstance()->removeByClass(CC::GroupTournament);
    SSounds::getInstance()->play(SSounds::click);
    SGlobal::getInstance()->showUserInfo(player);
}
