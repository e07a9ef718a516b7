/*
 * Turns controllers into visible QML items and keeps one entry per pop-up, holding its view, its
 * modal flag and the connections between the two. Adding creates the view, links it and gives it
 * the next z; removing cuts the links before the view goes. Adding, removing and raising all end
 * in updateCover(), which works out the cover's place from the entries.
 */
#include "components/popups/PopUpLayer.h"

#include "components/popups/PopUp.h"
#include "logs/LogLevel.h"
#include "logs/SLogs.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
QPointer<PopUpLayer>& currentLayer()
{
    static QPointer<PopUpLayer> layer;
    return layer;
}
}

PopUpLayer::PopUpLayer(QQuickItem* parent) : QQuickItem(parent)
{
    currentLayer() = this;
}

PopUpLayer::~PopUpLayer()
{
    // A newer layer may have taken the place already, and it must stay current when an older one
    // goes.
    if (currentLayer() == this)
        currentLayer() = nullptr;
}

PopUpLayer* PopUpLayer::current()
{
    return currentLayer();
}

QString PopUpLayer::viewOfClass(const QMetaObject* meta)
{
    const int index = meta ? meta->indexOfClassInfo("view") : -1;
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

void PopUpLayer::addPopUp(PopUp* popUp, bool modal)
{
    if (!popUp || _shown.contains(popUp))
        return;
    const QString path = viewOfClass(popUp->metaObject());
    // The entry is made even when no view can be created, so a second add is still ignored and
    // removePopUp() works as usual; such an entry never calls for a cover.
    Shown& shown = _shown[popUp];
    shown.modal = modal;
    shown.view = path.isEmpty() ? nullptr : createView(path, popUp);
    if (!shown.view)
        SLogs::getInstance()->log(QStringLiteral("PopUpLayer.addPopUp, no view : ")
                                      + QString::fromUtf8(popUp->metaObject()->className()),
                                  LogLevel::WARN);
    // When destroyed is emitted the PopUp part of the object is already gone, so the pointer may
    // serve only as a hash key, which is all removePopUp() does with it.
    shown.connections.append(connect(popUp, &QObject::destroyed, this, [this, popUp] { removePopUp(popUp); }));
    if (shown.view) {
        shown.view->setZ(++_topZ);
        follow(popUp, shown);
        popUp->viewCreated(shown.view);
    }
    updateCover();
}

void PopUpLayer::removePopUp(PopUp* popUp)
{
    auto found = _shown.find(popUp);
    if (found == _shown.end())
        return;
    Shown shown = found.value();
    _shown.erase(found);
    for (const auto& connection : shown.connections)
        disconnect(connection);
    // Later, because the view may be the one delivering the tap that closed its pop-up.
    if (shown.view) {
        shown.view->setVisible(false);
        shown.view->setParentItem(nullptr);
        shown.view->deleteLater();
    }
    updateCover();
}

void PopUpLayer::raisePopUp(PopUp* popUp)
{
    auto found = _shown.find(popUp);
    if (found != _shown.end() && found->view)
        found->view->setZ(++_topZ);
    updateCover();
}

QQuickItem* PopUpLayer::viewOf(const PopUp* popUp) const
{
    const auto found = _shown.constFind(popUp);
    return found == _shown.constEnd() ? nullptr : found->view.data();
}

QQuickItem* PopUpLayer::createView(const QString& path, PopUp* controller)
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(VIEW_ROOT + path), QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        SLogs::getInstance()->log(QStringLiteral("PopUpLayer.createView, view not ready : %1 %2")
                                      .arg(path, component.errorString()),
                                  LogLevel::WARN);
        return nullptr;
    }
    // Passed as an initial property so that the view's bindings find their controller from the
    // start, not after a first evaluation without it.
    QVariantMap properties;
    if (controller)
        properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller));
    QObject* object = component.createWithInitialProperties(properties, qmlContext(this));
    auto* view = qobject_cast<QQuickItem*>(object);
    if (!view) {
        delete object;
        SLogs::getInstance()->log(QStringLiteral("PopUpLayer.createView, broken view : %1 %2")
                                      .arg(path, component.errorString()),
                                  LogLevel::WARN);
        return nullptr;
    }
    // The QObject parent owns the view, the parent item makes it part of the scene; it needs both.
    view->setParent(this);
    view->setParentItem(this);
    return view;
}

void PopUpLayer::follow(PopUp* popUp, Shown& shown)
{
    QQuickItem* view = shown.view;
    const auto reportSize = [popUp, view] {
        popUp->setWidth(view->implicitWidth());
        popUp->setHeight(view->implicitHeight());
    };
    const auto takeFocus = [popUp, view] {
        if (popUp->focus())
            view->forceActiveFocus();
    };
    shown.connections.append(connect(view, &QQuickItem::implicitWidthChanged, popUp, reportSize));
    shown.connections.append(connect(view, &QQuickItem::implicitHeightChanged, popUp, reportSize));
    shown.connections.append(connect(popUp, &PopUp::focusChanged, view, takeFocus));
    // The signals tell only of later changes, so the size and focus that exist already are applied
    // once by hand.
    reportSize();
    takeFocus();
}

void PopUpLayer::updateCover()
{
    // View z values start at 1, so -1 can stand for no modal view.
    qreal topModalZ = -1;
    for (const Shown& shown : std::as_const(_shown)) {
        if (shown.modal && shown.view)
            topModalZ = std::max(topModalZ, shown.view->z());
    }
    if (topModalZ < 0) {
        if (_cover)
            _cover->setVisible(false);
        return;
    }
    // Made when a modal view first needs it and afterwards only hidden, so later pop-ups reuse it;
    // a failed creation is tried again on the next update.
    if (!_cover)
        _cover = createView(COVER_VIEW, nullptr);
    if (!_cover)
        return;
    _cover->setVisible(true);
    // Half a step fits between whole z values: with modal views at 1 and 2 and a toast at 3, the
    // cover lies at 1.5, above the first view and below the other two.
    _cover->setZ(topModalZ - 0.5);
}
