#pragma once

#include "components/popups/PopUp.h"

#include <QString>

#include "userinfo/UserInfoGorm.h"

// What the two leader pop-ups share: the three leaders of the tournament's top as avatars, the
// player's score, and the way back to the tournament window (reopen), which each opens its own
// way. They stand for no server notification.
class GroupTournamentLeaders : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(UserInfoGorm* imageTop1 READ imageTop1 NOTIFY leadersChanged)
    Q_PROPERTY(UserInfoGorm* imageTop2 READ imageTop2 NOTIFY leadersChanged)
    Q_PROPERTY(UserInfoGorm* imageTop3 READ imageTop3 NOTIFY leadersChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString placeText READ placeText NOTIFY leadersChanged)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY leadersChanged)
public:
    static constexpr double DESIGN_WIDTH = 520;
    static constexpr double DESIGN_HEIGHT = 380;

    UserInfoGorm* imageTop1() const;
    UserInfoGorm* imageTop2() const;
    UserInfoGorm* imageTop3() const;
    virtual QString title() const = 0;
    virtual QString text() const = 0;
    virtual QString placeText() const { return {}; }
    virtual QString pointsText() const = 0;

    Q_INVOKABLE virtual void clickOk() = 0;
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE virtual void keyEscape() = 0;
    Q_INVOKABLE virtual void keyEnter() = 0;
    // A click on the avatar of place 1, 2 or 3.
    Q_INVOKABLE virtual void clickAvatar(int place) = 0;
    Q_INVOKABLE void close() override;

signals:
    void leadersChanged();

protected:
    GroupTournamentLeaders();
    // Opens the tournament window again when the rules allow it.
    void reopen();
    virtual void openTournament() = 0;
    // The profile of the player of that place; none opens when the place holds nobody.
    static void showLeader(int place);
    // "_num" and "_points" of a text, by the player's tournament money.
    static QString withPoints(const QString& text);

private:
    bool _closed = false;
};
