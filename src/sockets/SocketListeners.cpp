/*
 * Keeps a priority-ordered vector of shared entries per event type and runs the matching ones for
 * each event. Since a running dispatch holds the same Entry objects as the table, removal has two
 * parts: clearing active stops the entry in that snapshot, and erasing drops it from later ones.
 * The containers have no lock, so calls must not overlap from several threads.
 */
#include "sockets/SocketListeners.h"

#include "logs/Guard.h"

#include <algorithm>

void SocketListeners::add(const QString& type, QObject* owner, Handler handler, int priority)
{
    List& list = _byType[type];
    auto entry = std::make_shared<Entry>();
    entry->owner = owner;
    entry->handler = std::move(handler);
    entry->priority = priority;
    // Inserting before the first lower priority keeps the order: with 5, 0, 0 stored, a new 0 goes
    // last and a new 3 goes right after the 5.
    auto firstLower = std::find_if(list.begin(), list.end(),
                                   [priority](const auto& other) { return other->priority < priority; });
    list.insert(firstLower, std::move(entry));
}

// Takes off every entry the owner has under this type, so a single call undoes repeated add()
// calls.
void SocketListeners::remove(const QString& type, QObject* owner)
{
    auto found = _byType.find(type);
    if (found == _byType.end())
        return;
    List& list = found.value();
    for (auto& entry : list) {
        if (entry->owner == owner)
            entry->active = false;
    }
    std::erase_if(list, [owner](const auto& entry) { return entry->owner == owner; });
}

void SocketListeners::removeAll(QObject* owner)
{
    for (auto it = _byType.begin(); it != _byType.end(); ++it) {
        for (auto& entry : it.value()) {
            if (entry->owner == owner)
                entry->active = false;
        }
        std::erase_if(it.value(), [owner](const auto& entry) { return entry->owner == owner; });
    }
}

void SocketListeners::dropDeadOwners(List& list)
{
    std::erase_if(list, [](const auto& entry) { return entry->owner.isNull(); });
}

void SocketListeners::dispatch(const SocketEvent& event)
{
    auto found = _byType.find(event.type);
    if (found == _byType.end())
        return;
    dropDeadOwners(found.value());
    // The copy is needed because a handler may add or remove listeners, which can reallocate the
    // vector or rehash the table under a running loop.
    const List snapshot = found.value();
    for (const auto& entry : snapshot) {
        if (!entry->active || entry->owner.isNull())
            continue;
        guarded("SSocketHTTP.dispatch", event.type, [&] { entry->handler(event); });
    }
}

int SocketListeners::count(const QString& type) const
{
    const auto found = _byType.constFind(type);
    if (found == _byType.constEnd())
        return 0;
    return int(std::count_if(found->begin(), found->end(), [](const auto& e) { return !e->owner.isNull(); }));
}

QStringList SocketListeners::types() const
{
    QStringList types;
    // Removal leaves empty lists in the hash, so they are filtered out here.
    for (auto list = _byType.cbegin(); list != _byType.cend(); ++list)
        if (!list->empty())
            types.append(list.key());
    types.sort();
    return types;
}
