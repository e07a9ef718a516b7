/*
 * Keeps a pop-up's state and hands it on at each turn of its life: to the current layer when it
 * goes on or off screen, to the modal manager when it closes. The on-screen flag makes a repeated
 * putOnScreen() or takeOffScreen() do nothing, and without a layer the flag, signal and hook still
 * change and run.
 */
#include "components/popups/PopUp.h"

#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "sockets/SSocketHTTP.h"

PopUp::PopUp(QObject* parent) : QObject(parent)
{
}

void PopUp::setX(double x)
{
    setObservable(this, _x, x, &PopUp::xChanged);
}

void PopUp::setY(double y)
{
    setObservable(this, _y, y, &PopUp::yChanged);
}

void PopUp::setWidth(double width)
{
    setObservable(this, _width, width, &PopUp::sizeChanged);
}

void PopUp::setHeight(double height)
{
    setObservable(this, _height, height, &PopUp::sizeChanged);
}

void PopUp::setScaleX(double scale)
{
    setObservable(this, _scaleX, scale, &PopUp::scaleChanged);
}

void PopUp::setScaleY(double scale)
{
    setObservable(this, _scaleY, scale, &PopUp::scaleChanged);
}

void PopUp::setVisible(bool visible)
{
    setObservable(this, _visible, visible, &PopUp::visibleChanged);
}

void PopUp::setFocus(bool focus)
{
    setObservable(this, _focus, focus, &PopUp::focusChanged);
}

void PopUp::close()
{
    SPopUps::getInstance()->remove(this);
}

void PopUp::putOnScreen(bool modal)
{
    if (_onScreen)
        return;
    // Set before the layer and the hooks run, so that a nested call returns at once.
    _onScreen = true;
    if (PopUpLayer* layer = PopUpLayer::current())
        layer->addPopUp(this, modal);
    emit onScreenChanged();
    shown();
}

void PopUp::takeOffScreen()
{
    if (!_onScreen)
        return;
    _onScreen = false;
    setFocus(false);
    if (PopUpLayer* layer = PopUpLayer::current())
        layer->removePopUp(this);
    emit onScreenChanged();
    hidden();
}

void PopUp::raise()
{
    if (PopUpLayer* layer = PopUpLayer::current(); layer && _onScreen)
        layer->raisePopUp(this);
}

void PopUp::drop()
{
    if (_dropped)
        return;
    _dropped = true;
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->removeListeners(this);
    disconnect(socket, &SSocketHTTP::closed, this, nullptr);
    // Deferred because close() reaches drop() through the manager's remove(): deleting here would
    // destroy the object while its own method still runs.
    if (!closesItselfLater())
        deleteLater();
}

bool PopUp::isDropped() const
{
    return _dropped;
}

// A record whose parent is not a pop-up keeps that owner; null is ignored.
void PopUp::adoptRecord(QObject* record)
{
    if (record && (!record->parent() || qobject_cast<PopUp*>(record->parent())))
        record->setParent(this);
}
