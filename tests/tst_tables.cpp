/*
 * Each test plays the server through LobbyWire: it pushes a message, or makes a call and hands
 * back an answer or an error, then compares the list of tables, the table state and the player's
 * table id. The checks follow at once, so the models must have finished reacting when push() or
 * answer() returns. The models are singletons that live on from test to test, so init()
 * authenticates again and enters hall 1 before each one. Rows are compared as plain strings,
 * action rows such as "create" included, which keeps order and filtering visible in the data.
 */
#include "LobbyWire.h"

#include "components/CC.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Text that does not parse, or that holds an object, comes out as an empty array, so a slip in a
// literal shows as missing rows and not as an error.
QJsonArray json(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

const char* const TWO_HALLS = R"([{"id": 1, "bet": 100}, {"id": 3, "bet": 500}])";
const char* const TWO_TABLES = R"([{"id": 501, "name": "Anna", "avatarUrl": "pictures/anna.png", "socialId": "FB11", "vip": false},
                                   {"id": 502, "name": "Bob", "avatarUrl": "", "socialId": "", "vip": true}])";

STables* tables()
{
    return STables::getInstance();
}

UserInfoGorm* player()
{
    return SLobby::getInstance()->userInfo();
}

// The rows shown, each as its text or as "uid name" with " vip" for a VIP player.
QStringList rows()
{
    QStringList shown;
    for (const QVariant& row : tables()->acTables()->rows()) {
        // An action row is a plain string, so it converts to a null object pointer and falls
        // through to toString(). The uid is printed with no decimals because the default format
        // for a double would turn 1234508 into 1.23451e+06.
        if (auto* record = qobject_cast<UserInfoGorm*>(row.value<QObject*>()))
            shown << QStringLiteral("%1 %2%3").arg(QString::number(record->uid(), 'f', 0), record->name(),
                                                    record->vip() ? " vip" : "");
        else
            shown << row.toString();
    }
    return shown;
}

int queuedOf(const CCSlot& slot)
{
    int count = 0;
    for (QObject* popUp : SPopUps::getInstance()->queued())
        count += slot.isInstance(popUp) ? 1 : 0;
    return count;
}

// Null stands for no dialog as well as for two or more, so a result that is not null proves that
// exactly one is queued.
GroupPopUp* onlyDialog()
{
    GroupPopUp* found = nullptr;
    for (QObject* popUp : SPopUps::getInstance()->queued()) {
        if (auto* dialog = qobject_cast<GroupPopUp*>(popUp)) {
            if (found)
                return nullptr;
            found = dialog;
        }
    }
    return found;
}

QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}
}

// The tables model against the server's messages: the rows with their action rows and filter,
// the own table state, and the answers to "createTable", "joinTable" and "leaveTable".
class TestTables : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    // Taken in initTestCase(), which Qt Test runs before the first init(): after that, entering a
    // hall has already rebuilt the list.
    QStringList _rowsAtStart;

    void call(const QString& method, const QJsonArray& params = {})
    {
        SSocketHTTP::getInstance()->call(method, params);
    }

    // The count is checked here because tableErrors() later expects 0 when the rooms are removed,
    // which would prove nothing if they had never been queued.
    void openRooms()
    {
        SPopUps::getInstance()->push(CC::GroupRooms.create());
        Clock::get()->advance(0);
        QCOMPARE(queuedOf(CC::GroupRooms), 1);
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        _rowsAtStart = rows();
    }

    // In hall 1, at no table, no friends to invite, in no tournament, nothing queued.
    void init()
    {
        _wire.emptyPopUps();
        _wire.social->setInvitableFriends({});
        STournament::getInstance()->setEntered(false);
        // An authentication without a game in progress undoes the table of the test before: the
        // state returns to NO and the player's table id to -1, even if that test ended at its own
        // table.
        _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}});
        _wire.push(QStringLiteral("setHalls"), json(TWO_HALLS));
        call(QStringLiteral("enterHall"), QJsonArray{1});
        _wire.answer(QStringLiteral("enterHall"), true);
        QCOMPARE(SHalls::getInstance()->state(), int(SHalls::ENTERED));
        QCOMPARE(tables()->state(), int(STables::NO));
    }

    void theListStartsWithItsActionRow()
    {
        QCOMPARE(_rowsAtStart, QStringList{"create"});
    }

    void setTables_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("friends");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("two tables") << QJsonValue(json(TWO_TABLES)) << int(STables::NO) << QStringList()
                                    << QStringList{"create", "501 Anna", "502 Bob vip"};
        QTest::newRow("with invitable friends") << QJsonValue(json(TWO_TABLES)) << int(STables::NO) << QStringList{"Cleo"}
                                                << QStringList{"inviteFriend", "create", "501 Anna", "502 Bob vip"};
        QTest::newRow("own table created") << QJsonValue(json(TWO_TABLES)) << int(STables::CREATED) << QStringList{"Cleo"}
                                           << QStringList{"inviteFriend", "501 Anna", "502 Bob vip"};
        QTest::newRow("nulls skipped") << QJsonValue(json(R"([null, {"id": 505, "name": "Dora"}, null])")) << int(STables::NO)
                                       << QStringList() << QStringList{"create", "505 Dora"};
        // An empty name has two outcomes. 506 has a social id and is left out; 1234508 has none
        // and is shown as "guest" with the last four digits of its id, 4508.
        QTest::newRow("nameless social player hidden, nameless guest named")
            << QJsonValue(json(R"([{"id": 506, "name": "", "socialId": "FB77"}, {"id": 1234508, "name": ""}])"))
            << int(STables::NO) << QStringList() << QStringList{"create", "1234508 guest4508"};
        QTest::newRow("not a list") << QJsonValue(QJsonObject{{"id", 501}}) << int(STables::NO) << QStringList()
                                    << QStringList{"create"};
        QTest::newRow("no tables") << QJsonValue(QJsonArray()) << int(STables::NO) << QStringList() << QStringList{"create"};
    }

    void setTables()
    {
        QFETCH(QJsonValue, params);
        QFETCH(int, state);
        QFETCH(QStringList, friends);
        QFETCH(QStringList, shown);
        _wire.social->setInvitableFriends(friends);
        // State and friends are set before the push because the action rows are worked out when
        // the list arrives. With CREATED the "create" row is left out, while "inviteFriend" stays.
        tables()->setState(STables::State(state));
        TableRowList* list = tables()->acTables();
        _wire.push(QStringLiteral("setTables"), params);
        QCOMPARE(rows(), shown);
        // The same list object is refilled, so whoever holds a pointer to it sees the new rows.
        QCOMPARE(tables()->acTables(), list);
        QCOMPARE(tables()->state(), state);
    }

    void aTableRowCarriesItsCreator()
    {
        _wire.push(QStringLiteral("setTables"), json(TWO_TABLES));
        // Index 1, since the "create" row takes index 0.
        auto* anna = qobject_cast<UserInfoGorm*>(tables()->acTables()->get(1).value<QObject*>());
        QVERIFY(anna);
        QCOMPARE(anna->uid(), 501.0);
        QCOMPARE(anna->tableId(), 501);
        QCOMPARE(anna->photo(), QStringLiteral("pictures/anna.png"));
        // The social id arrives as "FB11" and is kept without its two leading letters.
        QCOMPARE(anna->socId(), QStringLiteral("11"));
        QVERIFY(!anna->vip());
    }

    void aRowWhoseNameIsClearedIsHidden()
    {
        _wire.push(QStringLiteral("setTables"), json(TWO_TABLES));
        auto* anna = qobject_cast<UserInfoGorm*>(tables()->acTables()->get(1).value<QObject*>());
        // The filter follows the record itself: no new message is pushed, yet the row goes when
        // the name is cleared and comes back in its old place, before Bob, when it is set again.
        // The record stays valid while it is hidden.
        anna->setName(QString());
        QCOMPARE(rows(), (QStringList{"create", "502 Bob vip"}));
        anna->setName(QStringLiteral("Anna"));
        QCOMPARE(rows(), (QStringList{"create", "501 Anna", "502 Bob vip"}));
    }

    void aCreatedTable()
    {
        // Marked before the call, so that the request itself is in the list compared at the end; a
        // call without parameters is written with "[]".
        const int mark = _wire.mark();
        call(QStringLiteral("createTable"));
        _wire.answer(QStringLiteral("createTable"), 1234567);
        QCOMPARE(tables()->state(), int(STables::CREATED));
        QCOMPARE(player()->tableId(), 1234567);
        // The create row stays until the next list of tables.
        QCOMPARE(rows(), QStringList{"create"});
        QCOMPARE(_wire.sentSince(mark), QStringList{"createTable []"});
    }

    void aJoinedTable()
    {
        call(QStringLiteral("joinTable"), QJsonArray{501});
        _wire.answer(QStringLiteral("joinTable"), 501);
        QCOMPARE(player()->tableId(), 501);
        QCOMPARE(tables()->state(), int(STables::JOINED));
    }

    void leavingTheTable_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("tableId");
        QTest::addColumn<QStringList>("shown");
        // Leaving empties the list as well as the table id: the pushed tables are gone and
        // "create" is back.
        QTest::newRow("answered") << false << int(STables::NO) << -1 << QStringList{"inviteFriend", "create"};
        QTest::newRow("refused") << true << int(STables::CREATED) << 1234567 << QStringList{"inviteFriend", "501 Anna", "502 Bob vip"};
    }

    void leavingTheTable()
    {
        QFETCH(bool, error);
        QFETCH(int, state);
        QFETCH(int, tableId);
        QFETCH(QStringList, shown);
        _wire.social->setInvitableFriends({"Cleo"});
        // The table is created before the list is pushed, so the list is built without its
        // "create" row and the return of that row can be seen after leaving.
        call(QStringLiteral("createTable"));
        _wire.answer(QStringLiteral("createTable"), 1234567);
        _wire.push(QStringLiteral("setTables"), json(TWO_TABLES));
        call(QStringLiteral("leaveTable"));
        error ? _wire.answerError(QStringLiteral("leaveTable"), 500) : _wire.answer(QStringLiteral("leaveTable"), true);
        QCOMPARE(tables()->state(), state);
        QCOMPARE(player()->tableId(), tableId);
        QCOMPARE(rows(), shown);
    }

    void enteringAHallResetsTheList_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("answered") << false << QStringList{"create"};
        // After a refusal the tables listed for hall 1 stay.
        QTest::newRow("refused") << true << QStringList{"create", "501 Anna", "502 Bob vip"};
    }

    void enteringAHallResetsTheList()
    {
        QFETCH(bool, error);
        QFETCH(QStringList, shown);
        _wire.push(QStringLiteral("setTables"), json(TWO_TABLES));
        call(QStringLiteral("enterHall"), QJsonArray{3});
        error ? _wire.answerError(QStringLiteral("enterHall"), 403) : _wire.answer(QStringLiteral("enterHall"), true);
        QCOMPARE(rows(), shown);
    }

    void tableErrors_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("inTournament");
        QTest::addColumn<bool>("roomsRemoved");
        QTest::addColumn<QString>("dialogText");
        QTest::addColumn<bool>("shopButton");
        QTest::addColumn<bool>("cancelReopensRooms");
        QTest::addColumn<QStringList>("sent");
        const QString chips = text("popUpNotEnoughtMoney");
        const QString tournament = text("popUpNotEnoughtMoneyTournament");
        // Code 201 removes the rooms and shows a dialog with the shop button. Cancelling it brings
        // the rooms back after a failed create but not after a failed join.
        QTest::newRow("create, no chips") << "createTable" << 201 << false << true << chips << true << true << QStringList();
        QTest::newRow("join, no chips") << "joinTable" << 201 << false << true << chips << true << false << QStringList();
        // In a tournament the same code gives another text and a plain OK button, the player
        // leaves the tournament, and cancelling does not bring the rooms back.
        QTest::newRow("create, no chips in a tournament") << "createTable" << 201 << true << true << tournament << false << false
                                                          << QStringList{"leaveTournament []"};
        QTest::newRow("join, no chips in a tournament") << "joinTable" << 201 << true << true << tournament << false << false
                                                        << QStringList{"leaveTournament []"};
        // Code 401 shows no dialog: hall 1, entered in init(), is asked for again and the rooms
        // stay open.
        QTest::newRow("create, in no hall") << "createTable" << 401 << false << false << "" << false << false
                                            << QStringList{"enterHall [1]"};
        QTest::newRow("join, in no hall") << "joinTable" << 401 << false << false << "" << false << false
                                          << QStringList{"enterHall [1]"};
        QTest::newRow("create, other code") << "createTable" << 500 << false << false << "" << false << false << QStringList();
        QTest::newRow("join, other code") << "joinTable" << 213 << true << false << "" << false << false << QStringList();
    }

    void tableErrors()
    {
        QFETCH(QString, method);
        QFETCH(int, code);
        QFETCH(bool, inTournament);
        QFETCH(bool, roomsRemoved);
        QFETCH(QString, dialogText);
        QFETCH(bool, shopButton);
        QFETCH(bool, cancelReopensRooms);
        QFETCH(QStringList, sent);
        STournament::getInstance()->setEntered(inTournament);
        openRooms();
        call(method, method == "joinTable" ? QJsonArray{501} : QJsonArray{});
        // Marked after the call, unlike in aCreatedTable(), so the list holds only what the error
        // itself made the client send.
        const int mark = _wire.mark();
        _wire.answerError(method, code);
        QCOMPARE(_wire.sentSince(mark), sent);
        QCOMPARE(queuedOf(CC::GroupRooms), roomsRemoved ? 0 : 1);
        // After 401 the hall counts as not entered; the repeated enterHall is sent but gets no
        // answer in this test.
        QCOMPARE(SHalls::getInstance()->state(), code == 401 ? int(SHalls::NO) : int(SHalls::ENTERED));
        GroupPopUp* dialog = onlyDialog();
        if (dialogText.isEmpty()) {
            QVERIFY(!dialog);
            return;
        }
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), dialogText);
        QCOMPARE(dialog->title(), text("popUpAlertTitle"));
        QCOMPARE(dialog->labelOk(), text(shopButton ? "buttonShop" : "buttonOk"));
        QVERIFY(dialog->okOnly());
        QVERIFY(dialog->imageLeft());
        dialog->cancel();
        // Each row with a dialog has removed the rooms by now, so a count of 1 means that cancel()
        // queued them anew.
        QCOMPARE(queuedOf(CC::GroupRooms), cancelReopensRooms ? 1 : 0);
    }

    void theAuthenticationAnswer_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no game") << QJsonValue(QJsonObject{{"userId", LobbyWire::PLAYER_UID}}) << false << false;
        QTest::newRow("plain true") << QJsonValue(true) << false << false;
        // A game in progress comes with the hall it is played in, which keeps the halls model from resetting.
        QTest::newRow("a game in progress") << QJsonValue(QJsonObject{{"hallId", 1}, {"game", QJsonObject{{"id", 9}}}})
                                            << false << true;
        QTest::newRow("an error") << QJsonValue() << true << true;
    }

    void theAuthenticationAnswer()
    {
        QFETCH(QJsonValue, result);
        QFETCH(bool, error);
        QFETCH(bool, kept);
        // A table is created first so that there is something to lose: kept means CREATED and 777,
        // not kept means NO and -1.
        call(QStringLiteral("createTable"));
        _wire.answer(QStringLiteral("createTable"), 777);
        SSocketHTTP::getInstance()->auth();
        error ? _wire.answerError(QStringLiteral("auth"), 999) : _wire.answer(QStringLiteral("auth"), result);
        QCOMPARE(tables()->state(), kept ? int(STables::CREATED) : int(STables::NO));
        QCOMPARE(player()->tableId(), kept ? 777 : -1);
        if (error)
            _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}});
    }

    void aFinishedTournamentLeavesTheTable()
    {
        call(QStringLiteral("createTable"));
        _wire.answer(QStringLiteral("createTable"), 777);
        // Only the state is reset by this notification. The player's table id stays at 777,
        // whereas an answered leaveTable sets it to -1.
        _wire.push(QStringLiteral("notification"), QJsonArray{SLobby::TOURNAMENT_FINISHED});
        QCOMPARE(tables()->state(), int(STables::NO));
        QCOMPARE(player()->tableId(), 777);
    }

    void afterResettingTheLobbyTheListIsEmptyUntilItsNextReset()
    {
        _wire.social->setInvitableFriends({"Cleo"});
        _wire.push(QStringLiteral("setTables"), json(TWO_TABLES));
        // Resetting the halls takes away the action rows too: with a friend to invite and two
        // tables pushed, the list is still empty. Entering a hall then builds it anew, with the
        // friend still known.
        SLobby::getInstance()->resetHalls();
        QCOMPARE(rows(), QStringList());
        call(QStringLiteral("enterHall"), QJsonArray{3});
        _wire.answer(QStringLiteral("enterHall"), true);
        QCOMPARE(rows(), (QStringList{"inviteFriend", "create"}));
    }
};

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
