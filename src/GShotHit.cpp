/*
 * Shows a hit as one clip that loops, or that stops on its last frame when the profile is mobile.
 * The first parent item starts it, through the constructor or itemChange(), and from then on each
 * frame the clip enters is checked by holdAtLastFrame().
 */
#include "GShotHit.h"

#include "GShip.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "TidewardenProfile.h"

GShotHit::GShotHit(QQuickItem* parent)
    : QQuickItem(parent), _holds(TidewardenProfile::getInstance()->isMobile())
{
    _mcShotHit = ArtLibrary::getInstance()->create(QStringLiteral("MCShotHit"), this);
    if (_mcShotHit) {
        _mcShotHit->setObjectName(QStringLiteral("mcShotHit"));
        _mcShotHit->setPosition({-_mcShotHit->implicitWidth() / 2, -_mcShotHit->implicitHeight() / 2});
        _mcShotHit->setLooping(true);
        connect(_mcShotHit, &MovieClip::frameEntered, this, [this] { holdAtLastFrame(); });
    }
    if (parent)
        start();
}

void GShotHit::setColumnRow(const ColumnRow& cell)
{
    _column = cell.column;
    _row = cell.row;
    emit columnRowChanged();
    setPosition(GShip::getXYCenter(cell.column, cell.row));
}

void GShotHit::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged && value.item)
        start();
}

// A restored marker goes on from its last frame, a new one plays from the first.
void GShotHit::start()
{
    if (_started || !_mcShotHit)
        return;
    // Set only once there is a clip to start, and it keeps a later change of parent from
    // restarting the fire.
    _started = true;
    _mcShotHit->gotoAndPlay(_restore ? _mcShotHit->totalFrames() : 1);
    // A restored clip already stands on its last frame, so it is checked at once: on a mobile
    // profile it stays there, elsewhere it loops on.
    holdAtLastFrame();
}

// Needs no null check: it is called by the clip's own signal or by start(), after its check.
void GShotHit::holdAtLastFrame()
{
    if (_holds && _mcShotHit->currentFrame() == _mcShotHit->totalFrames())
        _mcShotHit->stop();
}

void GShotHit::stopAnimation()
{
    if (_mcShotHit)
        _mcShotHit->gotoAndStop(_mcShotHit->totalFrames());
}
