/*
 * Carries a gift notice from its push to its removal: fill stores the gift, raised remembers the
 * screen and starts the countdown, and close has that screen empty its area, which also deletes
 * this notice later.
 */
#include "game/GiftNoticeSmall.h"

#include "components/shop/GiftPush.h"
#include "game/GroupGame.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "userinfo/UserInfoGorm.h"

#include <stdexcept>

GiftNoticeSmall::GiftNoticeSmall(QQuickItem* parent) : QQuickItem(parent), _autoClose(new Timer(this))
{
    _autoClose->setSingleShot(true);
    connect(_autoClose, &Timer::timeout, this, [this] { guarded("GiftNoticeSmall.autoClose", [this] { close(); }); });
    // Re-emitting filled makes bindings read labelText again with the new texts.
    connect(SLocals::getInstance(), &SLocals::change, this, &GiftNoticeSmall::filled);
}

void GiftNoticeSmall::fill(const GiftPush& push)
{
    _userInfo = push.userInfo;
    _productDescription = push.productDescription;
    _iconURI = push.iconURI;
    emit filled();
}

void GiftNoticeSmall::raised(GroupGame* screen)
{
    _screen = screen;
    _autoClose->start(CLOSE_AFTER_MS);
}

void GiftNoticeSmall::cancelClose()
{
    _autoClose->stop();
}

bool GiftNoticeSmall::isCloseScheduled() const
{
    return _autoClose->isActive();
}

void GiftNoticeSmall::close()
{
    cancelClose();
    // The weak pointer is null before raised, and again once the screen is destroyed.
    if (!_screen)
        throw std::logic_error(std::string(metaObject()->className()) + ".close; !groupGame");
    _screen->emptyPopUpsSmall();
}

// The player is held weakly too: once that record is gone, _name becomes an empty text.
QString GiftNoticeSmall::withGift(const QString& key) const
{
    return SLocals::replacePlaceholders(SLocals::getInstance()->text(key),
                                        {{QStringLiteral("_gift"), _productDescription},
                                         {QStringLiteral("_name"), _userInfo ? _userInfo->name() : QString()}});
}
