/*
 * Holds one child picture made by ArtLibrary for the current class name and replaces it when the
 * name changes. Size and visibility changes of this item are passed on to the child.
 */
#include "platform/art/ArtClip.h"

#include "global/Observable.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

ArtClip::ArtClip(QQuickItem* parent) : QQuickItem(parent)
{
}

void ArtClip::setClassName(const QString& className)
{
    // Before completion the name is only stored; componentComplete() then builds the picture once,
    // with the initial properties in place.
    if (setObservable(this, _className, className, &ArtClip::classNameChanged) && isComponentComplete())
        rebuild();
}

void ArtClip::setPlaysWhileShown(bool playsWhileShown)
{
    if (setObservable(this, _playsWhileShown, playsWhileShown, &ArtClip::playsWhileShownChanged))
        followVisibility();
}

void ArtClip::followVisibility()
{
    if (!_playsWhileShown || !_clip || _clip->totalFrames() <= 1)
        return;
    if (isVisible())
        _clip->play();
    else
        _clip->stop();
}

void ArtClip::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        followVisibility();
}

void ArtClip::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ArtClip::rebuild()
{
    delete _clip;
    _clip = _className.isEmpty() ? nullptr : ArtLibrary::getInstance()->create(_className, this);
    if (_clip) {
        // The order matters: without an explicit size, the implicit size becomes this item's own
        // size, which the next line reads and gives to the picture.
        setImplicitSize(_clip->implicitWidth(), _clip->implicitHeight());
        _clip->setSize(size());
        followVisibility();
    } else {
        setImplicitSize(0, 0);
    }
    emit movieClipChanged();
}

void ArtClip::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_clip)
        _clip->setSize(newGeometry.size());
}
