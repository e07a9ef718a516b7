/*
 * Copies each line to the console, emits it, and sends it to the server if its level passes the
 * filter. The constructor makes the log the error sink of guarded and listens on the socket for a
 * new level and for authentication results, so none of this works before the first getInstance
 * call. closeLog and authLog are handed out by reference for callers to fill, and
 * reportDiagnostics sends both as one line.
 */
#include "logs/SLogs.h"

#include "locals/SDate.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/Requests.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>
#include <limits>

// The console copy of the lines. Debug lines (every ping, the store's reports with their purchase
// data) stay off unless QT_LOGGING_RULES="tidewarden.log.debug=true" turns them on.
Q_LOGGING_CATEGORY(consoleLines, "tidewarden.log", QtInfoMsg)

SLogs* SLogs::getInstance()
{
    static SLogs* instance = new SLogs();
    return instance;
}

SLogs* SLogs::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SLogs::SLogs()
{
    setErrorSink([this](const QString& line) { log(line, LogLevel::ERROR); });
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::setLogLevel, this, [this](const SocketEvent& event) {
        // Parameters that are empty or no array give an undefined value, which is then reported as
        // not a level.
        onSetLogLevel(event.params.toArray().at(0));
    });
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) {
        reportDiagnostics(event.hasError());
    }, SSocketHTTP::LOWEST_PRIORITY);
}

void SLogs::setLevel(int level)
{
    if (_level == level)
        return;
    _level = level;
    emit levelChanged();
}

// The level may come as a whole number, as a real or as their text; anything else would silence
// the log by reading as 0, so it is reported and the level stays.
void SLogs::onSetLogLevel(const QJsonValue& value)
{
    bool ok = value.isDouble();
    const double number = value.isString() ? value.toString().trimmed().toDouble(&ok) : value.toDouble();
    // The range is checked before the conversion, because turning a double outside int into an int
    // is undefined. 2, 2.0 and "2" pass, while 2.5 and "abc" do not.
    const bool isLevel = ok && std::isfinite(number) && std::trunc(number) == number
                         && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!isLevel) {
        // A bare value is wrapped in an array to be written as JSON, and the brackets are cut off
        // again: "[2.5]" becomes "2.5".
        const QString sent = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        log(QStringLiteral("SLogs.setLogLevel, not a level: ") + sent.mid(1).chopped(1), LogLevel::WARN);
        return;
    }
    setLevel(int(number));
}

void SLogs::log(const QString& text, LogLevel level)
{
    const int lineLevel = int(level);
    if (level == LogLevel::ERROR)
        qCWarning(consoleLines).noquote() << "[ERROR]" << text;
    else if (lineLevel >= int(LogLevel::DEBUG))
        qCDebug(consoleLines).noquote() << "[" << lineLevel << "]" << text;
    else
        qCInfo(consoleLines).noquote() << "[" << lineLevel << "]" << text;
    emit logged(lineLevel, text);
    // At level 3, lines numbered up to 3 are sent. DISABLED needs its own test, since a line of
    // level 0 would pass the comparison with 0.
    if (_level == int(LogLevel::DISABLED) || lineLevel > _level)
        return;
    const QString date = SDate::getInstance()->getDateTimeStringUTC(QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs(), Qt::UTC));
    Requests::log(lineLevel, date, text);
}

void SLogs::resetRecords()
{
    _closeLog.clear();
    _authLog.clear();
}

void SLogs::reportDiagnostics(bool authFailed)
{
    // The "time" entry stands for a recorded close. A failed authentication is reported even when
    // both maps are empty.
    if (!authFailed && !_closeLog.contains(QStringLiteral("time")))
        return;
    const QJsonObject report{{QStringLiteral("closeLog"), QJsonObject::fromVariantMap(_closeLog)},
                             {QStringLiteral("authLog"), QJsonObject::fromVariantMap(_authLog)}};
    const QString text = QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
    // Goes through the filter like other lines, so a level below INFO keeps the report from the
    // server.
    log(QStringLiteral("_logBegin_") + text + QStringLiteral("_logEnd_"), LogLevel::INFO);
}
