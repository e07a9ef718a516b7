#pragma once

#include "components/lobby/duels/DuelNotice.h"

// Tells the challenged player that the challenger withdrew the challenge.
class GroupDuelCanceled : public DuelNotice
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupDuelCanceledBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/duels/GroupDuelCanceled.qml")
public:
    GroupDuelCanceled();
};
