#include "game/SGame.h"

#include "global/Observable.h"
#include "global/SGlobal.h"
#include "logs/SLogs.h"
#include "sockets/SSocketHTTP.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <cmath>

SGame* SGame::getInstance()
{
    static SGame* instance = new SGame();
    return instance;
}

SGame* SGame::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SGame::SGame()
{
    // Right after the connection's own handlers, before every other listener of both.
    constexpr int afterConnection = SSocketHTTP::HIGHEST_PRIORITY - 1;
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(QStringLiteral("auth"), this, [this](const SocketEvent&) {
        writeGameFields(SLogs::getInstance()->authLog());
    }, afterConnection);
    socket->addCloseListener(this, [this] { writeGameFields(SLogs::getInstance()->closeLog()); }, afterConnection);
    updateTurnValues();
}

void SGame::setUserInfo0(UserInfoGorm* player)
{
    if (setObservable(this, _userInfo0, QPointer<UserInfoGorm>(player), &SGame::userInfo0Changed))
        updateTurnValues();
}

void SGame::setUserInfo1(UserInfoGorm* player)
{
    if (setObservable(this, _userInfo1, QPointer<UserInfoGorm>(player), &SGame::userInfo1Changed))
        updateTurnValues();
}

void SGame::setTurnUserInfo(UserInfoGorm* player)
{
    if (setObservable(this, _turnUserInfo, QPointer<UserInfoGorm>(player), &SGame::turnUserInfoChanged))
        updateTurnValues();
}

void SGame::setId(int id)
{
    setObservable(this, _id, id, &SGame::idChanged);
}

void SGame::setSingle(bool single)
{
    setObservable(this, _single, single, &SGame::singleChanged);
}

void SGame::setTraining(bool training)
{
    setObservable(this, _training, training, &SGame::trainingChanged);
}

void SGame::setThisUserInfoPosition(int position)
{
    setObservable(this, _thisUserInfoPosition, position, &SGame::thisUserInfoPositionChanged);
}

void SGame::setTurnPositionUID(double uid)
{
    if (std::isnan(uid) || uid == 0) {
        setTurnUserInfo(nullptr);
        return;
    }
    if (_userInfo0 && _userInfo0->uid() == uid)
        setTurnUserInfo(_userInfo0);
    else if (_userInfo1 && _userInfo1->uid() == uid)
        setTurnUserInfo(_userInfo1);
}

// By record, not by id: a turn held by a record that is no longer one of the players is nobody's.
void SGame::updateTurnValues()
{
    int position = NOBODY;
    if (_userInfo0 && _turnUserInfo == _userInfo0)
        position = 0;
    else if (_userInfo1 && _turnUserInfo == _userInfo1)
        position = 1;
    setObservable(this, _turnPosition, position, &SGame::turnPositionChanged);
    setObservable(this, _selfTurn, _turnPosition == _thisUserInfoPosition, &SGame::selfTurnChanged);
    setObservable(this, _turns, 0, &SGame::turnsChanged);
}

void SGame::writeGameFields(QVariantMap& record) const
{
    const bool inGame = SGlobal::getInstance()->state() == SGlobal::GAME;
    record.insert(QStringLiteral("globalState"), inGame ? QStringLiteral("GAME") : QStringLiteral("LOBBY"));
    if (!inGame)
        return;
    record.insert(QStringLiteral("gameState"), _single     ? QStringLiteral("Single")
                                               : _training ? QStringLiteral("Training")
                                                           : QStringLiteral("Standart"));
    if (!_training)
        record.insert(QStringLiteral("gameId"), _id);
    if (_turnUserInfo) {
        record.insert(QStringLiteral("selfTurn"), _selfTurn);
        record.insert(QStringLiteral("turnUserId"), _turnUserInfo->uid());
        record.insert(QStringLiteral("turnUserName"), _turnUserInfo->name());
    }
    record.insert(QStringLiteral("turns"), _turns);
}
