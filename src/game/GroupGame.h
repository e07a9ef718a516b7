#pragma once

#include "components/ScreenGroup.h"

// The game screen: both boards, the cannon, the players and the turn clocks.
class GroupGame : public ScreenGroup
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit GroupGame(QObject* parent = nullptr);
};
