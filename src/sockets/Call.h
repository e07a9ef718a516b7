#pragma once

#include <QJsonArray>
#include <QString>
#include <QVariant>
#include <memory>

// One request of the client. The id comes from one counter for the whole run; the call stays in the
// registry of open requests, keyed by the text of its id, until its answer has been dispatched.
class Call
{
public:
    int id = 0;
    QString name;
    QJsonArray params;
    QVariant customParams;

    static std::shared_ptr<Call> create(const QString& name, const QJsonArray& params, const QVariant& customParams);
    static std::shared_ptr<Call> getByName(const QString& idText);
    static void removeByName(const QString& idText);
    static int openCount();
    static int nextId();
};
