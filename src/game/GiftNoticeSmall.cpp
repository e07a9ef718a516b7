#include "game/GiftNoticeSmall.h"

#include "components/shop/GiftPush.h"
#include "game/GroupGame.h"
#include "game/GroupMain.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <stdexcept>

GiftNoticeSmall::GiftNoticeSmall(QQuickItem* parent) : QQuickItem(parent), _autoClose(new Timer(this))
{
    _autoClose->setSingleShot(true);
    connect(_autoClose, &Timer::timeout, this, [this] { guarded("GiftNoticeSmall.autoClose", [this] { close(); }); });
    connect(SLocals::getInstance(), &SLocals::change, this, &GiftNoticeSmall::filled);
}

void GiftNoticeSmall::fill(const GiftPush& push)
{
    _userInfo = push.userInfo;
    _productDescription = push.productDescription;
    _iconURI = push.iconURI;
    emit filled();
}

void GiftNoticeSmall::raised()
{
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
    GroupMain* main = tidewarden::getInstance()->groupMain();
    if (!main)
        throw std::logic_error(std::string(metaObject()->className()) + ".close; !groupMain");
    main->groupGame()->emptyPopUpsSmall();
}

QString GiftNoticeSmall::withGift(const QString& key) const
{
    return SLocals::replacePlaceholders(SLocals::getInstance()->text(key),
                                        {{QStringLiteral("_gift"), _productDescription},
                                         {QStringLiteral("_name"), _userInfo ? _userInfo->name() : QString()}});
}
