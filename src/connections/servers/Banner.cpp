/*
 * Decides whether an offer may be shown and carries it out. isRequired() only reads state: the
 * event must match, the profile's hook must agree, and the type's own condition must hold.
 * doEvent() acts on the type alone and does not ask isRequired() again, so a caller that wants
 * those conditions kept checks them first. Both switch on the same type constants, so a new type
 * needs a look at each.
 */
#include "connections/servers/Banner.h"

#include "ISoc.h"
#include "SocState.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "components/shop/SProducts.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "global/SSocials.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "TidewardenProfile.h"
#include "quests/SQuests.h"
#include "sockets/SSocketHTTP.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>

namespace {
// Keeps a banner from offering a window that the pop-up manager already has.
bool queued(const CCSlot& popUpClass)
{
    return SPopUps::getInstance()->hasClass(popUpClass);
}

bool hasQuests()
{
    return SQuests::getInstance()->acQuests()->count() > 0;
}

// A text given as a JSON object rather than as its text is kept as its text.
QString textOf(const QJsonValue& value)
{
    // For example, the object {"en": ["Hi"]} is kept as the string {"en":["Hi"]}, so text() has
    // one form whichever way the server sent it.
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return JsonValues::toText(value);
}
}

Banner::Banner(QObject* parent) : QObject(parent)
{
}

// Sets the fields directly, without change signals, as nothing can be connected yet.
Banner::Banner(const QJsonObject& obj, QObject* parent)
    : QObject(parent),
      _text(textOf(obj.value(QStringLiteral("text")))),
      _type(JsonValues::toInt(obj.value(QStringLiteral("type")))),
      _eventType(JsonValues::toInt(obj.value(QStringLiteral("eventType")))),
      _info(JsonValues::toText(obj.value(QStringLiteral("info"))))
{
}

void Banner::setText(const QString& text)
{
    setObservable(this, _text, text, &Banner::textChanged);
}

void Banner::setType(int type)
{
    setObservable(this, _type, type, &Banner::typeChanged);
}

void Banner::setEventType(int eventType)
{
    setObservable(this, _eventType, eventType, &Banner::eventTypeChanged);
}

void Banner::setInfo(const QString& info)
{
    setObservable(this, _info, info, &Banner::infoChanged);
}

// A banner for event 1 is refused at once for event 2, before the hook or any singleton is asked.
bool Banner::isRequired(int eventType) const
{
    return _eventType == eventType && profileAllows() && typeAllows();
}

bool Banner::profileAllows() const
{
    const ProfileHook<bool(int)>& hook = TidewardenProfile::getInstance()->hooks().isRequiredBanner;
    // The hook is optional; a profile that sets none allows every type.
    return !hook || hook(_type);
}

bool Banner::typeAllows() const
{
    switch (_type) {
    case VIP:
        // Pointless for a player who is VIP already.
        return !SLobby::getInstance()->userInfo()->vip() && !queued(CC::GroupShop);
    case TOURNAMENT: {
        const STournament* tournament = STournament::getInstance();
        // An id of 0 rules the tournament out, even if it is enabled.
        return !queued(CC::GroupTournament) && tournament->id() != 0 && tournament->enabled();
    }
    case QUESTS:
        return hasQuests() && !queued(CC::GroupQuests);
    default:
        // The remaining types, unknown ones included, set no condition of their own.
        return true;
    }
}

void Banner::doEvent()
{
    switch (_type) {
    case VIP:
        SProducts::getInstance()->showShop(SProducts::TAB_VIP);
        break;
    case LOTTERY:
        TidewardenProfile::getInstance()->hooks().showLottery();
        break;
    case INVITE_FRIENDS:
        inviteFriends();
        break;
    case FAN_PAGE_PROMO:
        // An address that the platform cannot open is let go.
        SSocials::getInstance()->toURL(_info, QStringLiteral("_blank"));
        break;
    case SINGLE_GAME:
        TidewardenProfile::getInstance()->hooks().showSingleGame();
        break;
    case TOURNAMENT:
        SLobby::getInstance()->showTournament();
        break;
    case QUESTS:
        showQuests();
        break;
    default:
        // HAPPY_HOUR offers nothing to open.
        break;
    }
}

// The connection and the queue are looked at again on the click, since either may have changed
// since the banner was chosen.
void Banner::showQuests()
{
    if (SSocketHTTP::getInstance()->connectedAndAuth() && !queued(CC::GroupQuests))
        SQuests::getInstance()->showAll();
}

void Banner::inviteFriends()
{
    SSocials::inviteFriends(QStringLiteral("all"));
}
