#pragma once

#include "components/popups/PopUp.h"
#include "game/IGameResult.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class UserInfoGorm;

// The pop-up that ends a game: the outcome with its title and sound, both players with their
// points and chips, an event banner, and a wall post of a won game. Closing the result of the
// current game takes the player back to the lobby and its rooms pop-up. Suffix 0 is always the
// opponent, suffix 1 the player. It is created hidden and shows itself a moment after it is on
// the stage.
class GroupGameResult : public PopUp, public IGameResult
{
    Q_OBJECT
    Q_INTERFACES(IGameResult)
    QML_NAMED_ELEMENT(GroupGameResultBase)
    QML_UNCREATABLE("The game model makes the game result through the registry.")
    Q_CLASSINFO("view", "GroupGameResult.qml")
    Q_PROPERTY(int notificationId READ notificationId WRITE setNotificationId NOTIFY notificationIdChanged)
    Q_PROPERTY(int gameId READ gameId WRITE setGameId NOTIFY gameIdChanged)
    Q_PROPERTY(UserInfoGorm* userInfo0 READ userInfo0 NOTIFY recordsChanged)
    Q_PROPERTY(UserInfoGorm* userInfo1 READ userInfo1 NOTIFY recordsChanged)
    Q_PROPERTY(int status0 READ status0 NOTIFY recordsChanged)
    Q_PROPERTY(int status1 READ status1 NOTIFY recordsChanged)
    Q_PROPERTY(double money0 READ money0 NOTIFY recordsChanged)
    Q_PROPERTY(double money1 READ money1 NOTIFY recordsChanged)
    Q_PROPERTY(int points0 READ points0 NOTIFY recordsChanged)
    Q_PROPERTY(int points1 READ points1 NOTIFY recordsChanged)
    Q_PROPERTY(bool VIP0 READ VIP0 NOTIFY recordsChanged)
    Q_PROPERTY(bool VIP1 READ VIP1 NOTIFY recordsChanged)
    Q_PROPERTY(int ELO0 READ ELO0 NOTIFY recordsChanged)
    Q_PROPERTY(int ELO1 READ ELO1 NOTIFY recordsChanged)
    Q_PROPERTY(QString status READ status NOTIFY recordsChanged)
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY recordsChanged)
    Q_PROPERTY(bool canPost READ canPost NOTIFY recordsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY textsChanged)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY textsChanged)
    Q_PROPERTY(QString opponentPointsText READ opponentPointsText NOTIFY textsChanged)
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY textsChanged)
public:
    // The player's outcome, by the records' statuses; its text is status.
    enum Outcome { WIN, LOST, DUCE };
    Q_ENUM(Outcome)
    static constexpr int SHOW_AFTER_MS = 100;
    static constexpr double MOBILE_DROP = 16;
    static constexpr double DESKTOP_LIFT = 8;
    // The size the manager centres by until the view reports its own.
    static constexpr double DESIGN_WIDTH = 560;
    static constexpr double DESIGN_HEIGHT = 430;
    // The windows of the three outcomes, the largest drawings of the view.
    static inline const QStringList WINDOW_PICTURES{QStringLiteral("MCWindowGameOverWin"), QStringLiteral("MCWindowGameOverLost"),
                                                    QStringLiteral("MCWindowGameOverDuce")};

    GroupGameResult();

    int notificationId() const { return _notificationId; }
    void setNotificationId(int id) override;
    int gameId() const { return _gameId; }
    void setGameId(int id) override;
    // Both players' records of "gameResult": {id, name, avatarUrl, socialId, status, money,
    // points, vip, elo}.
    void setRecords(const QJsonObject& opponent, const QJsonObject& own) override;

    UserInfoGorm* userInfo0() const { return _userInfo0; }
    UserInfoGorm* userInfo1() const { return _userInfo1; }
    int status0() const { return _status0; }
    int status1() const { return _status1; }
    double money0() const { return _money0; }
    double money1() const { return _money1; }
    int points0() const { return _points0; }
    int points1() const override { return _points1; }
    bool VIP0() const { return _VIP0; }
    bool VIP1() const { return _VIP1; }
    int ELO0() const { return _ELO0; }
    int ELO1() const { return _ELO1; }
    // "win", "lost" or "duce".
    QString status() const;
    Outcome outcome() const { return _outcome; }
    // A won game with chips against a named opponent: the only result that can be posted.
    bool canPost() const;
    bool dontShowRooms() const { return _dontShowRooms; }

    QString title() const { return _title; }
    QString resultText() const { return _resultText; }
    QString pointsText() const { return _pointsText; }
    QString opponentPointsText() const { return _opponentPointsText; }
    QString moneyText() const { return _moneyText; }

    // The wall post's message and description as the dictionary's texts make them.
    QString wallPostMessage() const;
    QString wallPostDescription() const;

    // The controls and keys.
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void clickOk();
    Q_INVOKABLE void clickPost();
    Q_INVOKABLE void clickAvatar0();
    Q_INVOKABLE void clickAvatar1();
    // After the banner view has run the banner's own action.
    Q_INVOKABLE void clickBanner();
    Q_INVOKABLE void keyEscape();
    Q_INVOKABLE void keyEnter();

    Q_INVOKABLE void close() override;
    Q_INVOKABLE void overridePosition();
    void postWall();

signals:
    void notificationIdChanged();
    void gameIdChanged();
    void recordsChanged();
    void textsChanged();

protected:
    void shown() override;

private:
    void showOutcome();
    void updateTexts();
    QString outcomeText() const;
    void clickAvatar(UserInfoGorm* player);
    void showProfile(UserInfoGorm* player);
    void returnToLobby();
    static void playSound(const QString& sound);

    int _notificationId = -1;
    int _gameId = 0;
    QPointer<UserInfoGorm> _userInfo0;
    QPointer<UserInfoGorm> _userInfo1;
    int _status0 = 0;
    int _status1 = 0;
    double _money0 = 0;
    double _money1 = 0;
    int _points0 = 0;
    int _points1 = 0;
    bool _VIP0 = false;
    bool _VIP1 = false;
    int _ELO0 = 0;
    int _ELO1 = 0;
    Outcome _outcome = DUCE;
    bool _dontShowRooms = false;
    QString _title;
    QString _resultText;
    QString _pointsText;
    QString _opponentPointsText;
    QString _moneyText;
};
