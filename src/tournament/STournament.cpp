/*
 * Holds the state of the current tournament for the interface and keeps it in step with the
 * server's messages. A setTournaments message goes through deserialize(), which sets the id, the
 * times, the prizes and the top rows in an order where later steps read earlier ones. Two timers
 * run towards the begin and end times and call updateStatus() when they complete. Joined and
 * entered follow the server's answers and the player's purse for this tournament. The jackpot
 * digits are built from the total prize money, so they are refreshed after both prizes and jackpot
 * change.
 */
#include "tournament/STournament.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/MoneyData.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "game/SGame.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/ObservableNumber.h"
#include "lobby/SLobby.h"
#include "notifications/SNotifications.h"
#include "platform/Clock.h"
#include "platform/RepeatTimer.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "tournament/TournamentPrize.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QJsonArray>
#include <cmath>
#include <limits>

namespace {
QJsonValue param(const SocketEvent& event, int index)
{
    // Parameters that are not an array become an empty one, and an index past the end gives an
    // undefined value, so a short message reaches the converters without reading out of bounds.
    return event.params.toArray().at(index);
}
}

STournament* STournament::getInstance()
{
    static STournament* instance = new STournament();
    return instance;
}

STournament* STournament::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

STournament::STournament()
    : _rejoinFeeRise(std::numeric_limits<double>::quiet_NaN()),
      _timerBeginTime(new RepeatTimer(TIMER_DELAY_MS, this)),
      _timerEndTime(new RepeatTimer(TIMER_DELAY_MS, this)),
      _acPrizes(new ObjectListModel(this)),
      _acJackpot({QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")})
{
    // setTopRow() replaces rows by index and does not append, so the list needs its TOP_ROWS
    // entries from the start.
    for (int row = 0; row < TOP_ROWS; ++row)
        _acTop.append(QVariantMap());
    connect(_timerBeginTime, &RepeatTimer::timerComplete, this, &STournament::updateStatus);
    connect(_timerEndTime, &RepeatTimer::timerComplete, this, &STournament::updateStatus);
    // allPrizesMoney() is computed on each read and not stored, so its change signal has to be
    // passed on from the values behind it.
    connect(this, &STournament::jackpotChanged, this, &STournament::allPrizesMoneyChanged);
    connect(this, &STournament::prizesSumChanged, this, &STournament::allPrizesMoneyChanged);
    registerListeners();
}

void STournament::registerListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // The highest priority lets the tournament's state change before listeners of lower priority
    // read it.
    const int highest = SSocketHTTP::HIGHEST_PRIORITY;
    socket->addListener(ServerMethods::setTournaments, this, [this](const SocketEvent& e) { onSetTournaments(e); }, highest);
    socket->addListener(ServerMethods::joinTournament, this, [this](const SocketEvent& e) { onJoinAnswer(e, false); }, highest);
    socket->addListener(ServerMethods::enterTournament, this, [this](const SocketEvent& e) { onJoinAnswer(e, true); }, highest);
    socket->addListener(ServerMethods::leaveTournament, this, [this](const SocketEvent& e) { onLeaveTournament(e); }, highest);
    socket->addListener(ServerMethods::tournamentWin, this, [this](const SocketEvent& e) { onTournamentWin(e); }, highest);
    socket->addListener(ServerMethods::tournamentFinished, this, [this](const SocketEvent& e) { onTournamentFinished(e); }, highest);
    socket->addListener(ServerMethods::updateJackpot, this,
                        [this](const SocketEvent& e) { setJackpot(JsonValues::toNumber(param(e, 0))); });
    // The finish notice is handled twice: here at the default priority, while entered still holds,
    // and below at the lowest, where the flags are cleared after the other listeners have run.
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& e) { onGameNotice(e); });
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& e) { onNotification(e); },
                        SSocketHTTP::LOWEST_PRIORITY);
}

void STournament::onSetTournaments(const SocketEvent& event)
{
    // A malformed message leaves the current tournament as it is, whereas an array without exactly
    // one usable record clears it below.
    if (!event.params.isArray())
        return;
    const QJsonArray tournaments = event.params.toArray();
    if (tournaments.size() != 1 || tournaments.at(0).isNull() || tournaments.at(0).isUndefined()) {
        setJoined(false);
        setEntered(false);
        setId(0);
        return;
    }
    const QJsonObject record = tournaments.at(0).toObject();
    // The flags belong to one tournament. They are cleared while _id still holds the old id; a
    // repeated message for the same tournament keeps them.
    if (JsonValues::toInt(record.value(QStringLiteral("id"))) != _id) {
        setJoined(false);
        setEntered(false);
    }
    deserialize(record);
    // New prizes change the total without a call to setJackpot(), so the digits are rebuilt here.
    updateJackpotDigits();
    updateTournamentMoney();
}

// Serves both the join and the enter answers; entering also marks the player as joined. A refusal
// other than the lack of chips changes nothing and shows nothing here.
void STournament::onJoinAnswer(const SocketEvent& event, bool enters)
{
    if (JsonValues::toBool(event.result)) {
        setJoined(true);
        if (enters)
            setEntered(true);
    } else if (event.hasError() && event.errorCode() == ERROR_NOT_ENOUGH_CHIPS) {
        SPopUps::getInstance()->alertAndShop();
    }
}

void STournament::onLeaveTournament(const SocketEvent& event)
{
    // Only entered is cleared: a player who leaves can still have joined, which the purse decides
    // in updateTournamentMoney().
    if (!event.hasError())
        setEntered(false);
}

void STournament::onTournamentWin(const SocketEvent& event)
{
    // The win arrives in two parts that are shown as one sum: 500 and 200 give 700.
    const double money = JsonValues::toNumber(param(event, 4)) + JsonValues::toNumber(param(event, 5));
    showResult(JsonValues::toInt(param(event, 0)), CC::GroupTournamentWin,
               {{QStringLiteral("tournamentName"), JsonValues::toText(param(event, 2))},
                {QStringLiteral("money"), money},
                {QStringLiteral("place"), JsonValues::toInt(param(event, 6))},
                {QStringLiteral("participantCount"), JsonValues::toInt(param(event, 7))}});
}

void STournament::onTournamentFinished(const SocketEvent& event)
{
    // The place and the participant count are parameters 3 and 4 here, but 6 and 7 in
    // onTournamentWin().
    showResult(JsonValues::toInt(param(event, 0)), CC::GroupTournamentFinished,
               {{QStringLiteral("tournamentName"), JsonValues::toText(param(event, 2))},
                {QStringLiteral("place"), JsonValues::toInt(param(event, 3))},
                {QStringLiteral("participantCount"), JsonValues::toInt(param(event, 4))}});
}

// The slot is tested before show() is called, so a result without a pop-up class is not reported
// to the notifications as shown.
void STournament::showResult(int notificationId, const CCSlot& popUpClass, const QVariantMap& fields)
{
    // A result that cannot be shown yet stays unseen, so that it is shown when it comes again.
    if (!popUpClass || !SNotifications::getInstance()->show(notificationId))
        return;
    QObject* popUp = popUpClass.create();
    popUp->setProperty("notificationId", notificationId);
    // The keys must match the pop-up's property names exactly; for an unknown name setProperty()
    // makes a dynamic property and raises no error.
    for (auto field = fields.constBegin(); field != fields.constEnd(); ++field)
        popUp->setProperty(field.key().toLatin1().constData(), field.value());
    SPopUps::getInstance()->push(popUp);
}

void STournament::onNotification(const SocketEvent& event)
{
    if (JsonValues::toText(param(event, 0)) != TOURNAMENT_FINISHED)
        return;
    // The notice overrides the clock: the status becomes END even if the end time still lies
    // ahead.
    setStatus(END);
    setEntered(false);
    setJoined(false);
}

void STournament::onGameNotice(const SocketEvent& event)
{
    // The running tournament game has no turn any more; this runs with the other listeners of
    // the notice, before onNotification clears entered.
    if (_entered && JsonValues::toText(param(event, 0)) == TOURNAMENT_FINISHED)
        SGame::getInstance()->setTurnPositionUID(0);
}

void STournament::deserialize(const QJsonObject& record)
{
    const auto value = [&record](const char* key) { return record.value(QLatin1String(key)); };
    // Comes first because updateTournamentMoney() finds the purse by _id.
    setId(JsonValues::toInt(value("id")));
    updateTournamentMoney();
    setObservable(this, _name, JsonValues::toText(value("name")), &STournament::nameChanged);
    setObservable(this, _fee, JsonValues::toInt(value("fee")), &STournament::feeChanged);
    setObservable(this, _startMoney, JsonValues::toInt(value("startMoney")), &STournament::startMoneyChanged);
    setObservableNumber(this, _rejoinFeeRise, JsonValues::toNumber(value("rejoinFeeRise")),
                        &STournament::rejoinFeeRiseChanged);
    // Both times must be in place before updateStatus() below compares them with the clock.
    setBeginTime(convertTime(value("beginTime")));
    setEndTime(convertTime(value("endTime")));
    // Before updatePrizesSum(), which adds up the new list, and before updateTop(), which puts
    // players into the rows that this call resets.
    replacePrizes(value("prizes").toArray());
    updatePrizesSum();
    updateStatus();
    setObservable(this, _enabled, JsonValues::toBool(value("isActive")), &STournament::enabledChanged);
    updateTop();
}

void STournament::replacePrizes(const QJsonArray& records)
{
    // The old prizes are noted before the list is cleared, since they are deleted only after the
    // new ones have taken their places.
    QList<QObject*> previous = _acPrizes->items();
    for (const auto& prize : _prizes)
        previous.append(prize.data());
    _acPrizes->clear();
    for (int index = 0; index < records.size(); ++index) {
        auto* prize = new TournamentPrize(this);
        prize->deserialize(records.at(index).toObject());
        _acPrizes->append(prize);
        if (index < TOP_ROWS) {
            setPrize(index, prize);
            // Takes the previous player out of the row; updateTop() fills it again at the end of
            // deserialize().
            addPrizeToTop(index);
        }
    }
    for (QObject* prize : previous) {
        // When 3 records follow 5, slots 3 and 4 still point to old prizes, which must stay alive.
        // They are no longer in _acPrizes, so the loop over _prizes above is what finds them on a
        // later call.
        const bool kept = std::find(std::begin(_prizes), std::end(_prizes), prize) != std::end(_prizes);
        // A prize found in both lists gets here twice, which is harmless: Qt deletes the object
        // once.
        if (prize && !kept)
            prize->deleteLater();
    }
    // The money can change while the sum of the weights does not, so this is not left to
    // prizesSumChanged.
    emit allPrizesMoneyChanged();
}

void STournament::setPrize(int index, TournamentPrize* prize)
{
    if (index < 0 || index >= TOP_ROWS || _prizes[index] == prize)
        return;
    _prizes[index] = prize;
    emitPrizeChanged(index);
}

void STournament::emitPrizeChanged(int index)
{
    // Each slot has a signal of its own, so a slot beyond 4 would need another signal and another
    // case.
    switch (index) {
    case 0: emit prize0Changed(); break;
    case 1: emit prize1Changed(); break;
    case 2: emit prize2Changed(); break;
    case 3: emit prize3Changed(); break;
    case 4: emit prize4Changed(); break;
    }
}

void STournament::updatePrizesSum()
{
    double sum = 0;
    for (QObject* item : _acPrizes->items()) {
        const double weight = static_cast<TournamentPrize*>(item)->jackpotWeight();
        // Weights of zero or below take no share: 3, 0, -1 and 2 add up to 5.
        if (weight > 0)
            sum += weight;
    }
    setObservable(this, _prizesSum, sum, &STournament::prizesSumChanged);
}

void STournament::addPrizeToTop(int index)
{
    setTopRow(index, QString(QLatin1String("")));
}

void STournament::setTopRow(int index, const QVariant& row)
{
    // Items are compared by pointer, so setting the same TopItem again emits nothing even if its
    // contents have changed.
    if (index < 0 || index >= TOP_ROWS || _acTop.at(index) == row)
        return;
    _acTop[index] = row;
    emit acTopChanged();
}

void STournament::updateTop()
{
    // An id of 0 stands for no tournament and is not looked up.
    const Top* top = _id != 0 ? STops::getInstance()->getTop(_id) : nullptr;
    if (!top)
        return;
    for (int place = 1; place <= TOP_ROWS; ++place) {
        TopItem* item = top->getItemByPlace(place);
        // Places count from 1 and rows from 0, so place 1 goes to row 0. A place without a known
        // player leaves its row alone.
        if (item && item->userInfo())
            setTopRow(place - 1, QVariant::fromValue<QObject*>(item));
    }
}

void STournament::updateTournamentMoney()
{
    const MoneyData* purse = SLobby::getInstance()->dMoney().value(_id);
    // Without a purse for this tournament nothing is known about the money, so the flags and the
    // player's values stay.
    if (!purse)
        return;
    UserInfoGorm* player = SLobby::getInstance()->userInfo();
    player->setTournamentMoney(JsonValues::wrapToInt(purse->num()));
    player->setTournamentGames(purse->entryCount());
    // Money in the purse proves that the player joined but not that he entered, so entered is left
    // alone; an empty purse ends both.
    if (purse->num() > 0) {
        setJoined(true);
    } else {
        setJoined(false);
        setEntered(false);
    }
}

int STournament::allPrizesMoney() const
{
    // Summed in 64 bits because two prizes of 1,500,000,000 already exceed an int; wrapToInt()
    // brings the total into range at the end.
    qint64 sum = 0;
    for (QObject* item : _acPrizes->items()) {
        const int amount = static_cast<TournamentPrize*>(item)->moneyPlusJackpot();
        if (amount > 0)
            sum += amount;
    }
    return JsonValues::wrapToInt(double(sum));
}

void STournament::setJackpot(double jackpot)
{
    setObservableNumber(this, _jackpot, jackpot, &STournament::jackpotChanged);
    // After _jackpot is set, because the digits come from the total that depends on it.
    updateJackpotDigits();
}

void STournament::updateJackpotDigits()
{
    const QString total = QString::number(allPrizesMoney()).left(JACKPOT_MAX_DIGITS);
    QStringList digits;
    for (const QChar digit : total)
        digits.append(QString(digit));
    // Zeros are added before the commas, so that the minimum length counts digits alone.
    while (digits.size() < JACKPOT_MIN_DIGITS)
        digits.prepend(QStringLiteral("0"));
    // Working from the right keeps the positions still to come unshifted: 1234567 gets a comma at
    // 4, then at 1, and reads 1,234,567.
    for (qsizetype position = digits.size() - 3; position > 0; position -= 3)
        digits.insert(position, QStringLiteral(","));
    setObservable(this, _acJackpot, digits, &STournament::acJackpotChanged);
}

QDateTime STournament::convertTime(const QJsonValue& value)
{
    QDateTime date;
    if (value.isDouble()) {
        date = QDateTime::fromMSecsSinceEpoch(qint64(value.toDouble()));
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        // The formats are tried in turn and the first that fits the whole text wins.
        for (const QString& format : {QStringLiteral("yyyy/MM/dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                      QStringLiteral("MM/dd/yyyy HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss")}) {
            date = QDateTime::fromString(text, format);
            if (date.isValid())
                break;
        }
    }
    // An invalid time means no limit on that side: restartTimer() starts nothing and
    // updateStatus() skips it.
    if (!date.isValid())
        return {};
    // A text without a zone is parsed as local time, and adding the offset makes it count as UTC:
    // at UTC+2, 12:00 becomes 14:00 local, which is 12:00 UTC.
    const int offsetEastMinutes = QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs()).offsetFromUtc() / 60;
    return date.addSecs(qint64(offsetEastMinutes) * 60);
}

void STournament::setBeginTime(const QDateTime& time)
{
    _beginTime = time;
    emit beginTimeChanged();
    restartTimer(_timerBeginTime, time);
}

void STournament::setEndTime(const QDateTime& time)
{
    _endTime = time;
    emit endTimeChanged();
    restartTimer(_timerEndTime, time);
}

void STournament::restartTimer(RepeatTimer* timer, const QDateTime& time)
{
    // Reset before the checks, so that a missing or past time leaves the timer stopped and not
    // running towards the old one.
    timer->reset();
    if (!time.isValid())
        return;
    const qint64 leftMs = time.toMSecsSinceEpoch() - Clock::get()->nowMs();
    if (leftMs <= 0)
        return;
    // Rounded up, so that the timer does not complete early, when updateStatus() would still find
    // the time ahead: with a delay of 1000, 1500 ms give 2 ticks.
    timer->setRepeatCount(int((leftMs + TIMER_DELAY_MS - 1) / TIMER_DELAY_MS));
    timer->start();
}

void STournament::updateStatus()
{
    const qint64 now = Clock::get()->nowMs();
    // The begin is tested first, so a tournament that has not begun is BEGIN whatever its end
    // time. With neither time known it is RUN.
    if (_beginTime.isValid() && _beginTime.toMSecsSinceEpoch() > now)
        setStatus(BEGIN);
    else if (_endTime.isValid() && _endTime.toMSecsSinceEpoch() < now)
        setStatus(END);
    else
        setStatus(RUN);
}

void STournament::setStatus(const QString& status)
{
    setObservable(this, _status, status, &STournament::statusChanged);
}

void STournament::setId(int id)
{
    setObservable(this, _id, id, &STournament::idChanged);
}

void STournament::setJoined(bool joined)
{
    setObservable(this, _joined, joined, &STournament::joinedChanged);
}

void STournament::setEntered(bool entered)
{
    // Set in onJoinAnswer() after joined; cleared by leaving, by the finish notice, by an empty
    // purse and by a change of tournament.
    setObservable(this, _entered, entered, &STournament::enteredChanged);
}
