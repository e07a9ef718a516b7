/*
 * Runs battles one after another in the same process and samples resident memory after each. A
 * finished battle leads to onPlayed(), which reconnects; the "auth" answer then leads, after a
 * pause, to onSignedInAgain() and the next play(). The last game or the time limit, whichever
 * comes first, prints the figures and ends the process.
 */
#include "GamesDriver.h"

#include "BattleDriver.h"
#include "ProcessProbe.h"
#include "components/popups/SPopUps.h"
#include "sockets/SSocketHTTP.h"

#include <QTimer>

namespace {
// The restored game's screen settles before the next game begins.
constexpr int SETTLE_MS = 500;
constexpr int LIMIT_MS = 600000;
}

GamesDriver::GamesDriver(ProcessProbe* probe, std::function<QQuickItem*()> board, QObject* parent)
    : QObject(parent), _probe(probe), _board(std::move(board))
{
    SSocketHTTP::getInstance()->addListener(QStringLiteral("auth"), this, [this](const SocketEvent& event) {
        // The first battle is started by the constructor, so a sign-in before any game has ended
        // must not start another.
        if (!event.hasError() && _played > 0)
            QTimer::singleShot(SETTLE_MS, this, &GamesDriver::onSignedInAgain);
    }, SSocketHTTP::LOWEST_PRIORITY);
    QTimer::singleShot(LIMIT_MS, this, [this] {
        report("games timeout ", ProcessProbe::residentKb());
        _probe->finish();
    });
    play();
}

void GamesDriver::play()
{
    // The earlier driver still listens to the socket and the turn; left alive, it would react to
    // the next game too.
    if (_battle)
        _battle->deleteLater();
    // The board is looked up afresh for each game instead of being kept from the last one.
    _battle = new BattleDriver(_probe, _board(), BattleDriver::Mode::InSeries, this);
    connect(_battle, &BattleDriver::played, this, &GamesDriver::onPlayed);
}

void GamesDriver::onPlayed()
{
    ++_played;
    const qint64 resident = ProcessProbe::residentKb();
    if (_played == 1)
        _firstKb = resident;
    // Sampled before the pop-ups are closed and the connection is renewed, so each figure is taken
    // at the same point of a game.
    _residentAfterEach += (_residentAfterEach.isEmpty() ? "" : ",") + QByteArray::number(resident);
    if (_played == GAMES) {
        report("games ", resident);
        _probe->finish();
        return;
    }
    SPopUps::getInstance()->removeAll(true);
    SSocketHTTP::getInstance()->reconnect();
}

void GamesDriver::report(const QByteArray& heading, qint64 residentKb)
{
    _probe->report("gameskb " + (_residentAfterEach.isEmpty() ? QByteArray("-") : _residentAfterEach));
    _probe->report(heading + QByteArray::number(_played) + ' ' + QByteArray::number(_firstKb) + ' ' + QByteArray::number(residentKb));
}

void GamesDriver::onSignedInAgain()
{
    // Closing the game-over pop-up opens the rooms pop-up of the lobby; the restored game has no use for it.
    SPopUps::getInstance()->removeAll(false);
    play();
}
