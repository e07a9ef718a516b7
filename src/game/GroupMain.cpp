/*
 * Builds the screens and carries the client through its start-up as a chain of callbacks.
 * creationComplete() wakes the services, subscribes the listeners and registers for push; then the
 * locale list loads, a locale is chosen, and its texts open the lobby. There the path forks on the
 * stored "didLogin" flag: a social login whose events lead to connectionStep(), or
 * connectionStep() at once. A successful authentication ends the chain by sending the language and
 * the social friends. Most steps wait for a signal of the one before, so a listener has to be
 * connected before the step that triggers it.
 */
#include "game/GroupMain.h"

#include "GCMP.h"
#include "ISoc.h"
#include "achiev/SAchievements.h"
#include "components/lobby/bonuses/SBonuses.h"
#include "SocEvent.h"
#include "SocState.h"
#include "components/GroupConnection.h"
#include "components/tops/GroupTops.h"
#include "connections/servers/SBanners.h"
#include "connections/servers/SFriends.h"
#include "connections/servers/SPromos.h"
#include "crosspromo/GroupCrossPromo.h"
#include "crosspromo/SCrossPromo.h"
#include "game/GroupGame.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "components/shop/SGifts.h"
#include "components/shop/SProducts.h"
#include "game/SGame.h"
#include "game/lottery/SLottery.h"
#include "lobby/GroupLobby.h"
#include "lobby/SDuels.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "lobby/SUser.h"
#include "quests/SQuests.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "TidewardenProfile.h"
#include "sockets/Requests.h"

#include <QClipboard>
#include <QGuiApplication>

GroupMain::GroupMain(QObject* parent)
    : QObject(parent),
      _groupLobby(new GroupLobby(this)),
      _groupGame(new GroupGame(this)),
      _groupTops(new GroupTops(this)),
      _groupCrossPromo(new GroupCrossPromo(this)),
      _groupConnection(new GroupConnection(this))
{
    _groupGame->setVisible(false);
    connect(SGlobal::getInstance(), &SGlobal::clientVersionChanged, this, &GroupMain::labelClientVersionChanged);
}

QString GroupMain::labelClientVersion() const
{
    return QStringLiteral("v") + SGlobal::getInstance()->clientVersion();
}

void GroupMain::copyClientVersion() const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(labelClientVersion());
}

void GroupMain::creationComplete()
{
    // The services come first: the lines below read objects from SLobby and SGlobal, and this
    // object's own socket listener is to be added after those of the services.
    callUpServices();
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    profile->parameters().insert(QStringLiteral("CUserInfo"), QVariant::fromValue(&UserInfoGorm::staticMetaObject));
    profile->parameters().insert(QStringLiteral("userInfo"), QVariant::fromValue<QObject*>(SLobby::getInstance()->userInfo()));
    profile->parameters().insert(QStringLiteral("stage"), QVariant::fromValue<QObject*>(SGlobal::getInstance()->stage()));
    // Has to precede registerForPush(), which without a sender id starts loading the locale list
    // straight away; the list's completion must already have its listener.
    registerStartUpListeners();
    registerForPush();
}

void GroupMain::callUpServices()
{
    // The order fixes the order of the services' listeners of equal priority.
    SGlobal::getInstance();
    SBonuses::getInstance();
    SHalls::getInstance();
    SLobby::getInstance();
    STables::getInstance();
    SUser::getInstance();
    SProducts::getInstance();
    SGifts::getInstance();
    SAchievements::getInstance();
    SGame::getInstance();
    STournament::getInstance();
    SBanners::getInstance();
    SQuests::getInstance();
    SDuels::getInstance();
    SCrossPromo::gi();
    SFriends::getInstance();
    SPromos::getInstance();
    SLogs::getInstance();
    SLottery::getInstance();
}

void GroupMain::registerStartUpListeners()
{
    ISoc* soc = SSocials::getInstance();
    connect(soc, &ISoc::socEvent, this, [this](const SocEvent& event) {
        guarded("GroupMain.onSocEvent", [&] {
            const QString& type = event.type;
            if (type == SocEvent::LOGIN)
                onSocLogin();
            else if (type == SocEvent::UPDATE_THIS_USER_INFO)
                onSocUserInfo();
            else if (type == SocEvent::UPDATE_FRIENDS)
                sendSocialFriends();
        });
    });
    // Without a social login the player still plays, as a guest or by device; "didLogin" stays.
    connect(soc, &ISoc::loginAbandoned, this, [this] { guarded("GroupMain.onLoginAbandoned", [this] {
            // A player who gives up the login while already connected and authenticated keeps that
            // connection.
            if (!SSocketHTTP::getInstance()->connectedAndAuth())
                connectionStep();
        }); });
    SSocketHTTP::getInstance()->addListener(ServerMethods::auth, this, [this](const SocketEvent& e) { onAuth(e); });
    _localsComplete = connect(SLocals::getInstance(), &SLocals::complete, this,
                              [this] { guarded("GroupMain.onLocalsComplete", [this] { onLocalsComplete(); }); });
}

void GroupMain::registerForPush()
{
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    // With no sender id there is nothing to register, so the start-up goes on at once. Otherwise
    // it waits for the registrar's completed signal.
    if (profile->GCMSenderId().isEmpty()) {
        loadLocals();
        return;
    }
    _registrar = new GCMP(profile->pushService(), this);
    connect(_registrar, &GCMP::completed, this, [this] {
        guarded("GroupMain.onPushRegistered", [this] {
            // The registrar is still emitting the signal handled here, so its deletion waits for
            // the event loop.
            _registrar->deleteLater();
            loadLocals();
        });
    });
    _registrar->registerSender(profile->GCMSenderId());
}

void GroupMain::loadLocals()
{
    SLocals::getInstance()->loadLocals(TidewardenProfile::getInstance()->localsURL());
}

void GroupMain::onLocalsComplete()
{
    // Runs once: if the list completes again later, the start locale must not be chosen a second
    // time over the player's own choice.
    disconnect(_localsComplete);
    SLocals* locals = SLocals::getInstance();
    // Connected before setSelectedId(), so that a change signalled during that call is not missed.
    _textsApplied = connect(locals, &SLocals::change, this, [this] { guarded("GroupMain.onTextsApplied", [this] { onTextsApplied(); }); });
    const QString stored = LocalStore::getInstance()->value(QStringLiteral("localeId")).toString();
    locals->setSelectedId(SLocals::chooseStartLocale(stored, TidewardenProfile::getInstance()->deviceLanguage()));
}

void GroupMain::onTextsApplied()
{
    // Runs once as well: switching the language later signals change again, and that must not put
    // the player back in the lobby or restart the login.
    disconnect(_textsApplied);
    SGlobal::getInstance()->setState(SGlobal::LOBBY);
    if (LocalStore::getInstance()->flag(QStringLiteral("didLogin")))
        loginFB();
    else
        connectionStep();
}

void GroupMain::connectionStep()
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    // Two things have to be ready before connecting, the texts and the preloader. If the preloader
    // is not done, this call only leaves "localeDone" behind and returns, and it takes another
    // call of connectionStep() to connect.
    if (!profile->parameters().value(QStringLiteral("preloaderDone")).toBool()) {
        profile->parameters().insert(QStringLiteral("localeDone"), true);
        return;
    }
    ISoc* soc = SSocials::getInstance();
    SSocketHTTP::getInstance()->connectAndAuth(QString(), profile->host(), profile->port(), soc->key(), soc->sessionKey());
}

void GroupMain::loginFB()
{
    SSocials::loginFB();
}

void GroupMain::onSocLogin()
{
    // A LOGIN event can also find the state below LOGGED; then neither the flag nor the current
    // connection is touched.
    if (SSocials::getInstance()->state() < SocState::LOGGED)
        return;
    LocalStore::getInstance()->setValue(QStringLiteral("didLogin"), true);
    LocalStore::getInstance()->flush();
    // A connection opened earlier, and its token, belong to the identity used before the social
    // login. Both go, and the new connection is made when UPDATE_THIS_USER_INFO arrives.
    SSocketHTTP::getInstance()->close();
    SSocketHTTP::getInstance()->resetToken();
}

void GroupMain::onSocUserInfo()
{
    // The id of the previous identity is cleared before the new authentication starts.
    SLobby::getInstance()->userInfo()->setUid(0);
    connectionStep();
}

void GroupMain::onAuth(const SocketEvent& event)
{
    if (event.hasError())
        return;
    // Runs on each successful authentication, so a reconnection sends the language again.
    Requests::changeLanguage(SLocals::getInstance()->selectedId());
    // Without a social login the list at hand is sent now. With one, the list is refreshed first
    // and goes out when UPDATE_FRIENDS comes back.
    if (SSocials::getInstance()->state() < SocState::LOGGED)
        sendSocialFriends();
    else
        SSocials::getInstance()->updateFriends();
}

void GroupMain::sendSocialFriends()
{
    Requests::updateSocialFriends(SSocials::getInstance()->arAppUsersFriends());
}
