#pragma once

#include "components/lobby/duels/DuelBetPopUp.h"

// The challenger waits for the other player's answer. Every way of closing it withdraws the
// challenge ("cancelGameRequest"), except the server's own ends of it: a refusal or the start of
// the game.
class GroupDuelWaiting : public DuelBetPopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupDuelWaitingBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/duels/GroupDuelWaiting.qml")
    Q_PROPERTY(bool doNotCancelGameRequest READ doNotCancelGameRequest WRITE setDoNotCancelGameRequest NOTIFY doNotCancelGameRequestChanged)
public:
    GroupDuelWaiting();

    bool doNotCancelGameRequest() const { return _doNotCancelGameRequest; }
    void setDoNotCancelGameRequest(bool value);

    // Called by the opener once the pop-up is queued: the server's ends of the challenge, and
    // the other player's presence, which is checked at once.
    void addEventListeners();

    Q_INVOKABLE void clickCancel();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void keyEscape();

signals:
    void doNotCancelGameRequestChanged();

protected:
    void afterClose() override;

private:
    void endedByServer();
    void followOnline();

    bool _doNotCancelGameRequest = false;
};
