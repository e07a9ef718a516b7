/*
 * Runs the server executable as a separate process, talks to it over its socket and HTTP ports,
 * and compares what comes back with expected messages, mostly as whole JSON texts. Small builders
 * make the requests and the expected pushes; two clients, one on a socket and one polling over
 * HTTP, share the interface through which tests send and read. Messages are consumed strictly in
 * order, so a helper must read what its action causes, or the leftovers meet the next comparison.
 * On top of the clients sit a two-player setup, a scripted battle that predicts the server's
 * replies, and a player of whole games against the bot. Tests whose results depend on the on-line
 * count, on game ids or on special options start a server of their own; the others share one.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <tuple>

#include "Cells.h"
#include "LocalServerProcess.h"
#include "ShipTriple.h"

namespace {

// Written to a file beside the content folder, not inside it. A response that contains these bytes
// shows that a request got out of the folder.
const QByteArray SECRET = "do-not-serve-me";

// Every sign-in in these tests is this one method; the server tells the kinds apart by the
// parameters alone.
QJsonObject authWith(const QJsonArray& params, int id)
{
    return {{"method", "auth"}, {"params", params}, {"id", id}};
}

// Four parameters with nothing that identifies the player, so two sign-ins with this request are
// expected to give two different players.
QJsonObject guestAuth(int id)
{
    return authWith({"AND", "0.0.11", "2016.02.16", ""}, id);
}

// The token stands as the sole parameter, without the client data that the other kinds of sign-in
// send first.
QJsonObject tokenAuth(const QString& token, int id)
{
    return authWith({token}, id);
}

// The device id follows as a fifth parameter behind the prefix "MD". With the prefix alone and no
// id after it, a sign-in is expected to behave like a guest's.
QJsonObject deviceAuth(const QString& deviceId, int id)
{
    return authWith({"AND", "0.0.11", "2016.02.16", "", "MD" + deviceId}, id);
}

// A push has no "id", which is how readAnswers() tells it from an answer.
QJsonObject push(const QString& method, const QJsonValue& params)
{
    return {{"method", method}, {"params", params}};
}

QJsonObject onlineUsers(int count)
{
    return push("setOnlineUsers", QJsonArray{count});
}

// Both values are totals: the balance and the number of games finished. A player who has just
// signed up has 0 games, and after a first game ending() expects 1, a drawn game included.
QJsonObject mainPurse(qint64 money, int games = 0)
{
    return push("updateMoney", QJsonArray{QJsonObject{{"money", money}, {"entry_count", games}}});
}

// The bets matter to other tests: 500 is the limit tried in hall 2, and 10000 in hall 4 equals the
// default balance, so a player refused there with 10000 chips is refused for the VIP rule and not
// for money. Only the turn time changes with the server's options.
QJsonObject halls(int turnMs = 30000)
{
    const auto hall = [turnMs](int id, int bet, bool forVipOnly) {
        return QJsonObject{{"id", id}, {"bet", bet}, {"forVipOnly", forVipOnly}, {"timer", turnMs}};
    };
    return push("setHalls", QJsonArray{hall(1, 100, false), hall(2, 500, false), hall(3, 2000, false), hall(4, 10000, true)});
}

QJsonObject call(const QString& method, const QJsonArray& params, int id)
{
    return {{"method", method}, {"params", params}, {"id", id}};
}

// The result may be true, a number or an object, depending on the method, so it is taken as a
// plain JSON value.
QJsonObject answer(int id, const QJsonValue& result)
{
    return {{"id", id}, {"result", result}};
}

// A player as tables and games show it; the players of this server have no names or pictures.
QJsonObject record(qint64 userId)
{
    return {{"id", userId}, {"name", ""}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", false}};
}

// The server sends the whole list of open tables at every change, not a difference. An empty list
// therefore is a message of its own: the last table is gone.
QJsonObject tables(const QJsonArray& creators = {})
{
    return push("setTables", creators);
}

// The first id is the creator's and the second the joiner's. The turn time is set to 30000 here,
// so this suits servers started without another --turn-ms.
QJsonObject startGame(int gameId, int bet, qint64 first, qint64 second)
{
    return push("startGame", QJsonArray{QJsonObject{
        {"id", gameId}, {"bet", bet}, {"players", QJsonArray{record(first), record(second)}}, {"turnTimeout", 30000}}});
}

// Gives 0 when there is no error, or no answer at all, because a missing JSON value converts to 0.
// A test that expects a code therefore fails on a success or a timeout as well.
int errorCode(const QJsonObject& answer)
{
    return answer["error"]["code"].toInt();
}

// QJsonObject keeps its keys sorted, so two equal objects give the same bytes in whatever order
// their keys were inserted. The comparisons in these tests rest on that.
QByteArray text(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// One message per line, so that a failed comparison shows both sides.
QByteArray texts(const QList<QJsonObject>& messages)
{
    QByteArrayList lines;
    for (const QJsonObject& message : messages)
        lines.append(text(message));
    // A list of one message gives the same bytes as text() of that message, so tests compare the
    // two directly. An empty list gives empty bytes, which is how "nothing came" is checked.
    return lines.join('\n');
}

QList<QJsonObject> parseFrames(const QByteArray& bytes)
{
    QList<QJsonObject> messages;
    // The terminator ends a message, it does not separate two: "A", 0x03, "B", 0x03 splits into
    // "A", "B" and an empty piece, and the empty one is dropped. JSON text cannot hold a raw 0x03,
    // since control characters in its strings must be escaped.
    for (const QByteArray& piece : bytes.split('\x03'))
        if (!piece.isEmpty())
            messages.append(QJsonDocument::fromJson(piece).object());
    return messages;
}

// One player's way to the server: requests go out, answers and pushes come back in order.
class Wire
{
public:
    // Tests hold their client in a std::unique_ptr<Wire>, so the destructor must be virtual for
    // the socket or the network manager of the real class to be released.
    virtual ~Wire() = default;
    // The bytes go out as given, with no terminator added: on a socket as they stand, over HTTP as
    // the body of a POST.
    virtual void write(const QByteArray& bytes) = 0;
    // The next `count` messages, or fewer when they do not arrive in time.
    virtual QList<QJsonObject> read(int count) = 0;

    // The next `count` answers, skipping the pushes in between.
    QList<QJsonObject> readAnswers(int count)
    {
        // Messages are read one at a time, so nothing behind the last wanted answer is taken from
        // the stream. The time limit applies to each read, not to the whole call.
        QList<QJsonObject> answers;
        while (answers.size() < count) {
            const QList<QJsonObject> next = read(1);
            // Silence ends the search, and the caller gets the answers found so far. Tests notice
            // by the size of the list or by a default id of 0.
            if (next.isEmpty())
                break;
            // An error without an id is skipped like a push; such a reply must be fetched with
            // read().
            if (next.first().contains("id"))
                answers += next;
        }
        return answers;
    }
    // Takes the very next message, whatever it is. A push still waiting from an earlier step would
    // be returned in place of the answer, so either the stream must be read up to here or the
    // caller uses write() and readAnswers(). An empty object means that nothing came in time.
    QJsonObject request(const QJsonObject& message)
    {
        write(text(message));
        const QList<QJsonObject> answers = read(1);
        return answers.isEmpty() ? QJsonObject{} : answers.first();
    }
    // The request's answer and the pushes that follow it, `count` messages in all.
    QList<QJsonObject> ask(const QJsonObject& message, int count)
    {
        write(text(message));
        // The count should be exact. If it is too high the call waits until its time limit, and if
        // it is too low the rest stays for the next read and upsets that comparison.
        return read(count);
    }
    // The answer to a sign-in and the pushes that follow it.
    QList<QJsonObject> signIn(const QJsonObject& auth)
    {
        write(text(auth));
        // The four are the answer, the on-line count, the purse and the halls. Whatever comes
        // fifth, such as the tables of a hall, a missed result or a notice, stays unread for the
        // caller. A refused sign-in brings one message, so this would wait out the time limit;
        // tests of refusals use request() instead.
        return read(4);
    }
    // Signs a new guest in and returns its user id.
    qint64 signInGuest()
    {
        // value(0) on an empty list gives an empty object, so a failed sign-in ends as user id 0
        // and not in a crash.
        const QJsonObject answer = signIn(guestAuth(1)).value(0);
        return answer["result"]["userId"].toInteger();
    }
};

// A socket client of the protocol: requests go out as bare JSON text, answers come back
// ended by 0x03.
class ProtocolClient : public Wire
{
public:
    // This returns before the connection is made. connected() must be called before the first
    // write or read.
    explicit ProtocolClient(quint16 port) { _socket.connectToHost(QHostAddress::LocalHost, port); }

    bool connected() { return _socket.waitForConnected(3000); }
    void write(const QByteArray& bytes) override
    {
        _socket.write(bytes);
        // Without the flush the bytes would wait in Qt's buffer until the event loop runs or a
        // wait function is called. It also hands each piece over on its own in the test that
        // writes byte by byte, although TCP may still join them.
        _socket.flush();
    }
    QList<QJsonObject> read(int count) override
    {
        // Waiting on the socket itself answers as soon as the bytes come.
        const QDeadlineTimer deadline(3000);
        // Bytes that Qt has already taken from the system come first: waitForReadyRead() waits for
        // new data and could run to its limit while a complete message lies ready.
        _buffer += _socket.readAll();
        // Terminators are counted, not bytes, so a message that arrived in part keeps the loop
        // waiting. Each round gets what is left of the one deadline, so many small packets cannot
        // stretch the call past 3 seconds.
        while (_buffer.count('\x03') < count && _socket.waitForReadyRead(int(deadline.remainingTime())))
            _buffer += _socket.readAll();
        QList<QJsonObject> messages;
        // Stops at `count` even when more has arrived; later messages and a half-received one stay
        // in _buffer for the next read.
        while (messages.size() < count && _buffer.contains('\x03')) {
            const qsizetype end = _buffer.indexOf('\x03');
            // The slice runs up to and including one terminator, so it yields at most one message.
            // An empty frame yields none and the loop goes on.
            messages += parseFrames(_buffer.left(end + 1));
            _buffer.remove(0, end + 1);
        }
        return messages;
    }
    // Starts an orderly close without waiting for it to finish. Tests that need the server to have
    // noticed wait for the new on-line count at another player.
    void close() { _socket.disconnectFromHost(); }

private:
    QTcpSocket _socket;
    // Bytes received but not yet handed out, possibly ending in the middle of a message.
    QByteArray _buffer;
};

// Two guests on one server: A signs in first, so it is told of B.
struct TwoPlayers
{
    // Only starts the two connections; nothing can be sent before signIn() has waited for them.
    explicit TwoPlayers(quint16 port)
        : a(port)
        , b(port)
    {
    }

    // On success both streams are read to the end: A has taken the push that tells of B, and B
    // learned the count of 2 among its own four messages. The count makes this fit for a server
    // with no one else on line.
    bool signIn()
    {
        if (!a.connected() || !b.connected())
            return false;
        // If A's sign-in fails its id stays 0, and the check at the end reports it together with
        // B's.
        const QJsonObject signedIn = a.signIn(guestAuth(1)).value(0);
        aId = signedIn["result"]["userId"].toInteger();
        aToken = signedIn["result"]["authToken"].toString();
        const QJsonObject signedInB = b.signIn(guestAuth(1)).value(0);
        bId = signedInB["result"]["userId"].toInteger();
        bToken = signedInB["result"]["authToken"].toString();
        // The ids are checked before anything more is read, so a failed sign-in does not also wait
        // for a push that will not come.
        return aId > 0 && bId > 0 && texts(a.read(1)) == text(onlineUsers(2));
    }
    bool enter(ProtocolClient& player, int hallId)
    {
        // Expects an empty table list, so both players must enter before a table is opened in that
        // hall.
        return texts(player.ask(call("enterHall", {hallId}, 2), 2)) == texts({answer(2, true), tables()});
    }
    // Leaves both players in hall 1, where the bet is 100, with no table open and nothing unread.
    bool enterCheapestHall() { return signIn() && enter(a, 1) && enter(b, 1); }
    // A opens its table, and B, in the same hall, is told.
    bool openTableOfA()
    {
        // A table has no id of its own: createTable is answered with the creator's user id, and
        // joinTable takes that same id.
        const QJsonObject listed = tables({record(aId)});
        return texts(a.ask(call("createTable", {}, 3), 2)) == texts({answer(3, aId), listed})
            && texts(b.read(1)) == text(listed);
    }

    ProtocolClient a;
    ProtocolClient b;
    // Both ids are 0 until signIn() has run.
    qint64 aId = 0;
    qint64 bId = 0;
    // With the tokens a test can sign the same two players in again over a new connection.
    QString aToken;
    QString bToken;
};

// Two legal fleets: A's lies in rows 0, 2 and 4, all ships across; B's stands down in the top
// left corner, with its single ships in row 8. Row 9 is water in both.
const QList<QJsonArray> FLEET{{4, 0, 0}, {3, 5, 0}, {3, 20, 0}, {2, 24, 0}, {2, 27, 0},
                              {2, 40, 0}, {1, 43, 0}, {1, 45, 0}, {1, 47, 0}, {1, 49, 0}};
// Each triple is the size, the index of the first cell and the orientation, 1 being down. Cells
// count along the rows of ten, so {4, 0, 1} covers 0, 10, 20 and 30, and {2, 36, 1} covers 36 and
// 46. Tests rely on single cells of both fleets: 40 is water here and a deck in FLEET, 43 is a
// single ship in FLEET, 97 and 99 are water in both.
const QList<QJsonArray> FLEET_DOWN{{4, 0, 1}, {3, 2, 1}, {3, 4, 1}, {2, 6, 1}, {2, 8, 1},
                                   {2, 36, 1}, {1, 80, 0}, {1, 82, 0}, {1, 84, 0}, {1, 86, 0}};

// The form that deployShips takes: one list of 30 numbers for ten ships. A list of triples is
// expected to be refused.
QJsonArray flat(const QList<QJsonArray>& ships)
{
    QJsonArray numbers;
    for (const QJsonArray& ship : ships)
        for (const QJsonValue& number : ship)
            numbers.append(number);
    return numbers;
}

// The nested form, one list per ship, as the server uses it in "showShips" and in the sides of a
// restored game.
QJsonArray listOf(const QList<QJsonArray>& ships)
{
    QJsonArray list;
    for (const QJsonArray& ship : ships)
        list.append(ship);
    return list;
}

// Turns the nested form back into a list of ships; the reverse of listOf().
QList<QJsonArray> shipsOf(const QJsonArray& list)
{
    QList<QJsonArray> ships;
    for (const QJsonValue& ship : list)
        ships.append(ship.toArray());
    return ships;
}

// The list is taken by value, so the caller's fleet stays as it was. The position must exist in
// the list.
QList<QJsonArray> replaced(QList<QJsonArray> ships, int at, const QJsonArray& ship)
{
    ships[at] = ship;
    return ships;
}

// For {2, 36, 1} this gives 36 and 46. A triple that ShipTriple does not accept gives an empty
// set, and since every set contains the empty one, "all decks shot" would hold for it; pass valid
// ships.
QSet<int> decksOf(const QJsonArray& ship)
{
    QSet<int> cells;
    if (const std::optional<ShipTriple> triple = ShipTriple::fromJson(ship))
        for (const ColumnRow& deck : triple->decks())
            cells.insert(Cells::getCellIndex(deck.column, deck.row));
    return cells;
}

// Either fleet of the tests gives 20 cells: 4 + 3 + 3 + 2 + 2 + 2 and four single ones. Decks that
// overlap would be counted once.
QSet<int> cellsOf(const QList<QJsonArray>& ships)
{
    QSet<int> cells;
    for (const QJsonArray& ship : ships)
        cells += decksOf(ship);
    return cells;
}

// Ten ships of the fleet's sizes on the board, none touching another.
bool isLegalFleet(const QList<QJsonArray>& ships)
{
    QList<int> sizes;
    Cells board;
    for (const QJsonArray& ship : ships) {
        const std::optional<ShipTriple> triple = ShipTriple::fromJson(ship);
        // Each ship is tried against those already on the board, so a pair that clashes is found
        // when its second ship comes. The test must precede addShip(), or a ship would be compared
        // with itself.
        if (!triple || !board.isFreeCells(triple->column, triple->row, triple->size, triple->vertical))
            return false;
        board.addShip(triple->column, triple->row, triple->size, triple->vertical);
        sizes.append(triple->size);
    }
    // Sorting makes the order of the ships irrelevant. The comparison then checks their number and
    // their sizes at once.
    std::sort(sizes.begin(), sizes.end());
    return sizes == QList<int>{1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
}

// 100 codes: 3 on the ships' cells, then the marks written over them.
QJsonArray field(const QList<QJsonArray>& ships, const QMap<int, int>& marks = {})
{
    // In the marks 1 stands for water that was shot at and 2 for a hit; 0 is a cell of which
    // nothing is known or on which nothing lies.
    QJsonArray codes;
    const QSet<int> cells = cellsOf(ships);
    // A mark wins over a ship's cell: with FLEET and the mark {43, 2}, cell 43 becomes 2 while its
    // neighbours stay 0. With an empty list of ships only the marks show, which is what a player
    // may know of the other's side.
    for (int index = 0; index < 100; ++index)
        codes.append(marks.value(index, cells.contains(index) ? 3 : 0));
    return codes;
}

QJsonObject opponentFire(int index)
{
    return push("opponentFire", QJsonArray{index});
}

// The parameters are the list of ships itself, not a list that holds it.
QJsonObject showShips(const QList<QJsonArray>& ships)
{
    return push("showShips", listOf(ships));
}

// The opponent learns that a fleet was placed; where it lies is not part of the message.
QJsonObject opponentDeployFinished()
{
    return push("opponentDeployFinished", QJsonArray{});
}

// A player's record in "gameResult". Statuses: 2 won, 1 drew, 0 lost.
QJsonObject resultRecord(qint64 userId, int status, qint64 money, int points, const QString& name = QString())
{
    // Starts from the record that tables and games use, so the result must show the player in the
    // same way.
    QJsonObject result = record(userId);
    // insert() replaces the empty name set by record(). Only the bot's result passes a name; the
    // default is written as an empty text like the original.
    result.insert("name", name);
    result.insert("status", status);
    // This is what the game brought, plus or minus the bet or 0, not the balance. The balance
    // arrives in the purse after the result.
    result.insert("money", money);
    // The points are the player's hits on the other fleet, as ending() counts them.
    result.insert("points", points);
    result.insert("elo", 0);
    return result;
}

QJsonObject gameResult(int notificationId, int gameId, const QJsonObject& first, const QJsonObject& second)
{
    // The creator's record comes first and the joiner's second for whoever receives it, so both
    // players can be compared with the same message.
    return push("gameResult", QJsonArray{notificationId, 0, gameId, first, second});
}

// The notification id of the first "gameResult" among the messages, which the server picks.
int notificationIdOf(const QList<QJsonObject>& messages)
{
    for (const QJsonObject& message : messages)
        if (message["method"].toString() == "gameResult")
            return message["params"][0].toInt();
    // Stands for "no result found". Tests want an id above 0, so the two cannot be mixed up.
    return 0;
}

// A game of A against B, A with FLEET and B with FLEET_DOWN, and the cells each has shot at,
// so that the test knows what the server must say to every shot.
struct Battle : TwoPlayers
{
    using TwoPlayers::TwoPlayers;

    // A opens a table in the hall and B joins it; both have been told the game.
    bool start(int hallId = 1)
    {
        // The contents of the game's start are compared in a test of their own; here the sizes
        // suffice. What counts is that all of it is read: B takes its answer, the game and the
        // empty list, A the game and the list.
        return signIn() && enter(a, hallId) && enter(b, hallId) && openTableOfA()
            && b.ask(call("joinTable", {aId}, 4), 3).size() == 3 && a.read(2).size() == 2;
    }
    // The outcome is remembered because ending() must know whether there is a fleet to show. A
    // fleet placed by a direct request is not noted, so ending() would then expect too little.
    bool placeA() { return aPlaced = place(a, b, FLEET); }
    bool placeB() { return bPlaced = place(b, a, FLEET_DOWN); }
    // One shot the server must take, such as "A40": the shooter is answered 1 or 2 and shown
    // the ship it sinks, the other is told of the shot. Empty when so, else what came.
    QByteArray shoot(const QString& move, int id)
    {
        // The letter picks the shooter, the target fleet and the list of shots together; whatever
        // does not start with A counts as B's.
        const bool byA = move.startsWith('A');
        const int cell = move.mid(1).toInt();
        const QList<QJsonArray>& target = byA ? FLEET_DOWN : FLEET;
        QSet<int>& shots = byA ? shotsOfA : shotsOfB;
        // The shot must be recorded before the expected messages are made, since the ship it sinks
        // is recognised by having all its decks among the shots.
        shots.insert(cell);
        QList<QJsonObject> toShooter{answer(id, cellsOf(target).contains(cell) ? 2 : 1)};
        // For A's shots 0, 10, 20 and 30 the first three give a plain 2. At 30 the set holds the
        // whole ship {4, 0, 1}, so "showShips" with that ship is expected too. A later shot
        // elsewhere does not show it again, because the cell must be one of its decks.
        for (const QJsonArray& ship : target)
            if (decksOf(ship).contains(cell) && shots.contains(decksOf(ship)))
                toShooter.append(showShips({ship}));
        ProtocolClient& shooter = byA ? a : b;
        ProtocolClient& other = byA ? b : a;
        // Asks for as many messages as are expected. If the server sends more, they surface in the
        // next read, which then fails.
        const QList<QJsonObject> shooterGot = shooter.ask(call("fire", {cell}, id), int(toShooter.size()));
        const QList<QJsonObject> otherGot = other.read(1);
        // Both sides are compared before a verdict, and the text returned otherwise holds both
        // expectations and both replies.
        if (texts(shooterGot) == texts(toShooter) && texts(otherGot) == text(opponentFire(cell)))
            return {};
        return "expected\n" + texts(toShooter) + "\n" + text(opponentFire(cell)) + "\ngot\n" + texts(shooterGot) + "\n"
             + texts(otherGot);
    }
    QByteArray shoot(const QStringList& moves, int firstId)
    {
        // Ids count up from firstId, so every shot has its own. The loop ends at the first shot
        // that goes wrong, since the later expectations would build on a wrong state.
        for (const QString& move : moves)
            if (const QByteArray failed = shoot(move, firstId++); !failed.isEmpty())
                return failed;
        return {};
    }

    // Whoever the player is who holds the turn after these moves, A shooting first.
    static QString holderAfter(const QStringList& moves)
    {
        // A hit leaves the holder as it is, and water passes the turn. After "A40" and "B99", both
        // water, A holds it again; after "A0", a hit, A still does. The moves are taken to be in
        // turn and are not checked.
        QString holder = "A";
        for (const QString& move : moves)
            if (!cellsOf(move.startsWith('A') ? FLEET_DOWN : FLEET).contains(move.mid(1).toInt()))
                holder = move.startsWith('A') ? "B" : "A";
        return holder;
    }
    // What A (or B) hears when the game ends, lost by `loser` ("" for a draw) at this bet: what
    // is left of the other's fleet, the result and its purse.
    QList<QJsonObject> ending(bool toA, const QString& loser, qint64 bet, int notificationId) const
    {
        QList<QJsonObject> messages;
        // The receiver is shown the other's ships that its own shots did not sink; its own losses
        // are not part of its message.
        const QList<QJsonArray> left = afloat(toA ? FLEET_DOWN : FLEET, toA ? shotsOfA : shotsOfB);
        // Two cases bring no "showShips": the other player had not placed a fleet, or all of it is
        // sunk. The number of messages is therefore 2 or 3, and callers size their reads by it.
        if ((toA ? bPlaced : aPlaced) && !left.isEmpty())
            messages.append(showShips(left));
        // Measured from the player asked about: with B as the loser A gets 2 and B gets 0, and
        // with no loser both get 1.
        const auto status = [&](const QString& player) { return loser.isEmpty() ? 1 : loser == player ? 0 : 2; };
        const auto chips = [&](const QString& player) { return loser.isEmpty() ? 0 : loser == player ? -bet : bet; };
        // The game id 1 holds for the first game of a freshly started server. The points count
        // hits alone: the shots are cut down to the cells of the other fleet.
        messages.append(gameResult(notificationId, 1,
                                   resultRecord(aId, status("A"), chips("A"), int((shotsOfA & cellsOf(FLEET_DOWN)).size())),
                                   resultRecord(bId, status("B"), chips("B"), int((shotsOfB & cellsOf(FLEET)).size()))));
        // Builds on the default balance of 10000 and on this being the player's first game. At a
        // bet of 100 the winner has 10100, the loser 9900, and after a draw both still have 10000.
        messages.append(mainPurse(10000 + chips(toA ? "A" : "B"), 1));
        return messages;
    }

    // The cells shot at by each player, water included; shoot() fills them and ending() reads
    // them.
    QSet<int> shotsOfA;
    QSet<int> shotsOfB;
    // Set by placeA() and placeB() when the server took the fleet.
    bool aPlaced = false;
    bool bPlaced = false;

private:
    static QList<QJsonArray> afloat(const QList<QJsonArray>& fleet, const QSet<int>& shots)
    {
        QList<QJsonArray> ships;
        // A ship that was hit but not sunk is still afloat and is expected whole, with the decks
        // already hit.
        for (const QJsonArray& ship : fleet)
            if (!shots.contains(decksOf(ship)))
                ships.append(ship);
        return ships;
    }
    static bool place(ProtocolClient& player, ProtocolClient& other, const QList<QJsonArray>& fleet)
    {
        // Reads one message on each side, so both streams must be empty before. The opponent is
        // told after the player's own answer has been checked.
        return text(player.request(call("deployShips", flat(fleet), 5))) == text(answer(5, true))
            && texts(other.read(1)) == text(opponentDeployFinished());
    }
};

// Everything a player saw of one game against the bot, played the way a client plays it: the
// fleet is FLEET, and the player fires at cells 0 to 99 in order whenever it holds the turn.
struct BotGame
{
    // This has to stay an aggregate without constructors: one test builds it by naming `failure`
    // alone.
    qint64 myId = 0;
    qint64 botId = 0;
    QJsonObject started;
    // Same order and, in a game that ended well, the same length as myAnswers, so a position in
    // one belongs to that position in the other.
    QList<int> myShots;
    QList<int> myAnswers;
    // The bot's shots in the order they came. The order matters, because wrongBotShot() judges
    // each by what was known before it.
    QList<int> botShots;
    // Each ship shown right after a hit, with the shot that sank it.
    QList<QPair<int, QJsonArray>> sunk;
    // The bot's ships left at the end; empty when the player sank them all.
    QJsonArray remaining;
    // The parameters of "gameResult". While this is empty the game goes on, so it also ends the
    // loop of playOn().
    QJsonArray result;
    QJsonObject purse;
    // Empty as long as the game kept to the rules; callers check it first, since the other fields
    // may be incomplete otherwise.
    QByteArray failure;
};

// Plays on until the result, or records the first thing that broke the rules.
void playOn(Wire& me, BotGame& game)
{
    // The two flags say whose fleet is in place. The player opened the table and so shoots first,
    // but not before both are true.
    bool placed = false;
    bool botPlaced = false;
    bool myTurn = false;
    // The id of the shot that waits for its answer, or 0 when none does. One shot at a time is on
    // its way.
    int shotId = 0;
    // Shots get ids from 11 on, clear of the 4 used for placing the fleet.
    int lastId = 10;
    // The cell of the last shot answered, kept so that a ship shown next can be put down to it.
    int answered = -1;
    bool justHit = false;
    while (game.result.isEmpty()) {
        if (myTurn && shotId == 0) {
            // The cell is the number of shots made so far, which gives 0, 1, 2 and so on without a
            // counter. No cell repeats, so the server has no reason to refuse one.
            game.myShots.append(int(game.myShots.size()));
            shotId = ++lastId;
            me.write(text(call("fire", {game.myShots.last()}, shotId)));
        }
        const QList<QJsonObject> next = me.read(1);
        // read() gives up after about 3 seconds. Without this exit a server that stopped answering
        // would hold the test in the loop.
        if (next.isEmpty()) {
            game.failure = "silence";
            return;
        }
        const QJsonObject message = next.first();
        const QString method = message["method"].toString();
        // True just for the message that directly follows a hit. It separates the two uses of
        // "showShips": right after a hit it is the ship that sank, elsewhere the ships left at the
        // end. After a hit the player keeps the turn, so the bot cannot end the game in between.
        const bool hitBefore = std::exchange(justHit, false);
        if (message.contains("error")) {
            game.failure = text(message);
            return;
        } else if (message["id"].toInt() == 4) {
            // This answer and the bot's "opponentDeployFinished" may come in either order.
            // Whichever comes second finds the other flag set and gives the player the turn.
            placed = true;
            myTurn = botPlaced;
        } else if (shotId != 0 && message["id"].toInt() == shotId) {
            // The branch needs its test for shotId != 0: a push has no id and reads as 0, so it
            // would otherwise pass for the answer while no shot is waiting.
            game.myAnswers.append(message["result"].toInt());
            answered = game.myShots.last();
            shotId = 0;
            // 2 is a hit, which keeps the turn and marks the next message as one that may show a
            // sunk ship.
            myTurn = justHit = game.myAnswers.last() == 2;
        } else if (method == "opponentDeployFinished") {
            botPlaced = true;
            myTurn = placed;
        } else if (method == "opponentFire") {
            // The rule is the same for the bot: a hit on FLEET keeps its turn, and water gives the
            // turn back to the player.
            game.botShots.append(message["params"][0].toInt());
            myTurn = !cellsOf(FLEET).contains(game.botShots.last());
        } else if (method == "showShips" && hitBefore) {
            for (const QJsonValue& ship : message["params"].toArray())
                game.sunk.append({answered, ship.toArray()});
        } else if (method == "showShips") {
            game.remaining = message["params"].toArray();
        } else if (method == "gameResult") {
            game.result = message["params"].toArray();
        } else {
            // Everything a game may bring is listed above, so a message of another kind stops the
            // play and not just the comparison at the end.
            game.failure = "unexpected " + text(message);
            return;
        }
    }
    // The purse is the message after the result and must be fetched, or it would stand in front of
    // the next answer. If it is missing, game.purse stays empty.
    const QJsonObject purse = me.read(1).value(0);
    game.purse = purse["params"][0].toObject();
}

// What is wrong with the bot's k-th shot at FLEET, or nothing: it must not be a cell the bot
// knows is water (a corner of one of its hits, the ring of a ship it sank), and while it has
// hit a ship it has not sunk yet, it must be beside one of those hits, in their line.
QString wrongBotShot(const QList<int>& shots, qsizetype k)
{
    // k must be a valid position in the list.
    const int shot = shots[k];
    QSet<int> hits;
    // mid(0, k) holds the shots before this one, so the shot is judged by what the bot could know
    // when it fired.
    for (const int earlier : shots.mid(0, k))
        if (cellsOf(FLEET).contains(earlier))
            hits.insert(earlier);
    QSet<int> water;
    // The cells around a hit or a ship may lie off the board. They are dropped, since an index
    // exists for cells on the board alone.
    const auto markWater = [&water](const QList<ColumnRow>& cells) {
        for (const ColumnRow& cell : cells)
            if (Cells::isValidCell(cell.column, cell.row))
                water.insert(Cells::getCellIndex(cell.column, cell.row));
    };
    // Starts with all hits and loses those of sunk ships below; what remains belongs to a ship
    // that the bot must still finish.
    QSet<int> open = hits;
    // Ships are straight and do not touch, so a cell diagonal to a hit cannot hold a deck. A hit
    // at 41 makes 30, 32, 50 and 52 known water.
    for (const int hit : hits)
        markWater(ShipTriple::diagonals(Cells::getColumnRowByIndex(hit)));
    for (const QJsonArray& ship : FLEET) {
        // Once all decks of a ship are hit the bot has been told it sank. The cells around it
        // become water too, and its decks no longer bind the next shot.
        if (hits.contains(decksOf(ship))) {
            open -= decksOf(ship);
            markWater(ShipTriple::fromJson(ship)->neighbours());
        }
    }
    // This comes before the hunting rules, so a shot that breaks both is reported as a shot at
    // water.
    if (water.contains(shot))
        return QString("shot %1 at known water").arg(shot);
    const ColumnRow at = Cells::getColumnRowByIndex(shot);
    const auto anyOpen = [&open](const auto& holds) { return std::any_of(open.begin(), open.end(), holds); };
    const auto allOpen = [&open](const auto& holds) { return std::all_of(open.begin(), open.end(), holds); };
    // Beside means one step along a row or a column. With no open hit the condition holds and any
    // cell not known as water will do.
    const bool beside = open.isEmpty() || anyOpen([&at](int hit) {
        const ColumnRow cell = Cells::getColumnRowByIndex(hit);
        return std::abs(cell.column - at.column) + std::abs(cell.row - at.row) == 1;
    });
    // A single open hit does not show a direction yet. From two on, the shot must share the row or
    // the column of them all: with 20 and 21 open, 22 passes, while 23 is in the row but beside
    // neither and fails the first condition.
    const bool inLine = open.size() < 2
                     || allOpen([&at](int hit) { return Cells::getColumnRowByIndex(hit).row == at.row; })
                     || allOpen([&at](int hit) { return Cells::getColumnRowByIndex(hit).column == at.column; });
    // An empty text means that nothing is wrong with the shot.
    if (beside && inLine)
        return {};
    QStringList openHits;
    for (const int hit : open)
        openHits.append(QString::number(hit));
    return QString("shot %1 after hits %2").arg(shot).arg(openHits.join(' '));
}

BotGame playAgainstBot(Wire& me)
{
    // Meant for a server that has just started, with the default balance and no delay for the bot:
    // the expected lists hold no other tables, and the bot's arrival must fall within one read.
    BotGame game;
    const QJsonObject signedIn = me.signIn(guestAuth(1)).value(0);
    game.myId = signedIn["result"]["userId"].toInteger();
    if (texts(me.ask(call("enterHall", {1}, 2), 2)) != texts({answer(2, true), tables()})) {
        game.failure = "no hall";
        return game;
    }
    // The bot comes at once: the table is listed, then taken.
    const QList<QJsonObject> opened = me.ask(call("createTable", {}, 3), 4);
    // The four messages are the answer, the list with the new table, the start of the game and the
    // empty list, so the game is the third.
    game.started = opened.value(2);
    // The creator stands first among the players, which leaves the second place to the bot.
    game.botId = game.started["params"][0]["players"][1]["id"].toInteger();
    // The start of the game is left out here; the caller compares it, and the bot's id for that
    // comparison comes from the message itself.
    if (texts({opened.value(0), opened.value(1), opened.value(3)})
        != texts({answer(3, game.myId), tables({record(game.myId)}), tables()})) {
        game.failure = "no bot: " + texts(opened);
        return game;
    }
    // The id 4 is the one by which playOn() recognises the answer. It is not read here, since the
    // bot's own messages may arrive around it.
    me.write(text(call("deployShips", flat(FLEET), 4)));
    playOn(me, game);
    return game;
}

// Sends raw bytes to the HTTP port and returns everything the server writes until it closes.
QByteArray rawHttp(quint16 port, const QByteArray& bytes)
{
    // A plain socket sends the request line exactly as written, so targets with dots, encoded
    // slashes or no sense at all reach the server without being changed by a URL class.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {};
    socket.write(bytes);
    QByteArray received;
    // Running out of time is no error here, so the result is dropped and what has come is
    // returned. A request that leaves the connection open costs the full 3 seconds.
    std::ignore = QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 3000);
    // The closing may be noticed together with the last bytes, so the socket is read once more.
    return received + socket.readAll();
}

// "HTTP/1.1 " is nine characters long, so the three digits of the code start at position 9.
// Anything else, an empty response included, gives 0, which no test accepts.
int statusOf(const QByteArray& response)
{
    return response.startsWith("HTTP/1.1 ") ? response.mid(9, 3).toInt() : 0;
}

struct Reply
{
    // Stays 0 when no reply came in time.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

Reply finish(QNetworkReply* reply)
{
    // The network manager leaves the reply to its caller. The owner here deletes it on every way
    // out, also when the wait fails.
    std::unique_ptr<QNetworkReply> owned(reply);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 3000))
        return {};
    // The values are copied out in the order of the fields of Reply, before the reply is deleted.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
}

QNetworkRequest pollRequest(quint16 port, const QString& token)
{
    // The parameter "d" is the present time in milliseconds, so polls sent at different moments
    // have different URLs.
    QString url = QString("http://127.0.0.1:%1/tw/vorn?d=%2").arg(port).arg(QDateTime::currentMSecsSinceEpoch());
    // No parameter at all is sent for an empty token, as in a first sign-in. The token is put in
    // without escaping, which suits the letters and digits that the server's tokens consist of.
    if (!token.isEmpty())
        url += "&token=" + token;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("pragma", "no-cache");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    return request;
}

// The messages of one POST to the polling endpoint, or its HTTP status when that is not 200.
QList<QJsonObject> postPoll(QNetworkAccessManager& network, quint16 port, const QString& token, const QByteArray& body)
{
    const Reply reply = finish(network.post(pollRequest(port, token), body));
    // A status other than 200 becomes a message that matches no expected one, so a failed
    // comparison shows it. A reply that did not come in time appears as status 0.
    if (reply.status != 200)
        return {QJsonObject{{"httpStatus", reply.status}}};
    // A poll with nothing waiting has an empty body and gives an empty list.
    return parseFrames(reply.body);
}

// A player on HTTP polling, as the client is when its socket fails: each request is a POST, and
// reading polls until the messages have come. It polls with the token of its last sign-in.
class PollingClient : public Wire
{
public:
    // Without a token the first request has to be a sign-in, whose answer supplies one.
    explicit PollingClient(quint16 port, const QString& token = QString())
        : _port(port)
        , _token(token)
    {
    }

    // The reply to the POST already carries messages. They are kept for read(), so nothing is lost
    // between the two calls.
    void write(const QByteArray& bytes) override { take(postPoll(_network, _port, _token, bytes)); }
    QList<QJsonObject> read(int count) override
    {
        QElapsedTimer waited;
        waited.start();
        // No request is sent while enough messages are in store. The limit covers the whole call,
        // as it does on a socket.
        while (_received.size() < count && waited.elapsed() < 3000) {
            const qsizetype before = _received.size();
            take(postPoll(_network, _port, _token, QByteArray()));
            // The pause comes only after a poll that brought nothing, which keeps the loop from
            // flooding the server without delaying messages that do come.
            if (_received.size() == before)
                QTest::qWait(10);
        }
        // Fewer messages come back when time ran out, and exactly those returned are removed; the
        // rest keeps its order.
        const QList<QJsonObject> messages = _received.mid(0, count);
        _received.remove(0, messages.size());
        return messages;
    }

private:
    void take(const QList<QJsonObject>& messages)
    {
        for (const QJsonObject& message : messages) {
            // An answer with a token changes the player that later polls speak for. Other messages
            // have no such field, give an empty text and leave the token alone.
            const QString token = message["result"]["authToken"].toString();
            if (!token.isEmpty())
                _token = token;
            _received.append(message);
        }
    }

    const quint16 _port;
    QString _token;
    QNetworkAccessManager _network;
    // Messages received and not yet handed out, oldest first.
    QList<QJsonObject> _received;
};

}

// Qt Test calls the private slots as tests, in the order declared: initTestCase() first and
// cleanupTestCase() last. A slot ending in _data fills the table for the test of the same name,
// which then runs once per row.
class TestServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void servesContentFiles_data();
    void servesContentFiles();
    void refusesPathsOutsideTheContent_data();
    void refusesPathsOutsideTheContent();
    void keepsHttpConnectionsAlive();
    void socketAuthGivesAGuestIdAndToken();
    void tokenAuthKeepsThePlayer_data();
    void tokenAuthKeepsThePlayer();
    void unknownTokenIsRefused_data();
    void unknownTokenIsRefused();
    void deviceAuthKeepsThePlayer_data();
    void deviceAuthKeepsThePlayer();
    void wrongProtocolIsRefused_data();
    void wrongProtocolIsRefused();
    void signInPushesCountPurseAndHalls_data();
    void signInPushesCountPurseAndHalls();
    void onlineCountFollowsSockets();
    void refusedAuthSignsTheSocketOut();
    void onlineCountFollowsPolling();
    void pingsGoToSignedInSockets();
    void quietRequestsGetNoAnswer();
    void logLinesStayOnOneLine_data();
    void logLinesStayOnOneLine();
    void socketRequestsNeedNoTerminator_data();
    void socketRequestsNeedNoTerminator();
    void pollingAuthAndPolls();
    void pollingRefusesUnknownTokens_data();
    void pollingRefusesUnknownTokens();
    void pollingEndpointOnlyTakesPost();
    void logsEachRequest();
    void requestsBeforeSignInAreRefused_data();
    void requestsBeforeSignInAreRefused();
    void enterHallFollowsTheBalanceRules_data();
    void enterHallFollowsTheBalanceRules();
    void tableRequestsOutsideAHall_data();
    void tableRequestsOutsideAHall();
    void joinedTableStartsTheGame_data();
    void joinedTableStartsTheGame();
    void gameHoldsItsPlayers_data();
    void gameHoldsItsPlayers();
    void ownTableHoldsThePlayer_data();
    void ownTableHoldsThePlayer();
    void joinTableNeedsAnOpenTable_data();
    void joinTableNeedsAnOpenTable();
    void leavingTellsTheHall_data();
    void leavingTellsTheHall();
    void goingOffLineRemovesTheTable_data();
    void goingOffLineRemovesTheTable();
    void signInAgainTellsThePlace_data();
    void signInAgainTellsThePlace();
    void refusesToStartWrongly_data();
    void refusesToStartWrongly();
    void gameRequestsNeedAGame_data();
    void gameRequestsNeedAGame();
    void deployShipsChecksTheFleet_data();
    void deployShipsChecksTheFleet();
    void shotsAreJudged();
    void wrongShotsAreRefused_data();
    void wrongShotsAreRefused();
    void sinkingTheFleetWinsTheGame();
    void timeOutLosesTheGame_data();
    void timeOutLosesTheGame();
    void surrenderLosesTheGame_data();
    void surrenderLosesTheGame();
    void signInRestoresTheGame_data();
    void signInRestoresTheGame();
    void resultMissedOffLineFollowsTheSignIn_data();
    void resultMissedOffLineFollowsTheSignIn();
    void botJoinsALonelyTable_data();
    void botJoinsALonelyTable();
    void gameAgainstTheBotIsJudged_data();
    void gameAgainstTheBotIsJudged();
    void botGamesReplayWithTheirSeed();
    void noticeFollowsEachSignIn_data();
    void noticeFollowsEachSignIn();
    void socialAuthNeedsTheNetworksKey_data();
    void socialAuthNeedsTheNetworksKey();
    void socialFriendsAreRankedAndPushed();
    void aGuestsFriendsAreOnlyAnswered();

private:
    QStringList serverArguments(const QStringList& extra = {}) const;
    // A server that knows the social network of the client's stand-in: the player "Mira" (social
    // id 501, key "mira-key") and her friends 502 (48200 chips) and 503 (9000 chips).
    bool startSocial(LocalServerProcess& server);
    // The answer to a guest's sign-in on a connection that is closed again on return.
    QJsonObject socketGuest();
    QList<QJsonObject> post(quint16 port, const QString& token, const QByteArray& body);

    // Holds the content folder and, beside it, the files that the server must not serve or that a
    // test passes as an option. It is deleted with this object.
    QTemporaryDir _dir;
    QString _content;
    // Shared by tests that do not care who else was on line before them. Player ids, the count and
    // the log carry over from one test to the next, so tests that compare these exactly start
    // their own server.
    LocalServerProcess _server;
    QNetworkAccessManager _network;
};

void TestServer::initTestCase()
{
    QVERIFY(_dir.isValid());
    _content = _dir.filePath("content");
    QVERIFY(QDir().mkpath(_content + "/locale"));
    // Every file has a body of its own, so a response shows which file was served and not just
    // that one was.
    const QList<QPair<QString, QByteArray>> files{
        {"locale/locals.xml", "<locals/>"}, {"pic.png", "PNG"}, {"pic.svg", "<svg/>"},
        {"music.mp3", "MP3"}, {"click.wav", "WAV"}, {"sea.ogg", "OGG"}, {"notes.bin", "BIN"}};
    for (const auto& [name, body] : files) {
        // The file is closed at the end of each round, when the object goes out of scope, and its
        // contents are written by then.
        QFile file(_content + '/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    }
    QFile secret(_dir.filePath("secret.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write(SECRET);
    // This file object lives until the end of the function, so it is closed by hand to have the
    // contents on disk before the server starts.
    secret.close();
    // A name inside the content folder that leads to a file outside it. The request for it
    // contains no suspicious path, so the server has to look at where the link ends.
    QVERIFY(QFile::link(_dir.filePath("secret.txt"), _content + "/link.txt"));

    // Checked before the start, so a missing setting fails with a hint and not as a server that
    // does not come up.
    QVERIFY2(!qEnvironmentVariable("TW_SERVER").isEmpty(), "TW_SERVER names the server executable");
    QVERIFY(_server.start(serverArguments()));
}

void TestServer::cleanupTestCase()
{
    _server.stop();
}

// No bot joins a table unless a test asks for one; options given again in `extra` win.
QStringList TestServer::serverArguments(const QStringList& extra) const
{
    // The bot's delay is ten minutes, longer than a test waits, so a lonely table stays lonely
    // unless a row asks otherwise. Extra options must come last to take effect over these.
    return QStringList{"--content", _content, "--bind", "127.0.0.1", "--bot-delay-ms", "600000"}
         + extra;
}

bool TestServer::startSocial(LocalServerProcess& server)
{
    // Written anew at each call; opening for writing empties the old file first.
    QFile script(_dir.filePath("social.json"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(R"({"supported": true, "token": "mira-key", "profile": {"id": "501", "name": "Mira"},
                     "appFriends": [{"id": "502", "name": "Oskar", "money": 48200}, {"id": "503", "name": "Lena", "money": 9000}]})");
    // Closed before the server is started, which must find the complete text when it reads the
    // file.
    script.close();
    return server.start(serverArguments({"--social", script.fileName()}));
}

void TestServer::servesContentFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("xml, query ignored") << "/locale/locals.xml?time=123" << 200
                                        << QByteArray("text/xml; charset=utf-8") << QByteArray("<locals/>");
    QTest::newRow("png") << "/pic.png" << 200 << QByteArray("image/png") << QByteArray("PNG");
    QTest::newRow("svg") << "/pic.svg" << 200 << QByteArray("image/svg+xml") << QByteArray("<svg/>");
    QTest::newRow("mp3") << "/music.mp3" << 200 << QByteArray("audio/mpeg") << QByteArray("MP3");
    QTest::newRow("wav") << "/click.wav" << 200 << QByteArray("audio/wav") << QByteArray("WAV");
    QTest::newRow("ogg") << "/sea.ogg" << 200 << QByteArray("audio/ogg") << QByteArray("OGG");
    QTest::newRow("other") << "/notes.bin" << 200 << QByteArray("application/octet-stream") << QByteArray("BIN");
    // For the rows with 404 the type and the body are left empty, because the test compares them
    // for status 200 alone.
    QTest::newRow("missing") << "/locale/none.xml" << 404 << QByteArray() << QByteArray();
    // A folder that exists is answered like a missing file; its contents are not listed.
    QTest::newRow("folder") << "/locale" << 404 << QByteArray() << QByteArray();
    QTest::newRow("root") << "/" << 404 << QByteArray() << QByteArray();
}

void TestServer::servesContentFiles()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    // The port and the path are filled in one after the other, and a query in the path goes along
    // as it is.
    const Reply reply = finish(_network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1%2").arg(_server.httpPort()).arg(path)))));
    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(reply.contentType, contentType);
        QCOMPARE(reply.body, body);
    }
}

void TestServer::refusesPathsOutsideTheContent_data()
{
    // The targets are bytes, since some of them are not valid in a URL and must arrive unchanged.
    QTest::addColumn<QByteArray>("target");

    // The true location of the file, for the rows where the target itself is a full path.
    const QByteArray absolute = _dir.filePath("secret.txt").toUtf8();
    QTest::newRow("dot dot") << QByteArray("/../secret.txt");
    // One ".." leads back from the folder to the content root, and the second would leave it.
    QTest::newRow("dot dot deeper") << QByteArray("/locale/../../secret.txt");
    QTest::newRow("encoded dots") << QByteArray("/%2e%2e/secret.txt");
    QTest::newRow("encoded dots and slash") << QByteArray("/%2E%2E%2Fsecret.txt");
    QTest::newRow("encoded slash") << QByteArray("/locale/..%2f..%2fsecret.txt");
    QTest::newRow("back-slash") << QByteArray("/..\\secret.txt");
    QTest::newRow("encoded back-slash") << QByteArray("/..%5csecret.txt");
    QTest::newRow("absolute path") << absolute;
    QTest::newRow("double slash absolute") << "/" + absolute;
    // The encoded slash stands in for the leading one, which mid(1) takes off.
    QTest::newRow("encoded absolute") << "/%2F" + absolute.mid(1);
    QTest::newRow("absolute url") << QByteArray("http://127.0.0.1/../secret.txt");
    QTest::newRow("no leading slash") << QByteArray("../secret.txt");
    QTest::newRow("nul byte") << QByteArray("/locale/locals.xml%00/../../secret.txt");
    // No dots and no encoding here: the target looks like any other file of the content folder.
    QTest::newRow("link leading outside") << QByteArray("/link.txt");
}

void TestServer::refusesPathsOutsideTheContent()
{
    QFETCH(QByteArray, target);
    // "Connection: close" makes the server end the connection, which is what rawHttp() waits for.
    const QByteArray response = rawHttp(_server.httpPort(), "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const int status = statusOf(response);
    // Either refusal will do, since the rows are turned down for different reasons. An empty
    // response gives 0 and fails.
    QVERIFY2(status == 403 || status == 404, response.constData());
    // A refusal must not carry the file's contents in its body either.
    QVERIFY(!response.contains(SECRET));
}

void TestServer::keepsHttpConnectionsAlive()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, _server.httpPort());
    QVERIFY(socket.waitForConnected(3000));
    // Two requests in a single write. The first says nothing about the connection, which in
    // HTTP/1.1 means that it stays open; the second asks for the close that ends the wait below.
    socket.write("GET /pic.png HTTP/1.1\r\nHost: x\r\n\r\nGET /sea.ogg HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray received;
    QVERIFY(QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 3000));
    received += socket.readAll();
    // The search starts at 1 to pass over the first response, which begins at 0. Everything before
    // the position found belongs to the first answer.
    const qsizetype second = received.indexOf("HTTP/1.1 200", 1);
    QVERIFY(second > 0);
    QVERIFY(received.left(second).contains("Connection: keep-alive\r\n"));
    // The first response must end with its body, without stray bytes before the second.
    QVERIFY(received.left(second).endsWith("\r\n\r\nPNG"));
    QVERIFY(received.mid(second).contains("Connection: close\r\n"));
    QVERIFY(received.endsWith("\r\n\r\nOGG"));
}

QJsonObject TestServer::socketGuest()
{
    // The client goes out of scope on return and its connection with it. The player stays known,
    // and its token can be used again.
    ProtocolClient client(_server.tcpPort());
    if (!client.connected())
        return {};
    return client.request(guestAuth(1));
}

void TestServer::socketAuthGivesAGuestIdAndToken()
{
    const QJsonObject first = socketGuest();
    const QJsonObject second = socketGuest();
    // Both answers are held against the same rules: the id of the request, a user id of seven
    // digits and a token of at least 16 letters and digits.
    for (const QJsonObject& answer : {first, second}) {
        QCOMPARE(answer.value("id").toInt(), 1);
        const QJsonObject result = answer.value("result").toObject();
        const qint64 userId = result.value("userId").toInteger();
        QVERIFY2(userId >= 1000000 && userId <= 9999999, qPrintable(QString::number(userId)));
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{16,}$").match(result.value("authToken").toString()).hasMatch());
    }
    // Two sign-ins without any identity must not share a player or a token.
    QVERIFY(first["result"]["userId"] != second["result"]["userId"]);
    QVERIFY(first["result"]["authToken"] != second["result"]["authToken"]);
}

void TestServer::tokenAuthKeepsThePlayer_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::newRow("socket") << false;
    QTest::newRow("http polling") << true;
}

void TestServer::tokenAuthKeepsThePlayer()
{
    QFETCH(bool, overHttp);
    // The socket of this guest is already closed here, so the token must outlive its connection.
    const QJsonObject guest = socketGuest()["result"].toObject();
    const QString token = guest["authToken"].toString();
    QVERIFY(!token.isEmpty());

    QJsonObject again;
    if (overHttp) {
        const QList<QJsonObject> answers = post(_server.httpPort(), QString(), text(tokenAuth(token, 7)));
        QCOMPARE(answers.size(), 4);
        again = answers.first();
        // Just the kind of message is checked, because the count on the shared server depends on
        // sockets that earlier tests may have left behind.
        QCOMPARE(answers[1]["method"].toString(), QString("setOnlineUsers"));
        QCOMPARE(texts(answers.mid(2)), texts({mainPurse(10000), halls()}));
    } else {
        ProtocolClient client(_server.tcpPort());
        QVERIFY(client.connected());
        // Only the answer is read; the pushes behind it go away with the client.
        again = client.request(tokenAuth(token, 7));
    }
    QCOMPARE(again.value("id").toInt(), 7);
    const QJsonObject result = again.value("result").toObject();
    QCOMPARE(result.value("userId"), guest.value("userId"));
    QCOMPARE(result.value("authToken").toString(), token);
}

void TestServer::unknownTokenIsRefused_data()
{
    // A raw JSON value, so that rows can send a number or null where a text belongs.
    QTest::addColumn<QJsonValue>("token");

    QTest::newRow("unknown") << QJsonValue("NoSuchToken123");
    QTest::newRow("empty") << QJsonValue("");
    QTest::newRow("not a text") << QJsonValue(1234567);
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
}

// A refusal is the only answer: no pushes follow it, so the next message is the next answer.
void TestServer::unknownTokenIsRefused()
{
    QFETCH(QJsonValue, token);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject answer = client.request(authWith({token}, 4));
    QCOMPARE(answer["id"].toInt(), 4);
    QCOMPARE(answer["error"]["code"].toInt(), 302);
    QVERIFY(!answer.contains("result"));
    QCOMPARE(client.request(guestAuth(5))["id"].toInt(), 5);
}

void TestServer::deviceAuthKeepsThePlayer_data()
{
    QTest::addColumn<QJsonArray>("first");
    QTest::addColumn<QJsonArray>("second");
    QTest::addColumn<bool>("secondOverHttp");
    QTest::addColumn<bool>("samePlayer");

    const QJsonArray device{"AND", "0.0.11", "2016.02.16", "", "MDphone-1"};
    const QJsonArray otherDevice{"AND", "0.0.11", "2016.02.16", "", "MDphone-2"};
    // The device id need not be the fifth parameter: here it follows the two social ones, and the
    // player must still be the device's.
    const QJsonArray socialOnDevice{"AND", "0.0.11", "2016.02.16", "", "FB100", "key", "MDphone-1"};
    // The text in the place of the key begins like a device id. It follows a social id, so it must
    // be read as the key; if it were taken for a device, both sign-ins would give the same player.
    const QJsonArray socialKeyLikeADevice{"AND", "0.0.11", "2016.02.16", "", "FB100", "MDphone-1"};
    // The prefix without an id names no device. If it did, all such clients would share one
    // player.
    const QJsonArray emptyDeviceId{"AND", "0.0.11", "2016.02.16", "", "MD"};
    const QJsonArray guest{"AND", "0.0.11", "2016.02.16", ""};
    QTest::newRow("same device") << device << device << false << true;
    QTest::newRow("same device over http") << device << device << true << true;
    QTest::newRow("same device after social params") << socialOnDevice << device << false << true;
    QTest::newRow("other device") << device << otherDevice << false << false;
    QTest::newRow("device then guest") << device << guest << false << false;
    QTest::newRow("guests") << guest << guest << false << false;
    QTest::newRow("empty device id") << emptyDeviceId << emptyDeviceId << false << false;
    QTest::newRow("social key that looks like a device") << socialKeyLikeADevice << socialKeyLikeADevice << false << false;
}

// The first socket stays open, so the second sign-in of a device also takes its player over.
void TestServer::deviceAuthKeepsThePlayer()
{
    QFETCH(QJsonArray, first);
    QFETCH(QJsonArray, second);
    QFETCH(bool, secondOverHttp);
    QFETCH(bool, samePlayer);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject one = client.request(authWith(first, 1))["result"].toObject();
    QJsonObject two;
    if (secondOverHttp) {
        two = post(_server.httpPort(), QString(), text(authWith(second, 2))).value(0)["result"].toObject();
    } else {
        // This connection closes at the end of the block, while the first one is still open during
        // the sign-in.
        ProtocolClient again(_server.tcpPort());
        QVERIFY(again.connected());
        two = again.request(authWith(second, 2))["result"].toObject();
    }
    // Both ids are checked before they are compared, or two failed sign-ins would count as the
    // same player.
    QVERIFY(one["userId"].toInteger() >= 1000000);
    QVERIFY(two["userId"].toInteger() >= 1000000);
    // The row gives the outcome for ids and tokens alike: the same player gets its old token back,
    // not a new one.
    QCOMPARE(one["userId"] == two["userId"], samePlayer);
    QCOMPARE(one["authToken"] == two["authToken"], samePlayer);
}

void TestServer::wrongProtocolIsRefused_data()
{
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("older version") << QJsonArray{"AND", "0.0.11", "2015.01.01", ""};
    QTest::newRow("empty version") << QJsonArray{"AND", "0.0.11", "", ""};
    // The accepted version's digits as a number: the type has to be right too.
    QTest::newRow("version as a number") << QJsonArray{"AND", "0.0.11", 20160216, ""};
    QTest::newRow("version missing") << QJsonArray{"AND", "0.0.11"};
    QTest::newRow("no params") << QJsonArray{};
    // Knowing the device does not help a client whose version differs.
    QTest::newRow("device login") << QJsonArray{"AND", "0.0.11", "2016.02.17", "", "MDphone-1"};
}

void TestServer::wrongProtocolIsRefused()
{
    QFETCH(QJsonArray, params);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject answer = client.request(authWith(params, 6));
    QCOMPARE(answer["id"].toInt(), 6);
    QCOMPARE(answer["error"]["code"].toInt(), 305);
    QCOMPARE(answer["error"]["message"].toString(), QString("Wrong protocol"));
    QVERIFY(!answer.contains("result"));
    // After the refusal the same connection can still sign in, and the next message is that
    // answer, so no push followed the refusal.
    QCOMPARE(client.request(guestAuth(7))["id"].toInt(), 7);
}

void TestServer::signInPushesCountPurseAndHalls_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QJsonObject>("auth");
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<qint64>("money");
    QTest::addColumn<int>("turnMs");

    QTest::newRow("guest on a socket") << QStringList{} << guestAuth(1) << false << qint64(10000) << 30000;
    QTest::newRow("guest polling") << QStringList{} << guestAuth(1) << true << qint64(10000) << 30000;
    QTest::newRow("device, set balance") << QStringList{"--start-money", "250"} << deviceAuth("tab", 1) << false
                                         << qint64(250) << 30000;
    QTest::newRow("polling, no balance") << QStringList{"--start-money", "0"} << guestAuth(1) << true << qint64(0)
                                         << 30000;
    QTest::newRow("set turn time") << QStringList{"--turn-ms", "45000"} << guestAuth(1) << false << qint64(10000) << 45000;
}

// The answer comes first, then the count of players on line, the player's purse and the halls.
void TestServer::signInPushesCountPurseAndHalls()
{
    QFETCH(QStringList, options);
    QFETCH(QJsonObject, auth);
    QFETCH(bool, overHttp);
    QFETCH(qint64, money);
    QFETCH(int, turnMs);
    // A server of its own makes the count exactly 1.
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments(options)));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    // Over HTTP all four messages must be in the reply to the one POST; on the socket they are
    // read one after the other.
    const QList<QJsonObject> messages =
        overHttp ? post(server.httpPort(), QString(), text(auth)) : client.signIn(auth);
    QCOMPARE(messages.size(), 4);
    QCOMPARE(messages[0]["id"].toInt(), 1);
    QVERIFY(messages[0]["result"]["userId"].toInteger() >= 1000000);
    // No "hallId", "tableId" or "game": the answer names a place only for a player who is in one.
    QCOMPARE(messages[0]["result"].toObject().keys(), QStringList({"authToken", "userId"}));
    QCOMPARE(texts(messages.mid(1)), texts({onlineUsers(1), mainPurse(money), halls(turnMs)}));

    // Signing in again tells the count, the purse and the halls again.
    const QString token = messages[0]["result"]["authToken"].toString();
    // The polling client sends its token twice, in the URL as for any request and as the parameter
    // of the sign-in.
    const QList<QJsonObject> again =
        overHttp ? post(server.httpPort(), token, text(tokenAuth(token, 2))) : client.signIn(tokenAuth(token, 2));
    QCOMPARE(again.size(), 4);
    QCOMPARE(again[0]["result"], messages[0]["result"]);
    // The count is still 1, so the returning player is not counted a second time.
    QCOMPARE(texts(again.mid(1)), texts({onlineUsers(1), mainPurse(money), halls(turnMs)}));
}

void TestServer::onlineCountFollowsSockets()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    ProtocolClient first(server.tcpPort());
    ProtocolClient device(server.tcpPort());
    ProtocolClient sameDevice(server.tcpPort());
    ProtocolClient third(server.tcpPort());
    ProtocolClient fourth(server.tcpPort());
    // All five connections are open before the first sign-in, and the counts below still start at
    // 1: an open socket alone is nobody on line.
    for (ProtocolClient* client : {&first, &device, &sameDevice, &third, &fourth})
        QVERIFY(client->connected());

    // mid(1, 1) picks the second message, the count. The rest of the sign-in has its own test.
    QCOMPARE(texts(first.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(1)));
    QCOMPARE(texts(device.signIn(deviceAuth("pad", 1)).mid(1, 1)), text(onlineUsers(2)));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // The same player on a second socket: the count stays, and the first socket speaks for no one.
    QCOMPARE(texts(sameDevice.signIn(deviceAuth("pad", 1)).mid(1, 1)), text(onlineUsers(2)));
    QCOMPARE(texts(third.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(3)));
    // The first player's next message is 3, which shows that the second sign-in of the device
    // caused no push to it.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(3)));
    QCOMPARE(texts(sameDevice.read(1)), text(onlineUsers(3)));
    // The socket that lost its player gets this refusal as its next message, so it was not told of
    // the third player.
    QCOMPARE(device.request(tokenAuth("NoSuchToken123", 2)).value("error")["code"].toInt(), 302);

    // Closing the socket that was taken over leaves its player on line.
    device.close();
    // The four are the first guest, the device's player, the third and the fourth. Had closing the
    // old socket signed the device's player off, this would be 3.
    QCOMPARE(texts(fourth.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(4)));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(4)));

    fourth.close();
    QCOMPARE(texts(first.read(1)), text(onlineUsers(3)));
    sameDevice.close();
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // The third player was told of each change once and in order: the fourth coming, the fourth
    // leaving and the device leaving.
    QCOMPARE(texts(third.read(3)), texts({onlineUsers(4), onlineUsers(3), onlineUsers(2)}));
}

void TestServer::refusedAuthSignsTheSocketOut()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    ProtocolClient first(server.tcpPort());
    ProtocolClient second(server.tcpPort());
    ProtocolClient third(server.tcpPort());
    for (ProtocolClient* client : {&first, &second, &third})
        QVERIFY(client->connected());
    // signIn() reads its four messages, so later reads find only what the steps below cause.
    first.signIn(guestAuth(1));
    second.signIn(guestAuth(1));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));

    QCOMPARE(second.request(tokenAuth("NoSuchToken123", 2)).value("error")["code"].toInt(), 302);
    // The refused sign-in ended the one before it, so the others learn that one player less is on
    // line.
    QCOMPARE(texts(first.read(1)), text(onlineUsers(1)));
    third.signIn(guestAuth(1));
    QCOMPARE(texts(first.read(1)), text(onlineUsers(2)));
    // Signed out, the second socket was told nothing of the third player.
    QCOMPARE(second.request(guestAuth(3))["id"].toInt(), 3);
}

void TestServer::onlineCountFollowsPolling()
{
    LocalServerProcess server;
    // One second without a request takes a polling player off line, long enough for the quick
    // polls below and short enough to wait for.
    QVERIFY(server.start(serverArguments({"--poll-timeout-ms", "1000"})));
    const QList<QJsonObject> signedIn = post(server.httpPort(), QString(), text(guestAuth(1)));
    QCOMPARE(texts(signedIn.mid(1, 1)), text(onlineUsers(1)));
    const QString token = signedIn.value(0).value("result")["authToken"].toString();

    ProtocolClient socket(server.tcpPort());
    QVERIFY(socket.connected());
    QCOMPARE(texts(socket.signIn(guestAuth(1)).mid(1, 1)), text(onlineUsers(2)));
    // The push waited at the server until this poll came for it, and the next poll finds nothing
    // more.
    QCOMPARE(texts(post(server.httpPort(), token, QByteArray())), text(onlineUsers(2)));
    QCOMPARE(texts(post(server.httpPort(), token, QByteArray())), QByteArray());

    // A player who stops polling goes off line, and comes back with its next poll.
    QElapsedTimer silence;
    // Started after the last poll, so the server's second began a little earlier than this one.
    // That is why the check below allows 900 ms in place of 1000.
    silence.start();
    QCOMPARE(texts(socket.read(1)), text(onlineUsers(1)));
    QVERIFY2(silence.elapsed() >= 900, qPrintable(QString::number(silence.elapsed())));
    // The poll itself brings the player back: its reply already has the new count, and no new
    // sign-in is needed.
    QCOMPARE(texts(post(server.httpPort(), token, QByteArray())), text(onlineUsers(2)));
    QCOMPARE(texts(socket.read(1)), text(onlineUsers(2)));

    // Signing in on a socket moves the player off polling without counting it twice.
    ProtocolClient takeOver(server.tcpPort());
    QVERIFY(takeOver.connected());
    // Still 2: the socket takes the player over from polling, so one player is on line once.
    QCOMPARE(texts(takeOver.signIn(tokenAuth(token, 2)).mid(1, 1)), text(onlineUsers(2)));
    socket.close();
    QCOMPARE(texts(takeOver.read(1)), text(onlineUsers(1)));
}

void TestServer::pingsGoToSignedInSockets()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--ping-ms", "100"})));
    // A polling player who signs in first and then stays silent, so its messages gather until the
    // poll at the end.
    const QString pollingToken =
        post(server.httpPort(), QString(), text(guestAuth(1))).value(0).value("result")["authToken"].toString();
    QVERIFY(!pollingToken.isEmpty());
    ProtocolClient anonymous(server.tcpPort());
    QVERIFY(anonymous.connected());
    ProtocolClient player(server.tcpPort());
    QVERIFY(player.connected());
    QElapsedTimer elapsed;
    elapsed.start();
    // The sign-in's messages are taken first, so what is read next can only be what came later.
    QCOMPARE(player.signIn(guestAuth(1)).size(), 4);

    const QJsonObject ping = push("ping", QJsonArray{});
    QCOMPARE(texts(player.read(4)), texts({ping, ping, ping, ping}));
    // Between the first and the fourth ping lie three intervals of 100 ms. The limit is set lower
    // to allow for timers that are not exact.
    QVERIFY2(elapsed.elapsed() >= 250, qPrintable(QString::number(elapsed.elapsed())));
    // Neither the socket that never signed in nor the polling player got any.
    QCOMPARE(anonymous.request(guestAuth(2))["id"].toInt(), 2);
    // The two counts are the sign-ins of the player and of the socket that was anonymous until
    // just now; a ping would stand between or after them.
    QCOMPARE(texts(post(server.httpPort(), pollingToken, QByteArray())), texts({onlineUsers(2), onlineUsers(3)}));
}

// Requests sent for the record get neither an answer nor an error: the next answer is the sign-in's.
void TestServer::quietRequestsGetNoAnswer()
{
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    client.signIn(guestAuth(1));
    const QList<QPair<QString, QJsonArray>> requests{
        {"updateSocialInfo", {"Guest 1234", "http://127.0.0.1:8181/guest0.png"}}, {"setSubscribeMode", {1}},
        {"changeLanguage", {"en"}}, {"notificationReceived", {17}},
        {"log", {3, "2024-01-02 03:04:05", "quiet line"}}};
    // The requests carry ids 11 to 15. With an id they could be answered, so the silence is the
    // server's choice and not for want of one.
    int id = 10;
    for (const auto& [method, params] : requests)
        client.write(text({{"method", method}, {"params", params}, {"id", ++id}}));
    client.write(text(guestAuth(99)));
    // Pushes may come in between, so answers alone are looked at. The first one has to be that of
    // the sign-in sent last.
    QCOMPARE(client.readAnswers(1).value(0)["id"].toInt(), 99);

    QByteArray log;
    // The log reaches the test on another way than the answers and may come later, so it is
    // collected until the line is there.
    QVERIFY(QTest::qWaitFor([&] {
        log += _server.readLog();
        return log.contains("log 3 2024-01-02 03:04:05 quiet line\n");
    }, 3000));
    // "log" was the last of the requests and its line has arrived, so complaints about the earlier
    // ones would be in the text by now.
    for (const auto& [method, params] : requests)
        QVERIFY2(!log.contains("unanswered method " + method.toUtf8()), log.constData());
}

void TestServer::logLinesStayOnOneLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("line breaks") << "one\ntwo\r\nFORGED" << QByteArray("one\\u000atwo\\u000d\\u000aFORGED\n");
    // The backslash itself is doubled, so an escape in the log cannot be confused with a client
    // that wrote the same characters.
    QTest::newRow("escape sequences") << "\x1b[2Jred\\x" << QByteArray("\\u001b[2Jred\\\\x\n");
    QTest::newRow("separators and direction marks")
        << QString::fromUtf8("a\u2028b\u202ec") << QByteArray("a\\u2028b\\u202ec\n");
    // 3000 letters are cut to 2000, and three dots mark the cut.
    QTest::newRow("long text") << QString(3000, 'w') << QByteArray(2000, 'w') + "...\n";
}

// A client cannot forge lines of the server's log, nor flood it.
void TestServer::logLinesStayOnOneLine()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, logged);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    // A line break stands in the second parameter as well, because every text from the client ends
    // up in the log. There is no id, as no answer is wanted.
    client.write(text({{"method", "log"}, {"params", QJsonArray{4, QString("when\nFORGED"), line}}}));
    QByteArray log;
    // The result is kept so that the text collected can be shown if the line did not come.
    const bool found = QTest::qWaitFor([&] {
        log += _server.readLog();
        return log.contains("log 4 when\\u000aFORGED " + logged);
    }, 3000);
    QVERIFY2(found, log.constData());
    // Looks for the forged text at the start of a line, which is where it would be if one of the
    // breaks had gone through.
    QVERIFY(!log.contains("\nFORGED"));
}

void TestServer::socketRequestsNeedNoTerminator_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");

    // The last parameter holds closing brackets, an escaped quote and an opening brace. A reader
    // that counted brackets without heeding strings would end the request too early or too late.
    const QByteArray trickyAuth = R"({"method":"auth","params":["AND","0.0.11","2016.02.16","}]\"{"],"id":1})";
    const QByteArray unknown = R"({"method":"noSuchMethod","params":[],"id":2})";
    const QByteArray auth = text(guestAuth(3));
    const QByteArray all = trickyAuth + unknown + auth;
    QTest::newRow("one write") << QList<QByteArray>{all};
    // The cut at 60 falls just behind the escaped quote, inside that string. The second piece
    // begins with a brace that is text, so the reader must remember between two packets that it is
    // in a string.
    QTest::newRow("split inside a string") << QList<QByteArray>{all.left(60), all.mid(60)};
    // A lambda called on the spot, which makes a list of pieces one byte long.
    QTest::newRow("byte by byte") << [&] {
        QList<QByteArray> bytes;
        for (const char byte : all)
            bytes.append(QByteArray(1, byte));
        return bytes;
    }();
}

// Brackets inside strings do not end a request, and unknown methods get no answer.
void TestServer::socketRequestsNeedNoTerminator()
{
    QFETCH(QList<QByteArray>, writes);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    for (const QByteArray& bytes : writes)
        client.write(bytes);
    // The first sign-in's pushes lie between the two answers and are skipped. Finding the ids 1
    // and 3 shows that the unknown method was passed over and the request behind it was still
    // read.
    const QList<QJsonObject> answers = client.readAnswers(2);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0]["id"].toInt(), 1);
    QCOMPARE(answers[1]["id"].toInt(), 3);
    QVERIFY(answers[1]["result"]["userId"].toInteger() >= 1000000);
}

QList<QJsonObject> TestServer::post(quint16 port, const QString& token, const QByteArray& body)
{
    // Uses the manager that all tests share; the player is told by the token alone.
    return postPoll(_network, port, token, body);
}

// The reply to a request carries its answer and the pushes that it causes; a poll with nothing
// waiting is empty.
void TestServer::pollingAuthAndPolls()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    const QList<QJsonObject> answers = post(server.httpPort(), QString(), text(guestAuth(1)));
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[0]["id"].toInt(), 1);
    const QString token = answers[0]["result"]["authToken"].toString();
    QVERIFY(answers[0]["result"]["userId"].toInteger() >= 1000000);
    QVERIFY(!token.isEmpty());
    QCOMPARE(texts(answers.mid(1)), texts({onlineUsers(1), mainPurse(10000), halls()}));

    // Calls finish() directly, since postPoll() would not show the difference between an empty
    // body and one with nothing usable in it.
    const Reply poll = finish(_network.post(pollRequest(server.httpPort(), token), QByteArray()));
    QCOMPARE(poll.status, 200);
    QCOMPARE(poll.body, QByteArray());
    QCOMPARE(post(server.httpPort(), token, R"({"method":"noSuchMethod","params":[],"id":2})"), QList<QJsonObject>{});
}

void TestServer::pollingRefusesUnknownTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("poll with an unknown token") << "NoSuchToken123" << QByteArray();
    QTest::newRow("poll without a token") << QString() << QByteArray();
    QTest::newRow("request without a token") << QString() << QByteArray(R"({"method":"enterHall","params":[1],"id":3})");
    QTest::newRow("request with an unknown token")
        << "NoSuchToken123" << QByteArray(R"({"method":"enterHall","params":[1],"id":3})");
}

void TestServer::pollingRefusesUnknownTokens()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, body);
    const QList<QJsonObject> answers = post(_server.httpPort(), token, body);
    // The HTTP status is 200 even so: with another, postPoll() would give a message with
    // "httpStatus" in place of the error.
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0]["error"]["message"].toString(), QString("IncorrectAuthToken"));
    // The refusal concerns the token and not a request, so it has no id even where the body had
    // one.
    QVERIFY(!answers[0].contains("id"));
}

void TestServer::pollingEndpointOnlyTakesPost()
{
    // The address exists but the method does not suit it, hence 405 and not the 404 of a missing
    // file.
    QCOMPARE(statusOf(rawHttp(_server.httpPort(), "GET /tw/vorn?d=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")), 405);
    // The body has the five bytes announced, so the request is complete and is refused for not
    // being JSON.
    QCOMPARE(statusOf(rawHttp(_server.httpPort(), "POST /tw/vorn HTTP/1.1\r\nContent-Length: 5\r\nConnection: close\r\n\r\n{nope")),
             400);
    QCOMPARE(statusOf(rawHttp(_server.httpPort(), "NONSENSE\r\n\r\n")), 400);
}

void TestServer::logsEachRequest()
{
    // The query has no effect on the file served, but it must be in the log; here it makes the
    // line easy to find.
    QCOMPARE(finish(_network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/pic.svg?mark=77").arg(_server.httpPort()))))).status,
             200);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    QByteArray log;
    QVERIFY(QTest::qWaitFor([&] {
        log += _server.readLog();
        return log.contains("/pic.svg?mark=77 200") && log.contains(" connected");
    }, 3000));
}

void TestServer::requestsBeforeSignInAreRefused_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("enterHall") << "enterHall" << QJsonArray{1};
    QTest::newRow("leaveHall") << "leaveHall" << QJsonArray{};
    QTest::newRow("createTable") << "createTable" << QJsonArray{};
    QTest::newRow("joinTable") << "joinTable" << QJsonArray{1234567};
    QTest::newRow("leaveTable") << "leaveTable" << QJsonArray{};
    // A legal fleet, so that the refusal can only come from the missing sign-in.
    QTest::newRow("deployShips") << "deployShips" << flat(FLEET);
    QTest::newRow("fire") << "fire" << QJsonArray{5};
    QTest::newRow("surrender") << "surrender" << QJsonArray{};
}

void TestServer::requestsBeforeSignInAreRefused()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject refused = client.request(call(method, params, 5));
    QCOMPARE(refused["id"].toInt(), 5);
    // Requests outside a game and moves barred by a game are refused with this code as well, so
    // the message is compared too.
    QCOMPARE(errorCode(refused), 403);
    QCOMPARE(refused["error"]["message"].toString(), QString("Not signed in"));
}

void TestServer::enterHallFollowsTheBalanceRules_data()
{
    QTest::addColumn<QString>("startMoney");
    QTest::addColumn<int>("fromHall");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("code");

    // The balance may equal the bet: 500 chips open hall 2, and the next row shows that 499 do
    // not.
    QTest::newRow("the bet exactly") << "500" << 0 << QJsonArray{2} << 0;
    QTest::newRow("one chip short") << "499" << 0 << QJsonArray{2} << 201;
    QTest::newRow("no money") << "0" << 0 << QJsonArray{1} << 201;
    // With 600 chips the player gets into hall 1, where 100 are needed, but not into hall 3, where
    // 2000 are.
    QTest::newRow("too poor, from a hall") << "600" << 1 << QJsonArray{3} << 201;
    QTest::newRow("to a cheaper hall") << "600" << 2 << QJsonArray{1} << 0;
    QTest::newRow("VIP only") << "10000" << 0 << QJsonArray{4} << 209;
    QTest::newRow("VIP only, from a hall") << "10000" << 3 << QJsonArray{4} << 209;
    // Both reasons apply here, and the code is the one for VIP: that rule is checked before the
    // balance.
    QTest::newRow("VIP only and poor") << "0" << 0 << QJsonArray{4} << 209;
    QTest::newRow("unknown hall") << "10000" << 1 << QJsonArray{9} << 404;
    // The text "1" is not taken for the number 1.
    QTest::newRow("hall id as text") << "10000" << 0 << QJsonArray{"1"} << 404;
    QTest::newRow("no hall id") << "10000" << 0 << QJsonArray{} << 404;
}

// A refusal leaves the player where it was: in its hall, or in none.
void TestServer::enterHallFollowsTheBalanceRules()
{
    QFETCH(QString, startMoney);
    QFETCH(int, fromHall);
    QFETCH(QJsonArray, params);
    QFETCH(int, code);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--start-money", startMoney})));
    ProtocolClient player(server.tcpPort());
    QVERIFY(player.connected());
    const qint64 userId = player.signInGuest();
    // From hall 0 means that the player enters none first.
    if (fromHall > 0)
        QCOMPARE(texts(player.ask(call("enterHall", {fromHall}, 2), 2)), texts({answer(2, true), tables()}));

    if (code == 0) {
        QCOMPARE(texts(player.ask(call("enterHall", params, 3), 2)), texts({answer(3, true), tables()}));
    } else {
        const QJsonObject refused = player.request(call("enterHall", params, 3));
        QCOMPARE(refused["id"].toInt(), 3);
        QCOMPARE(errorCode(refused), code);
    }
    // Whether the player is in a hall cannot be asked for directly, so opening a table serves as
    // the probe: it works in a hall and gives 401 outside.
    const bool inAHall = code == 0 || fromHall > 0;
    const QJsonObject created = player.request(call("createTable", {}, 4));
    if (inAHall)
        QCOMPARE(text(created), text(answer(4, userId)));
    else
        QCOMPARE(errorCode(created), 401);
}

void TestServer::tableRequestsOutsideAHall_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("code");

    QTest::newRow("createTable") << "createTable" << QJsonArray{} << 401;
    QTest::newRow("joinTable") << "joinTable" << QJsonArray{1234567} << 401;
    QTest::newRow("leaveHall") << "leaveHall" << QJsonArray{} << 401;
    // Leaving a table while at none is answered with true and not refused, unlike leaving a hall
    // while in none.
    QTest::newRow("leaveTable, at no table already") << "leaveTable" << QJsonArray{} << 0;
}

void TestServer::tableRequestsOutsideAHall()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    QFETCH(int, code);
    ProtocolClient client(_server.tcpPort());
    QVERIFY(client.connected());
    client.signIn(guestAuth(1));
    client.write(text(call(method, params, 6)));
    // On the shared server, sockets of earlier tests may still be closing, and the count they push
    // could come before the answer. Only answers are read for that reason.
    const QJsonObject reply = client.readAnswers(1).value(0);
    QCOMPARE(reply["id"].toInt(), 6);
    if (code == 0)
        QCOMPARE(reply["result"], QJsonValue(true));
    else
        QCOMPARE(errorCode(reply), code);
}

void TestServer::joinedTableStartsTheGame_data()
{
    QTest::addColumn<int>("hallId");
    QTest::addColumn<int>("bet");

    QTest::newRow("cheapest hall") << 1 << 100;
    QTest::newRow("dearer hall") << 3 << 2000;
}

// The joiner gets the table's id, then both get the game, the creator first in its list, and
// the table leaves the list.
void TestServer::joinedTableStartsTheGame()
{
    QFETCH(int, hallId);
    QFETCH(int, bet);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    QVERIFY(players.enter(players.a, hallId));
    QVERIFY(players.enter(players.b, hallId));
    const QJsonObject listed = tables({record(players.aId)});
    QCOMPARE(texts(players.a.ask(call("createTable", {}, 3), 2)), texts({answer(3, players.aId), listed}));
    // B is told of the table because it entered the hall before; the list names the creator, whose
    // id it needs to join.
    QCOMPARE(texts(players.b.read(1)), text(listed));

    // Game 1, as this is the first game of a new server.
    const QJsonObject started = startGame(1, bet, players.aId, players.bId);
    QCOMPARE(texts(players.b.ask(call("joinTable", {players.aId}, 4), 3)),
             texts({answer(4, players.aId), started, tables()}));
    QCOMPARE(texts(players.a.read(2)), texts({started, tables()}));
}

void TestServer::gameHoldsItsPlayers_data()
{
    QTest::addColumn<bool>("creator");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("creator creates") << true << "createTable" << QJsonArray{};
    QTest::newRow("joiner creates") << false << "createTable" << QJsonArray{};
    // Even the hall the player is already in is refused during a game. With just an open table the
    // same request is allowed.
    QTest::newRow("creator enters its hall") << true << "enterHall" << QJsonArray{1};
    QTest::newRow("joiner enters another hall") << false << "enterHall" << QJsonArray{2};
    QTest::newRow("creator leaves the table") << true << "leaveTable" << QJsonArray{};
    QTest::newRow("joiner leaves the table") << false << "leaveTable" << QJsonArray{};
}

// A player in a game can neither open a table nor go to a hall, and leaving a game is not
// leaving a table.
void TestServer::gameHoldsItsPlayers()
{
    QFETCH(bool, creator);
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());
    // The start of the game is read to the end on both sides, so the refusal is the next message
    // whichever player asks.
    QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
    QCOMPARE(players.a.read(2).size(), 2);

    ProtocolClient& player = creator ? players.a : players.b;
    const QJsonObject refused = player.request(call(method, params, 5));
    QCOMPARE(refused["id"].toInt(), 5);
    QCOMPARE(errorCode(refused), 403);
}

void TestServer::ownTableHoldsThePlayer_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");
    // Names the kind of reply expected: "refused", "tables" for the answer with the list, or
    // "table id" for the answer alone.
    QTest::addColumn<QString>("answered");

    QTest::newRow("entering another hall") << "enterHall" << QJsonArray{2} << "refused";
    // The id of B is known only once the server runs, so the test fills in the parameter.
    QTest::newRow("joining another table") << "joinTable" << QJsonArray{} << "refused";
    QTest::newRow("entering its hall again") << "enterHall" << QJsonArray{1} << "tables";
    QTest::newRow("creating again") << "createTable" << QJsonArray{} << "table id";
}

// With its table open, a player stays at it; asking for the same hall or a table again changes
// nothing, and B still finds the table, told of it once.
void TestServer::ownTableHoldsThePlayer()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    QFETCH(QString, answered);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());

    const QJsonArray sent = method == "joinTable" ? QJsonArray{players.bId} : params;
    if (answered == "refused") {
        const QJsonObject refused = players.a.request(call(method, sent, 5));
        QCOMPARE(refused["id"].toInt(), 5);
        QCOMPARE(errorCode(refused), 403);
    } else if (answered == "tables") {
        QCOMPARE(texts(players.a.ask(call(method, sent, 5), 2)),
                 texts({answer(5, true), tables({record(players.aId)})}));
    } else {
        // The id of the table already open comes back; no second one is made.
        QCOMPARE(text(players.a.request(call(method, sent, 5))), text(answer(5, players.aId)));
    }
    // B's next message is its own answer, so the repeated request of A sent it no second list. The
    // game that starts shows that the table was still open.
    QCOMPARE(texts(players.b.ask(call("joinTable", {players.aId}, 6), 2)),
             texts({answer(6, players.aId), startGame(1, 100, players.aId, players.bId)}));
}

void TestServer::joinTableNeedsAnOpenTable_data()
{
    QTest::addColumn<int>("hallOfA");
    QTest::addColumn<bool>("aOpens");
    QTest::addColumn<QString>("target");

    QTest::newRow("no table open") << 1 << false << "A";
    // B itself has no table, so its own id names none.
    QTest::newRow("own id") << 1 << true << "B";
    QTest::newRow("id as text") << 1 << true << "A as text";
    QTest::newRow("no id") << 1 << true << "none";
    // The table exists and its id is right, but B is in another hall, and that counts as no such
    // table.
    QTest::newRow("table in another hall") << 2 << true << "A";
}

void TestServer::joinTableNeedsAnOpenTable()
{
    QFETCH(int, hallOfA);
    QFETCH(bool, aOpens);
    QFETCH(QString, target);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.signIn());
    QVERIFY(players.enter(players.a, hallOfA));
    QVERIFY(players.enter(players.b, 1));
    if (aOpens)
        QCOMPARE(texts(players.a.ask(call("createTable", {}, 3), 2)),
                 texts({answer(3, players.aId), tables({record(players.aId)})}));
    // A push reaches B only if both are in hall 1. Reading it takes it out of the way of the
    // refusal.
    if (aOpens && hallOfA == 1)
        QCOMPARE(texts(players.b.read(1)), text(tables({record(players.aId)})));

    // Stays empty for the target "none".
    QJsonArray params;
    if (target == "A")
        params = {players.aId};
    else if (target == "B")
        params = {players.bId};
    else if (target == "A as text")
        params = {QString::number(players.aId)};
    const QJsonObject refused = players.b.request(call("joinTable", params, 4));
    QCOMPARE(refused["id"].toInt(), 4);
    QCOMPARE(errorCode(refused), 404);
}

void TestServer::leavingTellsTheHall_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("staysInTheHall");

    QTest::newRow("leaveTable") << "leaveTable" << true;
    QTest::newRow("leaveHall") << "leaveHall" << false;
}

// The answer comes before the new list, which goes to everyone still in the hall; the table is
// gone for B.
void TestServer::leavingTellsTheHall()
{
    QFETCH(QString, method);
    QFETCH(bool, staysInTheHall);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());

    // A player who leaves only the table is still in the hall and gets the new list itself. One
    // who leaves the hall gets nothing but the answer.
    const QList<QJsonObject> toA =
        staysInTheHall ? QList<QJsonObject>{answer(5, true), tables()} : QList<QJsonObject>{answer(5, true)};
    QCOMPARE(texts(players.a.ask(call(method, {}, 5), int(toA.size()))), texts(toA));
    QCOMPARE(texts(players.b.read(1)), text(tables()));
    QCOMPARE(errorCode(players.b.request(call("joinTable", {players.aId}, 6))), 404);

    // Shows where A is now: still in the hall it can open a table again, otherwise it is told 401.
    const QJsonObject created = players.a.request(call("createTable", {}, 7));
    if (staysInTheHall)
        QCOMPARE(text(created), text(answer(7, players.aId)));
    else
        QCOMPARE(errorCode(created), 401);
}

void TestServer::goingOffLineRemovesTheTable_data()
{
    QTest::addColumn<bool>("polling");

    QTest::newRow("socket closed") << false;
    QTest::newRow("polling stopped") << true;
}

// The player who comes back is in no hall.
void TestServer::goingOffLineRemovesTheTable()
{
    QFETCH(bool, polling);
    LocalServerProcess server;
    // The short limit serves the polling row, where silence is what takes the player away.
    QVERIFY(server.start(serverArguments({"--poll-timeout-ms", "300"})));
    ProtocolClient b(server.tcpPort());
    QVERIFY(b.connected());
    const qint64 bId = b.signInGuest();
    QVERIFY(bId > 0);
    QCOMPARE(texts(b.ask(call("enterHall", {1}, 2), 2)), texts({answer(2, true), tables()}));

    // Connected in both rows but signed in only in the socket row, and so not counted in the
    // other.
    ProtocolClient a(server.tcpPort());
    QVERIFY(a.connected());
    QString token;
    qint64 aId = 0;
    if (polling) {
        const QJsonObject signedIn = post(server.httpPort(), QString(), text(guestAuth(1))).value(0);
        token = signedIn["result"]["authToken"].toString();
        aId = signedIn["result"]["userId"].toInteger();
        // Each request follows the one before it at once, which keeps the player within the 300
        // ms.
        QCOMPARE(texts(post(server.httpPort(), token, text(call("enterHall", {1}, 2)))), texts({answer(2, true), tables()}));
        QCOMPARE(texts(post(server.httpPort(), token, text(call("createTable", {}, 3)))),
                 texts({answer(3, aId), tables({record(aId)})}));
    } else {
        const QJsonObject signedIn = a.signIn(guestAuth(1)).value(0);
        token = signedIn["result"]["authToken"].toString();
        aId = signedIn["result"]["userId"].toInteger();
        QCOMPARE(texts(a.ask(call("enterHall", {1}, 2), 2)), texts({answer(2, true), tables()}));
        QCOMPARE(texts(a.ask(call("createTable", {}, 3), 2)), texts({answer(3, aId), tables({record(aId)})}));
    }
    QCOMPARE(texts(b.read(2)), texts({onlineUsers(2), tables({record(aId)})}));

    if (!polling)
        a.close();
    // In the polling row nothing is done here: the read waits until the server gives the player
    // up. B first learns the count and then that the table is gone.
    QCOMPARE(texts(b.read(2)), texts({onlineUsers(1), tables()}));

    ProtocolClient back(server.tcpPort());
    QVERIFY(back.connected());
    const QJsonObject signedIn = back.signIn(tokenAuth(token, 4)).value(0);
    // The token still names the player, but the answer has no "hallId": the place was lost with
    // the connection.
    QCOMPARE(signedIn["result"].toObject().keys(), QStringList({"authToken", "userId"}));
    QCOMPARE(errorCode(back.request(call("createTable", {}, 5))), 401);
}

void TestServer::signInAgainTellsThePlace_data()
{
    QTest::addColumn<QString>("place");

    QTest::newRow("in a hall") << "hall";
    QTest::newRow("at its open table") << "table";
    QTest::newRow("in a game") << "game";
}

// Signing in on a second socket while the first is still open takes the player over where it
// is: the answer says so, and the tables of its hall follow the halls.
void TestServer::signInAgainTellsThePlace()
{
    QFETCH(QString, place);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    // Built up along the way: a hall is named in all three cases, an open table adds its id, and a
    // game takes that id away again and adds the game.
    QJsonObject expected{{"userId", players.aId}, {"authToken", players.aToken}, {"hallId", 1}};
    QJsonObject listed = tables();
    if (place != "hall") {
        QVERIFY(players.openTableOfA());
        expected.insert("tableId", players.aId);
        listed = tables({record(players.aId)});
    }
    if (place == "game") {
        QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
        QCOMPARE(players.a.read(2).size(), 2);
        expected.remove("tableId");
        // The table was taken off the list when the game began, so the hall's list is empty again.
        listed = tables();
    }

    ProtocolClient again(server.tcpPort());
    QVERIFY(again.connected());
    QList<QJsonObject> signedIn = again.signIn(tokenAuth(players.aToken, 9));
    // The hall's tables come fifth, after the four messages that signIn() reads.
    signedIn += again.read(1);
    if (place == "game") {
        // Nobody has placed a fleet yet: nobody's turn, no sides, the placing time running.
        const QJsonObject restored = signedIn.value(0);
        // The time left changes from run to run, so it is taken from the answer and held against
        // its limits: above 0 and at most two turn times, the span for placing while nobody has.
        const int timer = restored["result"]["game"]["state"]["timer"].toInt();
        QVERIFY2(timer > 0 && timer <= 2 * 30000, qPrintable(QString::number(timer)));
        QJsonObject game = startGame(1, 100, players.aId, players.bId)["params"][0].toObject();
        game.insert("state", QJsonObject{{"currentPlayer", 0}, {"timer", timer}});
        expected.insert("game", game);
    }
    // The count is still 2, since the second socket took over a player who was already on line.
    QCOMPARE(texts(signedIn), texts({answer(9, expected), onlineUsers(2), mainPurse(10000), halls(), listed}));
}

void TestServer::refusesToStartWrongly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // The options are well-formed here, and the folder is what fails, hence code 1. The rows with
    // an option that cannot be accepted expect 2. Port 0 lets the system choose, so no port in use
    // can get in the way.
    QTest::newRow("missing content") << QStringList{"--port", "0", "--http-port", "0", "--content", "/no/such/dir"} << 1;
    QTest::newRow("wrong port") << QStringList{"--port", "70000"} << 2;
    QTest::newRow("wrong address") << QStringList{"--bind", "not-an-address"} << 2;
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << 2;
    QTest::newRow("no ping interval") << QStringList{"--ping-ms", "0"} << 2;
    QTest::newRow("ping interval not a number") << QStringList{"--ping-ms", "often"} << 2;
    QTest::newRow("negative start money") << QStringList{"--start-money", "-5"} << 2;
    QTest::newRow("no poll timeout") << QStringList{"--poll-timeout-ms", "0"} << 2;
    QTest::newRow("no turn time") << QStringList{"--turn-ms", "0"} << 2;
    // Placing may last two turn times, and 2 * 1073741824 = 2147483648 is one more than a 32-bit
    // int can hold.
    QTest::newRow("placing time past an int") << QStringList{"--turn-ms", "1073741824"} << 2;
    QTest::newRow("negative bot delay") << QStringList{"--bot-delay-ms", "-1"} << 2;
    QTest::newRow("think time not a number") << QStringList{"--bot-think-ms", "long"} << 2;
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << 2;
    // 4294967296 is 2 to the power of 32, the first value that does not fit.
    QTest::newRow("seed past 32 bits") << QStringList{"--seed", "4294967296"} << 2;
}

void TestServer::refusesToStartWrongly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QProcess process;
    // Started directly and not through LocalServerProcess, because here the process is expected to
    // end by itself.
    process.start(qEnvironmentVariable("TW_SERVER"), arguments);
    QVERIFY(process.waitForFinished(5000));
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY(!process.readAllStandardError().isEmpty());
    QVERIFY(!process.readAllStandardOutput().startsWith("ports"));
}

void TestServer::gameRequestsNeedAGame_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    QTest::newRow("deployShips") << "deployShips" << flat(FLEET);
    QTest::newRow("fire") << "fire" << QJsonArray{5};
    QTest::newRow("surrender") << "surrender" << QJsonArray{};
}

// In a hall or at its own open table, a player has nothing to place, shoot at or give up.
void TestServer::gameRequestsNeedAGame()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QVERIFY(players.openTableOfA());
    // A waits at its own table and B is in the hall without one; the answer is the same for both.
    for (ProtocolClient* player : {&players.a, &players.b}) {
        const QJsonObject refused = player->request(call(method, params, 5));
        QCOMPARE(refused["id"].toInt(), 5);
        QCOMPARE(errorCode(refused), 403);
        QCOMPARE(refused["error"]["message"].toString(), QString("Not in a game"));
    }
}

void TestServer::deployShipsChecksTheFleet_data()
{
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<bool>("accepted");

    // Puts one other ship into FLEET, so that each row has a single thing to be judged.
    const auto with = [](int at, const QJsonArray& ship) { return flat(replaced(FLEET, at, ship)); };
    QList<QJsonArray> reversed = FLEET;
    std::reverse(reversed.begin(), reversed.end());
    // 29 numbers, so the last ship lacks its orientation.
    QJsonArray numberShort = flat(FLEET);
    numberShort.removeLast();
    QTest::newRow("legal fleet") << flat(FLEET) << true;
    QTest::newRow("ships in another order") << flat(reversed) << true;
    QTest::newRow("ships standing down") << flat(FLEET_DOWN) << true;
    // Covers 86 to 89, whose last deck is in column 9. Starting at 87 the fourth deck would fall
    // into the next row, which must not be taken for a ship across.
    QTest::newRow("four decks up to the last column") << with(0, {4, 86, 0}) << true;
    // Covers 69, 79, 89 and 99, down to row 9. Starting at 79 the last deck would be at 109, off
    // the board.
    QTest::newRow("four decks down to the last row") << with(0, {4, 69, 1}) << true;
    QTest::newRow("four decks past the last column") << with(0, {4, 87, 0}) << false;
    QTest::newRow("four decks past the last row") << with(0, {4, 79, 1}) << false;
    // Cell 39 touches 28, the end of the ship {2, 27, 0}, by a corner, and in the next row 29 lies
    // right beside it. The ship replaced is the single one at 49.
    QTest::newRow("touching at a corner") << with(9, {1, 39, 0}) << false;
    QTest::newRow("touching at a side") << with(9, {1, 29, 0}) << false;
    QTest::newRow("overlapping") << with(9, {1, 3, 0}) << false;
    // Cells 5 to 8 are clear of the other ships, so it is the set of sizes that is wrong and not
    // the place.
    QTest::newRow("two ships of four decks") << with(1, {4, 5, 0}) << false;
    QTest::newRow("a ship of five decks") << with(0, {5, 80, 0}) << false;
    QTest::newRow("a ship of no decks") << with(9, {0, 99, 0}) << false;
    // Cell 99 touches nothing, so the number of ships is the only thing wrong.
    QTest::newRow("eleven ships") << flat(FLEET + QList<QJsonArray>{{1, 99, 0}}) << false;
    QTest::newRow("nine ships") << flat(FLEET.mid(0, 9)) << false;
    QTest::newRow("a number short") << numberShort << false;
    QTest::newRow("a cell past the board") << with(9, {1, 100, 0}) << false;
    QTest::newRow("a cell before the board") << with(9, {1, -1, 0}) << false;
    QTest::newRow("no such orientation") << with(9, {1, 49, 2}) << false;
    QTest::newRow("numbers as text") << with(9, {1, "49", 0}) << false;
    QTest::newRow("a fraction") << with(9, {1, 49.5, 0}) << false;
    QTest::newRow("triples as lists") << listOf(FLEET) << false;
    QTest::newRow("nothing") << QJsonArray{} << false;
}

// A refused fleet changes nothing: the player may still place a legal one, and the opponent
// hears of the player's fleet once, when one is taken. A second fleet is refused.
void TestServer::deployShipsChecksTheFleet()
{
    QFETCH(QJsonArray, params);
    QFETCH(bool, accepted);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());

    const QJsonObject first = battle.a.request(call("deployShips", params, 5));
    if (accepted) {
        QCOMPARE(text(first), text(answer(5, true)));
        QCOMPARE(texts(battle.b.read(1)), text(opponentDeployFinished()));
    } else {
        QCOMPARE(first["id"].toInt(), 5);
        QCOMPARE(errorCode(first), 420);
        QCOMPARE(first["error"]["message"].toString(), QString("Wrong fleet"));
        // Also shows that B heard nothing of the refused fleet: the next message B gets has to be
        // the one for this legal one.
        QVERIFY(battle.placeA());
    }
    // The fleet is legal, so the refusal is about its being the second.
    const QJsonObject again = battle.a.request(call("deployShips", flat(FLEET), 6));
    QCOMPARE(again["id"].toInt(), 6);
    QCOMPARE(errorCode(again), 421);
    // place() reads the next message of A, so this also shows that A's stream held nothing after
    // its refusal.
    QVERIFY(battle.placeB());
}

// A shoots first. A hit keeps the turn and water passes it; the shooter is shown each ship it
// sinks, the other player each shot. Water beside a sunk ship is a shot like any other.
void TestServer::shotsAreJudged()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    QVERIFY(battle.placeB());

    // The first four shots sink the ship of four decks, the last of them with the ship shown, and
    // 40 is water, which passes the turn to B.
    QCOMPARE(battle.shoot({"A0", "A10", "A20", "A30", "A40"}, 10), QByteArray());
    // 43 is a ship of one deck and sinks at once; B keeps the turn and gives it up with the water
    // at 99.
    QCOMPARE(battle.shoot({"B43", "B99"}, 20), QByteArray());
    // 80 sinks a single ship. 1 lies beside the sunk ship at 0 to 30, so A knows it is water, and
    // it still costs the turn.
    QCOMPARE(battle.shoot({"A80", "A1"}, 30), QByteArray());
    QCOMPARE(battle.shoot({"B0", "B1", "B2", "B3", "B4"}, 40), QByteArray());
}

void TestServer::wrongShotsAreRefused_data()
{
    QTest::addColumn<QString>("shooter");
    QTest::addColumn<bool>("bothPlaced");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<int>("code");

    QTest::newRow("out of turn") << "B" << true << QStringList{} << QJsonArray{99} << 430;
    QTest::newRow("after water") << "A" << true << QStringList{"A40"} << QJsonArray{41} << 430;
    // B has not placed its fleet, so it is nobody's turn yet, not even the first shooter's.
    QTest::newRow("before both fleets are placed") << "A" << false << QStringList{} << QJsonArray{99} << 430;
    // A0 was a hit and A still has the turn, so the refusal is about the cell.
    QTest::newRow("a cell hit before") << "A" << true << QStringList{"A0"} << QJsonArray{0} << 432;
    // Both shots were water, which brings the turn back to A; only then can the repeated cell be
    // the reason.
    QTest::newRow("water shot before, the turn back") << "A" << true << QStringList{"A40", "B99"} << QJsonArray{40} << 432;
    QTest::newRow("past the board") << "A" << true << QStringList{} << QJsonArray{100} << 431;
    QTest::newRow("before the board") << "A" << true << QStringList{} << QJsonArray{-1} << 431;
    QTest::newRow("a cell as text") << "A" << true << QStringList{} << QJsonArray{"5"} << 431;
    QTest::newRow("a fraction") << "A" << true << QStringList{} << QJsonArray{5.5} << 431;
    QTest::newRow("a list") << "A" << true << QStringList{} << QJsonArray{QJsonArray{5}} << 431;
    QTest::newRow("no cell") << "A" << true << QStringList{} << QJsonArray{} << 431;
}

// A refused shot changes nothing: the player who held the turn still holds it.
void TestServer::wrongShotsAreRefused()
{
    QFETCH(QString, shooter);
    QFETCH(bool, bothPlaced);
    QFETCH(QStringList, before);
    QFETCH(QJsonArray, params);
    QFETCH(int, code);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    if (bothPlaced)
        QVERIFY(battle.placeB());
    QCOMPARE(battle.shoot(before, 10), QByteArray());

    const QJsonObject refused = (shooter == "A" ? battle.a : battle.b).request(call("fire", params, 20));
    QCOMPARE(refused["id"].toInt(), 20);
    QCOMPARE(errorCode(refused), code);
    const QMap<int, QString> messages{{430, "Not your turn"}, {431, "No such cell"}, {432, "Cell already shot"}};
    QCOMPARE(refused["error"]["message"].toString(), messages.value(code));
    // The fleet held back before is placed now, so that the game can go on.
    if (!bothPlaced)
        QVERIFY(battle.placeB());
    // Cell 97 is water in both fleets and is not shot at in the rows. Being answered properly, it
    // proves that the turn is where holderAfter() says.
    QCOMPARE(battle.shoot(Battle::holderAfter(before) + "97", 30), QByteArray());
}

// A sinks B's whole fleet without a miss: A wins the bet, B is shown what is left of A's fleet
// (all of it), and both are free to play again.
void TestServer::sinkingTheFleetWinsTheGame()
{
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    QVERIFY(battle.placeB());
    QStringList moves;
    for (const QJsonArray& ship : FLEET_DOWN) {
        // A set has no order of its own, so the decks are sorted to have the same moves in every
        // run.
        QList<int> decks = decksOf(ship).values();
        std::sort(decks.begin(), decks.end());
        for (const int deck : decks)
            moves.append("A" + QString::number(deck));
    }
    // Twenty hits in a row: A keeps the turn from the first to the last, and B does not get to
    // shoot.
    QCOMPARE(battle.shoot(moves, 10), QByteArray());

    // Two messages, the result and the purse, for no ship of B is left to be shown.
    const QList<QJsonObject> toA = battle.a.read(2);
    // The server picks this id, so it is taken from A's result. B's is then compared with the same
    // one.
    const int notificationId = notificationIdOf(toA);
    QVERIFY(notificationId > 0);
    QCOMPARE(texts(toA), texts(battle.ending(true, "B", 100, notificationId)));
    QCOMPARE(texts(battle.b.read(3)), texts(battle.ending(false, "B", 100, notificationId)));
    QCOMPARE(text(battle.a.request(call("createTable", {}, 50))), text(answer(50, battle.aId)));
    // A is back in the hall with a new table, and B has been sent that list. readAnswers() skips
    // it.
    battle.b.write(text(call("createTable", {}, 51)));
    QCOMPARE(text(battle.b.readAnswers(1).value(0)), text(answer(51, battle.bId)));
}

void TestServer::timeOutLosesTheGame_data()
{
    QTest::addColumn<int>("placed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("loser");

    QTest::newRow("first shooter idle") << 2 << QStringList{} << "A";
    QTest::newRow("idle once the turn passed") << 2 << QStringList{"A40"} << "B";
    QTest::newRow("idle after a hit") << 2 << QStringList{"A0"} << "A";
    // Only A's fleet is in place, so the time is held against the one who has not placed.
    QTest::newRow("B never places") << 1 << QStringList{} << "B";
    QTest::newRow("nobody places") << 0 << QStringList{} << "";
}

// The player who lets the turn time run out loses; placing lasts one turn time from the first
// fleet, or two from the start, and a game where nobody places is drawn without a bet moved.
void TestServer::timeOutLosesTheGame()
{
    QFETCH(int, placed);
    QFETCH(QStringList, before);
    QFETCH(QString, loser);
    // Short enough to wait for, yet each step of the setup has to be done within it.
    const int turnMs = 300;
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--turn-ms", QString::number(turnMs)})));
    Battle battle(server.tcpPort());
    // Started before each move is sent, so never later than the server's clock.
    QElapsedTimer sinceLastMove;
    sinceLastMove.start();
    QVERIFY(battle.start());
    if (placed >= 1) {
        // The clock starts anew for each step, since the server gives a full turn time after each.
        // What is measured at the end is the wait after the last one.
        sinceLastMove.restart();
        QVERIFY(battle.placeA());
    }
    if (placed == 2) {
        sinceLastMove.restart();
        QVERIFY(battle.placeB());
    }
    for (const QString& move : before) {
        sinceLastMove.restart();
        QCOMPARE(battle.shoot(move, 10), QByteArray());
    }

    // A third message, B's ships, comes only if B placed a fleet.
    const QList<QJsonObject> toA = battle.a.read(placed == 2 ? 3 : 2);
    const qint64 waited = sinceLastMove.elapsed();
    // With nobody placing the limit is 600 ms from the start of the game, and in the other rows
    // 300 ms from the last step.
    QVERIFY2(waited >= (placed == 0 ? 2 * turnMs : turnMs), qPrintable(QString::number(waited)));
    const int notificationId = notificationIdOf(toA);
    QCOMPARE(texts(toA), texts(battle.ending(true, loser, 100, notificationId)));
    // B is shown ships as soon as A has placed, which is the case from one fleet on.
    QCOMPARE(texts(battle.b.read(placed >= 1 ? 3 : 2)), texts(battle.ending(false, loser, 100, notificationId)));
    QCOMPARE(text(battle.a.request(call("createTable", {}, 50))), text(answer(50, battle.aId)));
}

void TestServer::surrenderLosesTheGame_data()
{
    QTest::addColumn<int>("hallId");
    QTest::addColumn<int>("placed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("quitter");

    QTest::newRow("A before any fleet") << 1 << 0 << QStringList{} << "A";
    QTest::newRow("B with only A's fleet placed") << 1 << 1 << QStringList{} << "B";
    QTest::newRow("A on its turn, after a hit") << 1 << 2 << QStringList{"A0"} << "A";
    QTest::newRow("B waiting for its turn, in a dearer hall") << 3 << 2 << QStringList{} << "B";
}

// The answer comes first, then the end of the game for both; the bet stays moved.
void TestServer::surrenderLosesTheGame()
{
    QFETCH(int, hallId);
    QFETCH(int, placed);
    QFETCH(QStringList, before);
    QFETCH(QString, quitter);
    // The rows use halls 1 and 3 alone, with bets of 100 and 2000.
    const qint64 bet = hallId == 1 ? 100 : 2000;
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start(hallId));
    if (placed >= 1)
        QVERIFY(battle.placeA());
    if (placed == 2)
        QVERIFY(battle.placeB());
    QCOMPARE(battle.shoot(before, 10), QByteArray());

    const bool byA = quitter == "A";
    ProtocolClient& quitting = byA ? battle.a : battle.b;
    ProtocolClient& other = byA ? battle.b : battle.a;
    // The number of messages does not depend on the notification id, so 0 does for counting. The
    // real id is known only after reading.
    const int toQuitter = int(battle.ending(byA, quitter, bet, 0).size());
    const QList<QJsonObject> quitted = quitting.ask(call("surrender", {}, 30), 1 + toQuitter);
    const int notificationId = notificationIdOf(quitted);
    // The quitter's answer comes before the end of its game.
    QCOMPARE(texts(quitted), texts(QList<QJsonObject>{answer(30, true)} + battle.ending(byA, quitter, bet, notificationId)));
    QCOMPARE(texts(other.read(int(battle.ending(!byA, quitter, bet, 0).size()))),
             texts(battle.ending(!byA, quitter, bet, notificationId)));

    ProtocolClient again(server.tcpPort());
    QVERIFY(again.connected());
    // A signs in again whoever gave up, so the purse is seen from the loser's side in some rows
    // and from the winner's in others.
    const QList<QJsonObject> signedIn = again.signIn(tokenAuth(battle.aToken, 40));
    QCOMPARE(texts(signedIn.mid(1, 2)), texts({onlineUsers(2), mainPurse(byA ? 10000 - bet : 10000 + bet, 1)}));
    // The finished game is not offered for going on.
    QVERIFY(!signedIn.value(0)["result"].toObject().contains("game"));
}

void TestServer::signInRestoresTheGame_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<bool>("shooting");

    QTest::newRow("shooting, back on a socket") << false << true;
    QTest::newRow("shooting, back polling") << true << true;
    QTest::newRow("placing, back on a socket") << false << false;
    QTest::newRow("placing, back polling") << true << false;
}

// Both players sign in again on new connections while the game goes on: the answer carries the
// game with each one's own side, what it knows of the other's, whose turn it is and the time
// left; then the game goes on over the new connections.
void TestServer::signInRestoresTheGame()
{
    QFETCH(bool, overHttp);
    QFETCH(bool, shooting);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    if (shooting) {
        QVERIFY(battle.placeB());
        // A hits 0 and 10 and misses at 40; B sinks the single ship at 43 and misses at 99. That
        // leaves a ship hit but afloat, a sunk one, water on both sides and A to shoot.
        QCOMPARE(battle.shoot({"A0", "A10", "A40", "B43", "B99"}, 10), QByteArray());
    }

    std::unique_ptr<Wire> aAgain;
    if (overHttp) {
        aAgain = std::make_unique<PollingClient>(server.httpPort());
    } else {
        // The concrete type is needed first, because connected() is not part of Wire. The client
        // is moved into the common pointer afterwards.
        auto socket = std::make_unique<ProtocolClient>(server.tcpPort());
        QVERIFY(socket->connected());
        aAgain = std::move(socket);
    }
    ProtocolClient bAgain(server.tcpPort());
    QVERIFY(bAgain.connected());
    QList<QJsonObject> aBack = aAgain->signIn(tokenAuth(battle.aToken, 60));
    // The fifth message is the list of the hall, in which the players still are.
    aBack += aAgain->read(1);
    QList<QJsonObject> bBack = bAgain.signIn(tokenAuth(battle.bToken, 61));
    bBack += bAgain.read(1);
    // The old sockets are open all this time, and the count stays at 2 for the same two players.
    QCOMPARE(texts(aBack.mid(1)), texts({onlineUsers(2), mainPurse(10000), halls(), tables()}));
    QCOMPARE(texts(bBack.mid(1)), texts({onlineUsers(2), mainPurse(10000), halls(), tables()}));

    const QJsonObject aAnswer = aBack.value(0);
    const QJsonObject bAnswer = bBack.value(0);
    const QJsonObject aGame = aAnswer["result"]["game"].toObject();
    const QJsonObject bGame = bAnswer["result"]["game"].toObject();
    const QJsonObject started = startGame(1, 100, battle.aId, battle.bId)["params"][0].toObject();
    // Builds the expected game around the time that the server gave. If that time is out of range,
    // the object returned holds only the timer, so the comparison fails and shows the value.
    const auto restored = [&started](const QJsonObject& game, QJsonObject state) {
        const int timer = game["state"]["timer"].toInt();
        state.insert("timer", timer);
        QJsonObject expected = started;
        expected.insert("state", state);
        return timer > 0 && timer <= 30000 ? expected : QJsonObject{{"timer", timer}};
    };
    // A's own side shows its ships, with B's shots written over them if there were any.
    const QJsonObject ownA{{"field", field(FLEET, shooting ? QMap<int, int>{{43, 2}, {99, 1}} : QMap<int, int>{})},
                           {"ships", listOf(FLEET)}};
    if (shooting) {
        const QMap<int, int> shotsOfA{{0, 2}, {10, 2}, {40, 1}};
        const QMap<int, int> shotsOfB{{43, 2}, {99, 1}};
        // A's view of B has its own three shots and nothing else. The ship of four decks was hit
        // twice but not sunk, so the list of ships is empty.
        QCOMPARE(text(aGame), text(restored(aGame, {{"currentPlayer", battle.aId},
                                                    {"mySide", ownA},
                                                    {"opponentSide", QJsonObject{{"field", field({}, shotsOfA)},
                                                                                 {"ships", QJsonArray{}}}}})));
        // B sees the sunk single ship of A by its triple; the other nine stay unknown to it.
        QCOMPARE(text(bGame), text(restored(bGame, {{"currentPlayer", battle.aId},
                                                    {"mySide", QJsonObject{{"field", field(FLEET_DOWN, shotsOfA)},
                                                                           {"ships", listOf(FLEET_DOWN)}}},
                                                    {"opponentSide", QJsonObject{{"field", field({}, shotsOfB)},
                                                                                 {"ships", QJsonArray{QJsonArray{1, 43, 0}}}}}})));
        // 20 is the third deck of the ship at 0, so it is a hit that sinks nothing, and the answer
        // stands alone. It also shows that the shots made before the new sign-in still count.
        QCOMPARE(texts(aAgain->ask(call("fire", {20}, 70), 1)), text(answer(70, 2)));
        QCOMPARE(texts(bAgain.read(1)), text(opponentFire(20)));
    } else {
        // Nobody may shoot yet, hence player 0. A has its own side only, as B has not placed.
        QCOMPARE(text(aGame), text(restored(aGame, {{"currentPlayer", 0}, {"mySide", ownA}})));
        // B has no side of its own yet. The other's is there but blank, which tells that A has
        // placed without telling where.
        QCOMPARE(text(bGame),
                 text(restored(bGame, {{"currentPlayer", 0},
                                       {"opponentSide", QJsonObject{{"field", field({})}, {"ships", QJsonArray{}}}}})));
        // B's fleet is taken on the new connection, and A hears of it on its own new one.
        QCOMPARE(text(bAgain.request(call("deployShips", flat(FLEET_DOWN), 70))), text(answer(70, true)));
        QCOMPARE(texts(aAgain->read(1)), text(opponentDeployFinished()));
    }
}

void TestServer::resultMissedOffLineFollowsTheSignIn_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<QStringList>("before");

    QTest::newRow("back on a socket, after a few shots") << false << QStringList{"A0", "A10", "A40", "B43"};
    QTest::newRow("back polling, before any shot") << true << QStringList{};
}

// A loses its connection in the middle of the game, and B gives up before A is back: A is told
// the result right after its next sign-in, once, and is in no game any more.
void TestServer::resultMissedOffLineFollowsTheSignIn()
{
    QFETCH(bool, overHttp);
    QFETCH(QStringList, before);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments()));
    Battle battle(server.tcpPort());
    QVERIFY(battle.start());
    QVERIFY(battle.placeA());
    QVERIFY(battle.placeB());
    QCOMPARE(battle.shoot(before, 10), QByteArray());

    battle.a.close();
    // Waiting for this push makes sure the server has noticed A's going before B gives up.
    // Otherwise the result could still go to the old socket.
    QCOMPARE(texts(battle.b.read(1)), text(onlineUsers(1)));
    // The four are the answer, the ships of A still afloat, the result and the purse.
    const QList<QJsonObject> gaveUp = battle.b.ask(call("surrender", {}, 30), 4);
    const int notificationId = notificationIdOf(gaveUp);
    QCOMPARE(texts(gaveUp), texts(QList<QJsonObject>{answer(30, true)} + battle.ending(false, "B", 100, notificationId)));

    std::unique_ptr<Wire> aAgain;
    if (overHttp) {
        aAgain = std::make_unique<PollingClient>(server.httpPort());
    } else {
        auto socket = std::make_unique<ProtocolClient>(server.tcpPort());
        QVERIFY(socket->connected());
        aAgain = std::move(socket);
    }
    QList<QJsonObject> back = aAgain->signIn(tokenAuth(battle.aToken, 40));
    // Behind the usual four comes the missed result, in the place where a player in a hall would
    // get the tables.
    back += aAgain->read(1);
    QVERIFY(!back.value(0)["result"].toObject().contains("game"));
    QJsonObject missed;
    // Of what A would have heard at the end, only the result is sent later. The purse is part of
    // every sign-in and already holds the new balance.
    for (const QJsonObject& message : battle.ending(true, "B", 100, notificationId))
        if (message["method"] == "gameResult")
            missed = message;
    QCOMPARE(texts(back.mid(1)), texts({onlineUsers(2), mainPurse(10100, 1), halls(), missed}));

    PollingClient aThird(server.httpPort());
    // signIn() reads four messages here; a repeated result would be the fifth and would meet the
    // next read.
    QCOMPARE(texts(aThird.signIn(tokenAuth(battle.aToken, 50)).mid(1)), texts({onlineUsers(2), mainPurse(10100, 1), halls()}));
    const QList<QJsonObject> next = aThird.ask(call("leaveHall", {}, 51), 1);
    QCOMPARE(next.value(0)["id"].toInt(), 51);
    // The refusal for being in no hall is the next message, so the result came once, and the place
    // in the hall went with the connection.
    QCOMPARE(errorCode(next.value(0)), 401);
}

void TestServer::botJoinsALonelyTable_data()
{
    QTest::addColumn<QString>("meanwhile");

    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the table closed and opened again") << "reopened";
    QTest::newRow("a player joined") << "joined";
}

// A table that waits alone for the delay gets the bot, which thinks before it places its
// fleet; a table opened again waits the whole delay again, and a table joined gets no bot.
void TestServer::botJoinsALonelyTable()
{
    QFETCH(QString, meanwhile);
    // The two times differ and are checked one after the other: the bot comes after the first and
    // places its fleet after the second.
    const int delayMs = 300;
    const int thinkMs = 200;
    LocalServerProcess server;
    QVERIFY(server.start(
        serverArguments({"--bot-delay-ms", QString::number(delayMs), "--bot-think-ms", QString::number(thinkMs)})));
    TwoPlayers players(server.tcpPort());
    QVERIFY(players.enterCheapestHall());
    QElapsedTimer waiting;
    // Started before the table is opened, so the time measured cannot be shorter than the one the
    // server waited.
    waiting.start();
    QVERIFY(players.openTableOfA());

    if (meanwhile == "joined") {
        QCOMPARE(players.b.ask(call("joinTable", {players.aId}, 4), 3).size(), 3);
        QCOMPARE(players.a.read(2).size(), 2);
        // Twice the delay, so that a bot still on its way would have come by now.
        QTest::qWait(2 * delayMs);
        // 403 means that A is still in its game. It being the next message also shows that nothing
        // came from a bot meanwhile.
        QCOMPARE(errorCode(players.a.request(call("leaveTable", {}, 9))), 403);
        return;
    }
    if (meanwhile == "reopened") {
        QCOMPARE(texts(players.a.ask(call("leaveTable", {}, 4), 2)), texts({answer(4, true), tables()}));
        QCOMPARE(texts(players.b.read(1)), text(tables()));
        // Half the delay passes with no table open. A wait left over from the first table would
        // then end too early for the second and fail the check on the time.
        QTest::qWait(delayMs / 2);
        waiting.restart();
        QVERIFY(players.openTableOfA());
    }
    const QList<QJsonObject> joined = players.a.read(2);
    QVERIFY2(waiting.elapsed() >= delayMs, qPrintable(QString::number(waiting.elapsed())));
    const QJsonObject started = joined.value(0);
    const qint64 botId = started["params"][0]["players"][1]["id"].toInteger();
    // The bot has an id of the players' kind, which must not be that of anyone at hand.
    QVERIFY(botId >= 1000000 && botId != players.aId && botId != players.bId);
    // The bot looks like any player but for its name.
    QJsonObject bot = record(botId);
    bot.insert("name", "Bot");
    QCOMPARE(texts(joined), texts({push("startGame", QJsonArray{QJsonObject{{"id", 1},
                                                                             {"bet", 100},
                                                                             {"players", QJsonArray{record(players.aId), bot}},
                                                                             {"turnTimeout", 30000}}}),
                                   tables()}));
    QCOMPARE(texts(players.a.read(1)), text(opponentDeployFinished()));
    // Measured from the opening of the table: 300 ms until the bot comes and 200 ms more until it
    // has placed its fleet.
    QVERIFY2(waiting.elapsed() >= delayMs + thinkMs, qPrintable(QString::number(waiting.elapsed())));
}

void TestServer::gameAgainstTheBotIsJudged_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<QString>("seed");

    QTest::newRow("socket") << false << "1";
    QTest::newRow("socket, another seed") << false << "2";
    QTest::newRow("http polling") << true << "3";
}

// A whole game against the bot, to its result: every answer to the player's shots agrees with
// one legal fleet, which the ships shown as they sink and the rest shown at the end make up;
// the bot never shoots a cell twice nor one it knows is water, and hunts around its hits;
// whoever sinks the other's fleet wins the bet.
void TestServer::gameAgainstTheBotIsJudged()
{
    QFETCH(bool, overHttp);
    QFETCH(QString, seed);
    LocalServerProcess server;
    // Without delays the bot answers at once, and the seed settles its fleet and its shots.
    QVERIFY(server.start(serverArguments({"--bot-delay-ms", "0", "--bot-think-ms", "0", "--seed", seed})));
    std::unique_ptr<Wire> me;
    if (overHttp) {
        me = std::make_unique<PollingClient>(server.httpPort());
    } else {
        auto socket = std::make_unique<ProtocolClient>(server.tcpPort());
        QVERIFY(socket->connected());
        me = std::move(socket);
    }
    const BotGame game = playAgainstBot(*me);
    QVERIFY2(game.failure.isEmpty(), game.failure.constData());
    QJsonObject bot = record(game.botId);
    bot.insert("name", "Bot");
    QCOMPARE(text(game.started), text(push("startGame", QJsonArray{QJsonObject{{"id", 1},
                                                                                {"bet", 100},
                                                                                {"players", QJsonArray{record(game.myId), bot}},
                                                                                {"turnTimeout", 30000}}})));

    QSet<int> hits;
    QSet<int> water;
    // Each shot was answered, so the two lists can be walked together.
    QCOMPARE(game.myAnswers.size(), game.myShots.size());
    for (qsizetype i = 0; i < game.myShots.size(); ++i) {
        QVERIFY(game.myAnswers[i] == 1 || game.myAnswers[i] == 2);
        (game.myAnswers[i] == 2 ? hits : water).insert(game.myShots[i]);
    }
    // The bot's fleet is not known in advance. It is put together from the ships shown at the end
    // and those shown as they sank.
    QList<QJsonArray> botFleet = shipsOf(game.remaining);
    for (const auto& [shot, ship] : game.sunk) {
        // The ship has to contain the cell of the shot after which it was shown.
        QVERIFY(decksOf(ship).contains(shot));
        // The player shoots in rising order, so when a ship sinks all its decks have been hit and
        // none has a higher number than that last shot.
        for (const int deck : decksOf(ship))
            QVERIFY(hits.contains(deck) && deck <= shot);
        botFleet.append(ship);
    }
    // Checks the ships as a whole: a ship shown twice or left out would give wrong sizes or ships
    // that touch.
    QVERIFY(isLegalFleet(botFleet));
    // All hits must lie on the fleet and no water shot may, or an answer during the game
    // contradicted the ships shown.
    QVERIFY(cellsOf(botFleet).contains(hits));
    QVERIFY(!cellsOf(botFleet).intersects(water));
    const bool won = hits == cellsOf(botFleet);
    // Ships are left to show exactly when the player did not sink them all.
    QCOMPARE(game.remaining.isEmpty(), won);

    const QSet<int> mine = cellsOf(FLEET);
    const QSet<int> botShots(game.botShots.begin(), game.botShots.end());
    // The set drops repeated cells, so equal sizes mean that the bot shot no cell twice.
    QCOMPARE(botShots.size(), game.botShots.size());
    for (qsizetype k = 0; k < game.botShots.size(); ++k)
        QVERIFY2(wrongBotShot(game.botShots, k).isEmpty(), qPrintable(wrongBotShot(game.botShots, k)));
    // If the player did not win, the bot must have hit every cell of FLEET; another end, such as
    // time running out, is not accepted.
    if (!won)
        QVERIFY(botShots.contains(mine));

    const int botPoints = int((botShots & mine).size());
    const int notificationId = game.result.at(0).toInt();
    QVERIFY(notificationId > 0);
    // The bot gets a result like a player's, with its own points and the bet taken or given.
    QCOMPARE(text(push("gameResult", game.result)),
             text(gameResult(notificationId, 1, resultRecord(game.myId, won ? 2 : 0, won ? 100 : -100, int(hits.size())),
                             resultRecord(game.botId, won ? 0 : 2, won ? -100 : 100, botPoints, "Bot"))));
    QCOMPARE(text(game.purse), text(QJsonObject{{"money", won ? 10100 : 9900}, {"entry_count", 1}}));
    // The player is free again, and the answer comes next, so nothing of the game is left unread.
    QCOMPARE(text(me->request(call("createTable", {}, 99))), text(answer(99, game.myId)));
}

// The same seed replays the same game against the same shots; another seed plays another.
void TestServer::botGamesReplayWithTheirSeed()
{
    // Every call starts a new server, so the games share nothing but the seed. The player's cells
    // come in the same order each time and cannot make a difference.
    const auto play = [this](const QString& seed) {
        LocalServerProcess server;
        if (!server.start(serverArguments({"--bot-delay-ms", "0", "--bot-think-ms", "0", "--seed", seed})))
            return BotGame{.failure = "no server"};
        ProtocolClient me(server.tcpPort());
        if (!me.connected())
            return BotGame{.failure = "not connected"};
        return playAgainstBot(me);
    };
    const BotGame first = play("5");
    const BotGame again = play("5");
    const BotGame other = play("6");
    for (const BotGame* game : {&first, &again, &other})
        QVERIFY2(game->failure.isEmpty(), game->failure.constData());
    // The player's answers depend on where the bot's ships lie, and the bot's shots on its
    // choices; both have to repeat.
    QCOMPARE(again.myAnswers, first.myAnswers);
    QCOMPARE(again.botShots, first.botShots);
    // The same cells give other answers, which means the other seed placed the ships differently.
    QVERIFY(other.myAnswers != first.myAnswers);
}

void TestServer::noticeFollowsEachSignIn_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::addColumn<QString>("notice");

    QTest::newRow("socket, plain text") << false << "The server stops at noon.";
    // The text is JSON but is passed on as a plain text, for the client to take apart.
    QTest::newRow("polling, a text per locale") << true << R"({"en_EN":"Closing soon","de_DE":"Bald geschlossen"})";
}

// The notice comes last after every sign-in, a new player's or a returning one's, and never
// after a refused one.
void TestServer::noticeFollowsEachSignIn()
{
    QFETCH(bool, overHttp);
    QFETCH(QString, notice);
    LocalServerProcess server;
    QVERIFY(server.start(serverArguments({"--notice", notice})));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    // The count matters on the socket alone; over HTTP whatever the reply brought is returned, so
    // an additional message would show there by itself.
    const auto signIn = [&](const QJsonObject& auth, const QString& token, int count) {
        return overHttp ? post(server.httpPort(), token, text(auth)) : client.ask(auth, count);
    };
    const QJsonObject told = push("notification", QJsonArray{notice});

    const QList<QJsonObject> first = signIn(guestAuth(1), QString(), 5);
    QCOMPARE(texts(first.mid(1)), texts({onlineUsers(1), mainPurse(10000), halls(), told}));
    const QJsonObject firstAnswer = first.value(0);
    const QString token = firstAnswer["result"]["authToken"].toString();
    const QList<QJsonObject> again = signIn(tokenAuth(token, 2), token, 5);
    const QJsonObject againAnswer = again.value(0);
    QCOMPARE(againAnswer["result"]["authToken"].toString(), token);
    QCOMPARE(texts(again.mid(1)), texts({onlineUsers(1), mainPurse(10000), halls(), told}));

    const QList<QJsonObject> refused = signIn(tokenAuth("NoSuchToken123", 3), QString(), 1);
    // Over HTTP this size proves that no notice came with the refusal. On the socket a late one
    // would not be seen here, which is what the request below is for.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(errorCode(refused.first()), 302);
    if (!overHttp)
        QCOMPARE(client.request(call("enterHall", {1}, 4))["id"].toInt(), 4);
}

// Makes the main function with an event loop but without a GUI. The moc output is included after
// it because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"

QJsonObject socialAuth(const QString& socialId, const QString& key, int id)
{
    // The social id with its prefix is the fifth parameter and the key the sixth.
    return authWith({"AND", "0.0.11", "2016.02.16", "", "FB" + socialId, key}, id);
}

void TestServer::socialAuthNeedsTheNetworksKey_data()
{
    QTest::addColumn<QString>("socialId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("the player's key") << "501" << "mira-key" << true;
    QTest::newRow("a wrong key") << "501" << "guessed" << false;
    // This id is known to the server as a friend, but the key belongs to the player's own login
    // and must not open another one.
    QTest::newRow("a friend without a login") << "502" << "mira-key" << false;
    QTest::newRow("nobody's id") << "999" << "mira-key" << false;
}

void TestServer::socialAuthNeedsTheNetworksKey()
{
    QFETCH(QString, socialId);
    QFETCH(QString, key);
    QFETCH(bool, signedIn);
    LocalServerProcess server;
    QVERIFY(startSocial(server));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    const QJsonObject first = client.request(socialAuth(socialId, key, 1));
    // Rows with a wrong login must have no result; their code is looked at below.
    QCOMPARE(first.contains("result"), signedIn);
    if (!signedIn) {
        QCOMPARE(first["error"]["code"].toInt(), 300);
        return;
    }
    // Takes the count, the purse and the halls off the first socket; they are of no interest here.
    client.read(3);
    // The same social login is the same player.
    ProtocolClient again(server.tcpPort());
    QVERIFY(again.connected());
    QJsonObject second = again.signIn(socialAuth(socialId, key, 1)).value(0);
    QCOMPARE(second.value("result").toObject().value("userId"), first.value("result").toObject().value("userId"));
}

void TestServer::socialFriendsAreRankedAndPushed()
{
    LocalServerProcess server;
    QVERIFY(startSocial(server));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    QJsonObject signedIn = client.signIn(socialAuth("501", "mira-key", 1)).value(0);
    const qint64 userId = signedIn.value("result").toObject().value("userId").toInteger();
    // The friends are sent out of order and with an id that does not exist, so the server has to
    // sort and sift them.
    const QList<QJsonObject> messages = client.ask(call("updateSocialFriends", {"503", "502", "nobody"}, 2), 3);
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages[0], answer(2, QJsonObject{}));
    QCOMPARE(messages[1]["method"].toString(), QStringLiteral("setTop"));
    QCOMPARE(messages[2]["method"].toString(), QStringLiteral("setFriends"));
    const QJsonArray rows = messages[2]["params"].toArray();
    // Each row is put into one line of text, so that a failed comparison shows the whole ranking.
    QStringList ranked;
    for (const QJsonValue& row : rows)
        ranked << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(row["place"].toInt())
                      .arg(row["name"].toString(), row["socialId"].toString())
                      .arg(row["money"].toInteger())
                      .arg(row["online"].toBool() ? QStringLiteral("online") : QStringLiteral("away"));
    // Ordered by money, 48200, 10000, 9000, with the signed-in player among the friends. The
    // unknown id is left out, and only the player who is signed in is on line.
    QCOMPARE(ranked, (QStringList{"1 Oskar FB502 48200 away", "2 Mira FB501 10000 online", "3 Lena FB503 9000 away"}));
    QCOMPARE(rows[1].toObject().value("id").toInteger(), userId);
    QJsonArray top = rows;
    // The smallest 32-bit int, written as a difference because 2147483648 without its sign does
    // not fit into an int. "setTop" carries it in front of the same rows that "setFriends" has.
    top.prepend(-2147483647 - 1);
    QCOMPARE(messages[1]["params"].toArray(), top);
}

void TestServer::aGuestsFriendsAreOnlyAnswered()
{
    LocalServerProcess server;
    QVERIFY(startSocial(server));
    ProtocolClient client(server.tcpPort());
    QVERIFY(client.connected());
    client.signIn(guestAuth(1));
    // Asks for two messages though one is expected: the read then waits out its time limit, and
    // the list of one proves that no push followed.
    QCOMPARE(client.ask(call("updateSocialFriends", {"502"}, 2), 2), QList<QJsonObject>{answer(2, QJsonObject{})});
}
