/*
 * Holds one program-wide slot for each replaceable screen, pop-up or picture, so that code can
 * create or recognise one without including its class. Until a slot is filled, its create() gives
 * nullptr and its isInstance() gives false.
 */
#pragma once

#include "components/CCSlot.h"

#include <QList>
#include <QString>

// The registry through which framework code creates and recognises the game's own screens,
// pop-ups and pictures, plus the table of chat smileys. The lobby screen fills it.
class CC
{
public:
    struct Smile
    {
        QString icon;
        QString text;
        // Compares icon and text, so two smileys are equal only when both match.
        bool operator==(const Smile&) const = default;
    };

    static inline CCSlot GroupRooms;
    static inline CCSlot GroupShop;
    static inline CCSlot GroupPopUpSmall;
    static inline CCSlot GroupHaveVisitBonus;
    static inline CCSlot GroupVisitBonus;
    static inline CCSlot GroupTournament;
    static inline CCSlot GroupPopUp;
    static inline CCSlot MCIconVIP;
    static inline CCSlot McIconError;
    static inline CCSlot MCIconMoney;
    static inline CCSlot GroupGiftPurchased;
    static inline CCSlot GroupGiftReceived;
    static inline CCSlot GroupDuelRefuse;
    static inline CCSlot GroupDuelRequest;
    static inline CCSlot GroupUserInfo;
    static inline CCSlot GroupQuests;
    static inline CCSlot MCChipIcon;
    static inline CCSlot MCVipBigger;
    static inline CCSlot GroupBecomeLeader;
    static inline CCSlot GroupNotLeader;
    static inline CCSlot MCQuestNew;
    static inline CCSlot MCQuestEnd;
    static inline CCSlot check;
    static inline CCSlot GroupTournamentFinished;
    static inline CCSlot GroupTournamentWin;
    static inline CCSlot GroupGameResult;
    static inline CCSlot GInviteFriends;
    static inline CCSlot GPopUpLoginToFB;

    // Not a slot, so a loop over allSlots() leaves the smileys untouched.
    static inline QList<Smile> acSmiles;

    // The pointers lead to the static slots themselves, not to copies: filling or clearing one
    // through the list changes it for all users.
    static QList<CCSlot*> allSlots();
};
