/*
 * Answers social network requests from a script, without any connection. The script comes from a
 * setting or a JSON object and takes effect through setScript(). Requests are recorded, and those
 * that have an answer take it from the script and pass it to deliver(), which queues it on the
 * event loop or, while answers are held, keeps it until releaseAnswer() runs it. The login state
 * changes in setScript(), on a successful login and in logOut().
 */
#include "platform/LocalSocialSdk.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(socialLines, "tidewarden.social", QtInfoMsg)

const QString BUILT_IN_PLAYER = QStringLiteral(":/config/social-player.json");

LocalSocialSdk::Outcome outcomeOf(const QJsonValue& value)
{
    const QString text = value.toString();
    if (text == QLatin1String("cancel"))
        return LocalSocialSdk::Outcome::Cancel;
    if (text == QLatin1String("fail"))
        return LocalSocialSdk::Outcome::Fail;
    // Any other text counts as success, and so does a missing value, which reads as an empty text.
    return LocalSocialSdk::Outcome::Succeed;
}

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(socialLines).noquote() << "social script not readable:" << path;
        return {};
    }
    // Content that is not a JSON object gives an empty object, like an unreadable file but without
    // the warning.
    return QJsonDocument::fromJson(file.readAll()).object();
}
}

LocalSocialSdk::Script LocalSocialSdk::Script::fromJson(const QJsonObject& o)
{
    Script script;
    script.supported = o.value(QStringLiteral("supported")).toBool();
    script.openLogin = o.value(QStringLiteral("openLogin")).toBool();
    script.login = outcomeOf(o.value(QStringLiteral("login")));
    script.token = o.value(QStringLiteral("token")).toString();
    script.profile = o.value(QStringLiteral("profile")).toObject();
    // There is no flag for this in the JSON: leaving out the profile object is what makes the
    // profile request fail.
    script.profileFails = !o.value(QStringLiteral("profile")).isObject();
    // An entry is an object with an id or the bare id, so {"id":"7"} and "7" both give "7". The id
    // must be a string, as toString() turns a number into an empty text.
    for (const QJsonValue& entry : o.value(QStringLiteral("appFriends")).toArray())
        script.appFriends.append(entry.isObject() ? entry.toObject().value(QStringLiteral("id")).toString() : entry.toString());
    script.friendsFail = o.value(QStringLiteral("friendsFail")).toBool();
    // Kept as text because graphRequest() answers with text. A missing list becomes {"data":[]}.
    const QJsonObject invitable{{QStringLiteral("data"), o.value(QStringLiteral("invitableFriends")).toArray()}};
    script.invitableFriends = QString::fromUtf8(QJsonDocument(invitable).toJson(QJsonDocument::Compact));
    script.invitableFriendsFail = o.value(QStringLiteral("invitableFriendsFail")).toBool();
    script.dialog = outcomeOf(o.value(QStringLiteral("dialog")));
    // Set only when the key is there, so leaving it out keeps the value a new Script starts with.
    if (o.contains(QStringLiteral("pictureHost")))
        script.pictureHost = o.value(QStringLiteral("pictureHost")).toString();
    if (o.contains(QStringLiteral("webHost")))
        script.webHost = o.value(QStringLiteral("webHost")).toString();
    return script;
}

LocalSocialSdk::Script LocalSocialSdk::Script::fromSetting(const QString& value)
{
    if (value.isEmpty() || value == QLatin1String("none"))
        return {};
    // "open" and "closed" read the same built-in player and differ only in openLogin, which
    // overrides the file's own value. Any other text is taken as the path of a script.
    const bool builtIn = value == QLatin1String("open") || value == QLatin1String("closed");
    // A path that cannot be read still gives a script: an unsupported network whose profile
    // request fails.
    Script script = fromJson(readObject(builtIn ? BUILT_IN_PLAYER : value));
    if (builtIn)
        script.openLogin = value == QLatin1String("open");
    return script;
}

LocalSocialSdk* LocalSocialSdk::getInstance()
{
    static LocalSocialSdk* instance = new LocalSocialSdk();
    return instance;
}

LocalSocialSdk::LocalSocialSdk(QObject* parent) : SocialSdk(parent)
{
}

void LocalSocialSdk::setScript(const Script& script)
{
    _script = script;
    // An open login counts only on a supported network. The state is set without a signal.
    _loggedIn = script.supported && script.openLogin;
}

void LocalSocialSdk::record(const QJsonObject& request)
{
    _requests.append(request);
    qCInfo(socialLines).noquote() << "social stand-in:" << QJsonDocument(request).toJson(QJsonDocument::Compact);
}

void LocalSocialSdk::deliver(std::function<void()> outcome)
{
    if (_holdAnswers) {
        _held.append(std::move(outcome));
        return;
    }
    // Queued and not called directly, so a request has returned before its answer arrives, and
    // answers keep the order of their requests.
    QMetaObject::invokeMethod(this, std::move(outcome), Qt::QueuedConnection);
}

void LocalSocialSdk::releaseAnswer(int index)
{
    if (index < 0 || index >= _held.size())
        return;
    // Taken out before it runs, since an answer may lead to a new request that is held in turn.
    // Later answers move down: of three held, releasing index 1 makes the third one index 1. The
    // answer runs inside this call, not through the event loop.
    const std::function<void()> outcome = _held.takeAt(index);
    outcome();
}

QList<QJsonObject> LocalSocialSdk::requests(const QString& op) const
{
    QList<QJsonObject> found;
    for (const QJsonObject& request : _requests) {
        if (request.value(QStringLiteral("op")).toString() == op)
            found.append(request);
    }
    return found;
}

void LocalSocialSdk::createInstance()
{
    record({{QStringLiteral("op"), QStringLiteral("create")}});
}

void LocalSocialSdk::initNetworkSupport(const QString& appId, const QString& second)
{
    record({{QStringLiteral("op"), QStringLiteral("init")}, {QStringLiteral("appId"), appId}, {QStringLiteral("second"), second}});
}

void LocalSocialSdk::authenticate(const QString& readPermissions)
{
    record({{QStringLiteral("op"), QStringLiteral("authenticate")}, {QStringLiteral("permissions"), readPermissions}});
    // The outcome is read on delivery, so a script set in the meantime decides it. Profile,
    // friends and graph requests fix their answer when they are made.
    deliver([this] {
        switch (_script.login) {
        case Outcome::Succeed:
            // Set before the signal, so the state is already right when the slots run.
            _loggedIn = true;
            emit loggedIn();
            break;
        case Outcome::Cancel:
            emit loginCancelled();
            break;
        case Outcome::Fail:
            emit loginFailed();
            break;
        }
    });
}

void LocalSocialSdk::requestOwnProfile(const QStringList& fields, Answer answer)
{
    record({{QStringLiteral("op"), QStringLiteral("profile")}, {QStringLiteral("fields"), QJsonArray::fromStringList(fields)}});
    const bool success = !_script.profileFails;
    // The profile goes out as a list of one, the same shape as the friends' answer.
    const QJsonArray entries{_script.profile};
    deliver([answer, success, entries] { answer(success, success ? QJsonValue(entries) : QJsonValue()); });
}

void LocalSocialSdk::requestFriends(Answer answer)
{
    record({{QStringLiteral("op"), QStringLiteral("friends")}});
    const bool success = !_script.friendsFail;
    QJsonArray entries;
    // The script holds bare ids, and the answer wraps them again: "7" and "8" become
    // [{"id":"7"},{"id":"8"}].
    for (const QString& id : std::as_const(_script.appFriends))
        entries.append(QJsonObject{{QStringLiteral("id"), id}});
    deliver([answer, success, entries] { answer(success, success ? QJsonValue(entries) : QJsonValue()); });
}

void LocalSocialSdk::graphRequest(const QString& path, const QString& method, const QJsonObject& parameters,
                                  const QString& permission, Answer answer)
{
    record({{QStringLiteral("op"), QStringLiteral("graph")}, {QStringLiteral("path"), path},
            {QStringLiteral("method"), method}, {QStringLiteral("parameters"), parameters},
            {QStringLiteral("permission"), permission}});
    // The path alone picks the answer: one ending in "/invitable_friends" gets the scripted list
    // or its failure, and any other succeeds with a fixed post id. Method, parameters and
    // permission are only recorded.
    const bool invitable = path.endsWith(QLatin1String("/invitable_friends"));
    const bool success = !(invitable && _script.invitableFriendsFail);
    const QString text = invitable ? _script.invitableFriends : QStringLiteral("{\"id\":\"local-post\"}");
    deliver([answer, success, text] { answer(success, success ? QJsonValue(text) : QJsonValue()); });
}

void LocalSocialSdk::requestDialog(const QString& message, const QString& title, const QString& data,
                                   const QString& filter, const QString& recipients)
{
    record({{QStringLiteral("op"), QStringLiteral("dialog")}, {QStringLiteral("message"), message},
            {QStringLiteral("title"), title}, {QStringLiteral("data"), data}, {QStringLiteral("filter"), filter},
            {QStringLiteral("recipients"), recipients}});
    // As with the login, the script in force on delivery decides, while the recipients are those
    // of this request.
    deliver([this, recipients] {
        switch (_script.dialog) {
        case Outcome::Succeed:
            // Everyone asked is reported as reached: "7,,8" gives 7 and 8, and an empty text gives
            // an empty list.
            emit dialogFinished(recipients.split(QLatin1Char(','), Qt::SkipEmptyParts));
            break;
        case Outcome::Cancel:
            emit dialogCancelled();
            break;
        case Outcome::Fail:
            emit dialogFailed();
            break;
        }
    });
}

void LocalSocialSdk::logOut()
{
    // Takes effect at once and bypasses deliver(), so holding answers does not delay it; the call
    // is not recorded either.
    _loggedIn = false;
    emit loggedOut();
}
