#pragma once

#include "components/popups/PopUp.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>


// What the five duel pop-ups share: the other player with the avatar that opens the player's
// profile, the message made from the dictionary, and one closing that runs once. A pop-up that
// the manager dropped without closing does nothing any more.
class DuelPopUp : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    static constexpr double DESIGN_WIDTH = 460;
    static constexpr double DESIGN_HEIGHT = 330;

    UserInfoGorm* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfoGorm* userInfo);
    QString text() const { return _text; }
    bool isClosed() const { return _closed; }
    // The other player as the duel requests carry it: {id, name, avatarUrl}.
    QJsonObject opponentData() const;
    double opponentUid() const;

    // Closes the pop-up and opens the other player's profile.
    Q_INVOKABLE void clickAvatar();
    Q_INVOKABLE void close() override;

signals:
    void userInfoChanged();
    void textChanged();

protected:
    explicit DuelPopUp(QObject* parent = nullptr);
    // The message as it reads now; updateText() shows it again after a change.
    virtual QString composeText() const = 0;
    virtual void updateText();
    // Runs once the pop-up has left the queue.
    virtual void afterClose() {}
    static void playSound(const QString& sound);
    static QString dictionaryText(const char* key);
    static QString number(double value);
    static QString chipsWord(double count);

private:
    QPointer<UserInfoGorm> _userInfo;
    QString _text;
    bool _closed = false;
};
