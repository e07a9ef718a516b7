/*
 * Supplies the dictionary key for the message; the behaviour is inherited.
 */
#include "components/lobby/duels/GroupDuelCanceled.h"

GroupDuelCanceled::GroupDuelCanceled() : DuelNotice("popUpDuelCanceledText")
{
}
