#pragma once

#include "Cells.h"
#include "LocalServerProcess.h"
#include "ShipTriple.h"
#include "TimeScale.h"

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

// Messages, wires and scripted players for the tests of the local server.
namespace ServerWire {

inline const QByteArray SECRET = "do-not-serve-me";

inline QJsonObject authWith(const QJsonArray& params, int id)
{
    return {{"method", "auth"}, {"params", params}, {"id", id}};
}

inline QJsonObject guestAuth(int id)
{
    return authWith({"AND", "0.0.11", "2016.02.16", ""}, id);
}

inline QJsonObject tokenAuth(const QString& token, int id)
{
    return authWith({token}, id);
}

inline QJsonObject deviceAuth(const QString& deviceId, int id)
{
    return authWith({"AND", "0.0.11", "2016.02.16", "", "MD" + deviceId}, id);
}

inline QJsonObject push(const QString& method, const QJsonValue& params)
{
    return {{"method", method}, {"params", params}};
}

inline QJsonObject onlineUsers(int count)
{
    return push("setOnlineUsers", QJsonArray{count});
}

inline QJsonObject mainPurse(qint64 money, int games = 0)
{
    return push("updateMoney", QJsonArray{QJsonObject{{"money", money}, {"entry_count", games}}});
}

inline QJsonObject halls(int turnMs = 30000)
{
    const auto hall = [turnMs](int id, int bet, bool forVipOnly) {
        return QJsonObject{{"id", id}, {"bet", bet}, {"forVipOnly", forVipOnly}, {"timer", turnMs}};
    };
    return push("setHalls", QJsonArray{hall(1, 100, false), hall(2, 500, false), hall(3, 2000, false), hall(4, 10000, true)});
}

inline QJsonObject call(const QString& method, const QJsonArray& params, int id)
{
    return {{"method", method}, {"params", params}, {"id", id}};
}

inline QJsonObject answer(int id, const QJsonValue& result)
{
    return {{"id", id}, {"result", result}};
}

// A player as tables and games show it; the players of this server have no names or pictures.
inline QJsonObject record(qint64 userId)
{
    return {{"id", userId}, {"name", ""}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", false}};
}

inline QJsonObject tables(const QJsonArray& creators = {})
{
    return push("setTables", creators);
}

inline QJsonObject startGame(int gameId, int bet, qint64 first, qint64 second)
{
    return push("startGame", QJsonArray{QJsonObject{
        {"id", gameId}, {"bet", bet}, {"players", QJsonArray{record(first), record(second)}}, {"turnTimeout", 30000}}});
}

inline int errorCode(const QJsonObject& answer)
{
    return answer["error"]["code"].toInt();
}

inline QByteArray text(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// One message per line, so that a failed comparison shows both sides.
inline QByteArray texts(const QList<QJsonObject>& messages)
{
    QByteArrayList lines;
    for (const QJsonObject& message : messages)
        lines.append(text(message));
    return lines.join('\n');
}

inline QList<QJsonObject> parseFrames(const QByteArray& bytes)
{
    QList<QJsonObject> messages;
    for (const QByteArray& piece : bytes.split('\x03'))
        if (!piece.isEmpty())
            messages.append(QJsonDocument::fromJson(piece).object());
    return messages;
}

// One player's way to the server: requests go out, answers and pushes come back in order.
class Wire
{
public:
    virtual ~Wire() = default;
    virtual void write(const QByteArray& bytes) = 0;
    // The next `count` messages, or fewer when they do not arrive in time.
    virtual QList<QJsonObject> read(int count) = 0;

    // The next `count` answers, skipping the pushes in between.
    QList<QJsonObject> readAnswers(int count)
    {
        QList<QJsonObject> answers;
        while (answers.size() < count) {
            const QList<QJsonObject> next = read(1);
            if (next.isEmpty())
                break;
            if (next.first().contains("id"))
                answers += next;
        }
        return answers;
    }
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
        return read(count);
    }
    // The answer to a sign-in and the pushes that follow it.
    QList<QJsonObject> signIn(const QJsonObject& auth)
    {
        write(text(auth));
        return read(4);
    }
    // Signs a new guest in and returns its user id.
    qint64 signInGuest()
    {
        const QJsonObject answer = signIn(guestAuth(1)).value(0);
        return answer["result"]["userId"].toInteger();
    }
};

// A socket client of the protocol: requests go out as bare JSON text, answers come back
// ended by 0x03.
class ProtocolClient : public Wire
{
public:
    explicit ProtocolClient(quint16 port) { _socket.connectToHost(QHostAddress::LocalHost, port); }

    bool connected() { return _socket.waitForConnected(TimeScale::ms(3000)); }
    void write(const QByteArray& bytes) override
    {
        _socket.write(bytes);
        _socket.flush();
    }
    QList<QJsonObject> read(int count) override
    {
        // Waiting on the socket itself answers as soon as the bytes come.
        // Not scaled: a read that expects nothing more waits this long, and the server's pings
        // come every 10 s.
        const QDeadlineTimer deadline(3000);
        _buffer += _socket.readAll();
        while (_buffer.count('\x03') < count && _socket.waitForReadyRead(int(deadline.remainingTime())))
            _buffer += _socket.readAll();
        QList<QJsonObject> messages;
        while (messages.size() < count && _buffer.contains('\x03')) {
            const qsizetype end = _buffer.indexOf('\x03');
            messages += parseFrames(_buffer.left(end + 1));
            _buffer.remove(0, end + 1);
        }
        return messages;
    }
    void close() { _socket.disconnectFromHost(); }

private:
    QTcpSocket _socket;
    QByteArray _buffer;
};

// Two guests on one server: A signs in first, so it is told of B.
struct TwoPlayers
{
    explicit TwoPlayers(quint16 port)
        : a(port)
        , b(port)
    {
    }

    bool signIn()
    {
        if (!a.connected() || !b.connected())
            return false;
        const QJsonObject signedIn = a.signIn(guestAuth(1)).value(0);
        aId = signedIn["result"]["userId"].toInteger();
        aToken = signedIn["result"]["authToken"].toString();
        const QJsonObject signedInB = b.signIn(guestAuth(1)).value(0);
        bId = signedInB["result"]["userId"].toInteger();
        bToken = signedInB["result"]["authToken"].toString();
        return aId > 0 && bId > 0 && texts(a.read(1)) == text(onlineUsers(2));
    }
    bool enter(ProtocolClient& player, int hallId)
    {
        return texts(player.ask(call("enterHall", {hallId}, 2), 2)) == texts({answer(2, true), tables()});
    }
    bool enterCheapestHall() { return signIn() && enter(a, 1) && enter(b, 1); }
    // A opens its table, and B, in the same hall, is told.
    bool openTableOfA()
    {
        const QJsonObject listed = tables({record(aId)});
        return texts(a.ask(call("createTable", {}, 3), 2)) == texts({answer(3, aId), listed})
            && texts(b.read(1)) == text(listed);
    }

    ProtocolClient a;
    ProtocolClient b;
    qint64 aId = 0;
    qint64 bId = 0;
    QString aToken;
    QString bToken;
};

// Two legal fleets: A's lies in rows 0, 2 and 4, all ships across; B's stands down in the top
// left corner, with its single ships in row 8. Row 9 is water in both.
inline const QList<QJsonArray> FLEET{{4, 0, 0}, {3, 5, 0}, {3, 20, 0}, {2, 24, 0}, {2, 27, 0},
                              {2, 40, 0}, {1, 43, 0}, {1, 45, 0}, {1, 47, 0}, {1, 49, 0}};
inline const QList<QJsonArray> FLEET_DOWN{{4, 0, 1}, {3, 2, 1}, {3, 4, 1}, {2, 6, 1}, {2, 8, 1},
                                   {2, 36, 1}, {1, 80, 0}, {1, 82, 0}, {1, 84, 0}, {1, 86, 0}};

inline QJsonArray flat(const QList<QJsonArray>& ships)
{
    QJsonArray numbers;
    for (const QJsonArray& ship : ships)
        for (const QJsonValue& number : ship)
            numbers.append(number);
    return numbers;
}

inline QJsonArray listOf(const QList<QJsonArray>& ships)
{
    QJsonArray list;
    for (const QJsonArray& ship : ships)
        list.append(ship);
    return list;
}

inline QList<QJsonArray> shipsOf(const QJsonArray& list)
{
    QList<QJsonArray> ships;
    for (const QJsonValue& ship : list)
        ships.append(ship.toArray());
    return ships;
}

inline QList<QJsonArray> replaced(QList<QJsonArray> ships, int at, const QJsonArray& ship)
{
    ships[at] = ship;
    return ships;
}

inline QSet<int> decksOf(const QJsonArray& ship)
{
    QSet<int> cells;
    if (const std::optional<ShipTriple> triple = ShipTriple::fromJson(ship))
        for (const ColumnRow& deck : triple->decks())
            cells.insert(Cells::getCellIndex(deck.column, deck.row));
    return cells;
}

inline QSet<int> cellsOf(const QList<QJsonArray>& ships)
{
    QSet<int> cells;
    for (const QJsonArray& ship : ships)
        cells += decksOf(ship);
    return cells;
}

// Ten ships of the fleet's sizes on the board, none touching another.
inline bool isLegalFleet(const QList<QJsonArray>& ships)
{
    QList<int> sizes;
    Cells board;
    for (const QJsonArray& ship : ships) {
        const std::optional<ShipTriple> triple = ShipTriple::fromJson(ship);
        if (!triple || !board.isFreeCells(triple->column, triple->row, triple->size, triple->vertical))
            return false;
        board.addShip(triple->column, triple->row, triple->size, triple->vertical);
        sizes.append(triple->size);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes == QList<int>{1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
}

// 100 codes: 3 on the ships' cells, then the marks written over them.
inline QJsonArray field(const QList<QJsonArray>& ships, const QMap<int, int>& marks = {})
{
    QJsonArray codes;
    const QSet<int> cells = cellsOf(ships);
    for (int index = 0; index < 100; ++index)
        codes.append(marks.value(index, cells.contains(index) ? 3 : 0));
    return codes;
}

inline QJsonObject opponentFire(int index)
{
    return push("opponentFire", QJsonArray{index});
}

inline QJsonObject showShips(const QList<QJsonArray>& ships)
{
    return push("showShips", listOf(ships));
}

inline QJsonObject opponentDeployFinished()
{
    return push("opponentDeployFinished", QJsonArray{});
}

// A player's record in "gameResult". Statuses: 2 won, 1 drew, 0 lost.
inline QJsonObject resultRecord(qint64 userId, int status, qint64 money, int points, const QString& name = QString())
{
    QJsonObject result = record(userId);
    result.insert("name", name);
    result.insert("status", status);
    result.insert("money", money);
    result.insert("points", points);
    result.insert("elo", 0);
    return result;
}

inline QJsonObject gameResult(int notificationId, int gameId, const QJsonObject& first, const QJsonObject& second)
{
    return push("gameResult", QJsonArray{notificationId, 0, gameId, first, second});
}

// The notification id of the first "gameResult" among the messages, which the server picks.
inline int notificationIdOf(const QList<QJsonObject>& messages)
{
    for (const QJsonObject& message : messages)
        if (message["method"].toString() == "gameResult")
            return message["params"][0].toInt();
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
        return signIn() && enter(a, hallId) && enter(b, hallId) && openTableOfA()
            && b.ask(call("joinTable", {aId}, 4), 3).size() == 3 && a.read(2).size() == 2;
    }
    bool placeA() { return aPlaced = place(a, b, FLEET); }
    bool placeB() { return bPlaced = place(b, a, FLEET_DOWN); }
    // One shot the server must take, such as "A40": the shooter is answered 1 or 2 and shown
    // the ship it sinks, the other is told of the shot. Empty when so, else what came.
    QByteArray shoot(const QString& move, int id)
    {
        const bool byA = move.startsWith('A');
        const int cell = move.mid(1).toInt();
        const QList<QJsonArray>& target = byA ? FLEET_DOWN : FLEET;
        QSet<int>& shots = byA ? shotsOfA : shotsOfB;
        shots.insert(cell);
        QList<QJsonObject> toShooter{answer(id, cellsOf(target).contains(cell) ? 2 : 1)};
        for (const QJsonArray& ship : target)
            if (decksOf(ship).contains(cell) && shots.contains(decksOf(ship)))
                toShooter.append(showShips({ship}));
        ProtocolClient& shooter = byA ? a : b;
        ProtocolClient& other = byA ? b : a;
        const QList<QJsonObject> shooterGot = shooter.ask(call("fire", {cell}, id), int(toShooter.size()));
        const QList<QJsonObject> otherGot = other.read(1);
        if (texts(shooterGot) == texts(toShooter) && texts(otherGot) == text(opponentFire(cell)))
            return {};
        return "expected\n" + texts(toShooter) + "\n" + text(opponentFire(cell)) + "\ngot\n" + texts(shooterGot) + "\n"
             + texts(otherGot);
    }
    QByteArray shoot(const QStringList& moves, int firstId)
    {
        for (const QString& move : moves)
            if (const QByteArray failed = shoot(move, firstId++); !failed.isEmpty())
                return failed;
        return {};
    }

    // Whoever the player is who holds the turn after these moves, A shooting first.
    static QString holderAfter(const QStringList& moves)
    {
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
        const QList<QJsonArray> left = afloat(toA ? FLEET_DOWN : FLEET, toA ? shotsOfA : shotsOfB);
        if ((toA ? bPlaced : aPlaced) && !left.isEmpty())
            messages.append(showShips(left));
        const auto status = [&](const QString& player) { return loser.isEmpty() ? 1 : loser == player ? 0 : 2; };
        const auto chips = [&](const QString& player) { return loser.isEmpty() ? 0 : loser == player ? -bet : bet; };
        messages.append(gameResult(notificationId, 1,
                                   resultRecord(aId, status("A"), chips("A"), int((shotsOfA & cellsOf(FLEET_DOWN)).size())),
                                   resultRecord(bId, status("B"), chips("B"), int((shotsOfB & cellsOf(FLEET)).size()))));
        messages.append(mainPurse(10000 + chips(toA ? "A" : "B"), 1));
        return messages;
    }

    QSet<int> shotsOfA;
    QSet<int> shotsOfB;
    bool aPlaced = false;
    bool bPlaced = false;

private:
    static QList<QJsonArray> afloat(const QList<QJsonArray>& fleet, const QSet<int>& shots)
    {
        QList<QJsonArray> ships;
        for (const QJsonArray& ship : fleet)
            if (!shots.contains(decksOf(ship)))
                ships.append(ship);
        return ships;
    }
    static bool place(ProtocolClient& player, ProtocolClient& other, const QList<QJsonArray>& fleet)
    {
        return text(player.request(call("deployShips", flat(fleet), 5))) == text(answer(5, true))
            && texts(other.read(1)) == text(opponentDeployFinished());
    }
};

// Everything a player saw of one game against the bot, played the way a client plays it: the
// fleet is FLEET, and the player fires at cells 0 to 99 in order whenever it holds the turn.
struct BotGame
{
    qint64 myId = 0;
    qint64 botId = 0;
    QJsonObject started;
    QList<int> myShots;
    QList<int> myAnswers;
    QList<int> botShots;
    // Each ship shown right after a hit, with the shot that sank it.
    QList<QPair<int, QJsonArray>> sunk;
    QJsonArray remaining;
    QJsonArray result;
    QJsonObject purse;
    QByteArray failure;
};

// Plays on until the result, or records the first thing that broke the rules.
inline void playOn(Wire& me, BotGame& game)
{
    bool placed = false;
    bool botPlaced = false;
    bool myTurn = false;
    int shotId = 0;
    int lastId = 10;
    int answered = -1;
    bool justHit = false;
    while (game.result.isEmpty()) {
        if (myTurn && shotId == 0) {
            game.myShots.append(int(game.myShots.size()));
            shotId = ++lastId;
            me.write(text(call("fire", {game.myShots.last()}, shotId)));
        }
        const QList<QJsonObject> next = me.read(1);
        if (next.isEmpty()) {
            game.failure = "silence";
            return;
        }
        const QJsonObject message = next.first();
        const QString method = message["method"].toString();
        const bool hitBefore = std::exchange(justHit, false);
        if (message.contains("error")) {
            game.failure = text(message);
            return;
        } else if (message["id"].toInt() == 4) {
            placed = true;
            myTurn = botPlaced;
        } else if (shotId != 0 && message["id"].toInt() == shotId) {
            game.myAnswers.append(message["result"].toInt());
            answered = game.myShots.last();
            shotId = 0;
            myTurn = justHit = game.myAnswers.last() == 2;
        } else if (method == "opponentDeployFinished") {
            botPlaced = true;
            myTurn = placed;
        } else if (method == "opponentFire") {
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
            game.failure = "unexpected " + text(message);
            return;
        }
    }
    const QJsonObject purse = me.read(1).value(0);
    game.purse = purse["params"][0].toObject();
}

// What is wrong with the bot's k-th shot at FLEET, or nothing: it must not be a cell the bot
// knows is water (a corner of one of its hits, the ring of a ship it sank), and while it has
// hit a ship it has not sunk yet, it must be beside one of those hits, in their line.
inline QString wrongBotShot(const QList<int>& shots, qsizetype k)
{
    const int shot = shots[k];
    QSet<int> hits;
    for (const int earlier : shots.mid(0, k))
        if (cellsOf(FLEET).contains(earlier))
            hits.insert(earlier);
    QSet<int> water;
    const auto markWater = [&water](const QList<ColumnRow>& cells) {
        for (const ColumnRow& cell : cells)
            if (Cells::isValidCell(cell.column, cell.row))
                water.insert(Cells::getCellIndex(cell.column, cell.row));
    };
    QSet<int> open = hits;
    for (const int hit : hits)
        markWater(ShipTriple::diagonals(Cells::getColumnRowByIndex(hit)));
    for (const QJsonArray& ship : FLEET) {
        if (hits.contains(decksOf(ship))) {
            open -= decksOf(ship);
            markWater(ShipTriple::fromJson(ship)->neighbours());
        }
    }
    if (water.contains(shot))
        return QString("shot %1 at known water").arg(shot);
    const ColumnRow at = Cells::getColumnRowByIndex(shot);
    const auto anyOpen = [&open](const auto& holds) { return std::any_of(open.begin(), open.end(), holds); };
    const auto allOpen = [&open](const auto& holds) { return std::all_of(open.begin(), open.end(), holds); };
    const bool beside = open.isEmpty() || anyOpen([&at](int hit) {
        const ColumnRow cell = Cells::getColumnRowByIndex(hit);
        return std::abs(cell.column - at.column) + std::abs(cell.row - at.row) == 1;
    });
    const bool inLine = open.size() < 2
                     || allOpen([&at](int hit) { return Cells::getColumnRowByIndex(hit).row == at.row; })
                     || allOpen([&at](int hit) { return Cells::getColumnRowByIndex(hit).column == at.column; });
    if (beside && inLine)
        return {};
    QStringList openHits;
    for (const int hit : open)
        openHits.append(QString::number(hit));
    return QString("shot %1 after hits %2").arg(shot).arg(openHits.join(' '));
}

inline BotGame playAgainstBot(Wire& me)
{
    BotGame game;
    const QJsonObject signedIn = me.signIn(guestAuth(1)).value(0);
    game.myId = signedIn["result"]["userId"].toInteger();
    if (texts(me.ask(call("enterHall", {1}, 2), 2)) != texts({answer(2, true), tables()})) {
        game.failure = "no hall";
        return game;
    }
    // The bot comes at once: the table is listed, then taken.
    const QList<QJsonObject> opened = me.ask(call("createTable", {}, 3), 4);
    game.started = opened.value(2);
    game.botId = game.started["params"][0]["players"][1]["id"].toInteger();
    if (texts({opened.value(0), opened.value(1), opened.value(3)})
        != texts({answer(3, game.myId), tables({record(game.myId)}), tables()})) {
        game.failure = "no bot: " + texts(opened);
        return game;
    }
    me.write(text(call("deployShips", flat(FLEET), 4)));
    playOn(me, game);
    return game;
}

// Sends raw bytes to the HTTP port and returns everything the server writes until it closes.
inline QByteArray rawHttp(quint16 port, const QByteArray& bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(TimeScale::ms(3000)))
        return {};
    socket.write(bytes);
    QByteArray received;
    std::ignore = QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, TimeScale::ms(3000));
    return received + socket.readAll();
}

inline int statusOf(const QByteArray& response)
{
    return response.startsWith("HTTP/1.1 ") ? response.mid(9, 3).toInt() : 0;
}

struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

inline Reply finish(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owned(reply);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, TimeScale::ms(3000)))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
}

inline QNetworkRequest pollRequest(quint16 port, const QString& token)
{
    QString url = QString("http://127.0.0.1:%1/tw/vorn?d=%2").arg(port).arg(QDateTime::currentMSecsSinceEpoch());
    if (!token.isEmpty())
        url += "&token=" + token;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("pragma", "no-cache");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    return request;
}

// The messages of one POST to the polling endpoint, or its HTTP status when that is not 200.
inline QList<QJsonObject> postPoll(QNetworkAccessManager& network, quint16 port, const QString& token, const QByteArray& body)
{
    const Reply reply = finish(network.post(pollRequest(port, token), body));
    if (reply.status != 200)
        return {QJsonObject{{"httpStatus", reply.status}}};
    return parseFrames(reply.body);
}

// A player on HTTP polling, as the client is when its socket fails: each request is a POST, and
// reading polls until the messages have come. It polls with the token of its last sign-in.
class PollingClient : public Wire
{
public:
    explicit PollingClient(quint16 port, const QString& token = QString())
        : _port(port)
        , _token(token)
    {
    }

    void write(const QByteArray& bytes) override { take(postPoll(_network, _port, _token, bytes)); }
    QList<QJsonObject> read(int count) override
    {
        QElapsedTimer waited;
        waited.start();
        while (_received.size() < count && waited.elapsed() < TimeScale::ms(3000)) {
            const qsizetype before = _received.size();
            take(postPoll(_network, _port, _token, QByteArray()));
            if (_received.size() == before)
                QTest::qWait(10);
        }
        const QList<QJsonObject> messages = _received.mid(0, count);
        _received.remove(0, messages.size());
        return messages;
    }

private:
    void take(const QList<QJsonObject>& messages)
    {
        for (const QJsonObject& message : messages) {
            const QString token = message["result"]["authToken"].toString();
            if (!token.isEmpty())
                _token = token;
            _received.append(message);
        }
    }

    const quint16 _port;
    QString _token;
    QNetworkAccessManager _network;
    QList<QJsonObject> _received;
};

}
