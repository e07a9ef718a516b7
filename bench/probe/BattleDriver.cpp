#include "BattleDriver.h"

#include "BattleScript.h"
#include "ProcessProbe.h"
#include "game/SGame.h"
#include "sockets/SSocketHTTP.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// The board's cell geometry: cell width, height and the rightward shift of each row.
constexpr double DX = 30.2;
constexpr double DY = 29.5;
constexpr double SHIFT = 5.3;
constexpr int AIM_MS = 600;
constexpr int TURN_PAUSE_MS = 400;
constexpr int AFTER_RESULT_MS = 3000;
constexpr int BATTLE_LIMIT_MS = 120000;
}

BattleDriver::BattleDriver(ProcessProbe* probe, QQuickItem* board, QObject* parent)
    : QObject(parent), _probe(probe), _board(board)
{
    SSocketHTTP::getInstance()->addListener(QStringLiteral("gameResult"), this, [this](const SocketEvent&) {
        _probe->after(AFTER_RESULT_MS, [this] { finish("played"); });
    }, SSocketHTTP::LOWEST_PRIORITY);
    connect(SGame::getInstance(), &SGame::selfTurnChanged, this, &BattleDriver::onTurn);
    _probe->after(BATTLE_LIMIT_MS, [this] { finish("timeout"); });
    _probe->startRecordingFrames();
    onTurn();
}

void BattleDriver::onTurn()
{
    if (_aiming || !SGame::getInstance()->selfTurn() || _nextShot >= BattleScript::playerShots().size())
        return;
    _aiming = true;
    const int index = BattleScript::playerShots().at(_nextShot++);
    _probe->after(TURN_PAUSE_MS, [this, index] { aim(index); });
}

void BattleDriver::aim(int index)
{
    if (_board)
        QTest::mouseMove(_board->window(), cellPoint(index));
    _probe->after(AIM_MS, [this, index] { tap(index); });
}

void BattleDriver::tap(int index)
{
    _aiming = false;
    if (!_board)
        return;
    QTest::mousePress(_board->window(), Qt::LeftButton, {}, cellPoint(index));
    QTest::mouseRelease(_board->window(), Qt::LeftButton, {}, cellPoint(index));
}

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
    QByteArray intervals;
    const QList<qint64> frames = _probe->stopRecordingFrames();
    for (qsizetype frame = 1; frame < frames.size(); ++frame)
        intervals += (intervals.isEmpty() ? "" : ",") + QByteArray::number((frames[frame] - frames[frame - 1]) / 1000);
    _probe->report("battle " + outcome + ' ' + QByteArray::number(_nextShot));
    _probe->report("frames " + (intervals.isEmpty() ? QByteArray("-") : intervals));
    _probe->report("hwm " + QByteArray::number(ProcessProbe::peakResidentKb()));
    _probe->finish();
}
