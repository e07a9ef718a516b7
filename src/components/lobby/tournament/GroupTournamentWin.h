#pragma once

#include "components/lobby/tournament/GroupTournamentResult.h"

// The pop-up of a prize place at the end of a tournament: the prize won, the place and the
// players left behind, with a post on the player's wall. It plays the win sound when it shows.
class GroupTournamentWin : public GroupTournamentResult
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupTournamentWinBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/tournament/GroupTournamentWin.qml")
    Q_PROPERTY(int money READ money WRITE setMoney NOTIFY fieldsChanged)
public:
    GroupTournamentWin() = default;

    int money() const { return _money; }
    void setMoney(int money);

    QString title() const override;
    QString text() const override;
    QString resultText() const override;
    QString wallPostMessage() const override;

    Q_INVOKABLE void keyEnter() override;

protected:
    void shown() override;
    QString postPicture() const override;

private:
    int _money = 0;
};
