#pragma once

#include "Cells.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The model of the one battle the player is in: which game, the two players and which of them is
// the player, whose turn it is, whether each fleet has been deployed, and the two boards. It hears
// every battle message before the screens and widgets do, so they always find it updated; it only
// mirrors what the server judges.
class SGame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(UserInfoGorm* userInfoOpponent READ userInfoOpponent NOTIFY userInfoOpponentChanged)
    Q_PROPERTY(UserInfoGorm* userInfo0 READ userInfo0 WRITE setUserInfo0 NOTIFY userInfo0Changed)
    Q_PROPERTY(UserInfoGorm* userInfo1 READ userInfo1 WRITE setUserInfo1 NOTIFY userInfo1Changed)
    Q_PROPERTY(UserInfoGorm* turnUserInfo READ turnUserInfo NOTIFY turnUserInfoChanged)
    Q_PROPERTY(double firstTurnPositionUID READ firstTurnPositionUID NOTIFY firstTurnPositionUIDChanged)
    Q_PROPERTY(int turns READ turns NOTIFY turnsChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(double bet READ bet NOTIFY betChanged)
    Q_PROPERTY(bool single READ single WRITE setSingle NOTIFY singleChanged)
    Q_PROPERTY(bool training READ training WRITE setTraining NOTIFY trainingChanged)
    Q_PROPERTY(int thisUserInfoPosition READ thisUserInfoPosition WRITE setThisUserInfoPosition NOTIFY thisUserInfoPositionChanged)
    Q_PROPERTY(int opponentPosition READ opponentPosition NOTIFY opponentPositionChanged)
    Q_PROPERTY(int turnPosition READ turnPosition NOTIFY turnPositionChanged)
    Q_PROPERTY(bool selfTurn READ selfTurn NOTIFY selfTurnChanged)
    Q_PROPERTY(bool deployFinished READ deployFinished WRITE setDeployFinished NOTIFY deployFinishedChanged)
    Q_PROPERTY(bool opponentDeployFinished READ opponentDeployFinished NOTIFY opponentDeployFinishedChanged)
public:
    // The turn position while no player has the turn.
    enum Position { NOBODY = -1 };
    Q_ENUM(Position)

    static SGame* getInstance();
    static SGame* create(QQmlEngine*, QJSEngine*);

    // The board index of a shot message (params[0]), when it is a whole number within 0..99.
    static std::optional<int> shotIndex(const QJsonValue& params);
    // The codes of a restored field: exactly 100 numbers in index order, else none.
    static std::optional<Cells::Codes> readField(const QJsonValue& field);

    int state() const { return _state; }
    UserInfoGorm* userInfoOpponent() const { return _userInfoOpponent; }
    UserInfoGorm* userInfo0() const { return _userInfo0; }
    void setUserInfo0(UserInfoGorm* player);
    UserInfoGorm* userInfo1() const { return _userInfo1; }
    void setUserInfo1(UserInfoGorm* player);
    UserInfoGorm* turnUserInfo() const { return _turnUserInfo; }
    double firstTurnPositionUID() const { return _firstTurnPositionUID; }
    int turns() const { return _turns; }
    int id() const { return _id; }
    void setId(int id);
    double bet() const { return _bet; }
    void setBet(double bet);
    bool single() const { return _single; }
    void setSingle(bool single);
    bool training() const { return _training; }
    void setTraining(bool training);
    int thisUserInfoPosition() const { return _thisUserInfoPosition; }
    void setThisUserInfoPosition(int position);
    int opponentPosition() const { return _opponentPosition; }
    int turnPosition() const { return _turnPosition; }
    bool selfTurn() const { return _selfTurn; }
    int fireIndex() const { return _fireIndex; }
    void setFireIndex(int index) { _fireIndex = index; }
    bool deployFinished() const { return _deployFinished; }
    void setDeployFinished(bool finished);
    bool opponentDeployFinished() const { return _opponentDeployFinished; }
    Cells& cells() { return _cells; }
    Cells& opponentCells() { return _opponentCells; }

    // Hands the turn to the player of that user id; 0 (or not a number) hands it to nobody, an id of
    // neither player leaves it where it is.
    Q_INVOKABLE void setTurnPositionUID(double uid);

    // The game in progress, as the diagnostics of the connection record it.
    void writeGameFields(QVariantMap& record) const;

signals:
    void stateChanged();
    void userInfoOpponentChanged();
    void userInfo0Changed();
    void userInfo1Changed();
    void turnUserInfoChanged();
    void firstTurnPositionUIDChanged();
    void turnsChanged();
    void idChanged();
    void betChanged();
    void singleChanged();
    void trainingChanged();
    void thisUserInfoPositionChanged();
    void opponentPositionChanged();
    void turnPositionChanged();
    void selfTurnChanged();
    void deployFinishedChanged();
    void opponentDeployFinishedChanged();

private:
    SGame();
    void registerListeners();
    void onStartGame(const SocketEvent& event);
    void onDeployShips();
    void onOpponentDeployFinished();
    void onFire(const SocketEvent& event);
    void onOpponentFire(const SocketEvent& event);
    void onGameResult(const SocketEvent& event);
    void pushPopUpBeforeGameResult();
    void submitScore(int points);
    void restore(const SocketEvent& event);
    void restoreSingle(const QJsonObject& game);
    void onStartSingleGame(const SocketEvent& event);
    void onLetsContinueSingleGame(const SocketEvent& event);
    void onContinueSingleGame(const SocketEvent& event);
    void onSingleGameResult(const SocketEvent& event);
    void showSingleGameResult(int notificationId, int gameId, int status, double chips);
    void startSingleGameTurns();
    // The chat's lines go to the opponent of the game just set up.
    void addressChatToOpponent();
    void restoreSides(const QJsonObject& saved);
    bool restoreSide(const QJsonObject& saved, const QString& key, Cells& board);
    void setPlayers(const QJsonObject& first, const std::optional<QJsonObject>& second);
    UserInfoGorm* newPlayer(const QJsonObject& player);
    void startShootingWhenBothDeployed();
    void handTurnToOpponent();
    double ownUid() const;

    void setState(int state);
    void setUserInfoOpponent(UserInfoGorm* player);
    void setTurnUserInfo(UserInfoGorm* player);
    void setFirstTurnPositionUID(double uid);
    void setTurns(int turns);
    void setOpponentPosition(int position);
    void setOpponentDeployFinished(bool finished);
    void updateTurnValues();
    void releaseUnused(UserInfoGorm* record);

    int _state = 0;
    QPointer<UserInfoGorm> _userInfoOpponent;
    QPointer<UserInfoGorm> _userInfo0;
    QPointer<UserInfoGorm> _userInfo1;
    QPointer<UserInfoGorm> _turnUserInfo;
    double _firstTurnPositionUID = 0;
    int _turns = 0;
    int _id = 0;
    double _bet = 0;
    bool _single = false;
    bool _training = false;
    int _thisUserInfoPosition = 0;
    int _opponentPosition = 1;
    int _turnPosition = NOBODY;
    bool _selfTurn = false;
    int _fireIndex = -1;
    bool _deployFinished = false;
    bool _opponentDeployFinished = false;
    Cells _cells;
    Cells _opponentCells;
};
