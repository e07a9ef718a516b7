/*
 * Holds the state and actions that both gift pop-ups build on. A subclass gives two dictionary
 * keys, fill() copies a push into the properties, and the texts are put together anew at each
 * read, so a new player, gift or locale needs only labelTextChanged. Closing confirms the
 * notification, and posting draws on the same player, gift and picture.
 */
#include "components/shop/GiftPopUp.h"

#include "ISoc.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GiftPush.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "notifications/SNotifications.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfoGorm.h"

// The two keys are kept as bare pointers and not copied, so they must outlive the pop-up, as
// string literals do.
GiftPopUp::GiftPopUp(const char* labelKey, const char* postKey) : _labelKey(labelKey), _postKey(postKey)
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    connect(SLocals::getInstance(), &SLocals::change, this, &GiftPopUp::labelTextChanged);
    for (auto signal : {&GiftPopUp::userInfoChanged, &GiftPopUp::productDescriptionChanged})
        connect(this, signal, this, &GiftPopUp::labelTextChanged);
}

void GiftPopUp::setNotificationId(int id)
{
    setObservable(this, _notificationId, id, &GiftPopUp::notificationIdChanged);
}

void GiftPopUp::setUserInfo(UserInfoGorm* player)
{
    // Held in a QPointer, so it turns null if the player's record is destroyed; the name in the
    // texts is then empty and postWall() does nothing.
    setObservable(this, _userInfo, QPointer<UserInfoGorm>(player), &GiftPopUp::userInfoChanged);
}

void GiftPopUp::setProductDescription(const QString& description)
{
    setObservable(this, _productDescription, description, &GiftPopUp::productDescriptionChanged);
}

void GiftPopUp::setIconURI(const QString& uri)
{
    setObservable(this, _iconURI, uri, &GiftPopUp::iconURIChanged);
}

void GiftPopUp::fill(const GiftPush& push)
{
    setNotificationId(push.notificationId);
    setUserInfo(push.userInfo);
    setProductDescription(push.productDescription);
    setIconURI(push.iconURI);
}

QString GiftPopUp::withGift(const char* key) const
{
    // The keys are read as Latin-1, so they must not hold other characters.
    return SLocals::replacePlaceholders(SLocals::getInstance()->text(QString::fromLatin1(key)),
                                        {{QStringLiteral("_name"), _userInfo ? _userInfo->name() : QString()},
                                         {QStringLiteral("_gift"), _productDescription},
                                         {QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
}

QString GiftPopUp::labelText() const
{
    return withGift(_labelKey);
}

QString GiftPopUp::postText() const
{
    return withGift(_postKey);
}

void GiftPopUp::close()
{
    // The initial -1 means there is no notification to answer; 0 is a valid id and is confirmed.
    if (_notificationId >= 0)
        SNotifications::getInstance()->confirm(_notificationId);
    SPopUps::getInstance()->remove(this);
}

void GiftPopUp::clickClose()
{
    guarded("GiftPopUp.clickClose", [this] {
        SSounds::getInstance()->play(SSounds::clickCancel);
        close();
    });
}

void GiftPopUp::clickPost()
{
    guarded("GiftPopUp.clickPost", [this] {
        SSounds::getInstance()->play(SSounds::click);
        postWall();
    });
}

void GiftPopUp::postWall()
{
    // Without a player or a picture nothing is posted, and the post button stays enabled.
    if (!_userInfo || _iconURI.isEmpty())
        return;
    // Nothing sets the flag back to true, so it stays off for the rest of this pop-up's life.
    setObservable(this, _postEnabled, false, &GiftPopUp::postEnabledChanged);
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    const SLocals* locals = SLocals::getInstance();
    const QString text = postText();
    const QString picture = locals->getPostImage(_iconURI);
    const QString description = SLocals::replacePlaceholders(locals->text(QStringLiteral("wallPostDescription")),
                                                             {{QStringLiteral("_gameName"), profile->gameName()}});
    SGlobal::getInstance()->goNormalScreen();
    SSocials::getInstance()->wallPost(text, picture, locals->text(QStringLiteral("socialPostConfirm")), profile->appURL(),
                                      profile->gameName(), description);
}
