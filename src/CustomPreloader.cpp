#include "CustomPreloader.h"

#include "game/GroupMain.h"
#include "global/Observable.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>
#include <cmath>

CustomPreloader::CustomPreloader(QObject* parent) : QObject(parent)
{
}

QString CustomPreloader::text() const
{
    return QString::number(std::lround(100 * _progress)) + QLatin1Char('%');
}

namespace {
double devicePixelRatio()
{
    if (const QQuickWindow* window = tidewarden::getInstance()->window())
        return window->effectiveDevicePixelRatio();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}
}

void CustomPreloader::placeArt()
{
    const QSizeF screen = tidewarden::getInstance()->screenSize();
    _artScale = (screen.height() - screen.height() / 14) / 537;
    _artX = screen.width() / 2 - 730 / 2.0 * _artScale;
    _artY = screen.height() / 2 - 537 / 2.0 * _artScale;
    // Rasterised for the size it is shown at (under a third of the pixels of twice the design size
    // in a window of the client's size), so that the picture comes sooner after the first frame.
    ArtLibrary::getInstance()->setDrawingScale(artClassName(), _artScale * devicePixelRatio());
}

void CustomPreloader::prepareArt()
{
    placeArt();
    delete _preparedArt;
    _preparedArt = ArtLibrary::getInstance()->prepare(artClassName(), nullptr);
    if (_preparedArt) {
        QJSEngine::setObjectOwnership(_preparedArt, QJSEngine::CppOwnership);
        _preparedArt->setParent(this);
        // Never seen: its waves need not roll.
        _preparedArt->stop();
    }
}

void CustomPreloader::dropPreparedArt()
{
    delete _preparedArt;
}

void CustomPreloader::createArt()
{
    placeArt();
    _artCreated = true;
    emit artCreatedChanged();
    emit progressChanged();
    updateShown();
}

void CustomPreloader::reportDownloadProgress(qint64 loaded, qint64 total)
{
    if (!_artCreated) {
        createArt();
        return;
    }
    Tweens::killTweensOf(this);
    Tweens::to(this, this, "progress", total > 0 ? double(loaded) / double(total) : 1.0, TWEEN_MS);
}

void CustomPreloader::reportInitProgress()
{
    if (!_artCreated)
        createArt();
}

void CustomPreloader::setProgress(double value)
{
    setObservable(this, _progress, value, &CustomPreloader::progressChanged);
}

// The progress screen completes with the application's creation: the tween to 100 % is for the
// eye and holds back neither the connection nor the lobby.
void CustomPreloader::applicationInitialized()
{
    _initialized = true;
    if (!_artCreated)
        createArt();
    Tweens::killTweensOf(this);
    setProgress(1);
    completeWhenReady();
}

void CustomPreloader::updateShown()
{
    const bool shown = _artCreated && !(_done && tidewarden::getInstance()->screensReady());
    setObservable(this, _shown, shown, &CustomPreloader::shownChanged);
}

void CustomPreloader::completeWhenReady()
{
    if (_done || !_initialized)
        return;
    _done = true;
    emit doneChanged();
    updateShown();
    emit completed();
    connectOnceScreensBuilt();
}

// The connection waits for the screens under the progress screen: their boards hear the sign-in
// that restores a game, and a sign-in heard before they exist would leave them empty.
void CustomPreloader::connectOnceScreensBuilt()
{
    const tidewarden* application = tidewarden::getInstance();
    if (!_done || application->screensPending())
        return;
    QVariantMap& parameters = TidewardenProfile::getInstance()->parameters();
    if (parameters.value(QStringLiteral("preloaderDone")).toBool())
        return;
    parameters.insert(QStringLiteral("preloaderDone"), true);
    GroupMain* main = application->groupMain();
    if (parameters.value(QStringLiteral("localeDone")).toBool() && main)
        main->connectionStep();
}
