/*
 * Collects error lines from the log's signal, starting when listen() is called.
 */
#include "ErrorLines.h"

#include "logs/SLogs.h"

void ErrorLines::listen()
{
    connect(SLogs::getInstance(), &SLogs::logged, this, [this](int level, const QString& text) {
        if (level == int(LogLevel::ERROR))
            _lines << text;
    });
}
