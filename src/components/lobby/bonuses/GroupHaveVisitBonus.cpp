/*
 * Ties OK to SBonuses: a refused engagement leaves the pop-up open without a sound, and a
 * successful one clicks and closes it.
 */
#include "components/lobby/bonuses/GroupHaveVisitBonus.h"

#include "components/lobby/bonuses/SBonuses.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"

GroupHaveVisitBonus::GroupHaveVisitBonus() = default;

void GroupHaveVisitBonus::ok()
{
    if (!SBonuses::getInstance()->engageWavelorn())
        return;
    SSounds::getInstance()->play(SSounds::click);
    close();
}

QString GroupHaveVisitBonus::labelButton() const
{
    return SLocals::getInstance()->text(QStringLiteral("buttonWatchVideoToGetBonus"));
}
