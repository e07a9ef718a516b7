/*
 * Runs handlers inside a catch-all and turns what they throw into one line, given to the installed
 * sink or, while there is none, to the debug output. Both forms of guarded pass a function that
 * builds the place's name, so a handler that succeeds costs no text.
 */
#include "logs/Guard.h"

#include <QDebug>
#include <exception>

namespace {
ErrorSink& errorSink()
{
    // Built at first use, so it is ready even during static initialisation.
    static ErrorSink sink;
    return sink;
}

void report(const QString& where, const QString& what)
{
    const QString line = QStringLiteral("%1, exception: %2").arg(where, what);
    if (errorSink())
        errorSink()(line);
    else
        qCritical().noquote() << line;
}

template <class Where>
void runGuarded(const Where& where, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        report(where(), QString::fromUtf8(e.what()));
    } catch (...) {
        report(where(), QStringLiteral("unknown"));
    }
}
}

void setErrorSink(ErrorSink sink)
{
    errorSink() = std::move(sink);
}

void guarded(const char* where, const std::function<void()>& handler)
{
    runGuarded([where] { return QString::fromUtf8(where); }, handler);
}

void guarded(const char* where, QStringView detail, const std::function<void()>& handler)
{
    runGuarded([where, detail] {
        QString name = QString::fromUtf8(where);
        name += QLatin1Char(' ');
        name += detail;
        return name;
    }, handler);
}
