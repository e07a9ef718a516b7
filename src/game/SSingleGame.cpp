/*
 * Holds the bets offered for the single game and, for one chosen bet, a ladder of point targets
 * with their multipliers and drawn heights. A table message replaces the bets and selects the
 * first one, which rebuilds the ladder from the stored table; choosing another bet repeats only
 * that last step. The login reply fills in the bet and target of a game in progress without
 * touching the ladder. The remaining methods put together the continue dialog and the result texts
 * from localized strings.
 */
#include "game/SSingleGame.h"

#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "game/SGame.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJSEngine>
#include <QJsonObject>
#include <cmath>
#include <stdexcept>

namespace {
QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

QString chipsWord(double n)
{
    return SLocals::getInstance()->suffix(QStringLiteral("chip"), n);
}
}

SSingleGame* SSingleGame::getInstance()
{
    // Built on the first call and never deleted. The constructor registers the socket listeners,
    // so messages that arrive before that call are not heard here.
    static SSingleGame* instance = new SSingleGame();
    return instance;
}

SSingleGame* SSingleGame::create(QQmlEngine*, QJSEngine*)
{
    // The C++ code keeps using this object, so the QML engine must not take ownership and delete
    // it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SSingleGame::SSingleGame()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // After the game model has restored the game.
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& e) { onAuth(e); },
                        SSocketHTTP::HIGHEST_PRIORITY - 2);
    // Runs at the highest priority so that listeners of lower priority find the new bets and
    // ladder in place.
    socket->addListener(ServerMethods::setSingleGame, this, [this](const SocketEvent& e) { onSetSingleGame(e); },
                        SSocketHTTP::HIGHEST_PRIORITY);
}

void SSingleGame::setPoints(int points)
{
    setObservable(this, _points, points, &SSingleGame::pointsChanged);
}

void SSingleGame::setPointsToWin(int points)
{
    setObservable(this, _pointsToWin, points, &SSingleGame::pointsToWinChanged);
}

int SSingleGame::firstPointsToWin() const
{
    return _acPoints.isEmpty() ? 0 : _acPoints.first().toMap().value(QStringLiteral("points")).toInt();
}

// A malformed table leaves the ladder empty; the error is logged and the connection goes on.
void SSingleGame::onSetSingleGame(const SocketEvent& event)
{
    // An error reply keeps the previous table.
    if (event.hasError())
        return;
    guarded("SSingleGame.setSingleGame", [this, &event] { setTable(event.params.toArray()); });
}

void SSingleGame::setTable(const QJsonArray& table)
{
    _acBets.clear();
    clearLadder();
    _table = table;
    for (const QJsonValue& entry : table)
        _acBets.append(JsonValues::toInt(entry.toObject().value(QStringLiteral("bet"))));
    // Announced before the first bet is selected, so the bets still reach the listeners when
    // building the ladder throws.
    emit acBetsChanged();
    if (!table.isEmpty())
        sigleGameBet(JsonValues::toInt(table.first().toObject().value(QStringLiteral("bet"))));
}

void SSingleGame::clearLadder()
{
    _acPoints.clear();
    _acPointsReversed.clear();
    emit acPointsChanged();
}

// Rebuilds the ladder for one bet of the stored table; if a bet occurs twice, the first entry
// wins. The old ladder is cleared first, so a throw leaves it empty instead of showing the steps
// of another bet.
void SSingleGame::sigleGameBet(int bet)
{
    clearLadder();
    QJsonObject game;
    for (const QJsonValue& entry : std::as_const(_table)) {
        if (JsonValues::toInt(entry.toObject().value(QStringLiteral("bet"))) == bet) {
            game = entry.toObject();
            break;
        }
    }
    if (game.isEmpty())
        throw std::logic_error("SSingleGame.set sigleGameBet; !objGame");
    const QJsonValue targets = game.value(QStringLiteral("winPoints"));
    const QJsonValue multipliers = game.value(QStringLiteral("multipliers"));
    // The loop below reads both arrays with the same index, and the maximum comes from the last
    // target, so the sizes must match and there must be at least one element.
    if (!targets.isArray() || !multipliers.isArray() || targets.toArray().size() != multipliers.toArray().size()
        || targets.toArray().isEmpty())
        throw std::logic_error("SSingleGame.set sigleGameBet; !arPoints || !arMul || arPoints.length != arMul.length");
    const QJsonArray points = targets.toArray();
    const QJsonArray muls = multipliers.toArray();
    // The last target counts as the maximum, which relies on the targets being in ascending order.
    // It must be set before the loop, which scales by it.
    setObservable(this, _maxPoints, JsonValues::toInt(points.last()), &SSingleGame::maxPointsChanged);
    double sum = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const int target = JsonValues::toInt(points.at(i));
        // Each height is the scaled target minus the heights already given out, so a fraction cut
        // off in one step carries over to the next. With a scale of 100.0 and targets 10, 25 and
        // 40, the heights are 25, 37 (from 37.5) and 38, which add up to 100.
        const double height = std::trunc(SCALE_HEIGHT / _maxPoints * target - sum);
        sum += height;
        const QVariantMap step{{QStringLiteral("points"), target},
                               {QStringLiteral("mul"), JsonValues::toNumber(muls.at(i))},
                               {QStringLiteral("height"), int(height)}};
        _acPoints.append(step);
        _acPointsReversed.prepend(step);
    }
    emit acPointsChanged();
}

void SSingleGame::onAuth(const SocketEvent& event)
{
    if (event.hasError() || !event.result.isObject())
        return;
    const QJsonValue game = event.resultObject().value(QStringLiteral("game"));
    if (!game.isObject())
        return;
    // Without a game in the reply this point is not reached, and both values stay as they were.
    setObservable(this, _selectedBet, JsonValues::toInt(game.toObject().value(QStringLiteral("bet"))),
                  &SSingleGame::selectedBetChanged);
    setPointsToWin(JsonValues::toInt(game.toObject().value(QStringLiteral("winPoints"))));
}

QString SSingleGame::continueText(int bet, int winPoints, double prize)
{
    const SLocals* locals = SLocals::getInstance();
    return SLocals::replacePlaceholders(text("popUpLetsContinueSingleGame"),
                                        {{QStringLiteral("_bet"), QString::number(bet)},
                                         {QStringLiteral("_betChips"), chipsWord(bet)},
                                         {QStringLiteral("_winPoints"), QString::number(winPoints)},
                                         {QStringLiteral("_points"), locals->suffix(QStringLiteral("point"), winPoints)},
                                         {QStringLiteral("_prize"), JsonValues::toText(prize)},
                                         {QStringLiteral("_prizeChips"), chipsWord(prize)}});
}

GroupPopUp* SSingleGame::showContinueDialog(int bet, int winPoints, double prize)
{
    return SPopUps::getInstance()->dialog(
        {.text = continueText(bet, winPoints, prize),
         .title = text("popUpLetsContinueSingleGameTitle"),
         .labelOk = text("buttonPlay"),
         .labelCancel = text("buttonTakeMoney"),
         .onOk = [bet, winPoints] {
             // The dialog answers after this method has returned, hence the captures by value. Bet
             // and target are stored before the request is sent, so they are already set when the
             // reply comes.
             SGame::getInstance()->setBet(bet);
             SSingleGame::getInstance()->setPointsToWin(winPoints);
             Requests::continueSingleGame();
         },
         .onCancel = [] { Requests::finishSingleGame(); },
         .imageLeft = ArtLibrary::getInstance()->create(QStringLiteral("MCIconQuestion"))});
}

QString SSingleGame::resultTitle(int status)
{
    return text(status == STATUS_WON ? "popUpSingleGameResultTitleWin" : "popUpSingleGameResultTitleLost");
}

QString SSingleGame::resultText(int status, double chips)
{
    // Any status other than STATUS_WON counts as lost and picks its own text by the negated
    // number: -2 gives the key popUpSingleGameResultTextLost2.
    const QString key = status == STATUS_WON ? QStringLiteral("popUpSingleGameResultTextWin")
                                             : QStringLiteral("popUpSingleGameResultTextLost") + QString::number(-status);
    return SLocals::replacePlaceholders(SLocals::getInstance()->text(key),
                                        {{QStringLiteral("_num"), JsonValues::toText(chips)}, {QStringLiteral("_chips"), chipsWord(chips)}});
}
