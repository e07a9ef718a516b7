/*
 * Keeps the banners of the last push and picks which one to show. A push builds a new list, swaps
 * it into the model, asks again for the last event and only then releases the old banners. next()
 * filters the list by event and moves one shared index on. A banner may be both listed and
 * selected, so releaseUnused checks both before it deletes.
 */
#include "connections/servers/SBanners.h"

#include "global/Observable.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "TidewardenProfile.h"

#include <QJSEngine>
#include <QJsonArray>

namespace {
bool keptOnThisDevice(int type)
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    const bool mobile = profile->isMobile();
    // Only a mobile device drops banners, and only these two types; elsewhere all are kept.
    return !mobile || (type != Banner::FAN_PAGE_PROMO && type != Banner::QUESTS);
}
}

SBanners* SBanners::getInstance()
{
    static SBanners* instance = new SBanners();
    return instance;
}

SBanners* SBanners::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine could take ownership of the object and delete it while C++ still
    // uses the static pointer.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SBanners::SBanners() : _acPopUps(new ObjectListModel(this))
{
    SSocketHTTP::getInstance()->addListener(ServerMethods::setPopups, this,
                                            [this](const SocketEvent& event) { onSetPopups(event); });
}

void SBanners::onSetPopups(const SocketEvent& event)
{
    // Taken before setItems replaces the list, as the old banners could not be found afterwards.
    const QList<QObject*> old = _acPopUps->items();
    QList<QObject*> banners;
    for (const QJsonValue& element : event.params.toArray()) {
        auto* banner = new Banner(element.toObject(), this);
        if (keptOnThisDevice(banner->type()))
            banners.append(banner);
        else
            delete banner;
    }
    _acPopUps->setItems(banners);
    // It starts at -1, so a list that arrives before the first event is stored without selecting
    // anything.
    if (_lastEventType > 0)
        next(_lastEventType);
    for (QObject* banner : old)
        releaseUnused(banner);
}

bool SBanners::next(int eventType)
{
    _lastEventType = eventType;
    const QList<Banner*> required = requiredFor(eventType);
    if (required.isEmpty()) {
        setSelectedItem(nullptr);
        return false;
    }
    // The index counts within the suitable banners, not within the whole list. With three of them
    // it runs 0, 1, 2 and back to 0; an index of 4 left by a longer list also restarts at 0.
    const int index = _selectedIndex + 1 >= required.size() ? 0 : _selectedIndex + 1;
    setSelectedIndex(index);
    setSelectedItem(required.at(index));
    return false;
}

QList<Banner*> SBanners::requiredFor(int eventType) const
{
    QList<Banner*> required;
    for (QObject* item : _acPopUps->items()) {
        auto* banner = qobject_cast<Banner*>(item);
        if (banner && banner->isRequired(eventType))
            required.append(banner);
    }
    return required;
}

void SBanners::setSelectedIndex(int index)
{
    setObservable(this, _selectedIndex, index, &SBanners::selectedIndexChanged);
}

void SBanners::setSelectedItem(Banner* banner)
{
    // The raw pointer is kept because the assignment below overwrites the field, and releaseUnused
    // must run after it, or the old banner would still count as selected.
    Banner* old = _selectedItem;
    if (setObservable(this, _selectedItem, QPointer<Banner>(banner), &SBanners::selectedItemChanged))
        releaseUnused(old);
}

// A banner of an earlier list lives on only while it is the one selected.
void SBanners::releaseUnused(QObject* banner)
{
    if (banner && banner != _selectedItem && _acPopUps->indexOf(banner) < 0)
        banner->deleteLater();
}
