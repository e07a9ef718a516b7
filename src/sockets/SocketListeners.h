#pragma once

#include "sockets/SocketEvent.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Listeners by event type. Higher priorities run first, equal ones in registration order. A dispatch
// works on a snapshot: listeners added meanwhile wait for the next event; a listener removed, or whose
// owner is destroyed, meanwhile is skipped. Owners are not kept alive by their listeners.
class SocketListeners
{
public:
    using Handler = std::function<void(const SocketEvent&)>;

    void add(const QString& type, QObject* owner, Handler handler, int priority = 0);
    void remove(const QString& type, QObject* owner);
    void removeAll(QObject* owner);
    void dispatch(const SocketEvent& event);
    int count(const QString& type) const;
    // Sorted.
    QStringList types() const;

private:
    struct Entry
    {
        QPointer<QObject> owner;
        Handler handler;
        int priority = 0;
        bool active = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    void dropDeadOwners(List& list);
    QHash<QString, List> _byType;
};
