/*
 * Runs one leaderboard as a row of slots made in advance. set fills them by position and clears
 * the rest, while update finds a slot by its place and changes just that one. The slots are reused
 * between pushes, so pointers to them held elsewhere see the new data. The name comes from a fixed
 * label for known ids or from the current tournament, and is worked out again when the language or
 * the tournament's name changes.
 */
#include "connections/servers/Top.h"

#include "connections/servers/Promo.h"
#include "connections/servers/SPromos.h"
#include "connections/servers/TopItem.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "locals/SLocals.h"
#include "tournament/STournament.h"

#include <QHash>

namespace {
// The smallest int, written as a subtraction because 2147483648 does not fit an int. Both ids must
// stay equal to those in STops, or these tops lose their labels.
constexpr int FRIENDS_TOP_ID = -2147483647 - 1;
constexpr int PROMOS_TOP_ID = FRIENDS_TOP_ID + 1;

QString nameKeyOf(int id)
{
    static const QHash<int, QString> keys{
        {FRIENDS_TOP_ID, QStringLiteral("labelTopFrineds")}, {PROMOS_TOP_ID, QStringLiteral("labelTopPromos")},
        {0, QStringLiteral("labelTopAll")}, {-1, QStringLiteral("labelTopInviters")},
        {-2, QStringLiteral("labelTopLottery")}, {-3, QStringLiteral("labelTopLuckers")},
        {-4, QStringLiteral("labelTopTournamentLuckers")}, {-5, QStringLiteral("labelTopGivers")},
        {-6, QStringLiteral("labelTopRecipients")}, {-7, QStringLiteral("labelTopELO")}};
    // An id that is not listed gives an empty key, which sends updateName on to the tournament's
    // name.
    return keys.value(id);
}
}

Top::Top(int id, int length, bool placesUnset, QObject* parent)
    : QObject(parent), _id(id), _placesUnset(placesUnset), _acItems(new ObjectListModel(this))
{
    // A numbered top gets places 1 to length; with placesUnset all slots start at EMPTY_PLACE and
    // take their place from the data.
    for (int slot = 0; slot < length; ++slot)
        _acItems->append(new TopItem(placesUnset ? TopItem::EMPTY_PLACE : slot + 1, this));
    updateName();
    // Both connections end with the top.
    connect(SLocals::getInstance(), &SLocals::change, this, &Top::updateName);
    connect(STournament::getInstance(), &STournament::nameChanged, this, &Top::updateName);
}

void Top::setName(const QString& name)
{
    setObservable(this, _name, name, &Top::nameChanged);
}

void Top::updateName()
{
    const QString key = nameKeyOf(_id);
    if (!key.isEmpty()) {
        setName(SLocals::getInstance()->text(key));
        return;
    }
    const STournament* tournament = STournament::getInstance();
    // Only the current tournament's top is named here. A top of another tournament, or one whose
    // name has not arrived yet, keeps the name it has.
    if (_id > 0 && _id == tournament->id() && !tournament->name().isEmpty())
        setName(SLocals::getInstance()->getFromJSON(tournament->name()).toString());
}

TopItem* Top::slot(int index) const
{
    return _acItems->at<TopItem>(index);
}

TopItem* Top::getItemByPlace(double place) const
{
    for (QObject* item : _acItems->items()) {
        auto* slot = static_cast<TopItem*>(item);
        // If several slots share a place, the first in the list is returned.
        if (slot->place() == place)
            return slot;
    }
    return nullptr;
}

void Top::reset()
{
    resetFrom(0);
}

void Top::resetFrom(int first)
{
    // The model is asked for its size each time, as SFriends also adds and removes slots in the
    // friends top.
    for (int index = first; index < _acItems->count(); ++index) {
        slot(index)->reset();
        // A numbered top gets its places back after the reset, so index 4 is place 5 again and
        // update can still find it.
        if (!_placesUnset)
            slot(index)->setPlace(index + 1);
    }
}

void Top::set(const QJsonArray& items)
{
    // The shorter side sets the limit: 12 items fill slots 0 to 11 of 30 and the other 18 are
    // reset, while of 40 items the last 10 are ignored.
    const int filled = std::min(int(items.size()), _acItems->count());
    for (int index = 0; index < filled; ++index)
        slot(index)->deserialize(items.at(index).toObject());
    resetFrom(filled);
}

void Top::update(const QJsonArray& items)
{
    for (const QJsonValue& item : items) {
        // An item whose place no slot holds is skipped; update neither adds slots nor clears them.
        if (TopItem* target = getItemByPlace(JsonValues::toNumber(item.toObject().value(QStringLiteral("place")))))
            target->deserialize(item.toObject());
    }
}

void Top::updatePromos()
{
    const ObjectListModel* promos = SPromos::getInstance()->ac();
    // Promos beyond the number of slots are left out.
    const int filled = std::min(promos->count(), _acItems->count());
    for (int index = 0; index < filled; ++index)
        slot(index)->deserialize(*promos->at<Promo>(index));
}
