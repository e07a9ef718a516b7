/*
 * Plays the scripted shots through synthetic mouse events, in a chain of timers: onTurn() waits,
 * aim() moves the pointer, tap() clicks. The chain starts again when the turn comes back, and
 * _nextShot advances on the "fire" answer rather than on the tap, so a tap that came to nothing
 * repeats the same cell. In a measured battle, listeners around the socket messages and callbacks
 * on the probe's frames gather timings, which finish() prints before the process ends. In a series
 * none of that runs, and played() hands control back to the owner.
 */
#include "BattleDriver.h"

#include "BattleScript.h"
#include "BenchClock.h"
#include "ProcessProbe.h"
#include "game/SGame.h"
#include "sockets/SSocketHTTP.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace {
// The board's cell geometry: cell width, height and the rightward shift of each row.
constexpr double DX = 30.2;
constexpr double DY = 29.5;
constexpr double SHIFT = 5.3;
constexpr int AIM_MS = 600;
constexpr int TURN_PAUSE_MS = 400;
constexpr int AFTER_RESULT_MS = 3000;
constexpr int BATTLE_LIMIT_MS = 120000;
constexpr int QUICK_MS = 40;
constexpr int RETRY_MS = 500;
constexpr int PLAYED_AFTER_MS = 600;
}

BattleDriver::BattleDriver(ProcessProbe* probe, QQuickItem* board, Mode mode, QObject* parent)
    : QObject(parent), _probe(probe), _board(board), _mode(mode)
{
    // The two modes wait differently after the result: a series goes on after 600 ms, while a
    // measured battle records frames for another 3000 ms before it reports.
    SSocketHTTP::getInstance()->addListener(QStringLiteral("gameResult"), this, [this](const SocketEvent&) {
        if (_mode == Mode::InSeries)
            QTimer::singleShot(PLAYED_AFTER_MS, this, &BattleDriver::played);
        else
            _probe->after(AFTER_RESULT_MS, [this] { finish("played"); });
    }, SSocketHTTP::LOWEST_PRIORITY);
    // A shot counts once the server has judged it.
    SSocketHTTP::getInstance()->addListener(QStringLiteral("fire"), this, [this](const SocketEvent&) { ++_nextShot; },
                                            SSocketHTTP::HIGHEST_PRIORITY);
    connect(SGame::getInstance(), &SGame::selfTurnChanged, this, &BattleDriver::onTurn);
    if (_mode == Mode::Measured) {
        _probe->after(BATTLE_LIMIT_MS, [this] { finish("timeout"); });
        timeMessages();
        _probe->startRecordingFrames();
    }
    // The player may already hold the turn when the driver is created, and then no change signal
    // would come to start the first shot.
    onTurn();
}

void BattleDriver::timeMessages()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    for (const QString& method : {QStringLiteral("fire"), QStringLiteral("opponentFire"), QStringLiteral("showShips"),
                                  QStringLiteral("gameResult")}) {
        // This listener and the one below bracket a message: the first stores the start in
        // _messageStartNs, the last turns the difference into microseconds and appends an entry
        // such as "fire:850".
        socket->addListener(method, this, [this, method](const SocketEvent&) {
            _messageStartNs = BenchClock::monotonicNs();
            if (method == QLatin1String("fire")) {
                // The frame comes later, when another message may have overwritten
                // _messageStartNs, so the callback keeps its own copy.
                const qint64 arrived = _messageStartNs;
                _probe->whenNextFrameShows([this, arrived](qint64 swapped) { _answerMicros.append((swapped - arrived) / 1000); });
            }
        }, SSocketHTTP::HIGHEST_PRIORITY);
        socket->addListener(method, this, [this, method](const SocketEvent&) {
            const qint64 micros = (BenchClock::monotonicNs() - _messageStartNs) / 1000;
            _messages += (_messages.isEmpty() ? "" : ",") + method.toLatin1() + ':' + QByteArray::number(micros);
        }, SSocketHTTP::LOWEST_PRIORITY);
    }
}

// An empty list becomes "-", so that the report line still has a value after its name.
QByteArray BattleDriver::joined(const QList<qint64>& micros)
{
    QByteArray list;
    for (const qint64 value : micros)
        list += (list.isEmpty() ? "" : ",") + QByteArray::number(value);
    return list.isEmpty() ? QByteArray("-") : list;
}

void BattleDriver::onTurn()
{
    // _aiming stays set from here until tap(), so a repeated turn signal cannot start a second
    // chain of timers beside the first.
    if (_aiming || !SGame::getInstance()->selfTurn() || _nextShot >= BattleScript::playerShots().size())
        return;
    _aiming = true;
    QTimer::singleShot(_mode == Mode::InSeries ? QUICK_MS : TURN_PAUSE_MS, this, &BattleDriver::aim);
}

// The cell is the script's next one when the pointer moves and when it taps: the answer to the
// shot before may come in between.
void BattleDriver::aim()
{
    if (_board && _nextShot < BattleScript::playerShots().size())
        QTest::mouseMove(_board->window(), cellPoint(BattleScript::playerShots().at(_nextShot)));
    // The tap is scheduled even if the pointer was not moved, because tap() is what clears
    // _aiming.
    QTimer::singleShot(_mode == Mode::InSeries ? QUICK_MS : AIM_MS, this, &BattleDriver::tap);
}

void BattleDriver::tap()
{
    _aiming = false;
    if (!_board || _nextShot >= BattleScript::playerShots().size())
        return;
    const QPoint cell = cellPoint(BattleScript::playerShots().at(_nextShot));
    // Taken before the press, so the time the board spends handling the click counts towards the
    // tap's figure.
    const qint64 tapped = BenchClock::monotonicNs();
    QTest::mousePress(_board->window(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(_board->window(), Qt::LeftButton, {}, cell);
    // A shot the board takes hands the turn over while the ball flies; the answer brings it back.
    // A tap it did not take (its turn not yet back on a busy machine) is made again.
    if (SGame::getInstance()->selfTurn()) {
        QTimer::singleShot(RETRY_MS, this, &BattleDriver::onTurn);
        return;
    }
    if (_mode == Mode::Measured)
        _probe->whenNextFrameShows([this, tapped](qint64 swapped) { _tapMicros.append((swapped - tapped) / 1000); });
}

// Each row is shifted right by SHIFT, so the column alone does not give x. Cell 23 is column 3,
// row 2: x = 90.6 + 10.6 + 15.1 = 116.3 and y = 59 + 14.75 = 73.75, in board coordinates before
// the mapping to the scene. The board must exist; both callers check that first.
QPoint BattleDriver::cellPoint(int index) const
{
    const int column = index % 10;
    const int row = index / 10;
    const QPointF centre(column * DX + row * SHIFT + DX / 2, row * DY + DY / 2);
    return _board->mapToScene(centre).toPoint();
}

void BattleDriver::finish(const QByteArray& outcome)
{
    if (_finished)
        return;
    _finished = true;
    QList<qint64> intervals;
    const QList<qint64> frames = _probe->stopRecordingFrames();
    // Swap times become gaps in microseconds, one fewer than the frames: swaps at 0, 16.7 and 50
    // ms give 16700 and 33300. With no frame or a single one the list stays empty and is reported
    // as "-".
    for (qsizetype frame = 1; frame < frames.size(); ++frame)
        intervals.append((frames[frame] - frames[frame - 1]) / 1000);
    _probe->report("battle " + outcome + ' ' + QByteArray::number(_nextShot));
    _probe->report("frames " + joined(intervals));
    _probe->report("messages " + (_messages.isEmpty() ? QByteArray("-") : _messages));
    _probe->report("taps " + joined(_tapMicros));
    _probe->report("answers " + joined(_answerMicros));
    _probe->report("hwm " + QByteArray::number(ProcessProbe::peakResidentKb()));
    // This ends the process at once, so it has to come after the last report.
    _probe->finish();
}
