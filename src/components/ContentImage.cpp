/*
 * Draws a QImage as one textured node stretched over the item's bounds. setImage() only marks the
 * image as changed and asks for a repaint; updatePaintNode() then uploads the texture, and a mere
 * resize reuses it.
 */
#include "components/ContentImage.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

ContentImage::ContentImage(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void ContentImage::setImage(const QImage& image)
{
    if (image == _image)
        return;
    _image = image;
    _imageDirty = true;
    setImplicitSize(image.width(), image.height());
    emit imageChanged();
    update();
}

QSGNode* ContentImage::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        // The texture goes with the deleted node, so the next node must upload the image again
        // even if it has not changed.
        _imageDirty = true;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        // The node frees its old texture when it is given a new one or is deleted.
        imageNode->setOwnsTexture(true);
        _imageDirty = true;
    }
    if (_imageDirty) {
        imageNode->setTexture(window()->createTextureFromImage(_image));
        _imageDirty = false;
    }
    imageNode->setFiltering(QSGTexture::Linear);
    imageNode->setRect(boundingRect());
    return imageNode;
}
