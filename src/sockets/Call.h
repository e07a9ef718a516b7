#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// One request of the client. The id comes from one counter for the whole run; the call stays in the
// registry of open requests, keyed by the text of its id, until its answer has been dispatched.
// Requests that no server answers (log lines, reports, updates) would pile up there for the whole
// run, so an entry older than MAX_OPEN_AGE_MS, or the oldest past MAX_OPEN entries, is dropped:
// an answer that comes after that is dropped like one to an unknown id.
class Call
{
public:
    static constexpr int MAX_OPEN = 5000;
    static constexpr qint64 MAX_OPEN_AGE_MS = 10 * 60 * 1000;

    int id = 0;
    QString name;
    QJsonArray params;
    QVariant customParams;
    qint64 createdMs = 0;

    static std::shared_ptr<Call> create(const QString& name, const QJsonArray& params, const QVariant& customParams);
    static std::shared_ptr<Call> getByName(const QString& idText);
    static void removeByName(const QString& idText);
    static void removeAll();
    static int openCount();
    // The methods of the requests still waiting for their answers, in no order.
    static QStringList openMethods();
    static int nextId();

private:
    static void dropUnanswered(qint64 nowMs);
};
