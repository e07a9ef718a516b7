/*
 * Numbers the client's requests and keeps the open ones in function-local statics that all the
 * static methods share. create() gives the next id, drops stale entries and only then stores the
 * new call. Lookups by text go through idOf(). No lock guards the counter or the registry, so
 * calls must come from one thread.
 */
#include "sockets/Call.h"

#include "platform/Clock.h"

#include <QLoggingCategory>
#include <map>

Q_LOGGING_CATEGORY(openRequests, "tidewarden.requests", QtInfoMsg)

namespace {
int& lastId()
{
    static int value = 0;
    return value;
}

// Ordered by id, which is the order of creation: the oldest entry comes first.
std::map<int, std::shared_ptr<Call>>& registry()
{
    static std::map<int, std::shared_ptr<Call>> open;
    return open;
}

// The id written as decimal text, and only so ("007" or "7.0" is no id of ours).
int idOf(const QString& idText)
{
    bool ok = false;
    const int id = idText.toInt(&ok);
    // Ids start at 1, so 0 stands for malformed text and finds no entry.
    return ok && QString::number(id) == idText ? id : 0;
}
}

std::shared_ptr<Call> Call::create(const QString& name, const QJsonArray& params, const QVariant& customParams)
{
    auto call = std::make_shared<Call>();
    call->id = ++lastId();
    call->name = name;
    call->params = params;
    call->customParams = customParams;
    call->createdMs = Clock::get()->nowMs();
    dropUnanswered(call->createdMs);
    registry().emplace(call->id, call);
    return call;
}

void Call::dropUnanswered(qint64 nowMs)
{
    auto& open = registry();
    int dropped = 0;
    QString oldest;
    while (!open.empty()) {
        const Call& first = *open.begin()->second;
        // Room is made before the insert, so the registry holds at most MAX_OPEN entries after it.
        if (open.size() < size_t(MAX_OPEN) && nowMs - first.createdMs <= MAX_OPEN_AGE_MS)
            break;
        if (dropped == 0)
            oldest = first.name + QLatin1Char(' ') + QString::number(first.id);
        open.erase(open.begin());
        ++dropped;
    }
    if (dropped == 0)
        return;
    // Reported at the first drop and then once per MAX_OPEN drops, not once per request.
    static qint64 droppedInRun = 0;
    // With 4999 dropped so far, one more moves the quotient from 0 to 1 and is reported; the next
    // 4999 single drops are not.
    const bool report = droppedInRun == 0 || droppedInRun / MAX_OPEN != (droppedInRun + dropped) / MAX_OPEN;
    droppedInRun += dropped;
    if (report)
        qCWarning(openRequests).noquote() << "dropped" << droppedInRun << "unanswered requests in this run, lately"
                                          << oldest;
}

std::shared_ptr<Call> Call::getByName(const QString& idText)
{
    const auto found = registry().find(idOf(idText));
    return found == registry().end() ? nullptr : found->second;
}

void Call::removeByName(const QString& idText)
{
    registry().erase(idOf(idText));
}

void Call::removeAll()
{
    // The counter stays as it is, so ids are not reused after a reconnect.
    registry().clear();
}

int Call::openCount()
{
    return int(registry().size());
}

QStringList Call::openMethods()
{
    QStringList methods;
    for (const auto& [id, call] : std::as_const(registry()))
        methods.append(call->name);
    return methods;
}

int Call::nextId()
{
    return lastId() + 1;
}
