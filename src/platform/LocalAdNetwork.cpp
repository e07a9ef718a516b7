/*
 * Writes each request down as a line of text and lets two flags decide whether show() succeeds.
 */
#include "platform/LocalAdNetwork.h"

LocalAdNetwork::LocalAdNetwork(bool alwaysShows, QObject* parent) : AdNetwork(parent), _alwaysShows(alwaysShows)
{
}

void LocalAdNetwork::start(const QString& id, const QString& signature)
{
    _asked.append(signature.isEmpty() ? QStringLiteral("start ") + id
                                      : QStringLiteral("start %1 %2").arg(id, signature));
}

void LocalAdNetwork::preload()
{
    _asked.append(QStringLiteral("preload"));
}

bool LocalAdNetwork::show()
{
    _asked.append(QStringLiteral("show"));
    // Without the always-shows flag an advert must be ready; preload() only records its request,
    // so readiness comes from setReady().
    if (!_alwaysShows && !_ready)
        return false;
    _ready = false;
    ++_shown;
    return true;
}
