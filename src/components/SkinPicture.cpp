/*
 * Creates a picture late and keeps it fitted to this item. Both setShown() and componentComplete()
 * lead to createWhenShown(), which acts once the item is shown, complete and has a class name.
 * After that, setShown() only toggles visibility and geometryChange() refits the picture.
 */
#include "components/SkinPicture.h"

#include "components/ResizableMC.h"
#include "global/Observable.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

SkinPicture::SkinPicture(QQuickItem* parent) : QQuickItem(parent)
{
}

void SkinPicture::setClassName(const QString& className)
{
    // The clip was made from the old name, so a different one is refused; setting the same name
    // again is allowed.
    if (_clip && className != _className)
        throw std::logic_error("SkinPicture.setClassName, picture already created : " + _className.toStdString());
    setObservable(this, _className, className, &SkinPicture::classNameChanged);
}

void SkinPicture::setResizable(bool resizable)
{
    if (_clip && resizable != _resizable)
        throw std::logic_error("SkinPicture.setResizable, picture already created : " + _className.toStdString());
    setObservable(this, _resizable, resizable, &SkinPicture::resizableChanged);
}

void SkinPicture::setShown(bool shown)
{
    if (!setObservable(this, _shown, shown, &SkinPicture::shownChanged))
        return;
    if (QQuickItem* shownPicture = picture())
        shownPicture->setVisible(shown);
    createWhenShown();
}

QQuickItem* SkinPicture::picture() const
{
    // The clip sits inside the wrapper, so the wrapper is the one to show or hide.
    if (_wrapper)
        return _wrapper;
    return _clip;
}

void SkinPicture::componentComplete()
{
    QQuickItem::componentComplete();
    createWhenShown();
}

void SkinPicture::createWhenShown()
{
    if (!_shown || _clip || !isComponentComplete() || _className.isEmpty())
        return;
    _clip = ArtLibrary::getInstance()->create(_className, this);
    // Nothing is kept on failure, so hiding and showing the item again retries.
    if (!_clip)
        return;
    if (_resizable) {
        _wrapper = new ResizableMC(this);
        _wrapper->setMc(_clip);
        _wrapper->initialize();
    }
    // Comes before the fit: an item without its own size takes the design size here, and
    // fitPicture() reads the resulting width and height.
    setImplicitSize(_clip->implicitWidth(), _clip->implicitHeight());
    fitPicture();
    emit pictureChanged();
}

void SkinPicture::fitPicture()
{
    if (_wrapper) {
        _wrapper->setWidth(width());
        _wrapper->setHeight(height());
    } else if (_clip) {
        _clip->setSize(size());
    }
}

void SkinPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the picture's size alone.
    if (newGeometry.size() != oldGeometry.size())
        fitPicture();
}
