/*
 * Turns two player records into an outcome, shows it as texts and a sound, and takes the player on
 * when the pop-up closes. setRecords() stores the figures and derives the outcome; shown() then
 * builds the texts from them, so the records have to be set first. The click and key handlers all
 * end in close(), which confirms the notification, removes the pop-up and, for the game still held
 * by the model, returns to the lobby. Handlers that lead elsewhere set _dontShowRooms before
 * closing, because returnToLobby() reads it during that call.
 */
#include "game/GroupGameResult.h"

#include "Cells.h"
#include "ISoc.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/Banner.h"
#include "connections/servers/HallData.h"
#include "connections/servers/SBanners.h"
#include "game/SGame.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "lobby/SHalls.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "notifications/SNotifications.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"
#include "sockets/Requests.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace {
QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

QString number(double value)
{
    return JsonValues::toText(value);
}

QString plural(const char* base, double n)
{
    return SLocals::getInstance()->suffix(QString::fromLatin1(base), n);
}

QString gameName()
{
    return TidewardenProfile::getInstance()->gameName();
}

bool profileIsMobile()
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    return profile->isMobile();
}

// The player's fleet of the current game went down to the last ship cell.
bool ownFleetSunk(int gameId)
{
    SGame* game = SGame::getInstance();
    // The model holds one game at a time; once it has moved on, its cells say nothing about this
    // result.
    if (gameId != game->id())
        return false;
    const Cells::Codes& codes = game->cells().arShips();
    const auto has = [&codes](int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    // Needs a hit cell as well as no intact one, so a board without a fleet does not count as
    // sunk. One hit cell beside one intact cell gives false.
    return has(Cells::CELL_HIT) && !has(Cells::CELL_SHIP);
}
}

GroupGameResult::GroupGameResult()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    setVisible(false);
}

void GroupGameResult::setNotificationId(int id)
{
    setObservable(this, _notificationId, id, &GroupGameResult::notificationIdChanged);
}

void GroupGameResult::setGameId(int id)
{
    setObservable(this, _gameId, id, &GroupGameResult::gameIdChanged);
}

QString GroupGameResult::status() const
{
    switch (_outcome) {
    case WIN:
        return QStringLiteral("win");
    case LOST:
        return QStringLiteral("lost");
    case DUCE:
        // The draw returns after the switch, so every path yields a text.
        break;
    }
    return QStringLiteral("duce");
}

void GroupGameResult::setRecords(const QJsonObject& opponent, const QJsonObject& own)
{
    // The previous records belong to this pop-up and are freed before new ones replace them; on
    // the first call both pointers are null and the deletes do nothing.
    delete _userInfo0.data();
    delete _userInfo1.data();
    _userInfo0 = UserInfoGorm::getNew(opponent, this);
    _userInfo1 = UserInfoGorm::getNew(own, this);
    _status0 = JsonValues::toInt(opponent.value(QStringLiteral("status")));
    _status1 = JsonValues::toInt(own.value(QStringLiteral("status")));
    _money0 = JsonValues::toFiniteNumber(opponent.value(QStringLiteral("money")));
    _money1 = JsonValues::toFiniteNumber(own.value(QStringLiteral("money")));
    _points0 = JsonValues::toInt(opponent.value(QStringLiteral("points")));
    _points1 = JsonValues::toInt(own.value(QStringLiteral("points")));
    _VIP0 = JsonValues::toBool(opponent.value(QStringLiteral("vip")));
    _VIP1 = JsonValues::toBool(own.value(QStringLiteral("vip")));
    _ELO0 = JsonValues::toInt(opponent.value(QStringLiteral("elo")));
    _ELO1 = JsonValues::toInt(own.value(QStringLiteral("elo")));
    // Only the order of the two statuses matters: own 2 against 1 is WIN, 1 against 2 is LOST, and
    // equal values are DUCE.
    _outcome = _status1 > _status0 ? WIN : _status1 < _status0 ? LOST : DUCE;
    // Emitted once, after the outcome is derived, so that bindings never see new figures beside an
    // old outcome.
    emit recordsChanged();
}

bool GroupGameResult::canPost() const
{
    // The record is checked for null first because _userInfo0 is a QPointer and is empty before
    // setRecords().
    return _money1 > 0 && _outcome == WIN && _userInfo0 && !_userInfo0->name().isEmpty();
}

void GroupGameResult::shown()
{
    // The timer is bound to this object, so the call is dropped if the pop-up is destroyed within
    // the delay. The texts are built below without waiting for it, and are ready when the pop-up
    // becomes visible.
    Timer::singleShot(SHOW_AFTER_MS, this, [this] { guarded("GroupGameResult.show", [this] { setVisible(true); }); });
    showOutcome();
    const bool tournamentGame = STournament::getInstance()->entered();
    SBanners::getInstance()->next(tournamentGame ? Banner::EVENT_TOURNAMENT_GAME_OVER : Banner::EVENT_GAME_OVER);
}

void GroupGameResult::showOutcome()
{
    updateTexts();
    playSound(_outcome == WIN ? SSounds::win : _outcome == LOST ? SSounds::loose : SSounds::duce);
}

void GroupGameResult::updateTexts()
{
    const QString opponentName = _userInfo0 ? _userInfo0->name() : QString();
    _title = _outcome == WIN    ? text("popUpGameResultTitleWin")
             : _outcome == LOST ? text("popUpGameResultTitleLost")
                               : text("popUpGameResultTitleDuce");
    _resultText = SLocals::replacePlaceholders(outcomeText(), {{QStringLiteral("_name"), opponentName}});
    _pointsText = SLocals::replacePlaceholders(
        text("popUpGameResultPoints"), {{QStringLiteral("_num"), number(_points1)}, {QStringLiteral("_points"), plural("point", _points1)}});
    _opponentPointsText = SLocals::replacePlaceholders(
        text("popUpGameResultOpponentPoints"),
        {{QStringLiteral("_num"), number(_points0)}, {QStringLiteral("_points"), plural("point", _points0)}});
    const double chips = std::abs(_money1);
    // The sign is kept apart from the amount so that the number and its plural form both use the
    // absolute value: -50 gives a true minus sign followed by 50, 50 gives +50, and 0 has no sign.
    const QString sign = _money1 > 0 ? QStringLiteral("+") : _money1 < 0 ? QStringLiteral("\u2212") : QString();
    _moneyText = SLocals::replacePlaceholders(
        text("labelNumChips"), {{QStringLiteral("_num"), sign + number(chips)}, {QStringLiteral("_chips"), plural("chip", chips)}});
    emit textsChanged();
}

// The records tell no reason of a loss; a sunk own fleet is the one reason the model can see.
QString GroupGameResult::outcomeText() const
{
    if (_outcome == WIN)
        return text("popUpGameResultTextWin");
    if (_outcome == DUCE)
        return text("popUpGameResultTextDuce");
    // A lost game that is no longer the model's current one also gets the second text, since
    // ownFleetSunk() answers false for it.
    return ownFleetSunk(_gameId) ? text("popUpGameResultTextLost0") : text("popUpGameResultTextLost5");
}

void GroupGameResult::overridePosition()
{
    // The shift is relative to the present y, so each call adds to the last. On mobile a scale of
    // 1.5 moves the pop-up down by 24; elsewhere it moves up by 8, unscaled.
    setY(profileIsMobile() ? y() + MOBILE_DROP * SGlobal::getInstance()->scale() : y() - DESKTOP_LIFT);
}

void GroupGameResult::clickClose()
{
    playSound(SSounds::clickCancel);
    close();
}

void GroupGameResult::clickOk()
{
    playSound(SSounds::click);
    close();
}

void GroupGameResult::clickPost()
{
    playSound(SSounds::click);
    postWall();
    close();
}

void GroupGameResult::clickAvatar0()
{
    clickAvatar(_userInfo0);
}

void GroupGameResult::clickAvatar1()
{
    clickAvatar(_userInfo1);
}

void GroupGameResult::clickAvatar(UserInfoGorm* player)
{
    // Set before close(), so that the rooms pop-up does not open over the profile.
    _dontShowRooms = true;
    playSound(SSounds::click);
    close();
    showProfile(player);
}

// The profile pop-up outlives this one, so it takes over the record it shows.
void GroupGameResult::showProfile(UserInfoGorm* player)
{
    SPopUps* popUps = SPopUps::getInstance();
    SGlobal::getInstance()->showUserInfo(player);
    const QList<QObject*> queued = popUps->queued();
    // The new pop-up is recognised by its userInfo property. If the last queued one shows another
    // record, or nothing is queued, the record stays with this pop-up and dies with it.
    if (player && !queued.isEmpty() && queued.last()->property("userInfo").value<QObject*>() == player)
        player->setParent(queued.last());
}

void GroupGameResult::clickBanner()
{
    const Banner* banner = SBanners::getInstance()->selectedItem();
    // These three banner types suppress the rooms pop-up; with another type, or no banner
    // selected, closing opens it as usual.
    if (banner && (banner->type() == Banner::SINGLE_GAME || banner->type() == Banner::LOTTERY
                   || banner->type() == Banner::TOURNAMENT))
        _dontShowRooms = true;
    playSound(SSounds::click);
    close();
}

void GroupGameResult::keyEscape()
{
    playSound(SSounds::clickCancel);
    close();
}

void GroupGameResult::keyEnter()
{
    playSound(SSounds::click);
    close();
    // Enter both closes and posts a win. postWall() reads the records after close(), so this
    // object has to outlive that call; a win that cannot be posted is turned away there.
    if (_outcome == WIN)
        postWall();
}

void GroupGameResult::close()
{
    // A negative id, the initial -1, means there is no notification to confirm.
    if (_notificationId >= 0)
        SNotifications::getInstance()->confirm(_notificationId);
    SPopUps::getInstance()->remove(this);
    // A result left open from an earlier game must not pull the player out of the one now running.
    if (_gameId == SGame::getInstance()->id())
        returnToLobby();
}

void GroupGameResult::returnToLobby()
{
    // The global and table states are reset before the halls are looked at, so the player leaves
    // the game even when no hall is known. In that case the rooms pop-up is skipped too.
    SGlobal::getInstance()->setState(SGlobal::LOBBY);
    STables::getInstance()->setState(STables::NO);
    SHalls* halls = SHalls::getInstance();
    const HallData* cheapest = halls->hallAt(0);
    if (!cheapest)
        return;
    // A hall is entered only when the player is in none; otherwise the present hall is kept.
    if (halls->state() == SHalls::NO)
        Requests::enterHall(cheapest->id());
    if (!_dontShowRooms)
        SPopUps::getInstance()->push(new GroupRooms());
}

void GroupGameResult::postWall()
{
    // Checked here as well as offered to the view, because the handlers call this without asking
    // first.
    if (!canPost())
        return;
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    const QString message = wallPostMessage();
    const QString description = wallPostDescription();
    SGlobal::getInstance()->goNormalScreen();
    SSocials::getInstance()->wallPost(message, profile->postIconWinGame(), text("socialPostConfirm"), profile->appURL(),
                                      gameName(), description);
}

// A placeholder that begins a longer one is replaced after it, so that "_num" never takes the
// start of "_numPoints" in a text that names the points first.
QString GroupGameResult::wallPostMessage() const
{
    const QString opponentName = _userInfo0 ? _userInfo0->name() : QString();
    return SLocals::replacePlaceholders(text("socialPostWinGame"),
                                        {{QStringLiteral("_name"), opponentName},
                                         {QStringLiteral("_numPoints"), number(_points1)},
                                         {QStringLiteral("_numLoserPoints"), number(_points0)},
                                         {QStringLiteral("_num"), number(_money1)},
                                         {QStringLiteral("_chips"), plural("chip", _money1)},
                                         {QStringLiteral("_gameName"), gameName()},
                                         {QStringLiteral("_points"), plural("point", _points1)},
                                         {QStringLiteral("_loserPoints"), plural("point", _points0)}});
}

QString GroupGameResult::wallPostDescription() const
{
    // A win without points, such as 0, takes the general text, which avoids a sentence about a
    // score of zero. The game name is filled in afterwards for both texts.
    const QString described = _points1 > 0
                                  ? SLocals::replacePlaceholders(text("wallPostDescriptionWinGame"),
                                                                 {{QStringLiteral("_numPoints"), number(_points1)},
                                                                  {QStringLiteral("_points"), plural("point", _points1)},
                                                                  {QStringLiteral("_numLoserPoints"), number(_points0)},
                                                                  {QStringLiteral("_loserPoints"), plural("point", _points0)}})
                                  : text("wallPostDescription");
    return SLocals::replacePlaceholders(described, {{QStringLiteral("_gameName"), gameName()}});
}

void GroupGameResult::playSound(const QString& sound)
{
    SSounds::getInstance()->play(sound);
}
