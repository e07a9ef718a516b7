/*
 * Wraps a clip and stretches its first child only. setMc() just stores the clip; initialize()
 * takes it, applies sizes set earlier and puts it inside the wrapper. From then on each size
 * setter passes its value to that child and calls followContent() to update the implicit size.
 */
#include "components/ResizableMC.h"

#include "global/Observable.h"

#include <QJSEngine>
#include <QQmlProperty>

ResizableMC::ResizableMC(QQuickItem* parent) : QQuickItem(parent)
{
    // Drawn from a cached bitmap of itself.
    QQmlProperty(this, QStringLiteral("layer.enabled")).write(true);
    QQmlProperty(this, QStringLiteral("layer.smooth")).write(true);
}

void ResizableMC::setMc(MovieClip* mc)
{
    // The clip is readable from QML, so C++ ownership keeps the JavaScript garbage collector from
    // deleting it.
    if (setObservable(this, _mcToShow, QPointer<MovieClip>(mc), &ResizableMC::mcChanged) && mc)
        QJSEngine::setObjectOwnership(mc, QJSEngine::CppOwnership);
}

void ResizableMC::componentComplete()
{
    QQuickItem::componentComplete();
    initialize();
}

void ResizableMC::initialize()
{
    if (_initialized)
        return;
    // Set before the clip is checked, so initialising without one is final: a later setMc()
    // changes only what mc() returns.
    _initialized = true;
    if (_mc || !_mcToShow)
        return;
    _mc = _mcToShow;
    _mc1 = _mc->getChildAt(0);
    if (_width > 0 && _height > 0) {
        setWidth(_width);
        setHeight(_height);
    }
    if (childItems().isEmpty()) {
        // A clip that already has a QObject parent keeps its owner; only an orphan is adopted.
        if (!_mc->parent())
            _mc->setParent(this);
        _mc->setParentItem(this);
        setWidth(_width);
        setHeight(_height);
    }
    followContent();
}

void ResizableMC::setWidth(qreal width)
{
    setObservable(this, _width, width, &ResizableMC::storedWidthChanged);
    if (_mc1) {
        _mc1->setWidth(width);
        followContent();
    }
}

void ResizableMC::setHeight(qreal height)
{
    setObservable(this, _height, height, &ResizableMC::storedHeightChanged);
    if (_mc1) {
        _mc1->setHeight(height);
        followContent();
    }
}

void ResizableMC::followContent()
{
    if (!_mc || _mc->parentItem() != this) {
        setImplicitSize(0, 0);
        return;
    }
    QRectF bounds;
    for (QQuickItem* child : _mc->contentItem()->childItems())
        bounds |= child->mapRectToItem(this, QRectF(0, 0, child->width(), child->height()));
    // Measured from the wrapper's origin, so offsets count: a child at x 10 with width 50 gives
    // 60.
    setImplicitSize(std::max(0.0, bounds.right()), std::max(0.0, bounds.bottom()));
}
