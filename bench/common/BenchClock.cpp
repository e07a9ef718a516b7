/*
 * Reads a system clock as one 64-bit nanosecond count; the seconds are widened before the
 * multiplication, which would overflow 32 bits.
 */
#include "BenchClock.h"

#include <ctime>

namespace {
qint64 nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
}

qint64 BenchClock::monotonicNs()
{
    return nanoseconds(CLOCK_MONOTONIC);
}

qint64 BenchClock::threadCpuNs()
{
    return nanoseconds(CLOCK_THREAD_CPUTIME_ID);
}
