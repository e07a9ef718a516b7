#pragma once

#include <QString>

class RepeatTimer;

// What a tournament clock shows: the days, hours, minutes and seconds left on a one-second
// timer (its repeat count less the ticks done), as numbers without leading zeros, each with its
// unit word in the plural form for that number.
struct CountDownTexts
{
    QString days;
    QString hours;
    QString minutes;
    QString seconds;
    QString dayWord;
    QString hourWord;
    QString minuteWord;
    QString secondWord;

    bool operator==(const CountDownTexts&) const = default;

    static CountDownTexts left(const RepeatTimer* timer);
};
