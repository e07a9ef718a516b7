/*
 * Collects the images below an item once, then recounts whenever the status of one changes or one
 * is destroyed, and reports when the combined answer flips.
 */
#include "platform/art/PictureLoads.h"

#include "global/Observable.h"

#include <QMetaProperty>

namespace {
// The values of QQuickImageBase::Status that matter here.
constexpr int IMAGE_LOADING = 2;

QMetaProperty statusOf(const QQuickItem* item)
{
    const QMetaObject* meta = item->metaObject();
    return meta->property(meta->indexOfProperty("status"));
}
}

PictureLoads::PictureLoads(QQuickItem* root) : QObject(root)
{
    watchImagesUnder(root);
    update();
}

void PictureLoads::watchImagesUnder(QQuickItem* item)
{
    if (item->inherits("QQuickImageBase")) {
        const QMetaMethod changed = statusOf(item).notifySignal();
        // The status signal is known only through the meta-object, and connecting it that way
        // needs the receiver as a QMetaMethod too, so update() has to remain a slot with this
        // exact signature.
        const QMetaMethod recount = metaObject()->method(metaObject()->indexOfSlot("update()"));
        connect(item, changed, this, recount);
        // An image destroyed halfway through loading sends no final status; its QPointer is null
        // by now, so it drops out of the count.
        connect(item, &QObject::destroyed, this, &PictureLoads::update);
        _images.append(item);
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        watchImagesUnder(child);
}

void PictureLoads::update()
{
    bool loading = false;
    for (const QPointer<QQuickItem>& image : std::as_const(_images))
        loading = loading || (image && statusOf(image).read(image).toInt() == IMAGE_LOADING);
    setObservable(this, _loading, loading, &PictureLoads::loadingChanged);
}
