/*
 * Shows the turn time left by placing a clip on one of its frames. start() animates the progress
 * property down to 0; each step passes through setProgress(), which stores the value and tells the
 * pace, and the pace calls show() to move the clip.
 */
#include "game/GroupTimer.h"

#include "global/ObservableNumber.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/FramePace.h"
#include "platform/art/MovieClip.h"

#include <algorithm>
#include <cmath>

GroupTimer::GroupTimer(QQuickItem* parent) : QQuickItem(parent), _pace(new FramePace(this, [this] { show(); }))
{
    _mc = ArtLibrary::getInstance()->create(PICTURE, this);
    // A missing picture leaves _mc null; the clock then still runs, with nothing to draw.
    if (!_mc)
        return;
    _mc->setObjectName(QStringLiteral("mc"));
    setImplicitSize(_mc->implicitWidth(), _mc->implicitHeight());
    show();
}

void GroupTimer::setTime(double ms)
{
    setObservableNumber(this, _time, ms, &GroupTimer::timeChanged);
}

void GroupTimer::setProgress(double progress)
{
    if (_progress == progress)
        return;
    _progress = progress;
    _pace->changed();
    emit progressChanged();
}

MovieClip* GroupTimer::pace() const
{
    return _pace->clip();
}

void GroupTimer::setPace(MovieClip* clip)
{
    if (_pace->setClip(clip))
        emit paceChanged();
}

MovieClip* GroupTimer::mcProgress() const
{
    return _mc ? qobject_cast<MovieClip*>(_mc->getChildByName(PROGRESS_CLIP)) : nullptr;
}

bool GroupTimer::isRunning() const
{
    return Tweens::hasTweens(this);
}

void GroupTimer::start(double ms)
{
    if (ms == -1)
        ms = std::trunc(_time);
    stop();
    // Negated so that a time still not a number ends here too, as comparisons with it are false.
    if (!(_time > 0 && ms > 0))
        return;
    // With a time of 30000 and 12000 ms left, progress is 0.4 and show() picks frame 200.
    setProgress(std::min(ms / _time, 1.0));
    // A new turn shows at once: the message that starts it draws a frame anyway.
    _pace->showNow();
    Tweens::to(this, this, "progress", 0.0, int(ms), 0, QEasingCurve::Linear);
}

void GroupTimer::stop()
{
    Tweens::killTweensOf(this);
}

// Frame 0 counts as the first frame: the clip keeps its frames within 1..500.
void GroupTimer::show()
{
    if (MovieClip* clip = mcProgress())
        clip->gotoAndStop(int(_progress * FRAMES));
}

void GroupTimer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_mc && width() > 0 && height() > 0)
        _mc->setSize(size());
}
