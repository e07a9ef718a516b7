/*
 * Adds the bet to the message of a duel pop-up. The subclass picks the dictionary key.
 */
#include "components/lobby/duels/DuelBetPopUp.h"

#include "global/Observable.h"
#include "locals/SLocals.h"
#include "userinfo/UserInfoGorm.h"

// Only the pointer is kept, so the key must outlive the pop-up, as a string literal does.
DuelBetPopUp::DuelBetPopUp(const char* textKey, QObject* parent) : DuelPopUp(parent), _textKey(textKey)
{
}

void DuelBetPopUp::setBet(int bet)
{
    if (setObservable(this, _bet, bet, &DuelBetPopUp::betChanged))
        updateText();
}

QString DuelBetPopUp::composeText() const
{
    // Without a player record the message is composed with an empty name.
    const QString name = userInfo() ? userInfo()->name() : QString();
    return SLocals::replacePlaceholders(dictionaryText(_textKey), {{QStringLiteral("_name"), name},
                                                                   {QStringLiteral("_bet"), number(_bet)},
                                                                   {QStringLiteral("_chips"), chipsWord(_bet)}});
}
