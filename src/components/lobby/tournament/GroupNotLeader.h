#pragma once

#include "components/lobby/tournament/GroupTournamentLeaders.h"

// The pop-up of the player's drop out of the tournament's top three, with the new place; its
// OK and close buttons lead back to the tournament window.
class GroupNotLeader : public GroupTournamentLeaders
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupNotLeaderBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/tournament/GroupNotLeader.qml")
public:
    GroupNotLeader() = default;

    QString title() const override;
    QString text() const override;
    QString placeText() const override;
    QString pointsText() const override;

    void clickOk() override;
    void keyEscape() override;
    void keyEnter() override {}
    void clickAvatar(int place) override;

protected:
    void openTournament() override;
};
