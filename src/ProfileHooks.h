#pragma once

#include "ProfileHook.h"

#include <QList>
#include <QVariantMap>
#include <QString>

class MovieClip;
class Product;
class QObject;
class QQuickItem;

// The optional members of a game's profile, declared in one place. A caller does without the
// feature when the hook is absent from the profile.
struct ProfileHooks
{
    // A purchase through the profile's own flow instead of the plain request.
    ProfileHook<void(int productId)> buy{"buy"};
    // The description of a web payment of a product for real money.
    ProfileHook<QVariantMap(const Product* product)> getPaymentInfo{"getPaymentInfo"};
    // The decorative crew of the shop's chips tab; each call gives a new group.
    ProfileHook<QQuickItem*()> groupGirls{"groupGirls"};
    // The lobby's pictures of this game; each call gives a new picture.
    ProfileHook<MovieClip*()> lobbyBg{"lobbyBg"};
    ProfileHook<MovieClip*()> mcLogo{"mcLogo"};
    ProfileHook<MovieClip*()> mcMenuBg{"mcMenuBg"};
    // Entries of the lobby menu.
    ProfileHook<void()> showSingleGame{"showSingleGame"};
    ProfileHook<void()> showSpecialOffers{"showSpecialOffers"};
    ProfileHook<void()> showLottery{"showLottery"};
    ProfileHook<void()> showTraining{"showTraining"};
    // The tops panel slides up, and stays up for a while, or asks for a social login first.
    ProfileHook<void()> showTops{"showTops"};
    // The tops panel slides down.
    ProfileHook<void()> hideTops{"hideTops"};
    // Pop-ups.
    ProfileHook<void()> showCrossPromo{"showCrossPromo"};
    ProfileHook<void()> restoreStoredPopUp{"restoreStoredPopUp"};
    ProfileHook<void()> closePopUpsWhenClickOnSmallPopUp{"closePopUpsWhenClickOnSmallPopUp"};
    ProfileHook<QObject*()> popUpBeforeGameResult{"popUpBeforeGameResult"};
    // A pop-up with a "text" property that a lottery win leads to, before a new lottery.
    ProfileHook<QObject*()> popUpWhenLotteryWin{"popUpWhenLotteryWin"};
    // Shows the cross-promotion picture over the screens.
    ProfileHook<void()> showGroupCrossPromo{"showGroupCrossPromo"};
    // The web profiles' own pop-up of a single game's result (title, text, gameId, notificationId).
    ProfileHook<QObject*()> popUpSingleGameResult{"popUpSingleGameResult"};
    // The game's own invitation dialog, opened instead of the social network's; whether it opened.
    ProfileHook<bool(const QString& message, const QString& title, const QString& selectedId)> showInviteFriend{
        "showInviteFriend"};
    // Whether a banner of the server's type may be shown in this profile.
    ProfileHook<bool(int bannerType)> isRequiredBanner{"isRequiredBanner"};
    // The host page's score board.
    ProfileHook<QObject*()> quillan{"quillan"};

    // The entries of the lobby menu, in the menu's order.
    QList<ProfileHook<void()>*> menuEntries()
    {
        return {&showSingleGame, &showSpecialOffers, &showLottery, &showTraining};
    }

    // The entry of the lobby menu of that name; none for another name.
    ProfileHook<void()>* menuEntry(QStringView name)
    {
        for (ProfileHook<void()>* entry : menuEntries()) {
            if (name == QLatin1String(entry->name()))
                return entry;
        }
        return nullptr;
    }
};
