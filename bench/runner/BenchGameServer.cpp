/*
 * Plays the server's side of the scripted battle, driven by the client's requests and by timers on
 * the event loop. "auth" hands out the game, and each "fire" goes through judgeShot(), which
 * answers it and schedules what follows: a ship revealed, the opponent's turn or the end. The hits
 * and the two shot counters carry the battle from one request to the next, and only the replaying
 * opening resets them.
 */
#include "BenchGameServer.h"

#include "BattleScript.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int PING_MS = 10000;
constexpr int OPPONENT_SHOT_MS = 1500;
constexpr int END_MS = 2000;
constexpr int ENDING_AFTER_MS = 1000;
constexpr int QUICK_OPPONENT_SHOT_MS = 100;
constexpr int QUICK_END_MS = 200;
constexpr int CELL_MISS = 1;
constexpr int CELL_HIT = 2;

QByteArray contentType(const QString& path)
{
    // The suffix is lowered first, so "A.PNG" and "a.png" get the same type. Other suffixes fall
    // through to plain bytes.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return "text/xml; charset=utf-8";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("mp3"))
        return "audio/mpeg";
    return "application/octet-stream";
}

bool isSunk(const BattleScript::Ship& ship, const QSet<int>& hits)
{
    // A ship of three cells with two of them hit is still afloat.
    const QList<int> cells = BattleScript::cellsOf(ship);
    return std::all_of(cells.begin(), cells.end(), [&hits](int cell) { return hits.contains(cell); });
}
}

BenchGameServer::BenchGameServer(const QString& contentDir, double turnUid, Opening opening, QObject* parent)
    : QObject(parent)
    , _opponentShotMs(opening == Opening::Replaying ? QUICK_OPPONENT_SHOT_MS : OPPONENT_SHOT_MS)
    , _endMs(opening == Opening::Replaying ? QUICK_END_MS : END_MS)
{
    serveContent(contentDir);
    _server.onRequest(QStringLiteral("auth"), [this, turnUid, opening](const QJsonObject&) {
        // In a series every sign-in begins the game afresh; otherwise a sign-in again (the
        // client's reconnection on a busy machine) goes on with the game where it stands.
        if (opening == Opening::Replaying) {
            _hitByPlayer.clear();
            _playerShots = 0;
            _opponentShot = 0;
        }
        QJsonObject result = BattleScript::restoringAuthResult(turnUid);
        if (opening == Opening::Placing) {
            // A game without a state is one whose fleets are still to be placed.
            QJsonObject game = result.value(QStringLiteral("game")).toObject();
            // toObject() gives a copy, so the changed game has to be put back into the result.
            game.remove(QStringLiteral("state"));
            result.insert(QStringLiteral("game"), game);
        } else if (opening == Opening::Ending) {
            // The timer can fire only after this handler has returned its answer. Each sign-in in
            // this opening starts another one.
            QTimer::singleShot(ENDING_AFTER_MS, this, &BenchGameServer::endGame);
        }
        return QJsonValue(result);
    });
    _server.onRequest(QStringLiteral("fire"), [this](const QJsonObject& request) {
        // A missing or non-numeric cell becomes -1.
        return judgeShot(request.value(QStringLiteral("params")).toArray().at(0).toInt(-1));
    });
    connect(&_ping, &QTimer::timeout, this, [this] {
        if (_server.hasClient())
            _server.push(QStringLiteral("ping"), QJsonArray());
    });
    _ping.start(PING_MS);
}

void BenchGameServer::serveContent(const QString& contentDir)
{
    // The path served is what follows contentDir: with "/srv/content", the file
    // "/srv/content/img/a.png" is served as "/img/a.png". contentDir must therefore come without a
    // closing slash, or the served path loses its leading one. Files are read once, here, and
    // those that cannot be opened are left out.
    QDirIterator files(contentDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            _server.serve(path.mid(contentDir.size()), file.readAll(), 200, contentType(path));
    }
}

QJsonValue BenchGameServer::judgeShot(int index)
{
    // Counted before the comparison, so the shot being judged is included: with 40 shots in the
    // script, the 40th is the last. Hits, misses and repeated cells all count.
    ++_playerShots;
    const int ship = BattleScript::shipAt(index);
    const bool lastShot = _playerShots >= BattleScript::playerShots().size();
    if (ship >= 0) {
        _hitByPlayer.insert(index);
        const BattleScript::Ship& target = BattleScript::fleet().at(ship);
        if (isSunk(target, _hitByPlayer)) {
            // Put off to the event loop, so the push is made after this handler has returned the
            // result of the shot. The ship is captured by value because the local reference is
            // gone by then.
            QTimer::singleShot(0, this, [this, target] {
                _server.push(QStringLiteral("showShips"), QJsonArray{BattleScript::triple(target)});
            });
        }
    } else if (!lastShot) {
        // Only a miss passes the turn; after a hit the player fires again. A miss with the last
        // shot brings no opponent's turn, just the end of the game below.
        QTimer::singleShot(_opponentShotMs, this, &BenchGameServer::opponentTurn);
    }
    if (lastShot)
        QTimer::singleShot(_endMs, this, &BenchGameServer::endGame);
    return ship >= 0 ? CELL_HIT : CELL_MISS;
}

void BenchGameServer::opponentTurn()
{
    // Once the script is spent the opponent stays silent, even when its last shot was a hit.
    if (_opponentShot >= BattleScript::opponentShots().size())
        return;
    // Each call fires one shot and moves the script on by one. The same fleet layout decides the
    // hits of both sides.
    const int index = BattleScript::opponentShots().at(_opponentShot++);
    _server.push(QStringLiteral("opponentFire"), QJsonArray{index});
    // The opponent keeps the turn after a hit.
    if (BattleScript::shipAt(index) >= 0)
        QTimer::singleShot(_opponentShotMs, this, &BenchGameServer::opponentTurn);
}

void BenchGameServer::endGame()
{
    // Collects the ships with at least one cell not hit. If the player has hit nothing, that is
    // the whole fleet.
    QJsonArray intact;
    for (const BattleScript::Ship& ship : BattleScript::fleet()) {
        if (!isSunk(ship, _hitByPlayer))
            intact.append(BattleScript::triple(ship));
    }
    _server.push(QStringLiteral("showShips"), intact);
    // Pushed after the ships, so the client is told of the remaining fleet before the result.
    _server.push(QStringLiteral("gameResult"), BattleScript::gameResultParams());
}
