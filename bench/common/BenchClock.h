#pragma once

#include <QtGlobal>

// The clocks of the bench, in nanoseconds. The runner and the probes it starts read the same
// monotonic clock, so the moments the probes report compare with the runner's own.
class BenchClock
{
public:
    static qint64 monotonicNs();
    // CPU time of the calling thread.
    static qint64 threadCpuNs();
};
