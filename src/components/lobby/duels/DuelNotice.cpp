/*
 * Closes the notice from buttons and keys; each key shares the path of its button.
 */
#include "components/lobby/duels/DuelNotice.h"

#include "sounds/SSounds.h"

void DuelNotice::clickButtonClose()
{
    playSound(SSounds::click);
    close();
}

void DuelNotice::clickClose()
{
    playSound(SSounds::clickCancel);
    close();
}

void DuelNotice::keyEnter()
{
    clickButtonClose();
}

void DuelNotice::keyEscape()
{
    clickClose();
}
