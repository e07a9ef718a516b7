/*
 * Lets the challenger pick a stake and send the request, and replaces this pop-up with the waiting
 * one when the answer carries no error. clickInvite() checks the chips, listens, sends and sets
 * _requesting; onRequestGame() takes over when the answer comes.
 */
#include "components/lobby/duels/GroupDuelInvite.h"

#include "components/lobby/duels/GroupDuelWaiting.h"
#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/SocketEvent.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

GroupDuelInvite::GroupDuelInvite() : _acBets(bets())
{
}

QVariantList GroupDuelInvite::bets()
{
    QVariantList stakes;
    // The outer loop gives 100, 1000, 10000 and 100000, so with the final million there are 21
    // stakes at indexes 0 to 20; index 7, for example, is 3000.
    for (int step = 100; step <= 100000; step *= 10) {
        for (int multiple = 1; multiple <= 5; ++multiple)
            stakes.append(step * multiple);
    }
    stakes.append(1000000);
    return stakes;
}

void GroupDuelInvite::setSelectedIndex(int index)
{
    // Clamping keeps bet() on an existing stake: -1 becomes 0 and 25 becomes 20.
    setObservable(this, _selectedIndex, std::clamp(index, 0, int(_acBets.size()) - 1),
                  &GroupDuelInvite::selectedIndexChanged);
}

int GroupDuelInvite::bet() const
{
    return _acBets.value(_selectedIndex).toInt();
}

void GroupDuelInvite::setRequesting(bool requesting)
{
    setObservable(this, _requesting, requesting, &GroupDuelInvite::requestingChanged);
}

QString GroupDuelInvite::composeText() const
{
    const QString name = userInfo() ? userInfo()->name() : QString();
    return SLocals::replacePlaceholders(dictionaryText("popUpDuelInviteText"), {{QStringLiteral("_name"), name}});
}

void GroupDuelInvite::updateText()
{
    // The base class connects name, money and language changes to this virtual method, so the
    // chips line is refreshed along with the message.
    DuelPopUp::updateText();
    const QString name = userInfo() ? userInfo()->name() : QString();
    const int chips = userInfo() ? userInfo()->money() : 0;
    setObservable(this, _chipsText,
                  SLocals::replacePlaceholders(dictionaryText("popUpDuelInviteOpponentChips"),
                                               {{QStringLiteral("_name"), name},
                                                {QStringLiteral("_num"), number(chips)},
                                                {QStringLiteral("_chips"), chipsWord(chips)}}),
                  &GroupDuelInvite::chipsTextChanged);
}

void GroupDuelInvite::clickInvite()
{
    if (_requesting || isClosed())
        return;
    playSound(SSounds::click);
    // A stake equal to the player's chips is still allowed; only a higher one leads to the shop.
    if (bet() > SLobby::getInstance()->userInfo()->money()) {
        close();
        SPopUps::getInstance()->alertAndShop();
        return;
    }
    SPopUpsSmall2::getInstance()->removeAll();
    // The listener is in place before the request goes out, so the answer cannot be missed.
    SSocketHTTP::getInstance()->addListener(ServerMethods::requestGame, this,
                                            [this](const SocketEvent& event) { onRequestGame(event); });
    Requests::requestGame(opponentUid(), bet(), opponentData());
    setRequesting(true);
}

void GroupDuelInvite::onRequestGame(const SocketEvent& event)
{
    const int chosenBet = bet();
    // Closing comes before the check, so this pop-up goes away after a failed answer too.
    close();
    UserInfoGorm* player = userInfo();
    if (event.hasError() || !player)
        return;
    // addEventListeners() closes the waiting pop-up at once if the record says the player is
    // offline, so the record is marked online first.
    player->setOnline(true);
    auto* waiting = new GroupDuelWaiting();
    // The record must be set before addEventListeners(), which connects to it.
    waiting->setUserInfo(player);
    waiting->setBet(chosenBet);
    SPopUps::getInstance()->push(waiting);
    waiting->addEventListeners();
}

void GroupDuelInvite::clickClose()
{
    if (!_requesting)
        close();
}

void GroupDuelInvite::keyEnter()
{
    clickInvite();
}

void GroupDuelInvite::keyEscape()
{
    playSound(SSounds::clickCancel);
    close();
}
