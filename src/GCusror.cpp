/*
 * Draws the crosshair picture shifted by half its size, so the item's origin is its centre.
 */
#include "GCusror.h"

#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

GCusror::GCusror(QQuickItem* parent) : QQuickItem(parent)
{
    _picture = ArtLibrary::getInstance()->create(QStringLiteral("MCCursor"), this);
    if (_picture)
        _picture->setPosition({-_picture->implicitWidth() / 2, -_picture->implicitHeight() / 2});
}
