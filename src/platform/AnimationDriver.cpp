/*
 * Switches the clock to manual before the driver reads its start time from it, then advances Qt's
 * animations from the clock's hook.
 */
#include "platform/AnimationDriver.h"

#include "platform/Clock.h"

AnimationDriver::AnimationDriver() : _startMs(Clock::get()->nowMs())
{
}

void AnimationDriver::useManual()
{
    static AnimationDriver* driver = nullptr;
    if (driver)
        return;
    Clock::get()->useManual();
    driver = new AnimationDriver();
    driver->install();
    Clock::get()->setAdvanceHook([] { driver->advance(); });
}

qint64 AnimationDriver::elapsed() const
{
    return Clock::get()->nowMs() - _startMs;
}
