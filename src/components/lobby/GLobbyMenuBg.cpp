/*
 * Puts the default picture in place when the item completes, then replaces it if the profile
 * supplies its own, and refits the picture at each change of size.
 */
#include "components/lobby/GLobbyMenuBg.h"

#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "TidewardenProfile.h"

GLobbyMenuBg::GLobbyMenuBg(QQuickItem* parent) : QQuickItem(parent)
{
}

void GLobbyMenuBg::componentComplete()
{
    QQuickItem::componentComplete();
    if (childItems().isEmpty()) {
        MovieClip* picture = ArtLibrary::getInstance()->create(DEFAULT_BACKDROP);
        if (picture)
            picture->setObjectName(BACKDROP_NAME);
        setBackdrop(picture);
    }
    MovieClip* picture = TidewardenProfile::getInstance()->hooks().mcMenuBg();
    if (!picture)
        return;
    // childItems() returns a copy, so deleting children does not disturb the loop. The old picture
    // must go first, because backdrop() takes the first child.
    for (QQuickItem* child : childItems())
        delete child;
    setBackdrop(picture);
}

void GLobbyMenuBg::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fitBackdrop();
}

MovieClip* GLobbyMenuBg::backdrop() const
{
    const QList<QQuickItem*> children = childItems();
    return children.isEmpty() ? nullptr : qobject_cast<MovieClip*>(children.first());
}

void GLobbyMenuBg::setBackdrop(MovieClip* picture)
{
    if (!picture)
        return;
    picture->setParentItem(this);
    // The parent item places the picture in the scene; the QObject parent makes this item delete
    // it.
    picture->setParent(this);
    fitBackdrop();
}

void GLobbyMenuBg::fitBackdrop()
{
    if (MovieClip* picture = backdrop())
        picture->setSize(size());
}
