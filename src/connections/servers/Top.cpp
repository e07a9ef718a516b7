#include "connections/servers/Top.h"

#include "connections/servers/TopItem.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"

Top::Top(int id, int length, bool placesUnset, QObject* parent)
    : QObject(parent), _id(id), _acItems(new ObjectListModel(this))
{
    for (int slot = 0; slot < length; ++slot)
        _acItems->append(new TopItem(placesUnset ? TopItem::EMPTY_PLACE : slot + 1, this));
}

void Top::setName(const QString& name)
{
    setObservable(this, _name, name, &Top::nameChanged);
}

TopItem* Top::getItemByPlace(double place) const
{
    for (QObject* item : _acItems->items()) {
        auto* slot = static_cast<TopItem*>(item);
        if (slot->place() == place)
            return slot;
    }
    return nullptr;
}
