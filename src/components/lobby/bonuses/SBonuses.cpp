/*
 * Turns the server's bonus pushes into pop-ups, a dialog or a plain confirmation, and links the
 * offer wall of the host page to them. Pushes arrive through socket listeners set up in the
 * constructor, so none is heard before the first getInstance(). Two flags, a pending offer and a
 * ready wall, are set from different sides, the server and the host page, and engageWavelorn()
 * needs both. Notification ids pass through show() before anything appears for them.
 */
#include "components/lobby/bonuses/SBonuses.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/JsonValues.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "notifications/SNotifications.h"
#include "platform/LocalHostPage.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QQuickItem>
#include <stdexcept>

namespace {
// `where` names the calling handler, so that the error tells which push failed.
QObject* createPopUp(const CCSlot& slot, const char* where)
{
    QObject* popUp = slot.create();
    if (!popUp)
        throw std::logic_error(std::string(where) + "; the pop-up class is not registered");
    return popUp;
}

// Properties are set by name, which serves both pop-up classes. A name that a class does not
// declare raises no error in Qt; it just becomes a dynamic property, so renaming one there means
// renaming it here.
void fill(QObject* popUp, const QVariantList& rows, const QJsonValue& day, const QJsonValue& friendCount,
          const QJsonValue& friendMoney)
{
    popUp->setProperty("dataProvider", rows);
    popUp->setProperty("day", JsonValues::toInt(day));
    popUp->setProperty("friendCount", JsonValues::toInt(friendCount));
    popUp->setProperty("friendMoney", JsonValues::toInt(friendMoney));
}
}

SBonuses* SBonuses::getInstance()
{
    static SBonuses* instance = new SBonuses();
    return instance;
}

SBonuses* SBonuses::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SBonuses::SBonuses() : _ownHostPage(new LocalHostPage(this))
{
    // The own page must exist by now, since setHostPage() falls back on it.
    setHostPage(_ownHostPage);
    registerListeners();
}

void SBonuses::registerListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    const int highest = SSocketHTTP::HIGHEST_PRIORITY;
    socket->addListener(ServerMethods::haveVisitBonus, this, [this](const SocketEvent& e) { onHaveVisitBonus(e); }, highest);
    socket->addListener(ServerMethods::visitBonus, this, [this](const SocketEvent& e) { onVisitBonus(e); }, highest);
    // Before the lottery, which hears the VIP bonus too.
    socket->addListener(ServerMethods::vipBonus, this, [this](const SocketEvent& e) { onVipBonus(e); }, highest);
    socket->addListener(ServerMethods::registrationBonus, this, [this](const SocketEvent& e) { onRegistrationBonus(e); });
    socket->addListener(ServerMethods::firstGamePlayed, this, [this](const SocketEvent& e) { acknowledgeFirstShow(e); });
    socket->addListener(ServerMethods::firstGamePlayedToday, this, [this](const SocketEvent& e) { acknowledgeFirstShow(e); });
}

void SBonuses::setHostPage(HostPage* bridge)
{
    // The old bridge is cut off first, so its entry points no longer arrive here, and setting the
    // same bridge twice does not handle each call twice.
    if (_hostPage)
        disconnect(_hostPage, nullptr, this, nullptr);
    // Null brings back the own page.
    _hostPage = bridge ? bridge : _ownHostPage;
    connect(_hostPage, &HostPage::entryPointCalled, this,
            [this](const QString& name) { guarded("SBonuses.onEntryPoint", [&] { onEntryPoint(name); }); });
}

void SBonuses::onEntryPoint(const QString& name)
{
    if (name == ENTRY_WAVELORN_READY)
        wavelornIsReady();
    else if (name == ENTRY_WAVELORN_COMPLETED)
        wavelornIsCompleted();
}

void SBonuses::wavelornIsReady()
{
    // Leaves the offer flag as it is: readiness may come before or after the server's push.
    setFlags(_haveVisitBonus, true);
}

void SBonuses::wavelornIsCompleted()
{
    // Completion is reported to the server; neither flag changes and no pop-up opens here.
    Requests::visitBonusEarned();
}

bool SBonuses::engageWavelorn()
{
    if (!_haveVisitBonus || !_wavelornIsReady)
        return false;
    // The flags fall before the call, so one offer engages the wall once, and a readiness reported
    // during the call would not be wiped out. Another engagement needs both a new push and a new
    // ready signal.
    setFlags(false, false);
    _hostPage->call(SCRIPT_ENGAGE_WAVELORN);
    return true;
}

void SBonuses::setFlags(bool haveVisitBonus, bool wavelornIsReady)
{
    // Both properties share one signal, sent when at least one of the flags changes.
    if (haveVisitBonus == _haveVisitBonus && wavelornIsReady == _wavelornIsReady)
        return;
    _haveVisitBonus = haveVisitBonus;
    _wavelornIsReady = wavelornIsReady;
    emit flagsChanged();
}

QVariantList SBonuses::dayRows(const QJsonValue& chips, const QJsonValue& lottery, const char* where)
{
    const QJsonArray arChips = chips.toArray();
    const QJsonArray arLottery = lottery.toArray();
    // A value that is no array reads as an empty one, so two such values pass this check and give
    // no rows.
    if (arChips.size() != arLottery.size())
        throw std::runtime_error(std::string(where) + "; arChips.length != arLottery.length");
    QVariantList rows;
    for (qsizetype i = 0; i < arChips.size(); ++i) {
        // Days count from 1: chips [100, 200] with lottery [1, 2] give {100, 1, day 1} and {200,
        // 2, day 2}.
        rows.append(QVariantMap{{QStringLiteral("chips"), JsonValues::toInt(arChips.at(i))},
                                {QStringLiteral("lottery"), JsonValues::toInt(arLottery.at(i))},
                                {QStringLiteral("day"), int(i + 1)}});
    }
    return rows;
}

// The rows are checked before the id counts as shown, so that a malformed push leaves the id to
// a correct one that comes again.
void SBonuses::onVisitBonus(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    // A push with an error or without exactly eight values is dropped silently, before any of its
    // values is read.
    if (event.hasError() || params.size() != VISIT_BONUS_PARAMS)
        return;
    const int notificationId = JsonValues::toInt(params.at(0));
    const QVariantList rows = dayRows(params.at(3), params.at(4), "onVisitBonus");
    if (!SNotifications::getInstance()->show(notificationId))
        return;
    SPopUps* popUps = SPopUps::getInstance();
    popUps->removeByClass(CC::GroupTournament);
    QObject* popUp = createPopUp(CC::GroupVisitBonus, "onVisitBonus");
    // The pop-up gets its id before it is pushed, because its close() confirms that id.
    popUp->setProperty("notificationId", notificationId);
    fill(popUp, rows, params.at(2), params.at(6), params.at(7));
    popUps->push(popUp);
}

void SBonuses::onHaveVisitBonus(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    // Marks the offer as pending and keeps what the host page has said about readiness.
    setFlags(true, _wavelornIsReady);
    const QVariantList rows = dayRows(params.at(1), params.at(2), "onHaveVisitBonus");
    QObject* popUp = createPopUp(CC::GroupHaveVisitBonus, "onHaveVisitBonus");
    // This push has no notification id, and the fields read here sit two places earlier than in
    // onVisitBonus(): the day is at 0 instead of 2, the friend values at 4 and 5 instead of 6 and
    // 7.
    fill(popUp, rows, params.at(0), params.at(4), params.at(5));
    SPopUps::getInstance()->push(popUp);
}

void SBonuses::onVipBonus(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    const int notificationId = JsonValues::toInt(params.at(0));
    if (!SNotifications::getInstance()->show(notificationId))
        return;
    const int freeGames = JsonValues::toInt(params.at(2));
    const int freeGifts = JsonValues::toInt(params.at(3));
    // Set before the state is looked at, so the gifts count outside the lobby too.
    SLobby::getInstance()->userInfo()->setFreeGifts(freeGifts);
    // Elsewhere than in the lobby no dialog opens, so the notification is confirmed right here; in
    // the lobby its id goes along with the dialog.
    if (SGlobal::getInstance()->state() != SGlobal::LOBBY) {
        SNotifications::getInstance()->confirm(notificationId);
        return;
    }
    DialogOptions options;
    options.text = vipBonusText(freeGames, freeGifts);
    options.title = SLocals::getInstance()->text(QStringLiteral("popUpVipBonusTitle"));
    options.imageLeft = qobject_cast<QQuickItem*>(CC::MCIconVIP.create());
    options.notificationId = notificationId;
    SPopUps::getInstance()->dialog(options, CC::GroupPopUp);
}

QString SBonuses::vipBonusText(int freeGames, int freeGifts) const
{
    const SLocals* locals = SLocals::getInstance();
    // Number and noun are separate placeholders because the noun's form depends on the count.
    return SLocals::replacePlaceholders(locals->text(QStringLiteral("popUpVipBonusText")),
                                        {{QStringLiteral("_numFreeGames"), QString::number(freeGames)},
                                         {QStringLiteral("_freeGames"), locals->suffix(QStringLiteral("game"), freeGames)},
                                         {QStringLiteral("_numFreeGifts"), QString::number(freeGifts)},
                                         {QStringLiteral("_freeGifts"), locals->suffix(QStringLiteral("freeGift"), freeGifts)}});
}

void SBonuses::onRegistrationBonus(const SocketEvent& event)
{
    // A failed registration bonus is left unconfirmed.
    if (!event.hasError())
        acknowledgeFirstShow(event);
}

void SBonuses::acknowledgeFirstShow(const SocketEvent& event)
{
    const int notificationId = JsonValues::toInt(event.params.toArray().at(0));
    // Confirmation follows a show() that returned true; after a false nothing more is sent from
    // here.
    if (SNotifications::getInstance()->show(notificationId))
        SNotifications::getInstance()->confirm(notificationId);
}
