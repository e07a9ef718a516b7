#include "GCannon.h"

#include "game/SGame.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSoundsGame.h"
#include "sockets/Requests.h"

#include <QJsonArray>
#include <cmath>
#include <numbers>

GCannon::GCannon(QQuickItem* parent) : QQuickItem(parent), _shotTimer(new Timer(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    _mcCannon = ArtLibrary::getInstance()->create(QStringLiteral("MCCannon"), this);
    if (_mcCannon)
        _mcCannon->setObjectName(QStringLiteral("mcCannon"));
    if (MovieClip* clip = gun()) {
        clip->gotoAndStop(1);
        // A shot that has run to its end goes back to the idle frame.
        clip->setLooping(true);
        connect(clip, &MovieClip::frameEntered, this, [clip](int frame) {
            if (frame == 1)
                clip->stop();
        });
    }
    _shotTimer->setSingleShot(true);
    connect(_shotTimer, &Timer::timeout, this, [this] { guarded("GCannon.fire", [this] { sendShot(); }); });
}

MovieClip* GCannon::gun()
{
    if (!_gunLookedUp && _mcCannon) {
        _gunLookedUp = true;
        _gun = qobject_cast<MovieClip*>(_mcCannon->getChildByName(QStringLiteral("cannon")));
    }
    return _gun;
}

void GCannon::setPoint(const QPointF& point)
{
    MovieClip* clip = gun();
    if (!clip)
        return;
    const double dx = point.x() - x() - clip->x();
    const double dy = point.y() + GUN_DEPTH;
    const double angle = std::atan(dx / dy) * 180 / std::numbers::pi;
    // Aimed again and again while the pointer rests on a cell: the same aim goes on turning.
    if (_hasAim && angle == _aimAngle)
        return;
    _hasAim = true;
    _aimAngle = angle;
    Tweens::killTweensOf(clip);
    Tweens::to(clip, clip, "rotation", angle, AIM_MS);
}

int GCannon::sendDelayMs(int index)
{
    const int row = index / 10;
    return int(std::lround((9 - row) * 1000.0 / 9));
}

// Nobody holds the turn while the ball flies, so no second shot can be aimed or fired.
void GCannon::fire(int index)
{
    MovieClip* clip = gun();
    if (!clip)
        return;
    SGame::getInstance()->setTurnPositionUID(0);
    clip->gotoAndPlay(2);
    SSoundsGame::getInstance()->playFire();
    _shotIndex = index;
    _shotTimer->start(sendDelayMs(index));
}

bool GCannon::isShotPending() const
{
    return _shotTimer->isActive();
}

void GCannon::cancelShot()
{
    _shotTimer->stop();
}

void GCannon::sendShot()
{
    Requests::fire(_shotIndex);
}
