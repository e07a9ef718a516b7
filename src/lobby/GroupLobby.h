#pragma once

#include "components/ScreenGroup.h"

// The lobby screen. Built first of the main group's children: it observes the global state, which
// creates the connection and the global state service.
class GroupLobby : public ScreenGroup
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit GroupLobby(QObject* parent = nullptr);

    void playMusic();
    void stopMusic();
};
