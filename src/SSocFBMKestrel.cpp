/*
 * Runs the Facebook login and the friend lists as chains of asynchronous SDK calls, moving the
 * state inherited from Soc at each step. init starts the SDK and calls login; a login, whether
 * found open or reported later by a signal, goes through takeOpenLogin, which then asks for the
 * player's profile. updateFriends is a separate chain of two requests, friends first and invitable
 * friends second, tied together by an update number. The lists it fills also supply the default
 * recipients of the invitation dialog. Friend updates and wall posts are refused until init has
 * run.
 */
#include "SSocFBMKestrel.h"

#include "SocState.h"
#include "global/ObjectListModel.h"
#include "platform/LocalSocialSdk.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

SSocFBMKestrel* SSocFBMKestrel::getInstance()
{
    static SSocFBMKestrel* instance = new SSocFBMKestrel(LocalSocialSdk::getInstance());
    return instance;
}

SSocFBMKestrel::SSocFBMKestrel(SocialSdk* sdk, QObject* parent) : Soc(parent), _sdk(sdk)
{
}

UserInfoGorm* SSocFBMKestrel::player() const
{
    // Null before init, and also when the entry holds an object of another class. The map is read
    // at each call, so a replaced "userInfo" entry is picked up.
    return _parameters ? qobject_cast<UserInfoGorm*>(_parameters->value(QStringLiteral("userInfo")).value<QObject*>()) : nullptr;
}

bool SSocFBMKestrel::init(QVariantMap* parameters)
{
    // Throws on bad parameters or a second start without "reinit", so nothing below runs and the
    // SDK stays untouched in those cases.
    Soc::init(parameters);
    if (!_sdk->isSupported()) {
        emit loginAbandoned();
        return false;
    }
    setState(SocState::INITIALIZING);
    if (!_initialized) {
        _sdk->createInstance();
        subscribe();
    }
    _sdk->initNetworkSupport(parameters->value(QStringLiteral("appid")).toString(), QString());
    setState(SocState::INITIALIZED);
    // Set before INIT is dispatched, so a listener that reacts to the event already finds the
    // layer initialized.
    _initialized = true;
    dispatch(SocEvent::INIT);
    login();
    return true;
}

// One subscription per event, however often the layer starts.
void SSocFBMKestrel::subscribe()
{
    connect(_sdk, &SocialSdk::loggedIn, this, &SSocFBMKestrel::takeOpenLogin, Qt::UniqueConnection);
    for (auto ending : {&SocialSdk::dialogCancelled, &SocialSdk::dialogFailed, &SocialSdk::loggedOut,
                        &SocialSdk::loginCancelled, &SocialSdk::loginFailed})
        connect(_sdk, ending, this, &SSocFBMKestrel::onLoginEnded, Qt::UniqueConnection);
}

bool SSocFBMKestrel::login()
{
    // An open session skips the authentication and is taken at once, inside this call. Otherwise
    // the result comes later through the signals connected in subscribe, so the returned true says
    // nothing about success.
    if (_sdk->isLoggedIn()) {
        takeOpenLogin();
    } else if (state() >= SocState::INITIALIZED) {
        setState(SocState::LOGGININ);
        _sdk->authenticate(READ_PERMISSIONS);
    }
    return true;
}

void SSocFBMKestrel::takeOpenLogin()
{
    if (!_sdk->isLoggedIn())
        return;
    setState(SocState::LOGGED);
    // The token is stored before LOGIN goes out, so listeners can read key() while handling the
    // event.
    _key = _sdk->accessToken();
    dispatch(SocEvent::LOGIN);
    updateUserInfo();
}

void SSocFBMKestrel::onLoginEnded()
{
    // Cancelled or failed dialogs arrive here too. With the session still open they must not pull
    // the state back from LOGGED.
    if (_sdk->isLoggedIn())
        return;
    // Read before setState overwrites it: loginAbandoned is for a login that was under way, not
    // for a later logout.
    const bool wasLoggingIn = state() == SocState::LOGGININ;
    setState(SocState::INITIALIZED);
    if (wasLoggingIn)
        emit loginAbandoned();
}

void SSocFBMKestrel::updateUserInfo()
{
    setState(SocState::UPDATING_USER_INFO);
    _sdk->requestOwnProfile({QStringLiteral("name"), QStringLiteral("id")},
                            [this](bool success, const QJsonValue& answer) { onOwnProfile(success, answer); });
}

void SSocFBMKestrel::onOwnProfile(bool success, const QJsonValue& answer)
{
    const QJsonObject entry = answer.toArray().first().toObject();
    const QString id = entry.value(QStringLiteral("id")).toString();
    UserInfoGorm* record = player();
    // Without a usable answer the record keeps its former values, yet the state and the event
    // below still follow, so a listener is not left waiting.
    if (success && record && !id.isEmpty()) {
        record->setSocId(id);
        if (entry.contains(QStringLiteral("name")))
            record->setName(entry.value(QStringLiteral("name")).toString());
        record->setPhoto(_sdk->pictureHost() + QLatin1Char('/') + id + QStringLiteral("/picture?type=square"));
    }
    setState(SocState::UPDATED_USER_INFO);
    dispatch(SocEvent::UPDATE_THIS_USER_INFO);
}

bool SSocFBMKestrel::updateFriends()
{
    if (state() < SocState::LOGGED)
        return false;
    // With update 1 still pending, a second call makes the counter 2; the late answer carries 1,
    // differs from 2 and is dropped.
    const quint64 update = ++_friendsUpdate;
    // The pointers are copied out first because clear empties the model, and the records are
    // deleted only once the model no longer lists them.
    const QList<QObject*> previous = _arInvitableFriendsUserInfo->items();
    _arInvitableFriendsUserInfo->clear();
    // The records go with the list that named them; whoever kept one sees it leave.
    qDeleteAll(previous);
    _arFriends.clear();
    _arNotAppUsersFriends.clear();
    _arAppUsersFriends.clear();
    _sdk->requestFriends([this, update](bool success, const QJsonValue& answer) {
        if (update != _friendsUpdate)
            return;
        if (success) {
            for (const QJsonValue& entry : answer.toArray()) {
                const QString id = entry.toObject().value(QStringLiteral("id")).toString();
                _arFriends.append(id);
                _arAppUsersFriends.append(id);
            }
        }
        // Runs after a failed friends request as well; the friend lists then stay empty and the
        // invitable friends are still asked for.
        loadInvitableFriends(update);
    });
    return true;
}

void SSocFBMKestrel::loadInvitableFriends(quint64 update)
{
    // The login may have ended while the friends request was on its way.
    if (state() < SocState::LOGGED)
        return;
    _sdk->graphRequest(INVITABLE_FRIENDS_PATH, QString(), {}, QString(),
                       [this, update](bool success, const QJsonValue& answer) { onInvitableFriends(update, success, answer); });
}

void SSocFBMKestrel::onInvitableFriends(quint64 update, bool success, const QJsonValue& answer)
{
    if (update != _friendsUpdate)
        return;
    SocEvent event(SocEvent::UPDATE_FRIENDS);
    event.arUid = _arFriends;
    event.arAppFriendUid = _arAppUsersFriends;
    // On failure arNotAppFriendUid stays empty, but both events are still sent, the one for the
    // invitable records before the one for the ids.
    if (success) {
        // This answer is a string holding JSON text, unlike the ready array of requestFriends, so
        // it is parsed here before "data" is taken.
        refillInvitableFriends(QJsonDocument::fromJson(answer.toString().toUtf8()).object().value(QStringLiteral("data")));
        event.arNotAppFriendUid = _arNotAppUsersFriends;
    }
    dispatch(SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO);
    dispatch(event);
}

namespace {
QString pictureOf(const QJsonObject& entry)
{
    return entry.value(QStringLiteral("picture")).toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("url")).toString();
}
}

void SSocFBMKestrel::refillInvitableFriends(const QJsonValue& data)
{
    for (const QJsonValue& element : data.toArray()) {
        const QJsonObject entry = element.toObject();
        const QString id = entry.value(QStringLiteral("id")).toString();
        const QString name = entry.value(QStringLiteral("name")).toString();
        // An entry needs both id and name; a missing picture only gives an empty address. Model
        // and id list grow together, so they keep the same order.
        if (id.isEmpty() || name.isEmpty())
            continue;
        auto* record = new UserInfoGorm(0, name, pictureOf(entry), {}, this);
        // An invitation id, not a player's social id: it keeps no wire prefix.
        record->setSocId(id);
        _arInvitableFriendsUserInfo->append(record);
        _arNotAppUsersFriends.append(id);
    }
}

QString SSocFBMKestrel::recipientsFor(const QString& uid) const
{
    // Explicit ids are cut to the first 50, so a text of 60 ids loses its last ten. An empty uid
    // or "all" means the invitable friends, cut in the same way; if there are none, the uid is
    // returned unchanged.
    if (!uid.isEmpty() && uid != QLatin1String("all"))
        return uid.split(QLatin1Char(',')).mid(0, MAX_RECIPIENTS).join(QLatin1Char(','));
    if (!_arNotAppUsersFriends.isEmpty())
        return _arNotAppUsersFriends.mid(0, MAX_RECIPIENTS).join(QLatin1Char(','));
    return uid;
}

bool SSocFBMKestrel::showInviteFriend(const QString& message, const QString& title, const QString& uid, bool skipCustomDialog)
{
    const auto& hook = TidewardenProfile::getInstance()->hooks().showInviteFriend;
    // The hook gets the full texts and the raw uid, and its result is returned. The SDK dialog
    // gets each text cut to 40 characters and the resolved recipients.
    if (!skipCustomDialog && hook)
        return hook(message, title, uid);
    _sdk->requestDialog(message.left(MAX_DIALOG_TEXT), title.left(MAX_DIALOG_TEXT), QString(), INVITE_FILTER, recipientsFor(uid));
    return true;
}

bool SSocFBMKestrel::wallPost(const QString& message, const QString& image, const QString& confirmMessage,
                              const QString& links, const QString& name, const QString& description)
{
    if (!Soc::wallPost(message, image, confirmMessage, links, name, description))
        return false;
    // The names shift on the way: message goes out as "description" and description as "caption",
    // while name and links are used again for the action. True means that the request was handed
    // over, as its answer is ignored.
    const QJsonObject parameters{{QStringLiteral("name"), name},
                                 {QStringLiteral("caption"), description},
                                 {QStringLiteral("link"), links},
                                 {QStringLiteral("description"), message},
                                 {QStringLiteral("picture"), image},
                                 {QStringLiteral("actions"), QJsonArray{QJsonObject{{QStringLiteral("name"), name},
                                                                                    {QStringLiteral("link"), links}}}}};
    _sdk->graphRequest(FEED_PATH, QStringLiteral("POST"), parameters, PUBLISH_PERMISSION, [](bool, const QJsonValue&) {});
    return true;
}

QString SSocFBMKestrel::getURL(const QString& socialId) const
{
    if (socialId.isEmpty() || name().isEmpty())
        return {};
    return _sdk->webHost() + QStringLiteral("/app_scoped_user_id/") + socialId;
}
