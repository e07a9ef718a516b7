/*
 * Works out what a prize pays from its own money and weight and from the tournament's jackpot and
 * weight sum. The payout is computed on each read and not stored, so a change in any of the four
 * inputs has to announce it.
 */
#include "tournament/TournamentPrize.h"

#include "global/JsonValues.h"
#include "global/ObservableNumber.h"
#include "tournament/STournament.h"

TournamentPrize::TournamentPrize(STournament* tournament) : QObject(tournament), _tournament(tournament)
{
    connect(this, &TournamentPrize::moneyChanged, this, &TournamentPrize::moneyPlusJackpotChanged);
    connect(this, &TournamentPrize::jackpotWeightChanged, this, &TournamentPrize::moneyPlusJackpotChanged);
    connect(tournament, &STournament::jackpotChanged, this, &TournamentPrize::moneyPlusJackpotChanged);
    connect(tournament, &STournament::prizesSumChanged, this, &TournamentPrize::moneyPlusJackpotChanged);
}

void TournamentPrize::deserialize(const QJsonObject& record)
{
    setObservableNumber(this, _money, JsonValues::toNumber(record.value(QStringLiteral("money"))),
                        &TournamentPrize::moneyChanged);
    setObservable(this, _note, JsonValues::toText(record.value(QStringLiteral("note"))), &TournamentPrize::noteChanged);
    setObservableNumber(this, _jackpotWeight, JsonValues::toNumber(record.value(QStringLiteral("jackpotWeight"))),
                        &TournamentPrize::jackpotWeightChanged);
}

int TournamentPrize::moneyPlusJackpot() const
{
    const int weightSum = JsonValues::wrapToInt(_tournament->prizesSum());
    double share = weightSum > 0 ? _tournament->jackpot() * _jackpotWeight / weightSum : 0;
    // A prize without a weight takes no share rather than losing its own money.
    if (!std::isfinite(share))
        share = 0;
    // Rounds the share down to a full step before the money is added. With money 500, weight 30,
    // weight sum 80 and jackpot 10000 the share is 3750, cut to 3700, and the result is 4200.
    share = std::floor(share / SHARE_STEP) * SHARE_STEP;
    return JsonValues::wrapToInt(_money + share);
}
