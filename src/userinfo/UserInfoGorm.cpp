/*
 * Extends the basic player with game figures and two timed states, VIP and multiplier. Identity
 * data passes through setData(), which keeps known values when new ones are blank and gives guests
 * a name and photo. Each timed state pairs a flag with a CountDown: setting the end date starts
 * the count-down and sets the flag, and its finished signal clears the flag.
 */
#include "userinfo/UserInfoGorm.h"

#include "ISoc.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "TidewardenProfile.h"
#include "userinfo/CountDown.h"

namespace {
constexpr int GUEST_DIGITS = 4;
}

// The base gets blanks because the real values have to pass through setData(), which applies the
// rules for social ids and guests.
UserInfoGorm::UserInfoGorm(double uid, const QString& name, const QString& photo, const QString& socialId, QObject* parent)
    : UserInfo(0, {}, {}, {}, parent),
      _timeVIP(Clock::get()->nowMs()),
      _acRanks(new ObjectListModel(this)),
      _timerVIP(new CountDown(this)),
      _timerMultiplier(new CountDown(this))
{
    connect(_timerVIP, &CountDown::tick, this, &UserInfoGorm::setTimeVIP);
    connect(_timerVIP, &CountDown::finished, this, [this] { setVip(false); });
    connect(_timerMultiplier, &CountDown::finished, this, [this] { setMultiplier(false); });
    setData(uid, name, photo, socialId);
}

UserInfoGorm* UserInfoGorm::getNew(const QJsonObject& o, QObject* parent)
{
    // With uid 0 the constructor's setData() changes nothing, so no guest name is made before
    // setObj() supplies the real data.
    auto* record = new UserInfoGorm(0, {}, {}, {}, parent);
    record->setObj(o);
    return record;
}

QString UserInfoGorm::getGuestNameFromId(double uid)
{
    const QString digits = JsonValues::toText(uid);
    // Only the last digits are shown: 1234567 gives the guest text followed by 4567. A shorter id
    // is used whole.
    return SLocals::getInstance()->text(QStringLiteral("guest")) + digits.right(GUEST_DIGITS);
}

void UserInfoGorm::setObj(const QJsonObject& o)
{
    setData(JsonValues::toNumber(o.value(QStringLiteral("id"))), JsonValues::toText(o.value(QStringLiteral("name"))),
            JsonValues::toText(o.value(QStringLiteral("avatarUrl"))), JsonValues::toText(o.value(QStringLiteral("socialId"))));
}

void UserInfoGorm::setData(double uid, const QString& name, const QString& photo, const QString& socialId)
{
    if (uid > 0)
        setUid(uid);
    // The id is stored without the network's prefix: with the prefix "ab", "ab123" becomes "123".
    // An id with another prefix is ignored and the stored one stays.
    const QString socialPrefix = SSocials::getInstance()->name();
    if (!socialId.isEmpty() && socialId.startsWith(socialPrefix))
        setSocId(socialId.mid(socialPrefix.size()));
    // Has to come after the uid and social id are set, since it judges the stored values. A player
    // with a uid but no social id is a guest.
    const bool isGuest = this->uid() > 0 && socId().isEmpty();
    if (!name.isEmpty())
        setName(name);
    else if (isGuest)
        setName(getGuestNameFromId(this->uid()));
    // A photo already held is kept when the new one is blank, whereas a guest's blank name is
    // replaced by the generated one above.
    if (!photo.isEmpty())
        setPhoto(photo);
    else if (this->photo().isEmpty() && isGuest)
        setPhoto(TidewardenProfile::getInstance()->getPhotoUrl(qint64(this->uid())));
}

void UserInfoGorm::setDateVIPOver(const QDateTime& end)
{
    // setEnd() returns whether the count-down runs, so an invalid or past date clears the flag at
    // once. The remaining time is first updated by the tick one second later.
    setVip(_timerVIP->setEnd(end));
}

void UserInfoGorm::setMultiplierUntil(const QDateTime& end)
{
    setMultiplier(_timerMultiplier->setEnd(end));
}

bool UserInfoGorm::isVipCountDownRunning() const
{
    return _timerVIP->isRunning();
}

bool UserInfoGorm::isMultiplierCountDownRunning() const
{
    return _timerMultiplier->isRunning();
}

// Like the other plain setters below, this does no range check, so a negative value is passed on
// as it is.
void UserInfoGorm::setMoney(int money)
{
    setObservable(this, _money, money, &UserInfoGorm::moneyChanged);
}

void UserInfoGorm::setTournamentMoney(int money)
{
    setObservable(this, _tournamentMoney, money, &UserInfoGorm::tournamentMoneyChanged);
}

void UserInfoGorm::setTournamentPlace(int place)
{
    setObservable(this, _tournamentPlace, place, &UserInfoGorm::tournamentPlaceChanged);
}

void UserInfoGorm::setVip(bool vip)
{
    setObservable(this, _vip, vip, &UserInfoGorm::vipChanged);
}

void UserInfoGorm::setTimeVIP(qint64 ms)
{
    setObservable(this, _timeVIP, ms, &UserInfoGorm::timeVIPChanged);
}

// Changes the flag alone and leaves the count-down running, which will still clear the flag when
// it finishes.
void UserInfoGorm::setMultiplier(bool multiplier)
{
    setObservable(this, _multiplier, multiplier, &UserInfoGorm::multiplierChanged);
}

void UserInfoGorm::setTableId(int tableId)
{
    setObservable(this, _tableId, tableId, &UserInfoGorm::tableIdChanged);
}

void UserInfoGorm::setFreeGifts(int freeGifts)
{
    setObservable(this, _freeGifts, freeGifts, &UserInfoGorm::freeGiftsChanged);
}

void UserInfoGorm::setGames(int games)
{
    setObservable(this, _games, games, &UserInfoGorm::gamesChanged);
}

void UserInfoGorm::setTournamentGames(int games)
{
    setObservable(this, _tournamentGames, games, &UserInfoGorm::tournamentGamesChanged);
}

void UserInfoGorm::setOnline(bool online)
{
    setObservable(this, _online, online, &UserInfoGorm::onlineChanged);
}

void UserInfoGorm::setELO(int elo)
{
    setObservable(this, _ELO, elo, &UserInfoGorm::ELOChanged);
}
