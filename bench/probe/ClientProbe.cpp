#include "ClientProbe.h"

#include "BattleDriver.h"
#include "ProcessProbe.h"
#include "global/SGlobal.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr int BATTLE_POLL_MS = 100;
constexpr int BATTLE_POLL_ATTEMPTS = 50;
}

ClientProbe::ClientProbe(QObject* parent)
    : QObject(parent), _probe(new ProcessProbe(this))
{
    // The services exist once the window shows its first frame; asking for them earlier would
    // create them out of the start-up's order.
    connect(_probe, &ProcessProbe::firstFrame, this, &ClientProbe::watchState);
    _probe->setIdleDetail([this] { return playingClips(); });
    connect(_probe, &ProcessProbe::ready, this, [this] {
        if (_probe->mode() == QLatin1String("battle"))
            new BattleDriver(_probe, findItem(_probe->window()->contentItem(), "GOpponentShips"), this);
    });
}

bool ClientProbe::wantsGame() const
{
    return _probe->mode() == QLatin1String("battle") || _probe->mode() == QLatin1String("gameidle");
}

void ClientProbe::watchState()
{
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &ClientProbe::checkReady);
    connect(SSocketHTTP::getInstance(), &SSocketHTTP::connectedAndAuthChanged, this, &ClientProbe::checkReady);
    connect(tidewarden::getInstance()->preloader(), &CustomPreloader::shownChanged, this, &ClientProbe::watchScreensDrawn);
    checkReady();
}

// The screens are on show once a frame without the progress screen has been swapped.
void ClientProbe::watchScreensDrawn()
{
    if (tidewarden::getInstance()->preloader()->shown())
        return;
    connect(_probe->window(), &QQuickWindow::frameSwapped, this, [this] {
        _screensDrawn = true;
        checkReady();
    }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void ClientProbe::checkReady()
{
    const int wanted = wantsGame() ? SGlobal::GAME : SGlobal::LOBBY;
    if (_ready || !_screensDrawn || SGlobal::getInstance()->state() != wanted || !SSocketHTTP::getInstance()->connectedAndAuth())
        return;
    _ready = true;
    if (wantsGame())
        waitForBattle(BATTLE_POLL_ATTEMPTS);
    else
        _probe->reportReady();
}

void ClientProbe::waitForBattle(int attemptsLeft)
{
    QQuickItem* board = findItem(_probe->window()->contentItem(), "GOpponentShips");
    if (board && board->isVisible()) {
        _probe->reportReady();
        return;
    }
    if (attemptsLeft == 0) {
        _probe->report("battle absent");
        _probe->finish();
        return;
    }
    _probe->after(BATTLE_POLL_MS, [this, attemptsLeft] { waitForBattle(attemptsLeft - 1); });
}

QQuickItem* ClientProbe::findItem(QQuickItem* root, const char* className) const
{
    if (!root)
        return nullptr;
    if (root->inherits(className))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, className))
            return found;
    }
    return nullptr;
}

// A clip of the library by its class name; one declared inside a picture by the first named
// picture it lies in.
QByteArray ClientProbe::clipName(const QQuickItem* clip)
{
    QByteArray path;
    for (const QQuickItem* item = clip; item; item = item->parentItem()) {
        const QByteArray name = item->property("className").toByteArray();
        if (!name.isEmpty())
            return name + path;
        if (item->inherits("MovieClip"))
            path.prepend('/' + (item->objectName().isEmpty() ? QByteArray("clip") : item->objectName().toUtf8()));
    }
    return "?" + path;
}

QByteArray ClientProbe::playingClips() const
{
    QByteArray names;
    QList<QQuickItem*> pending{_probe->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        pending += item->childItems();
        if (item->inherits("MovieClip") && item->property("isPlaying").toBool())
            names += clipName(item) + (item->isVisible() ? "(seen) " : "(hidden) ");
    }
    return names.isEmpty() ? QByteArray("none") : names.trimmed();
}
