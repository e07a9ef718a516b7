/*
 * Shows a splash with two clips laid over each other, of which quick makes one visible. Both clips
 * are built in the constructor and driven together whichever is visible, so quick can change at
 * any time without a jump in playback. The first parent item the marker gets triggers start(),
 * which reads the restore flag, so that flag has to be set before then. Either clip may be null if
 * its picture could not be made, and the code then does without it.
 */
#include "GShot.h"

#include "GShip.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

#include <cmath>

namespace {
// Places the clip around the marker's origin: a 40 by 30 clip goes to (-20, -15), so the marker's
// own position is the centre of its cell.
MovieClip* createCentred(const QString& className, QQuickItem* parent, const QString& name)
{
    MovieClip* clip = ArtLibrary::getInstance()->create(className, parent);
    if (!clip)
        return nullptr;
    clip->setObjectName(name);
    clip->setPosition({-clip->implicitWidth() / 2, -clip->implicitHeight() / 2});
    clip->setLooping(false);
    return clip;
}

// Frame 1 counts as an end too, so a clip that has not begun is treated like one that has
// finished.
bool atEnd(const MovieClip* clip)
{
    return clip->currentFrame() == 1 || clip->currentFrame() == clip->totalFrames();
}
}

GShot::GShot(QQuickItem* parent) : QQuickItem(parent)
{
    _mcShotHit = createCentred(QStringLiteral("MCShot"), this, QStringLiteral("mcShotHit"));
    _mcShotQuick = createCentred(QStringLiteral("MCShotFinal"), this, QStringLiteral("mcShotQuick"));
    updatePictures();
    // The base constructor cannot reach this class's itemChange(), so a parent passed in is
    // handled here. Such a marker starts before setRestore() can be called.
    if (parent)
        start();
}

void GShot::setQuick(bool quick)
{
    if (setObservable(this, _quick, quick, &GShot::quickChanged))
        updatePictures();
}

// The short splash stands for a cell marked without a shot, the full splash for a shot.
void GShot::updatePictures()
{
    if (_mcShotHit)
        _mcShotHit->setVisible(!_quick);
    if (_mcShotQuick)
        _mcShotQuick->setVisible(_quick);
}

void GShot::setColumnRow(const ColumnRow& cell)
{
    _columnRow = cell;
    setPosition(GShip::getXYCenter(cell.column, cell.row));
}

void GShot::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged && value.item)
        start();
}

// On the board: a restored marker holds its final frame, a new one plays from the first.
void GShot::start()
{
    if (_started)
        return;
    // Moving the marker to another parent later does not replay it.
    _started = true;
    for (MovieClip* clip : {_mcShotHit.data(), _mcShotQuick.data()}) {
        if (!clip)
            continue;
        if (_restore)
            clip->gotoAndStop(clip->totalFrames());
        else
            clip->gotoAndPlay(1);
    }
}

// A clip in the middle of its run is left alone until the timer replays both. The delay is rounded
// to whole milliseconds: 10.0 / 24 seconds gives 417.
void GShot::delayedPlay(double delaySeconds)
{
    if (_mcShotHit && atEnd(_mcShotHit))
        _mcShotHit->stop();
    if (_mcShotQuick && atEnd(_mcShotQuick))
        _mcShotQuick->gotoAndStop(_mcShotQuick->totalFrames());
    Timer::singleShot(int(std::lround(delaySeconds * 1000)), this, [this] { guarded("GShot.delayedPlay", [this] { play(); }); });
}

void GShot::play()
{
    for (MovieClip* clip : {_mcShotHit.data(), _mcShotQuick.data()}) {
        if (clip)
            clip->gotoAndPlay(1);
    }
}

// Judged by the full splash alone, even while the quick one is visible. The first and last frames
// count as not playing.
bool GShot::isPlayingAnimation() const
{
    return _mcShotHit && _mcShotHit->currentFrame() > 1 && _mcShotHit->currentFrame() < _mcShotHit->totalFrames();
}
