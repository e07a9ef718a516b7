/*
 * Drives the lobby's singletons with server pushes sent through one LobbyWire, then reads back
 * what STops, SFriends and SPromos hold. A push has taken effect by the time _wire.push returns,
 * so the checks follow it directly. The singletons outlive each test: initTestCase sets up the
 * wire, the error sink and the tournament once, and init empties the tournament top and the
 * friends before every test. Slot lists are mostly compared as the text that slotsOf makes of
 * them, while pointer comparisons show which objects were kept.
 */
#include "LobbyWire.h"

#include "connections/servers/Promo.h"
#include "connections/servers/SFriends.h"
#include "connections/servers/SPromos.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
constexpr int FRIENDS = STops::FRIENDS_TOP_ID;
// The same id goes out in initTestCase's setTournaments and in the top pushes; that match is what
// gives the top the name "Cup" and fills the topItemTournament1 to 5 getters.
constexpr int TOURNAMENT = 7;

STops* tops()
{
    return STops::getInstance();
}

// An empty name becomes "P" plus the id, and even ids are vip: player(12, 500, 1) is P12 with
// social id FB12, vip and online.
QJsonObject player(int id, int money, int place, const QString& name = {})
{
    return {{"id", id}, {"name", name.isEmpty() ? QStringLiteral("P%1").arg(id) : name}, {"avatarUrl", ""},
            {"socialId", QStringLiteral("FB%1").arg(id)}, {"money", money}, {"place", place}, {"online", true}, {"vip", id % 2 == 0}};
}

// The top id comes first and the players follow as further elements of the same array, not as a
// nested one. The id alone is a different request, which removes a tournament top.
QJsonArray topPush(int topId, const QList<QJsonObject>& items)
{
    QJsonArray params{topId};
    for (const QJsonObject& item : items)
        params.append(item);
    return params;
}

// Friend pushes carry no leading id, so the array starts with the first friend.
QJsonArray friendItems(const QList<QJsonObject>& items)
{
    QJsonArray params;
    for (const QJsonObject& item : items)
        params.append(item);
    return params;
}

// "uid@place" for every slot with a player, then "-" for each empty slot.
QString slotsOf(const ObjectListModel* list)
{
    // Empty slots are only counted, not located: players at places 1 and 2 of 30 read "21@1 22@2
    // +28". With no player the joined part is empty, so the text starts with a space, as in "
    // +30".
    QStringList shown;
    int empty = 0;
    for (QObject* item : list->items()) {
        // The cast is unchecked, so the function may only be given lists whose items are all
        // TopItem.
        const auto* slot = static_cast<TopItem*>(item);
        if (slot->userInfo())
            shown << QStringLiteral("%1@%2").arg(slot->userInfo()->uid()).arg(slot->place());
        else
            ++empty;
    }
    return shown.join(' ') + QStringLiteral(" +%1").arg(empty);
}

// Gathers the five getters in place order so that one comparison covers them all; a place without
// a ranked player is nullptr.
QList<TopItem*> tournamentPlaces()
{
    return {tops()->topItemTournament1(), tops()->topItemTournament2(), tops()->topItemTournament3(),
            tops()->topItemTournament4(), tops()->topItemTournament5()};
}
}

// The tops, friends and promos over the wire: what the pushes leave in the slots.
class TestTops : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    // Lines caught by the sink set in initTestCase; init clears them so that a test counts only
    // its own.
    QStringList _errors;

    ObjectListModel* friendSlots() { return SFriends::getInstance()->acItems(); }

private slots:
    void initTestCase()
    {
        // The wire starts before the singletons are first asked for, and they are asked for before
        // the first push; the results are dropped because only the instances are wanted.
        _wire.start();
        tops();
        SFriends::getInstance();
        SPromos::getInstance();
        setErrorSink([this](const QString& line) { _errors.append(line); });
        // Every later test relies on this tournament being current, hence the check of its id
        // right after.
        _wire.push("setTournaments", QJsonArray{QJsonObject{{"id", TOURNAMENT}, {"name", "Cup"}}});
        QCOMPARE(STournament::getInstance()->id(), TOURNAMENT);
    }

    void init()
    {
        // Cleared before the two resetting pushes, so an error logged by either of them would
        // still show up in a test that counts errors.
        _errors.clear();
        // A top id without players removes the tournament top, so each test starts with none.
        _wire.push("setTop", QJsonArray{TOURNAMENT});
        _wire.push("setFriends", QJsonArray{});
    }

    void theFriendsTopIsFirstAndSelected()
    {
        Top* friends = qobject_cast<Top*>(tops()->acTops()->get(0));
        QVERIFY(friends);
        QCOMPARE(friends->id(), FRIENDS);
        QCOMPARE(tops()->selectedTop(), friends);
        // Compares pointers: the friends top shows the very list SFriends owns, so a friends push
        // appears in both without copying.
        QCOMPARE(friends->acItems(), friendSlots());
        QCOMPARE(friends->name(), SLocals::getInstance()->text("labelTopFrineds"));
    }

    void aTournamentTopAndItsPlaces_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<bool>("first");
        QTest::newRow("a score") << 500 << true;
        QTest::newRow("no score") << 0 << false;
    }

    void aTournamentTopAndItsPlaces()
    {
        QFETCH(int, money);
        QFETCH(bool, first);
        // The spy must exist before the push, or the change of the first place would go uncounted.
        QSignalSpy firstChanged(tops(), &STops::topItemTournament1Changed);
        _wire.push("setTop", topPush(TOURNAMENT, {player(12, money, 1)}));
        Top* top = tops()->getTop(TOURNAMENT);
        QVERIFY(top);
        // A top has 30 slots however few players are pushed, here one.
        QCOMPARE(top->acItems()->count(), 30);
        QCOMPARE(top->name(), QStringLiteral("Cup"));
        TopItem* slot = top->getItemByPlace(1);
        // A player with money 0 gets no slot even though he was pushed with place 1, so the first
        // place stays nullptr and its signal stays silent.
        QCOMPARE(slot->userInfo() != nullptr, first);
        QCOMPARE(tournamentPlaces(), (QList<TopItem*>{first ? slot : nullptr, nullptr, nullptr, nullptr, nullptr}));
        QCOMPARE(firstChanged.count(), first ? 1 : 0);
        if (first) {
            QCOMPARE(slot->userInfo()->uid(), 12.0);
            // The pushed social id was "FB12"; the record keeps it without the prefix.
            QCOMPARE(slot->userInfo()->socId(), QStringLiteral("12"));
            QVERIFY(slot->userInfo()->online());
            // The literal matches the single row with a score; another scoring row needs the
            // fetched money here.
            QCOMPARE(slot->money(), 500);
        }

        // The id alone removes the top, and the five places must let go of its slots too.
        _wire.push("setTop", QJsonArray{TOURNAMENT});
        QCOMPARE(tops()->getTop(TOURNAMENT), nullptr);
        QCOMPARE(tournamentPlaces(), (QList<TopItem*>{nullptr, nullptr, nullptr, nullptr, nullptr}));
    }

    void setTopRefillsTheSlotsInPlace()
    {
        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1), player(12, 800, 2), player(13, 700, 3)}));
        Top* top = tops()->getTop(TOURNAMENT);
        // A copy of the slot pointers, compared after the second push to show that the same
        // TopItem objects were refilled.
        const QList<QObject*> before = top->acItems()->items();
        _wire.push("setTop", topPush(TOURNAMENT, {player(21, 90, 1), player(22, 80, 2)}));
        QCOMPARE(tops()->getTop(TOURNAMENT), top);
        QCOMPARE(top->acItems()->items(), before);
        QCOMPARE(slotsOf(top->acItems()), QStringLiteral("21@1 22@2 +28"));
        // Slot 3 held player 13 with 700 before, so this also shows that leftover values are
        // wiped. An emptied tournament slot keeps its own place number and has money -1.
        for (int place = 3; place <= 30; ++place) {
            const TopItem* slot = top->acItems()->at<TopItem>(place - 1);
            QCOMPARE(slot->place(), double(place));
            QCOMPARE(slot->money(), -1);
            QVERIFY(!slot->vip());
        }
        QCOMPARE(tops()->topItemTournament2(), top->acItems()->at<TopItem>(1));
        QCOMPARE(tops()->topItemTournament3(), nullptr);
    }

    void aPlayerPushedAgainInHisSlotKeepsHisRecord()
    {
        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1), player(12, 800, 2)}));
        Top* top = tops()->getTop(TOURNAMENT);
        // A QPointer turns null when its object is deleted, so the later comparison holds only if
        // the record survived the second push.
        QPointer<UserInfoGorm> stays = top->acItems()->at<TopItem>(0)->userInfo();
        QJsonObject renamed = player(11, 950, 1, QStringLiteral("Renamed"));
        renamed["online"] = false;
        _wire.push("setTop", topPush(TOURNAMENT, {renamed, player(13, 700, 2)}));
        const TopItem* first = top->acItems()->at<TopItem>(0);
        QCOMPARE(first->userInfo(), stays.data());
        QCOMPARE(stays->name(), QStringLiteral("Renamed"));
        QVERIFY(!stays->online());
        QCOMPARE(first->money(), 950);
        QCOMPARE(slotsOf(top->acItems()), QStringLiteral("11@1 13@2 +28"));
        // The second slot went from player 12 to 13, so it must show the new player's data, not
        // the old.
        QCOMPARE(top->acItems()->at<TopItem>(1)->userInfo()->name(), QStringLiteral("P13"));
    }

    void updateTopChangesOnlyItsPlace_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("after");
        QTest::newRow("place 3") << 3 << "11@1 12@2 44@3 +27";
        // Place 31 lies past the 30 slots, so the push is dropped and player 13 keeps place 3.
        QTest::newRow("place 31, no slot") << 31 << "11@1 12@2 13@3 +27";
    }

    void updateTopChangesOnlyItsPlace()
    {
        QFETCH(int, place);
        QFETCH(QString, after);
        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1), player(12, 800, 2), player(13, 700, 3)}));
        _wire.push("updateTop", topPush(TOURNAMENT, {player(44, 650, place)}));
        QCOMPARE(slotsOf(tops()->getTop(TOURNAMENT)->acItems()), after);
    }

    void topsThisGameDoesNotKeep_data()
    {
        QTest::addColumn<int>("topId");
        QTest::newRow("all players") << 0;
        QTest::newRow("luckers") << -3;
        QTest::newRow("tournament luckers") << int(STops::TOURNAMENT_LUCKERS_TOP_ID);
        QTest::newRow("promos") << int(STops::PROMOS_TOP_ID);
    }

    void topsThisGameDoesNotKeep()
    {
        QFETCH(int, topId);
        // Counted before both pushes, so a top added under any id would be noticed, not only one
        // that getTop finds.
        const int count = tops()->acTops()->count();
        _wire.push("setTop", topPush(topId, {player(11, 900, 1)}));
        _wire.push("updateTop", topPush(topId, {player(11, 900, 1)}));
        QCOMPARE(tops()->getTop(topId), nullptr);
        QCOMPARE(tops()->acTops()->count(), count);
    }

    // The friends top stays whatever the server says: emptied, never removed; a removed top
    // that was selected leaves the friends top selected.
    void theFriendsTopIsNeverRemoved()
    {
        _wire.push("setFriends", friendItems({player(31, 300, 1), player(32, 200, 2)}));
        Top* friends = tops()->getTop(FRIENDS);
        // The same kind of push that removes a tournament top only empties this one.
        _wire.push("setTop", QJsonArray{FRIENDS});
        QCOMPARE(tops()->getTop(FRIENDS), friends);
        QCOMPARE(tops()->acTops()->get(0), friends);
        QCOMPARE(slotsOf(friendSlots()), QStringLiteral(" +30"));
        // Unlike emptied tournament slots, which keep their number, these go to EMPTY_PLACE.
        for (QObject* item : friendSlots()->items())
            QCOMPARE(static_cast<TopItem*>(item)->place(), TopItem::EMPTY_PLACE);
        _wire.push("setFriends", friendItems({player(33, 100, 1)}));
        QCOMPARE(slotsOf(tops()->getTop(FRIENDS)->acItems()), QStringLiteral("33@1 +29"));

        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1)}));
        tops()->setSelectedTop(tops()->getTop(TOURNAMENT));
        // Created after the tournament top is selected, so the single signal counted is the fall
        // back to the friends top.
        QSignalSpy selected(tops(), &STops::selectedTopChanged);
        _wire.push("setTop", QJsonArray{TOURNAMENT});
        QCOMPARE(tops()->selectedTop(), friends);
        QCOMPARE(selected.count(), 1);
    }

    // A push that cannot be read changes nothing, is logged, and the next one is handled.
    void unreadablePushesAreContained_data()
    {
        QTest::addColumn<QString>("method");
        // The column holds a QJsonValue rather than an array because one row sends no params at
        // all.
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<QString>("error");
        QTest::newRow("setTop []") << "setTop" << QJsonValue(QJsonArray{}) << "SServer1.onSetTop; ar.length < 1";
        QTest::newRow("updateTop []") << "updateTop" << QJsonValue(QJsonArray{}) << "SServer1.onUpdateTop; ar.length < 1";
        QTest::newRow("setTop without params") << "setTop" << QJsonValue() << "SServer1.onSetTop; ar.length < 1";
        QTest::newRow("setTop, no top id") << "setTop" << QJsonValue(QJsonArray{"seven", player(1, 5, 1)})
                                           << "SServer1.onSetTop; !topId";
    }

    void unreadablePushesAreContained()
    {
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(QString, error);
        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1)}));
        const int count = tops()->acTops()->count();
        // Goes through the server object directly since the params need not be an array; the wire
        // push after it shows that handling goes on, as 12 replaces 11 at place 1.
        _wire.server.push(method, params);
        _wire.push("updateTop", topPush(TOURNAMENT, {player(12, 950, 1)}));
        QCOMPARE(tops()->acTops()->count(), count);
        QCOMPARE(slotsOf(tops()->getTop(TOURNAMENT)->acItems()), QStringLiteral("12@1 +29"));
        QCOMPARE(_errors.size(), 1);
        QVERIFY2(_errors.first().contains(error), qPrintable(_errors.first()));
    }

    void aLocaleChangeRenamesTheTops()
    {
        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1)}));
        SLocals* locals = SLocals::getInstance();
        const QString before = locals->text("labelTopFrineds");
        // Setting the text is not enough; the tops read their names again on change(). The old
        // text is put back because SLocals is shared by all tests.
        locals->setText("labelTopFrineds", "Shipmates");
        emit locals->change();
        QCOMPARE(tops()->getTop(FRIENDS)->name(), QStringLiteral("Shipmates"));
        QCOMPARE(tops()->getTop(TOURNAMENT)->name(), QStringLiteral("Cup"));
        locals->setText("labelTopFrineds", before);
        emit locals->change();
    }

    void enteringTheLobbySelectsTheFriendsTop()
    {
        _wire.push("setTop", topPush(TOURNAMENT, {player(11, 900, 1)}));
        tops()->setSelectedTop(tops()->getTop(TOURNAMENT));
        // Passing through GAME makes the next step a real entry into the lobby, whatever the state
        // was before.
        SGlobal::getInstance()->setState(SGlobal::GAME);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QCOMPARE(tops()->selectedTop(), tops()->getTop(FRIENDS));
    }

    // The friends in place order, at most 30, then empty slots up to 30.
    void friendsAreSortedByPlace_data()
    {
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three out of order") << QList<int>{2, 1, 3} << "102@1 101@2 103@3 +27";
        QTest::newRow("none") << QList<int>{} << " +30";
        QList<int> thirtyFive;
        QStringList kept;
        for (int i = 1; i <= 35; ++i)
            thirtyFive << 36 - i;
        for (int place = 1; place <= 30; ++place)
            kept << QStringLiteral("%1@%2").arg(136 - place).arg(place);
        QTest::newRow("35, the 30 best") << thirtyFive << kept.join(' ') + " +0";
    }

    void friendsAreSortedByPlace()
    {
        QFETCH(QList<int>, places);
        QFETCH(QString, expected);
        QList<QJsonObject> items;
        for (int i = 0; i < places.size(); ++i)
            items << player(101 + i, 1000 - places.at(i), places.at(i));
        _wire.push("setFriends", friendItems(items));
        QCOMPARE(slotsOf(friendSlots()), expected);
        QCOMPARE(friendSlots()->count(), 30);
        QCOMPARE(tops()->getTop(FRIENDS)->acItems(), friendSlots());
    }

    void aSecondListReplacesTheFirst()
    {
        _wire.push("setFriends", friendItems({player(101, 500, 1), player(102, 400, 2)}));
        _wire.push("setFriends", friendItems({player(103, 300, 1)}));
        QCOMPARE(slotsOf(friendSlots()), QStringLiteral("103@1 +29"));
        QCOMPARE(SFriends::getInstance()->getItem(101), nullptr);
    }

    void updateFriendsMovesKnownFriendsOnly()
    {
        _wire.push("setFriends", friendItems({player(101, 500, 1), player(102, 400, 2), player(103, 300, 3)}));
        // An unknown uid is not added, and it does not push 101 off place 1 either.
        _wire.push("updateFriends", friendItems({player(999, 900, 1)}));
        QCOMPARE(slotsOf(friendSlots()), QStringLiteral("101@1 102@2 103@3 +27"));
        // Friend 102 is not in the push and keeps place 2 while the other two trade places.
        _wire.push("updateFriends", friendItems({player(103, 900, 1), player(101, 500, 3)}));
        QCOMPARE(slotsOf(friendSlots()), QStringLiteral("103@1 102@2 101@3 +27"));
        QCOMPARE(SFriends::getInstance()->getItem(103)->money(), 900);
    }

    void promosAreKept()
    {
        _wire.push("setPromos", QJsonArray{QJsonObject{{"caption", "Dice"}, {"iconUri", "i/dice.png"}, {"url", "https://dice"}},
                                          QJsonObject{{"caption", "Domino"}, {"iconUri", "i/domino.png"}, {"url", "https://domino"}}});
        const ObjectListModel* promos = SPromos::getInstance()->ac();
        // Promos stay in the order they were pushed, so index 1 is the second one.
        QCOMPARE(promos->count(), 2);
        QCOMPARE(promos->at<Promo>(1)->caption(), QStringLiteral("Domino"));
        QCOMPARE(promos->at<Promo>(1)->iconUri(), QStringLiteral("i/domino.png"));
        QCOMPARE(promos->at<Promo>(1)->url(), QStringLiteral("https://domino"));
        // A mobile build keeps no promos top.
        QCOMPARE(tops()->getTop(STops::PROMOS_TOP_ID), nullptr);
    }
};

// Supplies main(). The .moc include after it is needed because a class with Q_OBJECT is defined in
// a .cpp.
QTEST_MAIN(TestTops)
#include "tst_tops.moc"
