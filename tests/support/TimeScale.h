#pragma once

// How many times longer than usual a test waits for what only takes time: the time-outs of the
// waits, never the client's own timers or what a test asserts about them. A build whose code
// runs slower (the sanitizers') sets TW_TIME_SCALE in the tests' environment; without it, 1.
class TimeScale
{
public:
    static constexpr const char* VARIABLE = "TW_TIME_SCALE";

    static int factor();
    static int ms(int ms);
};
