/*
 * Tests the rooms pop-up through the singletons behind it, with LobbyWire standing in for the
 * server: the code sends calls through it, and a test answers them or pushes messages of its own.
 * Before each test init() puts the shared models back to one starting point, hall 1 with no table.
 * A test then usually opens the pop-up, takes a mark, makes one move, and compares the calls sent
 * since that mark and the pop-ups left in the queue. Time moves by hand on the Clock, so queue
 * delays, the click guard and the friend rotation are stepped exactly. The last tests load the
 * real QML and check what it draws.
 */
#include "LobbyWire.h"

#include "components/CC.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/lobby/rooms/ItemRendererInviteFriendTable.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfo.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>
#include <memory>

namespace {
// Text that does not parse, or whose root is not an array, yields an empty array and no error, so
// a typo in a literal shows up as an empty list.
QJsonArray json(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

// Bets 100, 500 and 1000; the last hall is for VIP players only.
const char* const THREE_HALLS = R"([{"id": 3, "bet": 500}, {"id": 1, "bet": 100}, {"id": 7, "bet": 1000, "forVipOnly": true}])";
// The tabs stand in order of bet, not in the order of the JSON: 100, 500, 1000 puts hall 1 at
// index 0, hall 3 at 1 and hall 7 at 2. That is why choosing TAB_OTHER is expected to send
// "enterHall [3]". Changing the bets above changes these indexes.
constexpr int TAB_CURRENT = 0;
constexpr int TAB_OTHER = 1;
constexpr int TAB_VIP = 2;

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

STables* tables()
{
    return STables::getInstance();
}

// Class names in queue order, including the pop-up now on screen: with just the rooms pop-up open
// the result is "GroupRooms". Comparing names avoids holding pointers to pop-ups that may already
// be deleted.
QStringList queuedClasses()
{
    QStringList names;
    for (QObject* popUp : popUps()->queued())
        names << QString::fromUtf8(popUp->metaObject()->className());
    return names;
}

// Null when nothing is selected or when the selected pop-up is of another class, so a test checks
// the result before it presses a button.
GroupPopUp* dialogShown()
{
    return qobject_cast<GroupPopUp*>(popUps()->selectedItem());
}

QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}
}

// The rooms pop-up driven as the player drives it: hall tabs and table rows clicked, the main
// button, the keys and the close button, against the halls and tables models on the wire.
class TestRooms : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class, so what was sent earlier stays recorded. Tests compare
    // from a mark instead of from the start.
    LobbyWire _wire;
    QQmlEngine* _engine = nullptr;

    // push() only queues the pop-up. Advancing the clock by 0 ms runs the step that puts it on the
    // stage, and only then does it react to the halls, so a mark taken after this call leaves out
    // whatever opening has sent.
    GroupRooms* openRooms()
    {
        auto* rooms = qobject_cast<GroupRooms*>(popUps()->push(CC::GroupRooms.create()));
        Clock::get()->advance(0);
        return rooms;
    }

    // After a pop-up closed: the next one of the queue is on screen.
    void showNext() { Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS); }

    void call(const QString& method, const QJsonArray& params = {})
    {
        SSocketHTTP::getInstance()->call(method, params);
    }

    // Goes the whole way over the wire, call and then answer, so that the model reaches CREATED by
    // itself. The answer is the player's own uid, the same id that the own table has in
    // pushOwnAndOtherTable().
    void createTable()
    {
        call(QStringLiteral("createTable"));
        _wire.answer(QStringLiteral("createTable"), LobbyWire::PLAYER_UID);
        QCOMPARE(tables()->state(), int(STables::CREATED));
    }

    // Only CREATED is reached through a real call and answer; the other states are written
    // straight into the model. Take the mark after this, or "createTable []" will be among the
    // calls compared.
    void setTablesState(int state)
    {
        if (state == STables::CREATED)
            createTable();
        else
            tables()->setState(STables::State(state));
    }

    // The own table and Anna's table behind the action rows.
    void pushOwnAndOtherTable()
    {
        // Two tables are pushed, yet the list ends up with four rows when a friend can be invited,
        // since the model adds the invite and create rows itself.
        const QJsonArray list{QJsonObject{{"id", LobbyWire::PLAYER_UID}, {"name", "Me"}},
                              QJsonObject{{"id", 501}, {"name", "Anna"}}};
        _wire.push(QStringLiteral("setTables"), list);
    }

    // The same, once the click guard after the list has run out.
    void listOwnAndOtherTable()
    {
        // While a rooms pop-up is open, the push starts its guard, during which a click on another
        // player's table does nothing. Advancing by exactly SET_TABLES_GUARD_MS is enough to end
        // it.
        pushOwnAndOtherTable();
        Clock::get()->advance(GroupRooms::SET_TABLES_GUARD_MS);
    }

    // Finds a row by the renderer the pop-up picks for it, so tests do not depend on where the
    // model puts its action rows. Returns the first match, or -1 when no row asks for that
    // renderer.
    int rowOf(const QString& renderer, GroupRooms* rooms)
    {
        TableRowList* list = tables()->acTables();
        for (int i = 0; i < list->count(); ++i) {
            if (rooms->rendererOf(list->get(i)) == renderer)
                return i;
        }
        return -1;
    }

    // Builds an item from a QML snippet; the two imports are put in front, so a caller passes just
    // the object. The caller owns the item. On a QML error the result is null and the reason goes
    // to the log.
    std::unique_ptr<QQuickItem> createItem(const QByteArray& qml)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item)
            qWarning() << component.errorString();
        return item;
    }

    // The controller is passed as an initial property because bindings in the view are evaluated
    // during creation and would otherwise first see it unset. The view keeps a plain pointer to
    // it, so the GroupRooms must outlive the view: declare it first, as locals are destroyed in
    // reverse order.
    std::unique_ptr<QObject> createRoomsView(GroupRooms& rooms)
    {
        QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/components/lobby/rooms/GroupRooms.qml")));
        std::unique_ptr<QObject> view(component.createWithInitialProperties({{"controller", QVariant::fromValue<QObject*>(&rooms)}}));
        if (!view)
            qWarning() << component.errorString();
        return view;
    }

    // The QML type an item was made from: its class name without the engine's suffix.
    static QString typeNameOf(const QObject* item)
    {
        // The engine names such classes after the type plus a suffix that starts with "_QML" and
        // may end in a running number: "Foo_QMLTYPE_12" gives "Foo". A name without the suffix
        // comes back whole.
        return QString::fromUtf8(item->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0);
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        // One engine serves all tests, and the art library gets the same one. As a child of the
        // test object it lives until the whole run is over, longer than any item created from it.
        _engine = new QQmlEngine(this);
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
    }

    // In hall 1 (bet 100) at no table, not a VIP, in no tournament, nothing queued.
    void init()
    {
        // The models are singletons that outlive a test, so everything a test may have changed is
        // put back here. A test that changes further shared state has to restore it itself, as
        // theCloseButton() does with its hook.
        _wire.emptyPopUps();
        _wire.social->setInvitableFriends({});
        STournament::getInstance()->setEntered(false);
        SLobby::getInstance()->userInfo()->setVip(false);
        _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}});
        _wire.push(QStringLiteral("setHalls"), json(THREE_HALLS));
        call(QStringLiteral("enterHall"), QJsonArray{1});
        _wire.answer(QStringLiteral("enterHall"), true);
        // Later rows rely on the hall being entered: opening the pop-up then sends nothing, while
        // in no hall it would send an "enterHall" of its own.
        QCOMPARE(SHalls::getInstance()->state(), int(SHalls::ENTERED));
    }

    void openingEntersTheDefaultHall_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("in a hall") << "hall" << QStringList();
        // With nothing remembered, the hall with the lowest bet is taken: hall 1 at 100, though
        // hall 3 comes first in the JSON.
        QTest::newRow("in no hall") << "none" << QStringList{"enterHall [1]"};
        QTest::newRow("in no hall, one remembered") << "remembered" << QStringList{"enterHall [3]"};
    }

    void openingEntersTheDefaultHall()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, sent);
        if (place != "hall")
            SHalls::getInstance()->reset();
        // The id is set after reset(), which leaves the player in no hall, so that opening finds
        // hall 3 remembered but not entered.
        if (place == "remembered")
            SHalls::getInstance()->setHallId(3);
        const int mark = _wire.mark();
        auto* rooms = qobject_cast<GroupRooms*>(popUps()->push(CC::GroupRooms.create()));
        // A queued pop-up is not on the stage yet.
        QCOMPARE(_wire.sentSince(mark), QStringList());
        Clock::get()->advance(0);
        QCOMPARE(popUps()->selectedItem(), rooms);
        QCOMPARE(_wire.sentSince(mark), sent);
    }

    // Covers three sources of the selected tab: a click, a refused "enterHall" that puts it back
    // on the hall the player is in, and no selected hall at all, which gives -1.
    void theHallTabFollowsTheSelectedHall()
    {
        GroupRooms* rooms = openRooms();
        QCOMPARE(rooms->selectedHallIndex(), TAB_CURRENT);
        // A player who has joined a table cannot change halls, so the click below moves the tab
        // without sending a call. This makes it possible to look at the tab apart from any answer.
        tables()->setState(STables::JOINED);
        rooms->selectHall(TAB_OTHER);
        // Nothing is sent, and the tab stays chosen until the next answer to "enterHall".
        QCOMPARE(rooms->selectedHallIndex(), TAB_OTHER);
        call(QStringLiteral("enterHall"), QJsonArray{1});
        _wire.answerError(QStringLiteral("enterHall"), 403);
        QCOMPARE(rooms->selectedHallIndex(), TAB_CURRENT);
        SHalls::getInstance()->setSelectedHall(nullptr);
        QCOMPARE(rooms->selectedHallIndex(), -1);
    }

    // "sent" is what the click itself sends; "okSent" is everything since the same mark once OK
    // was pressed. The two queue columns name the pop-ups left after OK and after Cancel, and
    // matter only in rows that name a dialog.
    void selectingAHallTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("tablesState");
        QTest::addColumn<bool>("vip");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("okSent");
        QTest::addColumn<QStringList>("okQueue");
        QTest::addColumn<QStringList>("cancelQueue");
        const int NO = STables::NO;
        const int CREATED = STables::CREATED;
        const int JOINED = STables::JOINED;
        const QStringList rooms{"GroupRooms"};
        const QStringList none;
        QTest::newRow("current hall") << TAB_CURRENT << NO << false << none << "" << none << rooms << rooms;
        QTest::newRow("current hall, own table") << TAB_CURRENT << CREATED << false << none << "" << none << rooms << rooms;
        QTest::newRow("other hall") << TAB_OTHER << NO << false << QStringList{"enterHall [3]"} << "" << none << rooms << rooms;
        // One OK sends both calls, the leaving first. The test gives no answer to "leaveTable" in
        // between, so entering the new hall does not wait for it.
        QTest::newRow("other hall, own table") << TAB_OTHER << CREATED << false << none << "popUpLeaveTable"
                                               << QStringList{"leaveTable []", "enterHall [3]"} << rooms << rooms;
        QTest::newRow("other hall, joined") << TAB_OTHER << JOINED << false << none << "" << none << rooms << rooms;
        QTest::newRow("VIP hall, not a VIP") << TAB_VIP << NO << false << none << "popUpNotVIP" << none
                                             << QStringList{"GroupShop", "GroupRooms"} << rooms;
        // The VIP check comes before the table check: a player with an own table who is not a VIP
        // gets the VIP alert and is not asked to leave the table. OK queues the shop with the
        // rooms pop-up behind it; Cancel brings back just the rooms.
        QTest::newRow("VIP hall, not a VIP, own table") << TAB_VIP << CREATED << false << none << "popUpNotVIP" << none
                                                        << QStringList{"GroupShop", "GroupRooms"} << rooms;
        QTest::newRow("VIP hall, a VIP") << TAB_VIP << NO << true << QStringList{"enterHall [7]"} << "" << none << rooms << rooms;
        QTest::newRow("VIP hall, a VIP with own table") << TAB_VIP << CREATED << true << none << "popUpLeaveTable"
                                                        << QStringList{"leaveTable []", "enterHall [7]"} << rooms << rooms;
    }

    void selectingAHallTab()
    {
        QFETCH(int, tab);
        QFETCH(int, tablesState);
        QFETCH(bool, vip);
        QFETCH(QStringList, sent);
        QFETCH(QString, dialog);
        QFETCH(QStringList, okSent);
        QFETCH(QStringList, okQueue);
        QFETCH(QStringList, cancelQueue);
        for (const bool confirm : {true, false}) {
            // The first pass may have left the table, changed the hall or queued the shop, so the
            // second starts again from the initial state. VIP status and table state are set after
            // this call because it resets them.
            init();
            SLobby::getInstance()->userInfo()->setVip(vip);
            setTablesState(tablesState);
            GroupRooms* rooms = openRooms();
            const int mark = _wire.mark();
            rooms->selectHall(tab);
            QCOMPARE(_wire.sentSince(mark), sent);
            if (dialog.isEmpty()) {
                QCOMPARE(queuedClasses(), QStringList{"GroupRooms"});
                // Without a dialog there is no OK or Cancel to tell the passes apart, so one pass
                // is enough for the row.
                return;
            }
            showNext();
            GroupPopUp* shown = dialogShown();
            QVERIFY(shown);
            // The rooms pop-up has given way to the dialog and is no longer in the queue. It is
            // queued anew after the answer, so the old "rooms" pointer must not be used from here
            // on.
            QCOMPARE(queuedClasses(), QStringList{"GroupPopUp"});
            QCOMPARE(shown->text(), text(dialog.toLatin1()));
            confirm ? shown->ok() : shown->cancel();
            QCOMPARE(_wire.sentSince(mark), confirm ? okSent : QStringList());
            QCOMPARE(queuedClasses(), confirm ? okQueue : cancelQueue);
        }
    }

    // The shop starts on the chips tab on purpose: had it been on the VIP tab already, the check
    // would pass even if the alert never switched it.
    void theVipAlertOpensTheShopOnItsVipTab()
    {
        GroupRooms* rooms = openRooms();
        SProducts::getInstance()->setSelectedIndexTab(SProducts::TAB_CHIPS);
        rooms->selectHall(TAB_VIP);
        showNext();
        dialogShown()->ok();
        QCOMPARE(SProducts::getInstance()->selectedIndexTab(), int(SProducts::TAB_VIP));
    }

    // "justRefilled" means the click comes while the guard after a new list is still running.
    // "confirmation" tells whether the player is asked before the own table is given up.
    void selectingATableRow_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<int>("tablesState");
        QTest::addColumn<bool>("justRefilled");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("confirmation");
        QTest::addColumn<QStringList>("okSent");
        const QString own = GroupRooms::RENDERER_LEAVE_TABLE;
        const QString other = GroupRooms::RENDERER_JOIN_TABLE;
        const QString create = GroupRooms::RENDERER_CREATE_TABLE;
        const QStringList none;
        QTest::newRow("own table, created") << own << int(STables::CREATED) << false << QStringList{"leaveTable []"} << false << none;
        // The list still names the player's table while the model is in state NO, so the row is
        // drawn as the own one but there is nothing to leave and a click sends no call.
        QTest::newRow("own table after a reconnection") << own << int(STables::NO) << false << none << false << none;
        QTest::newRow("other table") << other << int(STables::NO) << false << QStringList{"joinTable [501]"} << false << none;
        // The rows may have moved under the pointer just before the click, so joining is held back
        // while the guard runs. Creating a table names no row's table and is let through, as the
        // last row of this data shows.
        QTest::newRow("other table, rows just refilled") << other << int(STables::NO) << true << none << false << none;
        QTest::newRow("other table, own one created") << other << int(STables::CREATED) << false << none << true
                                                      << QStringList{"leaveTable []"};
        // A player at somebody else's table is asked too, but OK sends nothing: "leaveTable" goes
        // out just for a table of one's own, as in the row above.
        QTest::newRow("other table, joined") << other << int(STables::JOINED) << false << none << true << none;
        QTest::newRow("create row") << create << int(STables::NO) << false << QStringList{"createTable []"} << false << none;
        QTest::newRow("create row, just refilled") << create << int(STables::NO) << true << QStringList{"createTable []"} << false
                                                   << none;
    }

    void selectingATableRow()
    {
        QFETCH(QString, renderer);
        QFETCH(int, tablesState);
        QFETCH(bool, justRefilled);
        QFETCH(QStringList, sent);
        QFETCH(bool, confirmation);
        QFETCH(QStringList, okSent);
        for (const bool confirm : {true, false}) {
            init();
            setTablesState(tablesState);
            GroupRooms* rooms = openRooms();
            // The list must arrive after the pop-up was opened, since it is the open pop-up that
            // starts the guard. The next check makes sure that the guard is in the state this row
            // is about.
            justRefilled ? pushOwnAndOtherTable() : listOwnAndOtherTable();
            QCOMPARE(rooms->isGuardRunning(), justRefilled);
            const int mark = _wire.mark();
            rooms->selectTable(rowOf(renderer, rooms));
            QCOMPARE(_wire.sentSince(mark), sent);
            if (!confirmation) {
                QCOMPARE(queuedClasses(), QStringList{"GroupRooms"});
                return;
            }
            showNext();
            GroupPopUp* shown = dialogShown();
            QVERIFY(shown);
            QCOMPARE(shown->text(), text("popUpLeaveTable"));
            QCOMPARE(shown->labelCancel(), text("buttonCancel"));
            QVERIFY(shown->imageLeft());
            QCOMPARE(qobject_cast<MovieClip*>(shown->imageLeft())->className(), QStringLiteral("MCIconQuestion"));
            confirm ? shown->ok() : shown->cancel();
            // The chosen table is never joined: the player chooses again in the new rooms pop-up.
            QCOMPARE(_wire.sentSince(mark), confirm ? okSent : QStringList());
            QCOMPARE(queuedClasses(), QStringList{"GroupRooms"});
        }
    }

    // The table can go while the question is on screen. OK then finds nothing to leave, sends no
    // second "leaveTable" and does not bring the rooms pop-up back, unlike a normal confirmation,
    // so the queue ends up empty.
    void confirmingAfterTheTableWasGoneDoesNothingMore()
    {
        createTable();
        GroupRooms* rooms = openRooms();
        listOwnAndOtherTable();
        rooms->selectTable(rowOf(GroupRooms::RENDERER_JOIN_TABLE, rooms));
        showNext();
        GroupPopUp* shown = dialogShown();
        QVERIFY(shown);
        call(QStringLiteral("leaveTable"));
        _wire.answer(QStringLiteral("leaveTable"), true);
        // The mark is taken after the test's own "leaveTable", so that the call is not counted
        // against the dialog.
        const int mark = _wire.mark();
        shown->ok();
        QCOMPARE(_wire.sentSince(mark), QStringList());
        QCOMPARE(queuedClasses(), QStringList());
    }

    // The button switches between creating and leaving, Enter can only create, and Escape closes
    // the pop-up, giving up an own table on the way. Creating needs a hall; outside one, neither
    // the button nor Enter sends anything.
    void theMainButtonAndTheKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("inHall");
        QTest::addColumn<int>("tablesState");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("button, no table") << "button" << true << int(STables::NO) << QStringList{"createTable []"} << true;
        QTest::newRow("button, own table") << "button" << true << int(STables::CREATED) << QStringList{"leaveTable []"} << true;
        QTest::newRow("button, joined") << "button" << true << int(STables::JOINED) << QStringList() << true;
        QTest::newRow("button, in no hall") << "button" << false << int(STables::NO) << QStringList() << true;
        QTest::newRow("Enter, no table") << "enter" << true << int(STables::NO) << QStringList{"createTable []"} << true;
        QTest::newRow("Enter, own table") << "enter" << true << int(STables::CREATED) << QStringList() << true;
        QTest::newRow("Enter, in no hall") << "enter" << false << int(STables::NO) << QStringList() << true;
        QTest::newRow("Escape, own table") << "escape" << true << int(STables::CREATED) << QStringList{"leaveTable []"} << false;
        QTest::newRow("Escape, no table") << "escape" << true << int(STables::NO) << QStringList() << false;
    }

    void theMainButtonAndTheKeys()
    {
        QFETCH(QString, control);
        QFETCH(bool, inHall);
        QFETCH(int, tablesState);
        QFETCH(QStringList, sent);
        QFETCH(bool, stillOpen);
        setTablesState(tablesState);
        GroupRooms* rooms = openRooms();
        // The hall is taken away only after opening. Done before, opening would send "enterHall"
        // for the default hall, and the row would no longer test the controls on their own.
        if (!inHall)
            SHalls::getInstance()->setState(SHalls::NO);
        const int mark = _wire.mark();
        if (control == "button")
            rooms->clickMainButton();
        else if (control == "enter")
            rooms->keyEnter();
        else
            rooms->keyEscape();
        QCOMPARE(_wire.sentSince(mark), sent);
        QCOMPARE(queuedClasses(), stillOpen ? QStringList{"GroupRooms"} : QStringList());
    }

    // Closing gives up the table first and the tournament second. With stayOnTable set it gives up
    // neither, even when the player has both.
    void closing_data()
    {
        QTest::addColumn<bool>("stayOnTable");
        QTest::addColumn<bool>("ownTable");
        QTest::addColumn<bool>("inTournament");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("own table in a tournament") << false << true << true << QStringList{"leaveTable []", "leaveTournament []"};
        QTest::newRow("own table") << false << true << false << QStringList{"leaveTable []"};
        QTest::newRow("in a tournament") << false << false << true << QStringList{"leaveTournament []"};
        QTest::newRow("nothing to give up") << false << false << false << QStringList();
        QTest::newRow("staying on the table") << true << true << true << QStringList();
    }

    void closing()
    {
        QFETCH(bool, stayOnTable);
        QFETCH(bool, ownTable);
        QFETCH(bool, inTournament);
        QFETCH(QStringList, sent);
        if (ownTable)
            createTable();
        GroupRooms* rooms = openRooms();
        STournament::getInstance()->setEntered(inTournament);
        rooms->setStayOnTable(stayOnTable);
        // The spy is created after the setter, so it counts only the change made by close().
        // Closing puts the flag back to false: one signal if it was true, none if it already was
        // false.
        QSignalSpy stay(rooms, &GroupRooms::stayOnTableChanged);
        const int mark = _wire.mark();
        rooms->close();
        QCOMPARE(_wire.sentSince(mark), sent);
        QVERIFY(!rooms->stayOnTable());
        QCOMPARE(stay.count(), stayOnTable ? 1 : 0);
        QCOMPARE(queuedClasses(), QStringList());
        // A closed pop-up hears nothing more.
        _wire.push(QStringLiteral("setHalls"), json(R"([{"id": 5, "bet": 50}])"));
        // The pushed list lacks hall 1. An open pop-up would react with "enterHall" for a hall
        // still listed, as pushesWhileOpen() shows, so an unchanged list of calls proves that this
        // one has stopped listening.
        QCOMPARE(_wire.sentSince(mark), sent);
    }

    void theCloseButton_data()
    {
        QTest::addColumn<bool>("crossPromo");
        QTest::newRow("with cross-promotion") << true;
        QTest::newRow("without") << false;
    }

    // The close button does what close() does and also runs the cross-promotion hook, once, if one
    // is set. With no hook set it simply closes.
    void theCloseButton()
    {
        QFETCH(bool, crossPromo);
        int promos = 0;
        ProfileHook<void()>& showCrossPromo = TidewardenProfile::getInstance()->hooks().showCrossPromo;
        if (crossPromo)
            showCrossPromo.set([&promos] { ++promos; });
        createTable();
        GroupRooms* rooms = openRooms();
        const int mark = _wire.mark();
        rooms->clickClose();
        // The hook holds a reference to the local "promos", and the profile outlives this test. It
        // is cleared before the comparisons because a failing QCOMPARE returns at once and would
        // leave the reference dangling.
        showCrossPromo.clear();
        QCOMPARE(_wire.sentSince(mark), QStringList{"leaveTable []"});
        QCOMPARE(queuedClasses(), QStringList());
        QCOMPARE(promos, crossPromo ? 1 : 0);
    }

    // Messages from the server that reach an open pop-up while the player has an own table. The
    // start of the game and being taken out of the hall close it without a "leaveTable"; a new
    // list of halls leaves it open.
    void pushesWhileOpen_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("the game starts") << "startGame" << QJsonValue(QJsonArray{}) << QStringList() << false;
        QTest::newRow("taken out of the hall") << "leaveHall" << QJsonValue(QJsonArray{}) << QStringList() << false;
        QTest::newRow("halls again, the hall listed") << "setHalls" << QJsonValue(json(THREE_HALLS)) << QStringList() << true;
        // Hall 1 is missing from the new list, so the pop-up moves on to the lowest bet of those
        // left: hall 3 at 500 rather than hall 9 at 900.
        QTest::newRow("halls again, the hall gone") << "setHalls" << QJsonValue(json(R"([{"id": 3, "bet": 500}, {"id": 9, "bet": 900}])"))
                                                   << QStringList{"enterHall [3]"} << true;
    }

    void pushesWhileOpen()
    {
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(QStringList, sent);
        QFETCH(bool, stillOpen);
        createTable();
        // A closed pop-up is deleted by the manager: only a guarded pointer may look at it afterwards.
        QPointer<GroupRooms> rooms = openRooms();
        const int mark = _wire.mark();
        _wire.push(method, params);
        QCOMPARE(_wire.sentSince(mark), sent);
        QCOMPARE(queuedClasses(), stillOpen ? QStringList{"GroupRooms"} : QStringList());
        if (stillOpen)
            QVERIFY(!rooms->stayOnTable());
        else
            QTRY_VERIFY(rooms.isNull());
    }

    // When the game starts the pop-up closes by itself, and unlike a close by the player this must
    // not give the table up: no call goes out and the model stays in CREATED.
    void theGameKeepsTheTable()
    {
        createTable();
        openRooms();
        const int mark = _wire.mark();
        _wire.push(QStringLiteral("startGame"), QJsonArray{});
        QCOMPARE(_wire.sentSince(mark), QStringList());
        QCOMPARE(tables()->state(), int(STables::CREATED));
    }

    void everyRowHasItsRenderer()
    {
        GroupRooms* rooms = openRooms();
        const QVariant own = QVariant::fromValue<QObject*>(SLobby::getInstance()->userInfo());
        // The variants below hold just the pointers, so both objects have to live through the
        // comparisons. A UserInfoGorm counts as a table to join, while a plain UserInfo gets no
        // renderer, and neither does a value that is not one of the known row markers.
        UserInfoGorm other(501, QStringLiteral("Anna"));
        UserInfo socialOnly(502, QStringLiteral("Bob"));
        QCOMPARE(rooms->rendererOf(own), GroupRooms::RENDERER_LEAVE_TABLE);
        QCOMPARE(rooms->rendererOf(QVariant::fromValue<QObject*>(&other)), GroupRooms::RENDERER_JOIN_TABLE);
        QCOMPARE(rooms->rendererOf(STables::INVITE_FRIEND), GroupRooms::RENDERER_INVITE_FRIEND);
        QCOMPARE(rooms->rendererOf(STables::CREATE), GroupRooms::RENDERER_CREATE_TABLE);
        QCOMPARE(rooms->rendererOf(QVariant::fromValue<QObject*>(&socialOnly)), QString());
        QCOMPARE(rooms->rendererOf(QStringLiteral("something else")), QString());
        QCOMPARE(rooms->rendererOf(QVariant(42)), QString());
    }

    // The first friend is shown at once and the next after each full period. One millisecond short
    // of it the name is still the old one. With three friends the third step wraps round to the
    // first.
    void theInviteRowRotatesThroughTheFriends()
    {
        _wire.social->setInvitableFriends({"Ann", "Ben", "Cal"});
        auto row = createItem("ItemRendererInviteFriendTableBase {}");
        QVERIFY(row);
        auto* invite = qobject_cast<ItemRendererInviteFriendTable*>(row.get());
        QStringList shown{invite->userInfo()->name()};
        for (int i = 0; i < 3; ++i) {
            _wire.advance(ItemRendererInviteFriendTable::ROTATION_MS - 1);
            QCOMPARE(invite->userInfo()->name(), shown.last());
            _wire.advance(1);
            shown << invite->userInfo()->name();
        }
        QCOMPARE(shown, (QStringList{"Ann", "Ben", "Cal", "Ann"}));
    }

    // The row is created with an empty list, as init() leaves it, and shows nobody. It takes its
    // first friend when the list is announced, without waiting for a rotation step.
    void theInviteRowWaitsForTheFriendsList()
    {
        auto row = createItem("ItemRendererInviteFriendTableBase {}");
        auto* invite = qobject_cast<ItemRendererInviteFriendTable*>(row.get());
        QVERIFY(!invite->userInfo());
        _wire.social->setInvitableFriends({"Dan", "Eve"});
        _wire.social->announceInvitableFriends();
        QCOMPARE(invite->userInfo()->name(), QStringLiteral("Dan"));
        row.reset();
        _wire.advance(ItemRendererInviteFriendTable::ROTATION_MS);
        // The removed row no longer takes friends from the rotation.
        QCOMPARE(_wire.social->getNextInvitableFriendUserInfo()->name(), QStringLiteral("Eve"));
    }

    void aClickOnTheInviteRowInvitesTheFriendShown_data()
    {
        QTest::addColumn<QStringList>("friends");
        QTest::addColumn<QString>("uid");
        QTest::newRow("a friend shown") << QStringList{"Ann"} << "soc-Ann";
        // A click still makes one invitation when no friend is shown; it just names nobody.
        QTest::newRow("no friend shown") << QStringList() << "";
    }

    void aClickOnTheInviteRowInvitesTheFriendShown()
    {
        QFETCH(QStringList, friends);
        QFETCH(QString, uid);
        _wire.social->setInvitableFriends(friends);
        // The fake network collects invitations across tests and init() does not empty them, so
        // the count of 1 below needs a clean start.
        _wire.social->invitations.clear();
        auto row = createItem("ItemRendererInviteFriendTableBase {}");
        qobject_cast<ItemRendererInviteFriendTable*>(row.get())->click();
        QCOMPARE(_wire.social->invitations.size(), 1);
        const FakeSocialNetwork::Invitation invitation = _wire.social->invitations.first();
        QCOMPARE(invitation.message, SLocals::replacePlaceholders(text("socialInviteFriendsTitle"),
                                                                  {{"_gameName", TidewardenProfile::getInstance()->gameName()}}));
        QCOMPARE(invitation.title, text("socialInviteFriendsText"));
        QCOMPARE(invitation.uid, uid);
        QVERIFY(invitation.skipCustomDialog);
    }

    void theViewShowsTabsAndRows()
    {
        _wire.social->setInvitableFriends({"Ann"});
        listOwnAndOtherTable();
        // Here the controller lives on the stack and never enters the pop-up queue, so nothing
        // else closes it. Each view test calls close() itself at the end.
        GroupRooms rooms;
        std::unique_ptr<QObject> view = createRoomsView(rooms);
        QVERIFY(view);
        auto* listHalls = view->findChild<QQuickItem*>(QStringLiteral("listHalls"));
        auto* listTables = view->findChild<QQuickItem*>(QStringLiteral("listTables"));
        QVERIFY(listHalls && listTables);
        QCOMPARE(listHalls->property("count").toInt(), 3);
        QCOMPARE(listHalls->property("currentIndex").toInt(), TAB_CURRENT);
        // The own table, Anna's table, the invite row and the create row.
        QCOMPARE(listTables->property("count").toInt(), 4);
        rooms.close();
    }

    // Every row of the tables list is drawn, each by the renderer its row asks for.
    void everyTableRowIsDrawnByItsRenderer()
    {
        _wire.social->setInvitableFriends({"Ann"});
        listOwnAndOtherTable();
        GroupRooms rooms;
        std::unique_ptr<QObject> view = createRoomsView(rooms);
        QVERIFY(view);
        auto* listTables = view->findChild<QQuickItem*>(QStringLiteral("listTables"));
        TableRowList* rows = tables()->acTables();
        QCOMPARE(rows->count(), 4);
        QStringList drawn;
        QStringList asked;
        for (int i = 0; i < rows->count(); ++i) {
            // Stays null when the list has created no delegate for the row, for example because
            // the row lies outside the part it draws. The check after the call reports this with
            // the row number.
            QQuickItem* delegate = nullptr;
            QMetaObject::invokeMethod(listTables, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, i));
            QVERIFY2(delegate, qPrintable(QStringLiteral("row %1 has no delegate").arg(i)));
            // The delegate is only a holder; the renderer is what it has loaded into its "item"
            // property. A renderer name that does not load leaves this null, which is reported as
            // an empty row.
            auto* renderer = delegate->property("item").value<QQuickItem*>();
            QVERIFY2(renderer, qPrintable(QStringLiteral("row %1 is empty").arg(i)));
            QVERIFY(renderer->height() > 0 && renderer->isVisible());
            // The renderer constants double as QML type names, so the type really drawn can be
            // compared with the name the controller gave.
            drawn << typeNameOf(renderer);
            asked << rooms.rendererOf(rows->get(i));
        }
        QCOMPARE(drawn, asked);
        // Sorted only after the row by row comparison, which needs both lists in row order. The
        // second check then shows that each of the four renderers occurs exactly once, whatever
        // the order of the rows; its expected names must therefore stand in alphabetical order.
        asked.sort();
        QCOMPARE(asked, (QStringList{GroupRooms::RENDERER_CREATE_TABLE, GroupRooms::RENDERER_INVITE_FRIEND,
                                     GroupRooms::RENDERER_JOIN_TABLE, GroupRooms::RENDERER_LEAVE_TABLE}));
        rooms.close();
    }
};

QTEST_MAIN(TestRooms)
#include "tst_rooms.moc"
