/*
 * Holds back a widget's redraw while a clip plays: changed() then only sets a pending mark, and
 * the clip's next frameEntered or isPlayingChanged signal runs the callback once, however many
 * changes came in between.
 */
#include "platform/art/FramePace.h"

#include "platform/art/MovieClip.h"

#include <utility>

FramePace::FramePace(QObject* owner, std::function<void()> show) : QObject(owner), _show(std::move(show))
{
}

MovieClip* FramePace::clip() const
{
    return _clip;
}

bool FramePace::setClip(MovieClip* clip)
{
    if (_clip == clip)
        return false;
    disconnect(_frames);
    disconnect(_stops);
    _clip = clip;
    if (clip) {
        _frames = connect(clip, &MovieClip::frameEntered, this, &FramePace::showPending);
        _stops = connect(clip, &MovieClip::isPlayingChanged, this, &FramePace::showPending);
    }
    // A change still waiting for the old clip's next frame would otherwise stay unshown.
    showPending();
    return true;
}

void FramePace::changed()
{
    if (_clip && _clip->isPlaying())
        _pending = true;
    else
        showNow();
}

void FramePace::showNow()
{
    _pending = false;
    _show();
}

void FramePace::showPending()
{
    if (_pending)
        showNow();
}
