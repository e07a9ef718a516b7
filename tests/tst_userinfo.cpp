/*
 * Drives the player profile pop-up through a socket connection to a fake server, while pop-up
 * delays, the paging animation and the answer timeout run on a manual clock. So there are two ways
 * to wait: Clock::advance moves the timers, and QTest::qWaitFor runs the event loop in real time,
 * up to three seconds, for whatever passes through the socket. initTestCase connects and logs in
 * once, and the tests share that connection, the singletons and one recording social layer. Before
 * each test row init empties the pop-ups and the records, but not the fake server's list of
 * received messages, so helpers count requests or take the last one. Most tests open a profile
 * with open or openAnswered, act on it, then look at the queue, the requests or the records.
 */
#include "EnglishTexts.h"
#include "ErrorLines.h"
#include "FakeServer.h"

#include "Soc.h"
#include "TidewardenProfile.h"
#include "achiev/Achievement.h"
#include "components/CC.h"
#include "components/StripPager.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "components/userinfo/GroupUserInfo.h"
#include "connections/servers/Gift.h"
#include "connections/servers/TopItem.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QtTest>

namespace {
// The id given to the client at login. It differs from ANNA_UID, so Anna's profile counts as
// another player's. Ids are doubles because that is how JSON numbers arrive.
constexpr double OWN_UID = 1234567;
constexpr double ANNA_UID = 555;
// Two picture addresses joined by a question mark. A gift hands on the whole string, while a wall
// post is expected to carry only the second address.
const QString ICON = QStringLiteral("http://127.0.0.1/gifts/shell.png?http://127.0.0.1/gifts/shell_200.png");

// A social layer that has every player's page and records what it is asked to open and post.
class RecordingSoc : public Soc
{
public:
    // The arguments of one wallPost call, in the order of its parameters, because the record is
    // filled by position.
    struct Post
    {
        QString message, image, confirmation, link, name, description;
    };
    QString name() const override { return QStringLiteral("FB"); }
    QString getURL(const QString& socialId) const override
    {
        // An empty id gives an empty address, which stands for a player without a page.
        return socialId.isEmpty() ? QString() : QStringLiteral("https://social.example/") + socialId;
    }
    bool toURL(const QString& url, const QString& window) override
    {
        opened.append({url, window});
        return true;
    }
    bool wallPost(const QString& message, const QString& image, const QString& confirmation, const QString& link,
                  const QString& name, const QString& description) override
    {
        posts.append({message, image, confirmation, link, name, description});
        // A post without a message is still recorded but reported as not made, so a test can tell
        // an empty post from no call at all.
        return !message.isEmpty();
    }
    QList<QPair<QString, QString>> opened;
    QList<Post> posts;
};

RecordingSoc* recordingSoc()
{
    // One instance for the whole run, so the tests read the same lists that the program's code
    // writes to.
    static auto* soc = new RecordingSoc();
    return soc;
}

// Builds the JSON text that holds a string per language. The English text goes in unescaped, so it
// must contain no double quote or backslash. The Russian text is a mere dash, so a wrong choice of
// language shows up in the comparisons.
QString perLocale(const QString& english)
{
    return QStringLiteral(R"({"en_US":"%1","ru_RU":"-"})").arg(english);
}

// A sender of 0 means that the gift has no sender.
QJsonObject giftFrom(double sender, const QString& name = QStringLiteral("Ann"))
{
    return {{"description", perLocale("Shell")}, {"iconURI", ICON}, {"fromUserId", sender},
            {"name", name}, {"avatarUrl", "http://127.0.0.1/ann.png"}, {"disabled", false}};
}

// Senders count up from Anna's id, so gifts(3) come from 555, 556 and 557. The distinct ids let a
// test check the order and tell which gift was clicked.
QJsonArray gifts(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(giftFrom(ANNA_UID + i));
    return list;
}

// The description has three parts split by question marks: the name, the message to post and the
// confirmation. _gameName in it is a placeholder that the post must replace.
QJsonObject achievement(int id, const QString& description = QStringLiteral("First victory?I won in _gameName!?Tell them"))
{
    return {{"id", id}, {"description", perLocale(description)}, {"iconURI", ICON}, {"count", 1}};
}

QJsonArray achievements(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(achievement(i + 1));
    return list;
}

// The strip as letters: the profile's cell of each item, in order.
QString layoutOf(const GroupUserInfo* profile, const ObjectListModel* strip)
{
    // The strip is told apart by its pointer: acGifts goes through the gift renderer, any other
    // model through the achievement renderer. A cell that is neither a gift nor an achievement
    // becomes an underscore.
    QString letters;
    for (QObject* item : strip->items()) {
        const QString renderer = strip == profile->acGifts() ? profile->giftRendererFunction(item)
                                                             : profile->achievementRendererFunction(item);
        letters += renderer == GroupUserInfo::RENDERER_GIFT                ? QLatin1Char('G')
                   : renderer == GroupUserInfo::RENDERER_ACHIEVEMENT       ? QLatin1Char('A')
                                                                           : QLatin1Char('_');
    }
    return letters;
}
}

// The player profile pop-up against a fake server: the request when it comes on screen, the
// answer's strips and values, paging, what a click in either strip leads to, the avatar link,
// and the answers that never come or bring nothing.
class TestUserInfo : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    ErrorLines _errors;
    // The number of the last marker sent. It grows with each sync, so a marker from an earlier
    // call cannot end a later wait.
    int _marker = 0;
    // The number of the last marker that came back through the testMarker listener set up in
    // initTestCase.
    int _seen = 0;

    // Everything the server sent before has been handled.
    void sync()
    {
        // Messages on one connection arrive in the order they were sent, so once this marker has
        // been seen, whatever was sent before it has been handled too.
        const int marker = ++_marker;
        _server.push(QStringLiteral("testMarker"), QJsonArray{marker});
        QVERIFY(QTest::qWaitFor([&] { return _seen == marker; }, 3000));
    }

    SPopUps* popUps() { return SPopUps::getInstance(); }

    // The clock is moved past the delay that follows a removal, so that the delay does not run on
    // into the next test.
    void emptyPopUps()
    {
        popUps()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    // Picks the pop-ups of one type out of the queue, in queue order. The pop-up on screen is part
    // of the queue as well.
    template <class T>
    QList<T*> queuedOf()
    {
        QList<T*> result;
        for (QObject* popUp : popUps()->queued()) {
            if (auto* typed = qobject_cast<T*>(popUp))
                result.append(typed);
        }
        return result;
    }

    // A new object for each call, so a name or photo taken from one answer cannot reach the next
    // test.
    UserInfoGorm* anna() { return new UserInfoGorm(ANNA_UID, QStringLiteral("Anna")); }

    // Opens the profile of a player and waits for its request; returns the request's id.
    int open(UserInfoGorm* player)
    {
        // Requests of earlier tests are still in the list, so a new one is recognised by the list
        // growing. Without this count the wait would end at once with an old request's id.
        const qsizetype asked = _server.receivedMessages(QStringLiteral("getUserInfo")).size();
        SGlobal::getInstance()->showUserInfo(player);
        // The profile asks only when it comes on screen, so the delay after a push has to pass
        // first. The request then travels over the socket, which needs the real wait below. If
        // none arrives the result is -1.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_PUSH_MS);
        if (!QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("getUserInfo")).size() > asked; }, 3000))
            return -1;
        return _server.receivedMessages(QStringLiteral("getUserInfo")).last().value("id").toInt();
    }

    // Null when nothing is on screen or when the pop-up there is of another type.
    GroupUserInfo* shownProfile() { return qobject_cast<GroupUserInfo*>(popUps()->selectedItem()); }

    // Opens a player's profile and answers it; the profile shown.
    GroupUserInfo* openAnswered(UserInfoGorm* player, const QJsonObject& answer)
    {
        const int id = open(player);
        if (id < 0)
            return nullptr;
        // Taken before the answer goes out, so the wait below watches the very profile that asked.
        // The result is null if the request never came or the profile did not become visible, so
        // callers must check it.
        GroupUserInfo* profile = shownProfile();
        _server.answer(id, answer);
        if (!QTest::qWaitFor([profile] { return profile && profile->visible(); }, 3000))
            return nullptr;
        return profile;
    }

    // By default three gifts and two achievements, which leaves empty cells in both strips. A key
    // in extra replaces the default of the same name, and other keys are added.
    GroupUserInfo* openAnsweredOfAnna(const QJsonObject& extra = {})
    {
        QJsonObject answer{{"id", ANNA_UID}, {"gifts", gifts(3)}, {"achievements", achievements(2)}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            answer.insert(it.key(), it.value());
        return openAnswered(anna(), answer);
    }

private slots:
    void initTestCase()
    {
        // The factory hands out the shared recorder. The cast gives the lambda the interface
        // pointer as its return type.
        TidewardenProfile::getInstance()->setSocClass([] { return static_cast<ISoc*>(recordingSoc()); });
        QVERIFY(chooseEnglish(_server));
        // Switched to manual before the screens are built and the connection is made, so from here
        // on the program's timers move only when a test advances the clock.
        Clock::get()->useManual();
        tidewarden::getInstance()->buildScreens();
        CC::GroupUserInfo.setClass<GroupUserInfo>();
        SProducts::getInstance();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // The answer must carry the id of the login request to be matched with it. The user id in
        // it makes OWN_UID the player of this client.
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", OWN_UID}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
        // The other half of sync: it stores the marker's number, which the wait there compares
        // with the last one sent.
        socket->addListener(QStringLiteral("testMarker"), this,
                            [this](const SocketEvent& e) { _seen = e.params.toArray().at(0).toInt(); });
        _errors.listen();
    }

    void init()
    {
        emptyPopUps();
        recordingSoc()->posts.clear();
        recordingSoc()->opened.clear();
        _errors.clear();
    }

    void theHeadOfTheQueueAsksForItsPlayerAndShowsOnceAnswered()
    {
        const int id = open(anna());
        QVERIFY(id > 0);
        // Bob is queued behind Anna, whose request is still unanswered, so his profile must
        // neither show nor ask.
        SGlobal::getInstance()->showUserInfo(new UserInfoGorm(777, QStringLiteral("Bob")));
        Clock::get()->advance(0);
        GroupUserInfo* profile = shownProfile();
        QVERIFY(profile);
        QVERIFY(!profile->visible());
        QVERIFY(profile->isWaiting());
        // This list also holds requests made by earlier tests. The loop below therefore needs any
        // test that asks for player 777 to run after this one; Qt Test runs the slots in the order
        // they are declared.
        const QList<QJsonObject> asked = _server.receivedMessages(QStringLiteral("getUserInfo"));
        QCOMPARE(asked.last().value("params").toArray(), QJsonArray{ANNA_UID});
        // The profile queued behind it has asked for nothing yet.
        for (const QJsonObject& request : asked)
            QVERIFY(request.value("params").toArray().at(0).toDouble() != 777);

        _server.answer(id, QJsonObject{{"id", ANNA_UID}, {"name", "Anna Sea"}, {"avatarUrl", "http://127.0.0.1/a.png"},
                                       {"socialId", "FB42"}, {"money", 12345}, {"elo", 1520.7}, {"vip", true},
                                       {"registrationTime", "2026-01-02 10:00"}, {"lastPlayTime", "2026-12-28 21:30"}});
        QVERIFY(QTest::qWaitFor([profile] { return profile->visible(); }, 3000));
        QVERIFY(!profile->isWaiting());
        QCOMPARE(profile->chips(), 12345.0);
        // The fraction is dropped, not rounded: 1520.7 becomes 1520.
        QCOMPARE(profile->ELO(), 1520);
        QVERIFY(profile->vip());
        QCOMPARE(profile->labelRegisteredSince(), QStringLiteral("Registered since : 2026-01-02 10:00"));
        QCOMPARE(profile->labelLastPlayTime(), QStringLiteral("Last play time : 2026-12-28 21:30"));
        QCOMPARE(profile->userInfo()->name(), QStringLiteral("Anna Sea"));
        QCOMPARE(profile->userInfo()->photo(), QStringLiteral("http://127.0.0.1/a.png"));
        // The answer's FB42 is kept without its network prefix, as 42.
        QCOMPARE(profile->userInfo()->socId(), QStringLiteral("42"));
        // Anna's profile on screen and Bob's behind it: answering the first does not take it out
        // of the queue.
        QCOMPARE(queuedOf<GroupUserInfo>().size(), 2);
    }

    void theStripsHoldTheAnswersItemsAndEmptySlots_data()
    {
        QTest::addColumn<QJsonValue>("achievementsValue");
        QTest::addColumn<QJsonValue>("giftsValue");
        QTest::addColumn<QString>("achievementCells");
        QTest::addColumn<QString>("giftCells");
        QTest::addColumn<int>("giftCount");
        const QJsonValue missing;
        // Fewer than six items are filled up to six cells, so 5 gifts give GGGGG_. From six gifts
        // on, one make-gift slot stands at each end instead: 6 gifts give 8 cells and 10 give 12.
        // Achievements get no end slots, so 7 of them give just 7 cells.
        QTest::newRow("nothing") << QJsonValue(QJsonArray()) << QJsonValue(QJsonArray()) << "______" << "______" << 0;
        QTest::newRow("3 achievements, no gifts key") << QJsonValue(achievements(3)) << missing << "AAA___" << "______" << 0;
        QTest::newRow("1 gift") << missing << QJsonValue(gifts(1)) << "______" << "G_____" << 1;
        QTest::newRow("5 gifts") << missing << QJsonValue(gifts(5)) << "______" << "GGGGG_" << 5;
        QTest::newRow("6 gifts") << missing << QJsonValue(gifts(6)) << "______" << "_GGGGGG_" << 6;
        QTest::newRow("10 gifts, 7 achievements") << QJsonValue(achievements(7)) << QJsonValue(gifts(10)) << "AAAAAAA"
                                                  << "_GGGGGGGGGG_" << 10;
    }

    void theStripsHoldTheAnswersItemsAndEmptySlots()
    {
        QFETCH(QJsonValue, achievementsValue);
        QFETCH(QJsonValue, giftsValue);
        QFETCH(int, giftCount);
        QJsonObject answer{{"id", ANNA_UID}};
        if (!achievementsValue.isUndefined())
            answer.insert("achievements", achievementsValue);
        if (!giftsValue.isUndefined())
            answer.insert("gifts", giftsValue);
        GroupUserInfo* profile = openAnswered(anna(), answer);
        QVERIFY(profile);
        QTEST(layoutOf(profile, profile->acAchievements()), "achievementCells");
        QTEST(layoutOf(profile, profile->acGifts()), "giftCells");
        QCOMPARE(profile->gifts(), giftCount);
        QCOMPARE(profile->achievements(), int(achievementsValue.toArray().size()));
        QCOMPARE(profile->labelGifts(), QStringLiteral("Gifts(%1)").arg(giftCount));
        // The gifts keep the server's order.
        const QList<QObject*> items = profile->acGifts()->items();
        // With end slots the first gift sits at index 1, otherwise at index 0. For 5 gifts the
        // loop reads cells 0 to 4, for 6 gifts cells 1 to 6.
        const int first = giftCount >= GroupUserInfo::STRIP_CELLS ? 1 : 0;
        for (int i = 0; i < giftCount; ++i)
            QCOMPARE(qobject_cast<Gift*>(items.at(first + i))->fromUserId(), ANNA_UID + i);
    }

    void aPageMovesByWholeCellsWithinTheStrip_data()
    {
        // Each direction is 1 for right or -1 for left, and positions holds the offset expected
        // after the step at the same index, so both lists must be equally long.
        QTest::addColumn<int>("giftCount");
        QTest::addColumn<QList<int>>("directions");
        QTest::addColumn<QList<double>>("positions");
        // A cell is 74 wide and five are in view, so the furthest offset is the number of items
        // less five, times 74. Six gifts make 8 items: 3 × 74 = 222, and a second step right stays
        // there.
        QTest::newRow("8 items: right to the last page, left back") << 6 << QList<int>{1, 1, -1} << QList<double>{222, 222, 0};
        QTest::newRow("6 items: one cell at most") << 0 << QList<int>{1, 1} << QList<double>{74, 74};
        // Ten gifts make 12 items and a limit of 7 × 74 = 518. The first page moves five cells to
        // 370, the second is cut to 518, and going back gives 518 - 370 = 148, then 0.
        QTest::newRow("12 items: a page, then the rest") << 10 << QList<int>{1, 1, -1, -1} << QList<double>{370, 518, 148, 0};
        QTest::newRow("left at the start stays") << 10 << QList<int>{-1} << QList<double>{0};
    }

    void aPageMovesByWholeCellsWithinTheStrip()
    {
        QFETCH(int, giftCount);
        QFETCH(QList<int>, directions);
        QFETCH(QList<double>, positions);
        GroupUserInfo* profile = openAnswered(anna(), {{"id", ANNA_UID}, {"gifts", gifts(giftCount)}});
        QVERIFY(profile);
        StripPager* pager = profile->giftsPager();
        for (qsizetype step = 0; step < directions.size(); ++step) {
            directions.at(step) > 0 ? pager->pageRight() : pager->pageLeft();
            // The blur is there as soon as paging starts and must be gone when the strip has come
            // to rest.
            QCOMPARE(pager->blur(), StripPager::PAGE_BLUR);
            Clock::get()->advance(StripPager::PAGE_MS / 2);
            // The extra 20 carries the clock beyond the end of the animation, also when halving
            // PAGE_MS loses a millisecond.
            Clock::get()->advance(StripPager::PAGE_MS / 2 + 20);
            QCOMPARE(pager->scrollX(), positions.at(step));
            QCOMPARE(pager->blur(), 0.0);
        }
        // The achievements strip pages on its own.
        QCOMPARE(profile->achievementsPager()->scrollX(), 0.0);
    }

    void aClickInTheGiftsStripClosesTheProfileAndLeadsOn_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QJsonArray>("giftList");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("leadsTo");
        // Two gifts fill cells 0 and 1 of six. Cell 1 is thus the gift from 556, and cell 4, used
        // in the last row, is an empty slot.
        QTest::newRow("own profile, a gift with a sender") << true << gifts(2) << 1 << "received";
        QTest::newRow("another's profile, a gift with a sender") << false << gifts(2) << 1 << "sender";
        QTest::newRow("a gift without a sender") << false << QJsonArray{giftFrom(0)} << 0 << "shop";
        QTest::newRow("own profile, a gift without a sender") << true << QJsonArray{giftFrom(0)} << 0 << "shop";
        QTest::newRow("a make-gift slot") << false << gifts(2) << 4 << "shop";
    }

    void aClickInTheGiftsStripClosesTheProfileAndLeadsOn()
    {
        QFETCH(bool, own);
        QFETCH(QJsonArray, giftList);
        QFETCH(int, clicked);
        QFETCH(QString, leadsTo);
        UserInfoGorm* player = own ? SLobby::getInstance()->userInfo() : anna();
        GroupUserInfo* profile = openAnswered(player, {{"id", own ? OWN_UID : ANNA_UID}, {"gifts", giftList}});
        QVERIFY(profile);
        QObject* item = profile->acGifts()->get(clicked);
        const auto* gift = qobject_cast<Gift*>(item);
        // Read before the click, because the click takes the profile out of the queue and the
        // strip's items need not outlive it. An empty slot is no Gift and gives 0.
        const double sender = gift ? gift->fromUserId() : 0;
        profile->selectGift(item);
        // Only the pointer's value is compared from here on; the closed profile is not used again.
        QVERIFY(!popUps()->queued().contains(profile));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QCOMPARE(popUps()->length(), 1);
        if (leadsTo == "received") {
            auto* received = qobject_cast<GroupGiftReceived*>(popUps()->selectedItem());
            QVERIFY(received);
            QCOMPARE(received->userInfo()->uid(), sender);
            QCOMPARE(received->userInfo()->name(), QStringLiteral("Ann"));
            QCOMPARE(received->productDescription(), QStringLiteral("Shell"));
            QCOMPARE(received->iconURI(), ICON);
            // The pop-up is opened from a click and not from a notification, and -1 stands for
            // that.
            QCOMPARE(received->notificationId(), -1);
        } else if (leadsTo == "sender") {
            QVERIFY(QTest::qWaitFor([&] { return shownProfile() != nullptr; }, 3000));
            QCOMPARE(shownProfile()->userInfo()->uid(), sender);
            // The sender's profile has to ask for the sender, here 556, and not again for Anna.
            // The request crosses the socket, hence the wait.
            QVERIFY(QTest::qWaitFor([&] {
                return _server.receivedMessages(QStringLiteral("getUserInfo")).last().value("params").toArray()
                       == QJsonArray{sender};
            }, 3000));
        } else {
            QVERIFY(CC::GroupShop.isInstance(popUps()->selectedItem()));
            QCOMPARE(SProducts::getInstance()->selectedIndexTab(), int(SProducts::TAB_GIFTS));
            // From another player's profile the shop must open with that player already chosen as
            // the one who receives the gift.
            if (!own) {
                const TopItem* recipient = SProducts::getInstance()->selectedTopItem();
                QVERIFY(recipient && recipient->userInfo());
                QCOMPARE(recipient->userInfo()->uid(), ANNA_UID);
            }
        }
    }

    void aChosenAchievementIsPostedOnceAndTheProfileStaysOpen()
    {
        GroupUserInfo* profile = openAnsweredOfAnna();
        QVERIFY(profile);
        QObject* first = profile->acAchievements()->get(0);
        profile->selectAchievement(first);
        QCOMPARE(recordingSoc()->posts.size(), 1);
        const RecordingSoc::Post post = recordingSoc()->posts.first();
        QCOMPARE(post.message, QStringLiteral("I won in Tidewarden!"));
        // The part of ICON after the question mark.
        QCOMPARE(post.image, QStringLiteral("http://127.0.0.1/gifts/shell_200.png"));
        QCOMPARE(post.confirmation, QStringLiteral("Tell them"));
        QCOMPARE(post.link, TidewardenProfile::getInstance()->appURL());
        QCOMPARE(post.name, QStringLiteral("Tidewarden"));
        QVERIFY(!post.description.contains("_gameName"));
        QCOMPARE(popUps()->selectedItem(), profile);
        QVERIFY(profile->visible());

        // A second click on the same cell changes nothing; an empty cell posts nothing.
        profile->selectAchievement(first);
        // Two achievements fill cells 0 and 1, so cell 4 is empty.
        profile->selectAchievement(profile->acAchievements()->get(4));
        QCOMPARE(recordingSoc()->posts.size(), 1);
        // The second achievement has the same text but another id and is still posted: the limit
        // of one post holds for each achievement, not for the whole profile or for equal texts.
        profile->selectAchievement(profile->acAchievements()->get(1));
        QCOMPARE(recordingSoc()->posts.size(), 2);
    }

    void anAchievementWithoutTwoQuestionMarksGivesAnEmptyPost()
    {
        // One question mark gives a name and an empty rest, with no third part. wallPost is still
        // called once, and its message is empty.
        GroupUserInfo* profile = openAnswered(anna(), {{"id", ANNA_UID}, {"achievements", QJsonArray{achievement(9, "Only a name?")}}});
        QVERIFY(profile);
        profile->selectAchievement(profile->acAchievements()->get(0));
        QCOMPARE(recordingSoc()->posts.size(), 1);
        QVERIFY(recordingSoc()->posts.first().message.isEmpty());
    }

    void theAvatarOpensThePlayersPageWhenThereIsOne_data()
    {
        QTest::addColumn<QString>("socialId");
        QTest::addColumn<QString>("page");
        QTest::newRow("social player") << "FB42" << "https://social.example/42";
        QTest::newRow("guest") << "" << "";
    }

    void theAvatarOpensThePlayersPageWhenThereIsOne()
    {
        QFETCH(QString, socialId);
        QFETCH(QString, page);
        GroupUserInfo* profile = openAnsweredOfAnna({{"socialId", socialId}});
        QVERIFY(profile);
        profile->clickAvatar();
        // A guest has no page, so the expected list is empty: the click must open nothing at all,
        // not an empty address.
        const QList<QPair<QString, QString>> expected =
            page.isEmpty() ? QList<QPair<QString, QString>>{} : QList<QPair<QString, QString>>{{page, "_blank"}};
        QCOMPARE(recordingSoc()->opened, expected);
    }

    // An answer that never comes, or brings neither an error nor the details, closes the profile
    // as an error does, and the pop-up behind it shows.
    void aProfileWithoutItsDetailsClosesAndFreesTheQueue_data()
    {
        // Keywords for the test body: none sends nothing, error sends an error, and true and null
        // are sent as those JSON values in place of an object.
        QTest::addColumn<QString>("answer");
        QTest::newRow("no answer") << "none";
        QTest::newRow("an error") << "error";
        QTest::newRow("no object") << "true";
        QTest::newRow("an empty result") << "null";
    }

    void aProfileWithoutItsDetailsClosesAndFreesTheQueue()
    {
        QFETCH(QString, answer);
        const int id = open(anna());
        QVERIFY(id > 0);
        // A guarded pointer, since closing may delete the profile. It then turns null, and the
        // checks below still hold.
        QPointer<GroupUserInfo> profile = shownProfile();
        QVERIFY(profile);
        SGlobal::getInstance()->showUserInfo(new UserInfoGorm(777, QStringLiteral("Bob")));
        if (answer == "none") {
            // open has moved the clock just to the moment the profile appears, so the whole
            // timeout is still ahead. One millisecond before its end the profile must still be
            // there, and the last one closes it.
            Clock::get()->advance(GroupUserInfo::ANSWER_TIMEOUT_MS - 1);
            QCOMPARE(shownProfile(), profile.data());
            Clock::get()->advance(1);
        } else if (answer == "error") {
            _server.answerError(id, 404, "No such player");
        } else {
            _server.answer(id, answer == "true" ? QJsonValue(true) : QJsonValue(QJsonValue::Null));
        }
        QVERIFY(QTest::qWaitFor([&] { return !popUps()->queued().contains(profile.data()); }, 3000));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(shownProfile());
        QCOMPARE(shownProfile()->userInfo()->uid(), 777.0);
        // It never showed, and its late answer is not taken for the next profile's.
        QVERIFY(!profile || !profile->visible());
        // Bob's profile must be waiting for its own answer before the late one is sent, otherwise
        // the check that it ignores Anna's answer would prove nothing.
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("getUserInfo")).last()
                                                 .value("params").toArray() == QJsonArray{777}; }, 3000));
        _server.answer(id, QJsonObject{{"id", ANNA_UID}});
        // Without this the next check could pass merely because the late answer had not arrived
        // yet.
        sync();
        QVERIFY(!shownProfile()->visible());
        QVERIFY(_errors.lines().isEmpty());
    }

    void aProfileWithoutAPlayerAsksNothingAndCloses()
    {
        const qsizetype asked = _server.receivedMessages(QStringLiteral("getUserInfo")).size();
        // A profile that was given no player. It is at the head of the queue, with Anna's behind
        // it.
        QPointer<GroupUserInfo> empty = new GroupUserInfo();
        popUps()->push(empty);
        SGlobal::getInstance()->showUserInfo(anna());
        // The clock does not move here: the empty profile has to close without waiting for the
        // answer timeout.
        Clock::get()->advance(0);
        QVERIFY(!popUps()->queued().contains(empty.data()));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(shownProfile());
        QCOMPARE(shownProfile()->userInfo()->uid(), ANNA_UID);
        // Exactly one request more than before, and it is Anna's, so the empty profile sent none.
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("getUserInfo")).size() == asked + 1; }, 3000));
        QCOMPARE(_server.receivedMessages(QStringLiteral("getUserInfo")).last().value("params").toArray(), QJsonArray{ANNA_UID});
    }

    void anAnswerWithinTheTimeShowsTheProfile()
    {
        const int id = open(anna());
        GroupUserInfo* profile = shownProfile();
        // The answer comes 100 ms before the limit. The later step of 1000 ms goes 900 ms past it,
        // so a timeout still running after the answer would close the profile and fail the last
        // check.
        Clock::get()->advance(GroupUserInfo::ANSWER_TIMEOUT_MS - 100);
        _server.answer(id, QJsonObject{{"id", ANNA_UID}});
        QVERIFY(QTest::qWaitFor([profile] { return profile->visible(); }, 3000));
        Clock::get()->advance(1000);
        QCOMPARE(shownProfile(), profile);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
QTEST_MAIN(TestUserInfo)
#include "tst_userinfo.moc"
