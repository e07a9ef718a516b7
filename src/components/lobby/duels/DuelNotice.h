#pragma once

#include "components/lobby/duels/DuelBetPopUp.h"

// A duel pop-up that only tells something: its Close button and Enter close it with the click
// sound, the small close button and Escape with the cancel click.
class DuelNotice : public DuelBetPopUp
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    Q_INVOKABLE void clickButtonClose();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void keyEscape();

protected:
    using DuelBetPopUp::DuelBetPopUp;
};
