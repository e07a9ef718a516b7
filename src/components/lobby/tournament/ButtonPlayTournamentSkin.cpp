/*
 * Keeps the count-down and the status line of the tournament button in step with the tournament
 * model. Changes of the id or the status refresh both, a tick of the begin timer refreshes the
 * count-down and then the line, and a change of language refreshes the line alone.
 */
#include "components/lobby/tournament/ButtonPlayTournamentSkin.h"

#include "global/Observable.h"
#include "locals/SLocals.h"
#include "platform/RepeatTimer.h"
#include "tournament/STournament.h"

ButtonPlayTournamentSkin::ButtonPlayTournamentSkin(QQuickItem* parent) : QQuickItem(parent)
{
    STournament* tournament = STournament::getInstance();
    connect(tournament, &STournament::idChanged, this, &ButtonPlayTournamentSkin::onTournamentChanged);
    connect(tournament->timerBeginTime(), &RepeatTimer::timer, this, &ButtonPlayTournamentSkin::updateCountDown);
    // The status of a new tournament is worked out after its id is set, so the count-down is
    // read again then, not only at the next tick.
    connect(tournament, &STournament::statusChanged, this, &ButtonPlayTournamentSkin::onTournamentChanged);
    connect(SLocals::getInstance(), &SLocals::change, this, &ButtonPlayTournamentSkin::updateLabel);
    // The signals tell of later changes only, so the first texts are read here.
    onTournamentChanged();
}

void ButtonPlayTournamentSkin::onTournamentChanged()
{
    updateCountDown();
    updateLabel();
}

void ButtonPlayTournamentSkin::updateCountDown()
{
    STournament* tournament = STournament::getInstance();
    // The count-down is read only before the begin; in other states the last values stay in place.
    if (tournament->status() == STournament::BEGIN)
        setObservable(this, _time, CountDownTexts::left(tournament->timerBeginTime()),
                      &ButtonPlayTournamentSkin::timeTextsChanged);
    updateLabel();
}

void ButtonPlayTournamentSkin::updateLabel()
{
    const QString status = STournament::getInstance()->status();
    // A status that matches none of the three gives a null key, and the label then keeps its
    // previous text.
    const char* key = status == STournament::BEGIN ? "buttonTournamentTimeToStart"
                      : status == STournament::RUN ? "buttonTournamentJackpot"
                      : status == STournament::END ? "windowTournamentTextFinished"
                                                   : nullptr;
    if (key)
        setObservable(this, _labelText, SLocals::getInstance()->text(QString::fromLatin1(key)),
                      &ButtonPlayTournamentSkin::labelTextChanged);
}
