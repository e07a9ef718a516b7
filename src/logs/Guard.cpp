#include "logs/Guard.h"

#include <QDebug>
#include <exception>

namespace {
ErrorSink& errorSink()
{
    static ErrorSink sink;
    return sink;
}

void report(const char* where, const QString& what)
{
    const QString line = QStringLiteral("%1, exception: %2").arg(QString::fromUtf8(where), what);
    if (errorSink())
        errorSink()(line);
    else
        qCritical().noquote() << line;
}
}

void setErrorSink(ErrorSink sink)
{
    errorSink() = std::move(sink);
}

void guarded(const char* where, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        report(where, QString::fromUtf8(e.what()));
    } catch (...) {
        report(where, QStringLiteral("unknown"));
    }
}
