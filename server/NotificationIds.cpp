#include "NotificationIds.h"

#include <QRandomGenerator>
#include <limits>

namespace {
// Room for a billion notifications above the highest start.
constexpr int HIGHEST_START = std::numeric_limits<int>::max() / 2;
}

NotificationIds::NotificationIds()
    : _last(QRandomGenerator::system()->bounded(1, HIGHEST_START))
{
}

int NotificationIds::next()
{
    return ++_last;
}
