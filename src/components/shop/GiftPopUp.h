#pragma once

#include "components/popups/PopUp.h"
#include "userinfo/UserInfoGorm.h"

#include <QPointer>
#include <QString>

struct GiftPush;

// What the gift-received and gift-sent pop-ups share: the other player, the gift, the
// notification they answer, the texts, the closing keys and the wall post.
class GiftPopUp : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_PROPERTY(int notificationId READ notificationId WRITE setNotificationId NOTIFY notificationIdChanged)
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
    Q_PROPERTY(QString productDescription READ productDescription WRITE setProductDescription NOTIFY productDescriptionChanged)
    Q_PROPERTY(QString iconURI READ iconURI WRITE setIconURI NOTIFY iconURIChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelTextChanged)
    Q_PROPERTY(bool postEnabled READ postEnabled NOTIFY postEnabledChanged)
public:
    static constexpr double DESIGN_WIDTH = 440;
    static constexpr double DESIGN_HEIGHT = 380;

    int notificationId() const { return _notificationId; }
    void setNotificationId(int id);
    UserInfoGorm* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfoGorm* player);
    QString productDescription() const { return _productDescription; }
    void setProductDescription(const QString& description);
    QString iconURI() const { return _iconURI; }
    void setIconURI(const QString& uri);
    void fill(const GiftPush& push);

    // The text of the pop-up, and of its wall post.
    QString labelText() const;
    QString postText() const;
    bool postEnabled() const { return _postEnabled; }

    Q_INVOKABLE void close() override;
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape() { clickClose(); }
    Q_INVOKABLE void clickPost();
    Q_INVOKABLE void keyEnter() { clickPost(); }
    Q_INVOKABLE virtual void clickAvatar() = 0;
    virtual void postWall();

signals:
    void notificationIdChanged();
    void userInfoChanged();
    void productDescriptionChanged();
    void iconURIChanged();
    void labelTextChanged();
    void postEnabledChanged();

protected:
    GiftPopUp(const char* labelKey, const char* postKey);
    // The text of a key with "_name", "_gift" and "_gameName" each replaced once, in one pass.
    QString withGift(const char* key) const;

private:
    const char* _labelKey;
    const char* _postKey;
    int _notificationId = -1;
    QPointer<UserInfoGorm> _userInfo;
    QString _productDescription;
    QString _iconURI;
    bool _postEnabled = true;
};
