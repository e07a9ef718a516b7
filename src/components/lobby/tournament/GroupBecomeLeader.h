#pragma once

#include "components/lobby/tournament/GroupTournamentLeaders.h"

// The pop-up of the player's entry into the tournament's top three, with a post on the
// player's wall; every way of closing it leads back to the tournament window.
class GroupBecomeLeader : public GroupTournamentLeaders
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupBecomeLeaderBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/tournament/GroupBecomeLeader.qml")
public:
    GroupBecomeLeader() = default;

    QString title() const override;
    QString text() const override;
    QString pointsText() const override;
    // The post's text; empty while there is no tournament.
    QString wallPostMessage() const;

    void clickOk() override;
    void keyEscape() override;
    void keyEnter() override;
    void clickAvatar(int place) override;
    void postWall();

protected:
    void openTournament() override;
};
