#pragma once

#include "components/lobby/duels/DuelNotice.h"

class Timer;

// Tells the challenger that the other player refused the challenge or could not take it. It
// closes itself a while after each time it is put on screen.
class GroupDuelRefuse : public DuelNotice
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupDuelRefuseBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/duels/GroupDuelRefuse.qml")
public:
    static constexpr int CLOSE_AFTER_MS = 6000;

    GroupDuelRefuse();
    bool isCloseTimerRunning() const;

protected:
    void shown() override;
    void afterClose() override;

private:
    Timer* _closeTimer;
};
