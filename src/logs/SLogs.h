#pragma once

#include "logs/LogLevel.h"

#include <QJsonValue>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The client's log: lines go to the game server as "log" requests, filtered by a level the server
// sets. After a failed authentication, and after every authentication once the connection has
// closed in this run, it reports the diagnostics of the last close and of that authentication.
class SLogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
public:
    static SLogs* getInstance();
    static SLogs* create(QQmlEngine*, QJSEngine*);

    int level() const { return _level; }
    void setLevel(int level);
    void log(const QString& text, LogLevel level = LogLevel::DEBUG);

    QVariantMap& closeLog() { return _closeLog; }
    QVariantMap& authLog() { return _authLog; }
    void resetRecords();

signals:
    void levelChanged();
    // Every line handed to the log, sent or not; for the debug output and for tests.
    void logged(int level, const QString& text);

private:
    SLogs();
    void reportDiagnostics(bool authFailed);
    void onSetLogLevel(const QJsonValue& value);

    int _level = int(LogLevel::INFO);
    QVariantMap _closeLog;
    QVariantMap _authLog;
};
