#pragma once

#include "components/lobby/tournament/GroupTournamentResult.h"

#include <QObject>

#include "userinfo/UserInfoGorm.h"

// The pop-up of a tournament finished without a prize: the place and the players left behind,
// the tournament's three leaders, and a post on the player's wall.
class GroupTournamentFinished : public GroupTournamentResult
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupTournamentFinishedBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/tournament/GroupTournamentFinished.qml")
    Q_PROPERTY(UserInfoGorm* leader1 READ leader1 CONSTANT)
    Q_PROPERTY(UserInfoGorm* leader2 READ leader2 CONSTANT)
    Q_PROPERTY(UserInfoGorm* leader3 READ leader3 CONSTANT)
public:
    GroupTournamentFinished() = default;

    // Places 1 to 3 of the tournament's top, as they stand when the pop-up is read.
    UserInfoGorm* leader1() const;
    UserInfoGorm* leader2() const;
    UserInfoGorm* leader3() const;

    QString title() const override;
    QString text() const override;
    QString resultText() const override;
    QString wallPostMessage() const override;

    Q_INVOKABLE void keyEnter() override;

protected:
    QString postPicture() const override;
};
