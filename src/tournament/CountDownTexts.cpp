/*
 * Turns the ticks a timer has left into the texts of a tournament clock; SDate splits the time and
 * SLocals picks the unit words.
 */
#include "tournament/CountDownTexts.h"

#include "locals/SDate.h"
#include "locals/SLocals.h"
#include "platform/RepeatTimer.h"

CountDownTexts CountDownTexts::left(const RepeatTimer* timer)
{
    // Counted in 64 bits because the milliseconds outgrow an int: 30 days are 2,592,000,000.
    const qint64 secondsLeft = qint64(timer->repeatCount()) - timer->currentCount();
    const TotalTime split = SDate::getInstance()->getTotalTime(secondsLeft * timer->delay());
    const SLocals* locals = SLocals::getInstance();
    const auto word = [locals](const char* unit, qint64 n) { return locals->suffix(QString::fromLatin1(unit), double(n)); };
    return {QString::number(split.days),    QString::number(split.hours), QString::number(split.minutes),
            QString::number(split.seconds), word("day", split.days),      word("hour", split.hours),
            word("minute", split.minutes),  word("second", split.seconds)};
}
