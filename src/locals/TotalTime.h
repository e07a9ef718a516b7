#pragma once

#include <QDateTime>

// A duration split into whole days, hours, minutes, seconds and the milliseconds left over.
struct TotalTime
{
    QDateTime date;
    qint64 time = 0;
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    qint64 milliseconds = 0;
};
