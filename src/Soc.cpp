/*
 * Holds the checks and shared data that a social adapter builds on. init validates and keeps the
 * parameters but leaves setting _initialized to the subclass, and the other calls test that flag.
 * Misuse of init throws, updateFriends and showPayment report a refusal as an event, and toURL and
 * wallPost just return false. A true from the base methods mostly means that the checks passed,
 * and the subclass does the work.
 */
#include "Soc.h"

#include "SocError.h"
#include "SocState.h"
#include "global/ObjectListModel.h"
#include "platform/Browser.h"
#include "userinfo/UserInfo.h"

Soc::Soc(QObject* parent)
    : ISoc(parent), _arInvitableFriendsUserInfo(new ObjectListModel(this)), _state(new SocState(this))
{
    connect(_state, &SocState::stateChanged, this, &ISoc::stateChanged);
}

QString Soc::name() const
{
    throw SocError(QStringLiteral("Soc doesn't has a name yet. Redefine this function"));
}

int Soc::state() const
{
    return _state->state();
}

void Soc::setState(int state)
{
    _state->setState(SocState::State(state));
}

UserInfo* Soc::getNextInvitableFriendUserInfo()
{
    const int count = _arInvitableFriendsUserInfo->count();
    if (count == 0)
        return nullptr;
    // With three friends the indexes run 0, 1, 2, 0. The test is against the present count, so an
    // index left from a longer list also wraps to 0.
    if (_nextInvitableFriendUserInfo >= count)
        _nextInvitableFriendUserInfo = 0;
    return _arInvitableFriendsUserInfo->at<UserInfo>(_nextInvitableFriendUserInfo++);
}

namespace {
bool isEmptyEntry(const QVariantMap& bag, const QString& key)
{
    const QVariant value = bag.value(key);
    if (!value.isValid() || value.isNull())
        return true;
    // Pointers are tested as pointers, because they have no text form and would look empty in the
    // toString test below. By that last test a number 0 counts as present, since its text is "0".
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return value.value<QObject*>() == nullptr;
    if (value.metaType() == QMetaType::fromType<const QMetaObject*>())
        return value.value<const QMetaObject*>() == nullptr;
    return value.toString().isEmpty();
}
}

bool Soc::init(QVariantMap* parameters)
{
    if (!parameters)
        throw SocError(QStringLiteral("Soc.init; !parameters"), SocError::WRONG_PARAM);
    // Must come before the test below, which would otherwise throw on a wanted restart.
    if (parameters->value(QStringLiteral("reinit")).toBool())
        _initialized = false;
    if (_initialized)
        throw SocError(QStringLiteral("Soc.init; _initialized"), SocError::ALREADY_INITIALIZED);
    if (isEmptyEntry(*parameters, QStringLiteral("userInfo")))
        throw SocError(QStringLiteral("Soc.init; !parameters.userInfo"), SocError::WRONG_PARAM);
    if (isEmptyEntry(*parameters, QStringLiteral("CUserInfo")))
        throw SocError(QStringLiteral("Soc.init; !parameters.CUserInfo"), SocError::WRONG_PARAM);
    // Stored only after all checks, so a refused call leaves the former pointer in place. The map
    // is not copied and has to outlive its use here.
    _parameters = parameters;
    return true;
}

void Soc::dispatchRefusal(const QString& type, const QString& message, int code)
{
    SocEvent event(type);
    event.error = SocError(message, code);
    dispatch(event);
}

bool Soc::updateFriends()
{
    if (!_initialized) {
        dispatchRefusal(SocEvent::UPDATE_FRIENDS, QStringLiteral("Soc.updateFriends; !initialized"), SocError::NOT_INITIALIZED);
        return false;
    }
    return true;
}

bool Soc::showInviteFriend(const QString&, const QString&, const QString&, bool)
{
    return true;
}

namespace {
bool isEmptyInformation(const QVariant& info)
{
    if (!info.isValid() || info.isNull())
        return true;
    // Stricter than isEmptyEntry: false, 0, 0.0 and an empty string all count as no value. Types
    // not listed, such as a map, count as given even when they hold nothing.
    switch (info.metaType().id()) {
    case QMetaType::Bool:
        return !info.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return info.toDouble() == 0;
    case QMetaType::QString:
        return info.toString().isEmpty();
    default:
        return false;
    }
}
}

bool Soc::showPayment(const QVariant& info)
{
    if (!_initialized) {
        dispatchRefusal(SocEvent::SHOW_PAYMENT, QStringLiteral("Soc.showPayment; !initialized"), SocError::NOT_INITIALIZED);
        return false;
    }
    if (isEmptyInformation(info)) {
        dispatchRefusal(SocEvent::SHOW_PAYMENT, QStringLiteral("Soc.showPayment; !value"), SocError::WRONG_PARAM);
        return false;
    }
    return true;
}

bool Soc::toURL(const QString& url, const QString& window)
{
    if (!_initialized || url.isEmpty())
        return false;
    // An exception from the browser becomes a plain false, so callers need no handler of their
    // own.
    try {
        return Browser::open(url, window);
    } catch (...) {
        return false;
    }
}

bool Soc::wallPost(const QString& message, const QString&, const QString&, const QString&, const QString&, const QString&)
{
    return _initialized && !message.isEmpty();
}
