#pragma once

#include "userinfo/UserInfoGorm.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The model of the one battle the player is in: which game, the two players and which of them
// is the player, and whose turn it is. It hears the battle's messages before every screen, and
// adds the game in progress to the connection's diagnostics.
class SGame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(UserInfoGorm* userInfo0 READ userInfo0 WRITE setUserInfo0 NOTIFY userInfo0Changed)
    Q_PROPERTY(UserInfoGorm* userInfo1 READ userInfo1 WRITE setUserInfo1 NOTIFY userInfo1Changed)
    Q_PROPERTY(UserInfoGorm* turnUserInfo READ turnUserInfo NOTIFY turnUserInfoChanged)
    Q_PROPERTY(int turns READ turns NOTIFY turnsChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(bool single READ single WRITE setSingle NOTIFY singleChanged)
    Q_PROPERTY(bool training READ training WRITE setTraining NOTIFY trainingChanged)
    Q_PROPERTY(int thisUserInfoPosition READ thisUserInfoPosition WRITE setThisUserInfoPosition NOTIFY thisUserInfoPositionChanged)
    Q_PROPERTY(int turnPosition READ turnPosition NOTIFY turnPositionChanged)
    Q_PROPERTY(bool selfTurn READ selfTurn NOTIFY selfTurnChanged)
public:
    static constexpr int NOBODY = -1;

    static SGame* getInstance();
    static SGame* create(QQmlEngine*, QJSEngine*);

    int state() const { return _state; }
    UserInfoGorm* userInfo0() const { return _userInfo0; }
    void setUserInfo0(UserInfoGorm* player);
    UserInfoGorm* userInfo1() const { return _userInfo1; }
    void setUserInfo1(UserInfoGorm* player);
    UserInfoGorm* turnUserInfo() const { return _turnUserInfo; }
    int turns() const { return _turns; }
    int id() const { return _id; }
    void setId(int id);
    bool single() const { return _single; }
    void setSingle(bool single);
    bool training() const { return _training; }
    void setTraining(bool training);
    int thisUserInfoPosition() const { return _thisUserInfoPosition; }
    void setThisUserInfoPosition(int position);
    int turnPosition() const { return _turnPosition; }
    bool selfTurn() const { return _selfTurn; }

    // Hands the turn to the player of that user id; 0 (or not a number) hands it to nobody, an id of
    // neither player leaves it where it is.
    Q_INVOKABLE void setTurnPositionUID(double uid);

    // The game in progress, as the diagnostics of the connection record it.
    void writeGameFields(QVariantMap& record) const;

signals:
    void stateChanged();
    void userInfo0Changed();
    void userInfo1Changed();
    void turnUserInfoChanged();
    void turnsChanged();
    void idChanged();
    void singleChanged();
    void trainingChanged();
    void thisUserInfoPositionChanged();
    void turnPositionChanged();
    void selfTurnChanged();

private:
    SGame();
    void setTurnUserInfo(UserInfoGorm* player);
    void updateTurnValues();

    int _state = 0;
    QPointer<UserInfoGorm> _userInfo0;
    QPointer<UserInfoGorm> _userInfo1;
    QPointer<UserInfoGorm> _turnUserInfo;
    int _turns = 0;
    int _id = 0;
    bool _single = false;
    bool _training = false;
    int _thisUserInfoPosition = 0;
    int _turnPosition = NOBODY;
    bool _selfTurn = false;
};
