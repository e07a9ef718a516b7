#include "sockets/Call.h"

#include <QHash>

namespace {
int& lastId()
{
    static int value = 0;
    return value;
}

QHash<QString, std::shared_ptr<Call>>& registry()
{
    static QHash<QString, std::shared_ptr<Call>> open;
    return open;
}
}

std::shared_ptr<Call> Call::create(const QString& name, const QJsonArray& params, const QVariant& customParams)
{
    auto call = std::make_shared<Call>();
    call->id = ++lastId();
    call->name = name;
    call->params = params;
    call->customParams = customParams;
    registry().insert(QString::number(call->id), call);
    return call;
}

std::shared_ptr<Call> Call::getByName(const QString& idText)
{
    return registry().value(idText);
}

void Call::removeByName(const QString& idText)
{
    registry().remove(idText);
}

int Call::openCount()
{
    return int(registry().size());
}

int Call::nextId()
{
    return lastId() + 1;
}
