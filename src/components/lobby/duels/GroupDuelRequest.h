#pragma once

#include "components/lobby/duels/DuelBetPopUp.h"

#include <functional>

class SocketEvent;

// The challenged player answers a challenge: play ("acceptGameRequest"), refuse
// ("refuseGameRequest"), or refuse and challenge back with a bet of their own. A player at a
// table is asked first whether to leave it. When the challenger withdraws, the canceled pop-up
// takes this one's place.
class GroupDuelRequest : public DuelBetPopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupDuelRequestBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/duels/GroupDuelRequest.qml")
    Q_PROPERTY(bool accepting READ accepting NOTIFY acceptingChanged)
public:
    GroupDuelRequest();

    // While the acceptance waits for its answer the buttons are disabled.
    bool accepting() const { return _accepting; }

    Q_INVOKABLE void clickAccept();
    Q_INVOKABLE void clickRefuse();
    Q_INVOKABLE void clickChangeBet();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void keyEscape();

signals:
    void acceptingChanged();

protected:
    void shown() override;

private:
    void accept();
    void onAcceptAnswer(const SocketEvent& event);
    void onGameStarted();
    void onCanceled();
    void refuse();
    // Closes the pop-up; at a table the player is asked to leave it first: OK leaves an own
    // table and goes on, Cancel refuses the challenge.
    void closeAndLeaveTableFirst(const std::function<void()>& goOn);

    bool _accepting = false;
};
