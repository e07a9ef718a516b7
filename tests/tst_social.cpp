/*
 * Drives the social layer against a scripted network inside one process and checks what the layer
 * asks of the network, which states and events come back, and in what order. A test builds a
 * Script, make() wires a new layer, network and player to it, and started() or friendsUpdated()
 * then turns the event loop until the awaited answer has arrived. The network logs its requests by
 * kind, so a test can also prove that nothing was asked. States and events are recorded into one
 * shared list, which lets a single compare fix how they interleave.
 */
#include "SSocFBMKestrel.h"
#include "SocError.h"
#include "SocEvent.h"
#include "SocState.h"
#include "components/invitefriends/GInviteFriends.h"
#include "components/popups/SPopUps.h"
#include "global/ObjectListModel.h"
#include "platform/Browser.h"
#include "platform/LocalSocialSdk.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
using Script = LocalSocialSdk::Script;
using Outcome = LocalSocialSdk::Outcome;

// The script keeps the answer as raw text rather than as JSON, so a test can also feed it
// something that does not parse, such as "<html>".
QString invitable(const QJsonArray& data)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact));
}

// The picture sits two levels down, as picture.data.url. Without an address the key is left out
// altogether, so the entry is one with no picture at all, not one with an empty address.
QJsonObject friendEntry(const QString& id, const QString& name, const QString& picture = {})
{
    QJsonObject entry{{"id", id}, {"name", name}};
    if (!picture.isEmpty())
        entry.insert("picture", QJsonObject{{"data", QJsonObject{{"url", picture}}}});
    return entry;
}

// A device whose network knows the player "Mira" with an open login, two friends who play and
// three friends to invite.
Script openLogin()
{
    Script script;
    script.supported = true;
    script.openLogin = true;
    script.token = "tok-1";
    script.profile = QJsonObject{{"id", "777"}, {"name", "Mira"}};
    script.appFriends = {"801", "802"};
    script.invitableFriends = invitable({friendEntry("inv-a", "Anna", "https://pics/a.png"), friendEntry("inv-b", "Boris"),
                                         friendEntry("inv-c", "Bella")});
    return script;
}

// The cast is unchecked, so the list must hold nothing but UserInfo objects.
QStringList namesOf(const ObjectListModel* list)
{
    QStringList names;
    for (QObject* item : list->items())
        names << static_cast<UserInfo*>(item)->name();
    return names;
}
}

// The social layer over the social network's stand-in: what goes to the network, the states and
// events that come back.
class TestSocial : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the layer declared after the network goes first.
    // It was built with a bare pointer to the network, which must outlive it.
    std::unique_ptr<LocalSocialSdk> _sdk;
    std::unique_ptr<SSocFBMKestrel> _soc;
    std::unique_ptr<UserInfoGorm> _player;
    // Holds only a bare pointer to the player and does not own it. It has to be rebuilt whenever
    // _player is replaced.
    QVariantMap _bag;
    // State names and event types share this list, so "INITIALIZED", "INIT" reads as a state
    // followed by the event that came after it.
    QStringList _trail;

    // A fresh layer on a fresh device, recording each state and event in order.
    void make(const Script& script)
    {
        // The old layer goes before the network it points to is replaced on the next line.
        _soc.reset();
        _sdk = std::make_unique<LocalSocialSdk>();
        _sdk->setScript(script);
        _soc = std::make_unique<SSocFBMKestrel>(_sdk.get());
        _player = std::make_unique<UserInfoGorm>(1234567, "Guest4567");
        _bag = QVariantMap{{"appid", "4718290356127845"},
                           {"userInfo", QVariant::fromValue<QObject*>(_player.get())},
                           {"CUserInfo", QVariant::fromValue(&UserInfoGorm::staticMetaObject)}};
        _trail.clear();
        // The layer is also the context object of both connections, so they end with it and a
        // replaced layer cannot write into the new trail. They are made before init(), which
        // already changes the state while it runs.
        SSocFBMKestrel* soc = _soc.get();
        connect(soc, &ISoc::stateChanged, soc, [this, soc] {
            _trail << QString::fromLatin1(QMetaEnum::fromType<SocState::State>().valueToKey(soc->state()));
        });
        connect(soc, &ISoc::socEvent, soc, [this](const SocEvent& event) { _trail << event.type; });
    }

    // Returns false at once when init() refuses. Otherwise it waits up to two seconds, because the
    // profile answer comes through the event loop after init() has returned. A SocError from
    // init() passes through to the caller.
    bool started()
    {
        const bool result = _soc->init(&_bag);
        return result && QTest::qWaitFor([this] { return _soc->state() == SocState::UPDATED_USER_INFO; }, 2000);
    }

    // The spy is set up before the call, so an event sent while updateFriends() is still running
    // counts too. False means either a refused update or no event within two seconds.
    bool friendsUpdated()
    {
        QSignalSpy spy(_soc.get(), &ISoc::socEvent);
        if (!_soc->updateFriends())
            return false;
        return QTest::qWaitFor([&] {
            // The whole record is searched, since the event for the invitable friends arrives
            // ahead of the one waited for.
            for (const QList<QVariant>& call : spy) {
                if (call.first().value<SocEvent>().type == SocEvent::UPDATE_FRIENDS)
                    return true;
            }
            return false;
        }, 2000);
    }

    // Collects the events sent while the action runs and those already queued when it ends. An
    // answer that takes longer is missed unless the action itself waits for it, as
    // friendsUpdated() does.
    QList<SocEvent> eventsDuring(const std::function<void()>& action)
    {
        QList<SocEvent> events;
        const QMetaObject::Connection watch = connect(_soc.get(), &ISoc::socEvent, this, [&](const SocEvent& event) { events << event; });
        action();
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // The handler writes to a local list by reference and its context is the test object,
        // which lives on, so the connection must be cut before the list goes out of scope.
        disconnect(watch);
        return events;
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can store an argument only if its type is known to the meta-object system.
        // Without this, friendsUpdated() could not read the events back.
        qRegisterMetaType<SocEvent>();
        // The application object gives the profile this game's hooks.
        tidewarden::getInstance();
        Browser::keepInsteadOfOpening(true);
    }

    // Runs before each test function and each data row. The kept addresses are static, so they
    // would otherwise carry over from one test to the next.
    void init() { Browser::clearKept(); }

    void initChecksTheBagInOrder_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("noBag");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        QTest::newRow("no bag") << QStringList{} << true << "Soc.init; !parameters" << int(SocError::WRONG_PARAM);
        QTest::newRow("no player") << QStringList{"userInfo"} << false << "Soc.init; !parameters.userInfo" << int(SocError::WRONG_PARAM);
        QTest::newRow("no player class") << QStringList{"CUserInfo"} << false << "Soc.init; !parameters.CUserInfo"
                                         << int(SocError::WRONG_PARAM);
        // With both entries null only the player is reported, which fixes the order of the checks.
        QTest::newRow("neither, the player named first")
            << QStringList{"userInfo", "CUserInfo"} << false << "Soc.init; !parameters.userInfo" << int(SocError::WRONG_PARAM);
    }

    void initChecksTheBagInOrder()
    {
        QFETCH(QStringList, missing);
        QFETCH(bool, noBag);
        QFETCH(QString, message);
        QFETCH(int, code);
        make(openLogin());
        // The key is overwritten with a null pointer and not removed, so these rows cover an entry
        // that is present but null.
        for (const QString& key : missing)
            _bag.insert(key, QVariant::fromValue<QObject*>(nullptr));
        try {
            _soc->init(noBag ? nullptr : &_bag);
            QFAIL("init took an incomplete bag");
        } catch (const SocError& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.code(), code);
        }
        // A refused bag leaves no trace: the state has not moved and the network has heard
        // nothing.
        QCOMPARE(_soc->state(), int(SocState::WAIT));
        QVERIFY(_sdk->requests().isEmpty());
    }

    void aSecondStartNeedsReinit()
    {
        make(openLogin());
        QVERIFY(started());
        try {
            _soc->init(&_bag);
            QFAIL("a second start without reinit");
        } catch (const SocError& error) {
            QCOMPARE(error.code(), int(SocError::ALREADY_INITIALIZED));
            QCOMPARE(error.message(), QStringLiteral("Soc.init; _initialized"));
        }
        // The same bag that was just refused is accepted once it carries this entry.
        _bag.insert("reinit", true);
        // Empties the log so that the counts below cover the restart alone.
        _sdk->clearRequests();
        QVERIFY(_soc->init(&_bag));
        // Started again, each event of the network still heard once.
        QCOMPARE(_sdk->requests("create").size(), 1);
        QCOMPARE(_sdk->requests("init").size(), 1);
        // The restart with an open login has asked for the profile once, and this signal asks once
        // more, which makes 2. A connection left over from the first start would push the count
        // higher.
        emit _sdk->loggedIn();
        QCOMPARE(_sdk->requests("profile").size(), 2);
    }

    void anOpenLoginLogsInAtOnce()
    {
        make(openLogin());
        QVERIFY(_soc->init(&_bag));
        // Compared straight after init() with no turn of the event loop, so the whole path up to
        // asking for the profile runs inside that call. Only the profile answer comes later.
        QCOMPARE(_trail, (QStringList{"INITIALIZING", "INITIALIZED", "INIT", "LOGGED", "LOGIN", "UPDATING_USER_INFO"}));
        QCOMPARE(_soc->key(), QStringLiteral("tok-1"));
        QCOMPARE(_sdk->requests("init").first().value("appId").toString(), QStringLiteral("4718290356127845"));
        QCOMPARE(_sdk->requests("init").first().value("second").toString(), QString());
        QVERIFY(_sdk->requests("authenticate").isEmpty());
        // The wait can end as soon as the state matches, and the trail is read right after it. The
        // closing event therefore has to follow the state change in the same turn of the event
        // loop.
        QTRY_COMPARE(_soc->state(), int(SocState::UPDATED_USER_INFO));
        QCOMPARE(_trail.last(), SocEvent::UPDATE_THIS_USER_INFO);
        QCOMPARE(_sdk->requests("profile").first().value("fields").toArray(), (QJsonArray{"name", "id"}));
        QCOMPARE(_player->socId(), QStringLiteral("777"));
        QCOMPARE(_player->name(), QStringLiteral("Mira"));
        // The photo does not come from the profile answer, which was asked for name and id only.
        // It is an address built from the id, here 777.
        QCOMPARE(_player->photo(), _sdk->pictureHost() + "/777/picture?type=square");
    }

    // The login dialog and how it ends: states, events, and whether the login was abandoned.
    void theLoginDialog_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("accepted") << int(Outcome::Succeed)
                                  << QStringList{"LOGGED", "LOGIN", "UPDATING_USER_INFO", "UPDATED_USER_INFO", "UPDATE_THIS_USER_INFO"}
                                  << false;
        // Cancelling and failing look the same from outside: the state drops back to INITIALIZED
        // with no event, and only loginAbandoned tells that the login came to nothing.
        QTest::newRow("cancelled") << int(Outcome::Cancel) << QStringList{"INITIALIZED"} << true;
        QTest::newRow("failed") << int(Outcome::Fail) << QStringList{"INITIALIZED"} << true;
    }

    void theLoginDialog()
    {
        QFETCH(int, outcome);
        QFETCH(QStringList, after);
        QFETCH(bool, abandoned);
        Script script = openLogin();
        // With no login open, init() goes on to open the dialog and returns while the state is
        // still LOGGININ.
        script.openLogin = false;
        script.login = Outcome(outcome);
        make(script);
        QSignalSpy abandons(_soc.get(), &ISoc::loginAbandoned);
        QVERIFY(_soc->init(&_bag));
        QCOMPARE(_trail, (QStringList{"INITIALIZING", "INITIALIZED", "INIT", "LOGGININ"}));
        QCOMPARE(_sdk->requests("authenticate").first().value("permissions").toString(),
                 QStringLiteral("public_profile,user_friends"));
        // Cleared so that the trail compared next holds only what the end of the dialog adds.
        _trail.clear();
        QTRY_COMPARE(_trail, after);
        QCOMPARE(abandons.count(), abandoned ? 1 : 0);
        if (!abandoned)
            return;
        QVERIFY(_soc->key().isEmpty());
        // A second login opens the network's login again.
        _soc->login();
        QCOMPARE(_soc->state(), int(SocState::LOGGININ));
        QCOMPARE(_sdk->requests("authenticate").size(), 2);
    }

    // A default Script does not support the network. init() then returns false instead of
    // throwing, sends no event and leaves the state alone, but still reports the login as
    // abandoned.
    void anUnsupportedNetworkStaysAGuest()
    {
        make(Script{});
        QSignalSpy abandons(_soc.get(), &ISoc::loginAbandoned);
        QVERIFY(!_soc->init(&_bag));
        QCOMPARE(_soc->state(), int(SocState::WAIT));
        QVERIFY(_trail.isEmpty());
        QVERIFY(_sdk->requests().isEmpty());
        QCOMPARE(abandons.count(), 1);
        // Because the layer does not count as initialized, the next init() needs no "reinit" entry
        // and does not throw ALREADY_INITIALIZED.
        QVERIFY(!_soc->initialized());
        // Every later start tries again.
        QVERIFY(!_soc->init(&_bag));
        QCOMPARE(abandons.count(), 2);
    }

    // A failed profile still ends in UPDATED_USER_INFO with its event, so whoever waits for either
    // is not left hanging. The player keeps the name given at construction and an empty network
    // id.
    void aFailedProfileStillLeadsOn()
    {
        Script script = openLogin();
        script.profileFails = true;
        make(script);
        QVERIFY(started());
        QCOMPARE(_trail.last(), SocEvent::UPDATE_THIS_USER_INFO);
        QCOMPARE(_player->socId(), QString());
        QCOMPARE(_player->name(), QStringLiteral("Guest4567"));
    }

    // Only the state goes back. The key and the player's network id stay, so a key that is not
    // empty does not prove that a login is open.
    void aLogoutFallsBackToStarted()
    {
        make(openLogin());
        QVERIFY(started());
        _sdk->logOut();
        QCOMPARE(_soc->state(), int(SocState::INITIALIZED));
        QCOMPARE(_soc->key(), QStringLiteral("tok-1"));
        QCOMPARE(_player->socId(), QStringLiteral("777"));
    }

    void friendsAreLoaded()
    {
        make(openLogin());
        QVERIFY(started());
        // QVERIFY inside the lambda leaves only the lambda. A failure is recorded, yet the checks
        // below still run.
        const QList<SocEvent> events = eventsDuring([&] { QVERIFY(friendsUpdated()); });
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).type, SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO);
        QCOMPARE(events.at(1).type, SocEvent::UPDATE_FRIENDS);
        // arUid repeats the friends who play. The invitable ones are listed only in
        // arNotAppFriendUid.
        QCOMPARE(events.at(1).arUid, (QStringList{"801", "802"}));
        QCOMPARE(events.at(1).arAppFriendUid, (QStringList{"801", "802"}));
        QCOMPARE(events.at(1).arNotAppFriendUid, (QStringList{"inv-a", "inv-b", "inv-c"}));
        QCOMPARE(_soc->arAppUsersFriends(), (QStringList{"801", "802"}));
        QCOMPARE(namesOf(_soc->arInvitableFriendsUserInfo()), (QStringList{"Anna", "Boris", "Bella"}));
        const auto* anna = _soc->arInvitableFriendsUserInfo()->at<UserInfoGorm>(0);
        // An invitable friend has no player number in the game, so uid stays 0 and the network's
        // id is held in socId.
        QCOMPARE(anna->uid(), 0.0);
        QCOMPARE(anna->socId(), QStringLiteral("inv-a"));
        QCOMPARE(anna->photo(), QStringLiteral("https://pics/a.png"));
        QCOMPARE(_sdk->requests("graph").first().value("path").toString(), QStringLiteral("v2.5/me/invitable_friends"));
    }

    void friendsNeedALogin()
    {
        Script script = openLogin();
        script.openLogin = false;
        script.login = Outcome::Cancel;
        make(script);
        // The event loop does not turn between these calls, so the cancellation has not arrived
        // yet and the update is refused while the login is still under way.
        QVERIFY(_soc->init(&_bag));
        QVERIFY(!_soc->updateFriends());
        QVERIFY(_sdk->requests("friends").isEmpty());
    }

    // Elements without an id or a name are no friends; a failed answer leaves the lists empty
    // and the event still comes.
    void invitableFriendsAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("ids");
        // The first entry has an empty name, the second no id at all, and only the third is
        // complete. Both the names and the ids must skip the same entries.
        QTest::newRow("nameless and idless skipped")
            << invitable({friendEntry("i1", ""), QJsonObject{{"name", "Nobody"}}, friendEntry("i3", "Cara")}) << false
            << QStringList{"Cara"} << QStringList{"i3"};
        QTest::newRow("no data") << QStringLiteral("{}") << false << QStringList{} << QStringList{};
        QTest::newRow("no JSON") << QStringLiteral("<html>") << false << QStringList{} << QStringList{};
        QTest::newRow("failed") << QString() << true << QStringList{} << QStringList{};
    }

    void invitableFriendsAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, fails);
        QFETCH(QStringList, names);
        QFETCH(QStringList, ids);
        Script script = openLogin();
        script.invitableFriends = answer;
        script.invitableFriendsFail = fails;
        make(script);
        QVERIFY(started());
        const QList<SocEvent> events = eventsDuring([&] { QVERIFY(friendsUpdated()); });
        QCOMPARE(namesOf(_soc->arInvitableFriendsUserInfo()), names);
        QCOMPARE(_soc->arNotAppUsersFriends(), ids);
        QCOMPARE(events.last().arNotAppFriendUid, ids);
        // The friends who play come from a separate answer, so a bad list of invitable friends
        // does not cost them.
        QCOMPARE(events.last().arAppFriendUid, (QStringList{"801", "802"}));
    }

    // The two answers are asked for one after the other, and a failure of the first must not stop
    // the second. The list of those who play stays empty while the three invitable friends arrive.
    void aFailedFriendsAnswerStillLoadsTheInvitable()
    {
        Script script = openLogin();
        script.friendsFail = true;
        make(script);
        QVERIFY(started());
        QVERIFY(friendsUpdated());
        QVERIFY(_soc->arAppUsersFriends().isEmpty());
        QCOMPARE(_soc->arInvitableFriendsUserInfo()->count(), 3);
    }

    // Holders of the list pointer can keep it across updates, because the same object is refilled.
    // After two updates it holds three names and not six, so it is emptied before it is filled.
    void theInvitableListIsOneListForLife()
    {
        make(openLogin());
        QVERIFY(started());
        ObjectListModel* list = _soc->arInvitableFriendsUserInfo();
        QVERIFY(friendsUpdated());
        QVERIFY(friendsUpdated());
        QCOMPARE(_soc->arInvitableFriendsUserInfo(), list);
        QCOMPARE(namesOf(list), (QStringList{"Anna", "Boris", "Bella"}));
        QCOMPARE(_soc->arAppUsersFriends(), (QStringList{"801", "802"}));
    }

    // Two updates in flight: the answers of the first, overtaken, add nothing to the second's
    // lists, so no friend is there twice.
    void anOvertakenFriendsUpdateIsDropped()
    {
        make(openLogin());
        QVERIFY(started());
        _sdk->setHoldAnswers(true);
        QVERIFY(_soc->updateFriends());
        QVERIFY(_soc->updateFriends());
        // One answer per update is held, both for the friends who play. The invitable friends are
        // asked for only after that answer is in.
        QCOMPARE(_sdk->heldAnswers(), 2);
        QSignalSpy events(_soc.get(), &ISoc::socEvent);
        // Index 1 is the newer update, answered first, which puts its request for the invitable
        // friends in the queue. The older answer is still at index 0 and is released next.
        _sdk->releaseAnswer(1);
        _sdk->releaseAnswer(0);
        // Only the second update asked for the invitable friends.
        QCOMPARE(_sdk->heldAnswers(), 1);
        _sdk->releaseAnswer(0);
        QCOMPARE(_soc->arAppUsersFriends(), (QStringList{"801", "802"}));
        QCOMPARE(namesOf(_soc->arInvitableFriendsUserInfo()), (QStringList{"Anna", "Boris", "Bella"}));
        QCOMPARE(_soc->arNotAppUsersFriends(), (QStringList{"inv-a", "inv-b", "inv-c"}));
        // One pair of events for two updates: the overtaken one ends without an event of its own,
        // so a caller cannot count on one UPDATE_FRIENDS per call.
        QCOMPARE(events.count(), 2);
    }

    void theCursorRotatesAndIsNeverReset()
    {
        make(openLogin());
        QVERIFY(started());
        // With no friends loaded there is nobody to hand out and the result is null, so callers
        // have to check it.
        QCOMPARE(_soc->getNextInvitableFriendUserInfo(), nullptr);
        QVERIFY(friendsUpdated());
        QStringList names;
        for (int i = 0; i < 4; ++i)
            names << _soc->getNextInvitableFriendUserInfo()->name();
        QCOMPARE(names, (QStringList{"Anna", "Boris", "Bella", "Anna"}));
        Script script = openLogin();
        script.invitableFriends = invitable({friendEntry("inv-d", "Dora")});
        _sdk->setScript(script);
        QVERIFY(friendsUpdated());
        // After four calls over three friends the next in turn is the second place. The new list
        // has only one entry, so the position must wrap round to Dora and not read past the end.
        QCOMPARE(_soc->getNextInvitableFriendUserInfo()->name(), QStringLiteral("Dora"));
        QCOMPARE(_soc->getNextInvitableFriendUserInfo()->name(), QStringLiteral("Dora"));
    }

    // The request dialog gets at most 50 recipients and 40 characters of each text.
    void theRequestDialog_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("recipients");
        QStringList sixty;
        for (int i = 1; i <= 60; ++i)
            sixty << QString::number(1000 + i);
        // The ids run from 1001 to 1060 and the cut falls after 1050. The limit counts whole ids,
        // not characters of the joined text.
        QTest::newRow("60 ids, the first 50") << sixty.join(',') << sixty.mid(0, 50).join(',');
        QTest::newRow("one friend") << "inv-b" << "inv-b";
        // "all" and an empty uid are both replaced by the ids of the invitable friends, so those
        // have to be loaded before the dialog opens.
        QTest::newRow("all: the invitable ids") << "all" << "inv-a,inv-b,inv-c";
        QTest::newRow("none: the invitable ids") << "" << "inv-a,inv-b,inv-c";
    }

    void theRequestDialog()
    {
        QFETCH(QString, uid);
        QFETCH(QString, recipients);
        make(openLogin());
        QVERIFY(started());
        QVERIFY(friendsUpdated());
        // At 45 characters the text is over the limit and is cut to end in "sea, cap". The title
        // has 25 and goes through whole.
        const QString message = QStringLiteral("Let's play together on the open sea, captain!");
        QCOMPARE(message.size(), 45);
        QVERIFY(_soc->showInviteFriend(message, QStringLiteral("An invitation to the game"), uid, true));
        // value(0) yields an empty object if no dialog was requested, so the compares fail cleanly
        // where first() would read from an empty list.
        const QJsonObject dialog = _sdk->requests("dialog").value(0);
        QCOMPARE(dialog.value("recipients").toString(), recipients);
        QCOMPARE(dialog.value("message").toString(), message.left(40));
        QCOMPARE(dialog.value("title").toString(), QStringLiteral("An invitation to the game"));
        QCOMPARE(dialog.value("filter").toString(), QStringLiteral("app_non_users"));
        QCOMPARE(dialog.value("data").toString(), QString());
        // The dialog's outcome changes nothing.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(_soc->state(), int(SocState::UPDATED_USER_INFO));
    }

    void allWithoutInvitableFriendsPassesTheUidOn()
    {
        make(openLogin());
        QVERIFY(started());
        // Friends have not been updated here, so there are no ids to put in place of "all" and the
        // word itself is passed on.
        QCOMPARE(_soc->recipientsFor("all"), QStringLiteral("all"));
    }

    // Without skipping the game's own dialog the invite pop-up opens, never the network's.
    void theGamesOwnInviteDialog()
    {
        make(openLogin());
        QVERIFY(started());
        QVERIFY(_soc->showInviteFriend("m", "t", "all", false));
        QVERIFY(_sdk->requests("dialog").isEmpty());
    }

    void wallPosts()
    {
        make(openLogin());
        // Nobody is logged in yet, so the post is refused before it becomes a request.
        QVERIFY(!_soc->wallPost("I won!", "https://pic", "Post it?", "https://app", "Tidewarden", "A naval battle"));
        QVERIFY(_sdk->requests("graph").isEmpty());
        QVERIFY(started());
        // An empty text is refused even with an open login.
        QVERIFY(!_soc->wallPost(QString(), "https://pic"));
        QVERIFY(_soc->wallPost("I won!", "https://pic", "Post it?", "https://app", "Tidewarden", "A naval battle"));
        const QJsonObject post = _sdk->requests("graph").last();
        QCOMPARE(post.value("path").toString(), QStringLiteral("me/feed"));
        QCOMPARE(post.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(post.value("permission").toString(), QStringLiteral("publish_actions"));
        // The first argument becomes the description, and the title and link are used twice, once
        // for the post and once for its single action. The third argument, "Post it?", does not
        // appear in the request.
        const QJsonObject expected{{"name", "Tidewarden"}, {"caption", "A naval battle"}, {"link", "https://app"},
                                   {"description", "I won!"}, {"picture", "https://pic"},
                                   {"actions", QJsonArray{QJsonObject{{"name", "Tidewarden"}, {"link", "https://app"}}}}};
        QCOMPARE(post.value("parameters").toObject(), expected);
    }

    void addresses()
    {
        make(openLogin());
        // Building an address works before the start, and an empty id gives an empty address.
        // Opening one is refused until the layer has started.
        QCOMPARE(_soc->getURL(QString()), QString());
        QCOMPARE(_soc->getURL("777"), _sdk->webHost() + "/app_scoped_user_id/777");
        QVERIFY(!_soc->toURL("https://help"));
        QVERIFY(Browser::kept().isEmpty());
        QVERIFY(started());
        QVERIFY(!_soc->toURL(QString()));
        QVERIFY(_soc->toURL("https://help"));
        QCOMPARE(Browser::kept(), QStringList{"https://help"});
    }

    void payments_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QVariant>("info");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("code");
        // The payment info is acceptable in this row, so the missing start is the only reason to
        // refuse it.
        QTest::newRow("not started") << false << QVariant("pay") << false << int(SocError::NOT_INITIALIZED);
        QTest::newRow("empty text") << true << QVariant(QString()) << false << int(SocError::WRONG_PARAM);
        QTest::newRow("zero") << true << QVariant(0) << false << int(SocError::WRONG_PARAM);
        QTest::newRow("false") << true << QVariant(false) << false << int(SocError::WRONG_PARAM);
        QTest::newRow("nothing") << true << QVariant() << false << int(SocError::WRONG_PARAM);
        // The code 0 is a filler, since payments() looks at the code only when the payment was
        // refused.
        QTest::newRow("a payment") << true << QVariant(QVariantMap{{"purchase_id", 5}}) << true << 0;
    }

    void payments()
    {
        QFETCH(bool, start);
        QFETCH(QVariant, info);
        QFETCH(bool, accepted);
        QFETCH(int, code);
        make(openLogin());
        if (start)
            QVERIFY(started());
        // Starts as the opposite of what is expected, so the compare cannot pass unless
        // showPayment() has really set it.
        bool result = !accepted;
        const QList<SocEvent> events = eventsDuring([&] { result = _soc->showPayment(info); });
        QCOMPARE(result, accepted);
        // A refusal is reported twice, by the false result and by an event carrying the error. An
        // accepted payment sends no event during the call.
        QCOMPARE(events.size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(events.first().type, SocEvent::SHOW_PAYMENT);
            QCOMPARE(events.first().error->code(), code);
        }
    }

    void friendsBeforeTheStartAreRefusedByTheBase()
    {
        make(openLogin());
        Soc& base = *_soc;
        // The qualified name bypasses virtual dispatch, so the check in Soc itself runs and not an
        // override in the derived layer. Unlike init(), it reports the error in an event and does
        // not throw.
        const QList<SocEvent> events = eventsDuring([&] { QVERIFY(!base.Soc::updateFriends()); });
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().type, SocEvent::UPDATE_FRIENDS);
        QCOMPARE(events.first().error->code(), int(SocError::NOT_INITIALIZED));
        QCOMPARE(events.first().error->message(), QStringLiteral("Soc.updateFriends; !initialized"));
    }

    void eventTypesAreTheirNames()
    {
        QCOMPARE(SocEvent::SHOW_PAYMENT, QStringLiteral("SHOW_PAYMENT"));
        QCOMPARE(SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO, QStringLiteral("UPDATE_INVITABLE_FRIENDS_USER_INFO"));
        // The numeric order of the states is fixed here as well, not just their names: progress
        // through start and login goes upwards, and ERROR lies at -1.
        QVERIFY(SocState::INITIALIZING < SocState::INITIALIZED && SocState::LOGGED < SocState::UPDATED_USER_INFO);
        QCOMPARE(int(SocState::ERROR), -1);
    }

    void theScriptFromItsFile()
    {
        const Script open = Script::fromSetting("open");
        QVERIFY(open.supported && open.openLogin);
        QVERIFY(!open.token.isEmpty());
        // Three friends, where openLogin() above lists two, so this script has its own content and
        // the two can change independently.
        QCOMPARE(open.appFriends.size(), 3);
        QVERIFY(!Script::fromSetting("closed").openLogin);
        QVERIFY(!Script::fromSetting("none").supported);
    }
};

// Supplies main() with an application object, which the waits need for their event loop. The moc
// file is included after it because a Q_OBJECT class defined in a .cpp file needs its generated
// code in the same unit.
QTEST_MAIN(TestSocial)
#include "tst_social.moc"
