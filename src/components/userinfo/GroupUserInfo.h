#pragma once

#include "components/popups/PopUp.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

class Achievement;
class ObjectListModel;
class SocketEvent;
class StripPager;
class Timer;
class UserInfoGorm;

// The player profile pop-up: it asks the server for the player's details ("getUserInfo") when it
// comes on screen and stays hidden until the answer, then shows the chips, rating, VIP mark, the
// registration and last-play texts and two strips: the player's achievements (a click posts one
// to the wall) and the gifts the player has received (a click opens the gift on the own profile,
// the sender's profile on another's, or the shop's gifts tab for the player). An answer that
// does not come in time, or brings no details, closes it as an error does, so that it never
// holds the queue.
class GroupUserInfo : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupUserInfoBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/userinfo/GroupUserInfo.qml")
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
    Q_PROPERTY(bool canDuel READ canDuel NOTIFY userInfoChanged)
    Q_PROPERTY(double chips READ chips NOTIFY detailsChanged)
    Q_PROPERTY(int ELO READ ELO NOTIFY detailsChanged)
    Q_PROPERTY(bool vip READ vip NOTIFY detailsChanged)
    Q_PROPERTY(int achievements READ achievements NOTIFY detailsChanged)
    Q_PROPERTY(int gifts READ gifts NOTIFY detailsChanged)
    Q_PROPERTY(QString registeredSince READ registeredSince NOTIFY detailsChanged)
    Q_PROPERTY(QString lastPlayTime READ lastPlayTime NOTIFY detailsChanged)
    // The texts of the labels, from the dictionary.
    Q_PROPERTY(QString labelRegisteredSince READ labelRegisteredSince NOTIFY detailsChanged)
    Q_PROPERTY(QString labelLastPlayTime READ labelLastPlayTime NOTIFY detailsChanged)
    Q_PROPERTY(QString labelAchievements READ labelAchievements NOTIFY detailsChanged)
    Q_PROPERTY(QString labelGifts READ labelGifts NOTIFY detailsChanged)
    Q_PROPERTY(ObjectListModel* acAchievements READ acAchievements CONSTANT)
    Q_PROPERTY(ObjectListModel* acGifts READ acGifts CONSTANT)
    Q_PROPERTY(StripPager* achievementsPager READ achievementsPager CONSTANT)
    Q_PROPERTY(StripPager* giftsPager READ giftsPager CONSTANT)
    Q_PROPERTY(QObject* selectedAchievement READ selectedAchievement NOTIFY selectedAchievementChanged)
public:
    static constexpr double DESIGN_WIDTH = 520;
    static constexpr double DESIGN_HEIGHT = 470;
    static constexpr int ANSWER_TIMEOUT_MS = 10000;
    // Each strip shows at least this many cells.
    static constexpr int STRIP_CELLS = 6;
    static constexpr double CELL_PITCH = 74;
    static constexpr int CELLS_PER_PAGE = 5;
    static inline const QString RENDERER_ACHIEVEMENT = QStringLiteral("ItemRendererUserInfoAchievement");
    static inline const QString RENDERER_ACHIEVEMENT_EMPTY = QStringLiteral("ItemRendererAchievementEmpty");
    static inline const QString RENDERER_GIFT = QStringLiteral("ItemRendererUserInfoListGifts");
    static inline const QString RENDERER_MAKE_GIFT = QStringLiteral("ItemRendererMakeGift");

    GroupUserInfo();

    UserInfoGorm* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfoGorm* userInfo);
    // Whether the player shown is someone else.
    bool canDuel() const;
    double chips() const { return _chips; }
    int ELO() const { return _ELO; }
    bool vip() const { return _vip; }
    int achievements() const { return _achievements; }
    int gifts() const { return _gifts; }
    QString registeredSince() const { return _registeredSince; }
    QString lastPlayTime() const { return _lastPlayTime; }
    QString labelRegisteredSince() const;
    QString labelLastPlayTime() const;
    QString labelAchievements() const;
    QString labelGifts() const;
    ObjectListModel* acAchievements() const { return _acAchievements; }
    ObjectListModel* acGifts() const { return _acGifts; }
    StripPager* achievementsPager() const { return _achievementsPager; }
    StripPager* giftsPager() const { return _giftsPager; }
    QObject* selectedAchievement() const { return _selectedAchievement; }
    // Whether the answer is awaited: on screen, hidden, the request sent.
    bool isWaiting() const;

    // The cell of a strip's item.
    Q_INVOKABLE QString achievementRendererFunction(QObject* item) const;
    Q_INVOKABLE QString giftRendererFunction(QObject* item) const;
    // A click on a cell of either strip.
    Q_INVOKABLE void selectAchievement(QObject* item);
    Q_INVOKABLE void selectGift(QObject* item);
    Q_INVOKABLE void clickAvatar();
    // The close button or Escape.
    Q_INVOKABLE void clickClose();
    // Stops waiting for the answer too.
    Q_INVOKABLE void close() override;
    // Closes the profile and opens the duel invitation for the player shown.
    Q_INVOKABLE void clickDuel();

signals:
    void userInfoChanged();
    void detailsChanged();
    void selectedAchievementChanged();

protected:
    void shown() override;

private:
    void requestDetails();
    void onAnswer(const SocketEvent& event);
    void stopWaiting();
    void fill(const QJsonObject& answer);
    void fillAchievements(const QJsonArray& list);
    void fillGifts(const QJsonArray& list);
    QObject* emptyItem();
    void postAchievement(const Achievement& achievement) const;
    void openGift(const QObject* item);
    bool isOwnProfile() const;

    QPointer<UserInfoGorm> _userInfo;
    double _chips = 0;
    int _ELO = 0;
    bool _vip = false;
    int _achievements = 0;
    int _gifts = 0;
    QString _registeredSince;
    QString _lastPlayTime;
    ObjectListModel* _acAchievements;
    ObjectListModel* _acGifts;
    StripPager* _achievementsPager;
    StripPager* _giftsPager;
    QPointer<QObject> _selectedAchievement;
    QPointer<QObject> _selectedGift;
    QPointer<Timer> _answerTimeout;
    bool _requested = false;
};
