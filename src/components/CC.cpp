/*
 * Lists the address of every slot in CC, so that all can be handled in one loop; a slot newly
 * declared in the class must be added here by hand.
 */
#include "components/CC.h"

QList<CCSlot*> CC::allSlots()
{
    return {&GroupRooms, &GroupShop, &GroupPopUpSmall, &GroupHaveVisitBonus, &GroupVisitBonus,
            &GroupTournament, &GroupPopUp, &MCIconVIP, &McIconError, &MCIconMoney,
            &GroupGiftPurchased, &GroupGiftReceived, &GroupDuelRefuse, &GroupDuelRequest,
            &GroupUserInfo, &GroupQuests, &MCChipIcon, &MCVipBigger, &GroupBecomeLeader,
            &GroupNotLeader, &MCQuestNew, &MCQuestEnd, &check, &GroupTournamentFinished,
            &GroupTournamentWin, &GroupGameResult, &GInviteFriends, &GPopUpLoginToFB};
}
