/*
 * Writes each request down as one line of text: a launch ends in "buffered" or "unbuffered", and a
 * revenue of 199 cents becomes "revenue 199" followed by the event token.
 */
#include "platform/LocalAttribution.h"

void LocalAttribution::launch(const QString& appToken, const QString& environment, const QString& logLevel,
                              bool eventBuffering)
{
    _asked.append(QStringLiteral("launch %1 %2 %3 %4")
                      .arg(appToken, environment, logLevel, eventBuffering ? QStringLiteral("buffered")
                                                                           : QStringLiteral("unbuffered")));
}

void LocalAttribution::trackRevenue(int cents, const QString& eventToken)
{
    _asked.append(QStringLiteral("revenue %1 %2").arg(cents).arg(eventToken));
}
