/*
 * Holds one list per user id; a full list loses its oldest result before the new one is added.
 */
#include "MissedResults.h"

#include "Account.h"

void MissedResults::keep(const Account& player, const QJsonObject& result)
{
    QList<QJsonObject>& kept = _byUserId[player.userId()];
    if (kept.size() >= MAX_KEPT)
        kept.removeFirst();
    kept.append(result);
}

QList<QJsonObject> MissedResults::take(const Account& player)
{
    return _byUserId.take(player.userId());
}
