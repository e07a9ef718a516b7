#pragma once

#include <QJsonObject>
#include <QtPlugin>

// What the game model hands the game-over pop-up it makes through the registry
// (CC::GroupGameResult), without knowing the pop-up's class.
class IGameResult
{
public:
    virtual ~IGameResult() = default;
    virtual void setNotificationId(int id) = 0;
    virtual void setGameId(int id) = 0;
    virtual void setRecords(const QJsonObject& opponent, const QJsonObject& own) = 0;
    // The player's points of the result.
    virtual int points1() const = 0;
};

Q_DECLARE_INTERFACE(IGameResult, "Tidewarden.IGameResult")
