/*
 * Runs the lobby screen: it fills the class registry, then follows the global state and the
 * server's answers. Each state change sets visibility and music, and a change of visibility in
 * turn clears the toasts and refreshes the backdrop and play button. Money updates and refused
 * table requests lead to the flashing shop labels. The backdrop, menu and labels are set from
 * outside and held by weak pointers, so they may be null at any time.
 */
#include "lobby/GroupLobby.h"

#include "ISoc.h"
#include "components/CC.h"
#include "components/invitefriends/GInviteFriends.h"
#include "components/invitefriends/GPopUpLoginToFB.h"
#include "components/Filters.h"
#include "components/lobby/GroupLobbyBg.h"
#include "components/lobby/GroupLobbyMenu.h"
#include "components/lobby/bonuses/GroupHaveVisitBonus.h"
#include "components/lobby/bonuses/GroupVisitBonus.h"
#include "components/lobby/duels/GroupDuelRefuse.h"
#include "components/lobby/duels/GroupDuelRequest.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/lobby/tournament/GroupBecomeLeader.h"
#include "components/lobby/tournament/GroupNotLeader.h"
#include "components/lobby/tournament/GroupTournament.h"
#include "components/lobby/tournament/GroupTournamentFinished.h"
#include "components/lobby/tournament/GroupTournamentWin.h"
#include "components/popups/GroupPopUp.h"
#include "components/quests/GroupQuests.h"
#include "components/shop/GroupGiftPurchased.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "components/userinfo/GroupUserInfo.h"
#include "game/GroupGameResult.h"
#include "connections/servers/HallData.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "platform/Mouse.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

namespace {
// Fills a slot with a factory that asks the art library for a movie clip by name. The name is
// captured by value because the factory outlives this call.
void putPicture(CCSlot& slot, const QString& className)
{
    slot.set(&MovieClip::staticMetaObject, [className] { return ArtLibrary::getInstance()->create(className); });
}
}

GroupLobby::GroupLobby(QObject* parent) : ScreenGroup(parent)
{
    InitCC();
    initialize();
}

// Can be run again: each slot is simply set anew and the smiley table replaced as a whole. A class
// whose slot is not set here cannot be created through the registry by code such as SDuels or
// SHalls, which check for or create from these slots.
void GroupLobby::InitCC()
{
    CC::GroupRooms.setClass<GroupRooms>();
    CC::GroupShop.setClass<GroupShop>();
    CC::GroupGiftReceived.setClass<GroupGiftReceived>();
    CC::GroupGiftPurchased.setClass<GroupGiftPurchased>();
    CC::GroupPopUpSmall.setClass<GroupPopUpSmall>();
    CC::GroupPopUp.setClass<GroupPopUp>();
    CC::GroupUserInfo.setClass<GroupUserInfo>();
    CC::GroupGameResult.setClass<GroupGameResult>();
    CC::GroupDuelRequest.setClass<GroupDuelRequest>();
    CC::GroupDuelRefuse.setClass<GroupDuelRefuse>();
    CC::GroupTournament.setClass<GroupTournament>();
    CC::GroupTournamentWin.setClass<GroupTournamentWin>();
    CC::GroupTournamentFinished.setClass<GroupTournamentFinished>();
    CC::GroupBecomeLeader.setClass<GroupBecomeLeader>();
    CC::GroupNotLeader.setClass<GroupNotLeader>();
    CC::GroupVisitBonus.setClass<GroupVisitBonus>();
    CC::GroupHaveVisitBonus.setClass<GroupHaveVisitBonus>();
    CC::GroupQuests.setClass<GroupQuests>();
    CC::GInviteFriends.setClass<GInviteFriends>();
    CC::GPopUpLoginToFB.setClass<GPopUpLoginToFB>();
    putPicture(CC::MCIconVIP, QStringLiteral("MCIconVIP"));
    putPicture(CC::McIconError, QStringLiteral("McIconError"));
    putPicture(CC::MCIconMoney, QStringLiteral("MCIconMoney"));
    putPicture(CC::MCChipIcon, QStringLiteral("MCChipIcon"));
    putPicture(CC::MCVipBigger, QStringLiteral("MCVipBigger"));
    putPicture(CC::MCQuestNew, QStringLiteral("MCQuestNew"));
    putPicture(CC::MCQuestEnd, QStringLiteral("MCQuestEnd"));
    putPicture(CC::check, QStringLiteral("check"));
    // Each entry pairs a picture's class name with the text code that stands for it.
    CC::acSmiles = QList<CC::Smile>{
        {QStringLiteral("MCSmileAngry"), QStringLiteral("(angry)")},
        {QStringLiteral("MCSmileBeer"), QStringLiteral("(beer)")},
        {QStringLiteral("MCSmileCoffee"), QStringLiteral("(coffee)")},
        {QStringLiteral("MCSmileConfused"), QStringLiteral("(confised)")},
        {QStringLiteral("MCSmileCool"), QStringLiteral("8-)")},
        {QStringLiteral("MCSmileCrying"), QStringLiteral(";(")},
        {QStringLiteral("MCSmileDevil"), QStringLiteral("(devil)")},
        {QStringLiteral("MCSmileGrin"), QStringLiteral(":D")},
        {QStringLiteral("MCSmileLove"), QStringLiteral("(inlove)")},
        {QStringLiteral("MCSmileSad"), QStringLiteral(":(")},
        {QStringLiteral("MCSmileShame"), QStringLiteral(":$")},
        {QStringLiteral("MCSmileSmile"), QStringLiteral(":)")},
        {QStringLiteral("MCSmileThinking"), QStringLiteral(":/")},
        {QStringLiteral("MCSmileTongue"), QStringLiteral(":p")},
        {QStringLiteral("MCSmileUhmYeah"), QStringLiteral(":|")},
        {QStringLiteral("MCSmileWink"), QStringLiteral(";)")},
    };
}

void GroupLobby::initialize()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // The answer is not examined, so a failed sign-in clears the toasts too.
    socket->addListener(ServerMethods::auth, this, [](const SocketEvent&) { SPopUpsSmall2::getInstance()->removeAll(); });
    socket->addListener(ServerMethods::joinTable, this, [this](const SocketEvent& e) { onTableAnswer(e); });
    socket->addListener(ServerMethods::createTable, this, [this](const SocketEvent& e) { onTableAnswer(e); });
    socket->addListener(ServerMethods::updateMoney, this, [this](const SocketEvent& e) { onUpdateMoney(e); },
                        UPDATE_MONEY_PRIORITY);
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &GroupLobby::onStateChanged);
    // Connected before the first onStateChanged below, so a change of visibility made by that call
    // is handled as well.
    connect(this, &ScreenGroup::visibleChanged, this, &GroupLobby::onVisibleChanged);
    // The signal reports only later changes; this call applies the state that already holds.
    onStateChanged();
    InitCC();
}

// In the NONE state the lobby is visible but silent: only GAME hides it, and only LOBBY plays
// music.
void GroupLobby::onStateChanged()
{
    const int state = SGlobal::getInstance()->state();
    setVisible(state != SGlobal::GAME);
    state == SGlobal::LOBBY ? playMusic() : stopMusic();
}

// Runs on hiding as well as on showing, and the toasts go in both cases. The rest is for showing
// only.
void GroupLobby::onVisibleChanged()
{
    SPopUpsSmall2::getInstance()->removeAll();
    if (!visible())
        return;
    Mouse::show();
    if (_gLobbyBg)
        _gLobbyBg->moveLogo();
    // The play button pulses only when there is a hall to play in; before the hall list arrives
    // the count is 0.
    if (_groupMenu && SHalls::getInstance()->acHalls()->count() > 0)
        Filters::flashAlpha(_groupMenu->buttonPlay(), PLAY_PULSES, 0);
}

// An empty address in the profile means a lobby without music, and then neither playMusic nor
// stopMusic touches the sound service.
bool GroupLobby::hasLobbyMusic()
{
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    return !profile->lobbyMusicURL().isEmpty();
}

void GroupLobby::playMusic()
{
    if (hasLobbyMusic())
        SSounds::getInstance()->playURL(TidewardenProfile::getInstance()->lobbyMusicURL());
}

void GroupLobby::stopMusic()
{
    if (hasLobbyMusic())
        SSounds::getInstance()->stopURL(TidewardenProfile::getInstance()->lobbyMusicURL());
}

// Shared by the answers to joining and creating a table. Errors other than the shortage of chips
// are ignored here.
void GroupLobby::onTableAnswer(const SocketEvent& event)
{
    if (event.hasError() && event.errorCode() == ERROR_NOT_ENOUGH_CHIPS)
        flashShopLabels();
}

void GroupLobby::onUpdateMoney(const SocketEvent&)
{
    // During a tournament the balance is not compared with the hall bets.
    if (STournament::getInstance()->entered())
        return;
    const SHalls* halls = SHalls::getInstance();
    // Guards hallAt(0) below, which needs at least one hall.
    if (halls->acHalls()->count() == 0)
        return;
    // SHalls sorts its list by rising bet, so the first hall is the cheapest. With bets of 50, 100
    // and 500, a balance of 40 flashes the labels and a balance of 50 does not.
    if (SLobby::getInstance()->userInfo()->money() < halls->hallAt(0)->bet())
        flashShopLabels();
}

void GroupLobby::flashShopLabels()
{
    Filters::flashAlpha(_labelShop, LOW_MONEY_PULSES, 0);
    Filters::flashAlpha(_labelChips, LOW_MONEY_PULSES, 0);
}

// Like the other three setters below, this stores a weak pointer without taking ownership and
// signals only a real change, so bindings are not run again for the same item.
void GroupLobby::setGLobbyBg(GroupLobbyBg* backdrop)
{
    if (_gLobbyBg == backdrop)
        return;
    _gLobbyBg = backdrop;
    emit gLobbyBgChanged();
}

void GroupLobby::setGroupMenu(GroupLobbyMenu* menu)
{
    if (_groupMenu == menu)
        return;
    _groupMenu = menu;
    emit groupMenuChanged();
}

void GroupLobby::setLabelShop(QQuickItem* label)
{
    if (_labelShop == label)
        return;
    _labelShop = label;
    emit labelShopChanged();
}

void GroupLobby::setLabelChips(QQuickItem* label)
{
    if (_labelChips == label)
        return;
    _labelChips = label;
    emit labelChipsChanged();
}

void GroupLobby::openShop(int tab)
{
    SProducts::getInstance()->showShop(tab);
}

void GroupLobby::clickHelp()
{
    SSounds::getInstance()->play(SSounds::click);
    SSocials::getInstance()->toURL(TidewardenProfile::getInstance()->helpURL());
}

void GroupLobby::clickFullScreen()
{
    SSounds::getInstance()->play(SSounds::click);
    SGlobal::getInstance()->switchFullScreen();
}

// Only the click sound is made here; no state of the lobby changes.
void GroupLobby::clickToggle()
{
    SSounds::getInstance()->play(SSounds::click);
}
