/*
 * Delays calls with one single-shot timer per push. Each timer runs whichever entry is at the
 * head, not its own, so calls keep the order of their pushes.
 */
#include "queue/TweenQueue.h"

#include "logs/Guard.h"
#include "platform/Clock.h"

#include <cmath>
#include <stdexcept>

void TweenQueue::push(double delaySeconds, Call onComplete, const QVariantList& params)
{
    if (delaySeconds < 0)
        throw std::logic_error("TweenQueue; push; delay < 0");
    if (params.size() > MAX_PARAMS)
        throw std::logic_error("TweenQueue; push; onCompleteParams.length > 8");
    // With a 2 s entry still waiting, a push of 0 s also gets 2 s, counted from its own push.
    const double stored = delaySeconds + (_entries.empty() ? 0.0 : _entries.back().delay);
    _entries.push_back({stored, std::move(onComplete), params});
    Timer::singleShot(int(std::lround(stored * 1000)), this, [this] { runHead(); });
}

void TweenQueue::runHead()
{
    if (_entries.empty())
        return;
    Entry head = std::move(_entries.front());
    _entries.pop_front();
    if (head.onComplete)
        guarded("TweenQueue.onComplete", [&] { head.onComplete(head.params); });
}
