/*
 * Turns class names into MovieClips and SoundAssets from the resources under one module root.
 * create() checks the name, takes the component cached for the engine and name, and sets up the
 * clip before completing it. It then follows the clip's picture loading: clips still loading are
 * gathered in one shared set, and whenPicturesDrawn() holds its callback back until
 * picturesLoading() is false.
 */
#include "platform/art/ArtLibrary.h"

#include "global/Observable.h"
#include "platform/art/MovieClip.h"
#include "platform/art/SoundAsset.h"

#include <QDebug>
#include <QFile>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <cmath>
#include <memory>

namespace {
const QString MODULE_ROOT = QStringLiteral(":/Tidewarden/");
const QString MODULE_IMPORT_PATH = QStringLiteral("qrc:/");
}

ArtLibrary* ArtLibrary::getInstance()
{
    static ArtLibrary* instance = new ArtLibrary();
    return instance;
}

ArtLibrary* ArtLibrary::create(QQmlEngine*, QJSEngine*)
{
    // The QML engine would otherwise own the object returned here and delete it at its own end,
    // while C++ code and other engines still use the same instance.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

QString ArtLibrary::picturePath(const QString& className)
{
    return MODULE_ROOT + QStringLiteral("qml/art/") + className + QStringLiteral(".qml");
}

QString ArtLibrary::soundPath(const QString& className)
{
    return MODULE_ROOT + QStringLiteral("art/sounds/") + className + QStringLiteral(".wav");
}

void ArtLibrary::setEngine(QQmlEngine* engine)
{
    _engine = engine;
    if (engine && !engine->importPathList().contains(MODULE_IMPORT_PATH))
        engine->addImportPath(MODULE_IMPORT_PATH);
}

bool ArtLibrary::isClassName(const QString& name)
{
    // The name becomes part of a resource path, so it must look like an identifier: "MCIconVIP"
    // matches, while "a/b" and "2x" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

QSize ArtLibrary::drawingSize(double width, double height, QQuickItem* drawing) const
{
    // Walks up from the drawing, and the nearest clip with a scale above 0 decides; without one
    // the default holds. Sizes are rounded up so that no part of a pixel is cut off: 10.2 by 5 at
    // scale 2 gives 21 by 10.
    double scale = DEFAULT_DRAWING_SCALE;
    for (const QQuickItem* item = drawing; item; item = item->parentItem()) {
        const auto* clip = qobject_cast<const MovieClip*>(item);
        if (clip && clip->drawingScale() > 0) {
            scale = clip->drawingScale();
            break;
        }
    }
    return QSize(int(std::ceil(width * scale)), int(std::ceil(height * scale)));
}

void ArtLibrary::setDrawingScale(const QString& className, double pixelsPerUnit)
{
    // Read once per clip in create(), so clips that already exist keep the scale they were given.
    _drawingScales.insert(className, pixelsPerUnit);
}

bool ArtLibrary::has(const QString& className) const
{
    return isClassName(className) && QFile::exists(picturePath(className));
}

MovieClip* ArtLibrary::create(const QString& className, QQuickItem* parent)
{
    if (!has(className)) {
        warn(QStringLiteral("ArtLibrary.create, unknown class : ") + className);
        return nullptr;
    }
    QQmlEngine* engine = engineFor(parent);
    QQmlComponent* component = componentFor(engine, className);
    if (component->isError()) {
        warn(QStringLiteral("ArtLibrary.create, broken class : %1 %2").arg(className, component->errorString()));
        return nullptr;
    }
    // Creation is split in two so that the clip has its name, scale and parent before
    // completeCreate() finishes it. drawingSize() relies on this, as it looks for the scale along
    // the chain of parent items.
    QObject* object = component->beginCreate(engine->rootContext());
    auto* clip = qobject_cast<MovieClip*>(object);
    if (!clip) {
        delete object;
        warn(QStringLiteral("ArtLibrary.create, not a MovieClip : ") + className);
        return nullptr;
    }
    clip->setClassName(className);
    // Before the bindings of its drawings run, which ask for it.
    clip->setDrawingScale(_drawingScales.value(className));
    // A parent clip takes the child through its own addChild(). Any other item needs both links:
    // the QObject parent for the lifetime and the parent item for being drawn.
    if (auto* parentClip = qobject_cast<MovieClip*>(parent)) {
        parentClip->addChild(clip);
    } else if (parent) {
        clip->setParent(parent);
        clip->setParentItem(parent);
    }
    // A picture inside a parent lives as long as the parent, whoever asked for it.
    if (parent)
        QJSEngine::setObjectOwnership(clip, QJSEngine::CppOwnership);
    component->completeCreate();
    followLoading(clip);
    return clip;
}

MovieClip* ArtLibrary::prepare(const QString& className, QQuickItem* parent)
{
    // The flag belongs to the whole library, so it is switched on just for this creation and then
    // put back to what it was, which may already be true.
    const bool wasAsynchronous = _asynchronous;
    setAsynchronous(true);
    MovieClip* clip = create(className, parent);
    setAsynchronous(wasAsynchronous);
    if (clip) {
        clip->setVisible(false);
        // Playing, a hidden picture would still have the window draw at its frame rate.
        clip->stop();
    }
    return clip;
}

void ArtLibrary::setAsynchronous(bool asynchronous)
{
    setObservable(this, _asynchronous, asynchronous, &ArtLibrary::asynchronousChanged);
}

void ArtLibrary::whenPicturesDrawn(QObject* context, std::function<void()> next)
{
    if (!picturesLoading()) {
        next();
        return;
    }
    // The handler must disconnect itself, but its connection is known only after connect()
    // returns. The shared pointer lets the lambda read it later. If the context is destroyed
    // first, the connection goes with it and next is never called.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &ArtLibrary::picturesLoadingChanged, context, [this, connection, next = std::move(next)] {
        if (picturesLoading())
            return;
        // Disconnected before the call, so next runs once even if it starts new loading and the
        // signal comes again.
        disconnect(*connection);
        next();
    });
}

void ArtLibrary::followLoading(MovieClip* clip)
{
    clip->watchPictures();
    connect(clip, &MovieClip::picturesLoadingChanged, this, [this, clip] { setClipLoading(clip, clip->picturesLoading()); });
    // A clip destroyed while loading would otherwise stay in the set and hold back the waiting
    // callbacks for good. The pointer serves only as a key here, as the clip is already being torn
    // down.
    connect(clip, &QObject::destroyed, this, [this, clip] { setClipLoading(clip, false); });
    // Takes in the present state, since loading that began before the connections were made has
    // sent no signal to them.
    setClipLoading(clip, clip->picturesLoading());
}

void ArtLibrary::setClipLoading(const QObject* clip, bool loading)
{
    // Only a change of the overall state is signalled: when two clips are loading, the end of the
    // first emits nothing and the end of the second does.
    const bool wasLoading = picturesLoading();
    if (loading)
        _loadingClips.insert(clip);
    else
        _loadingClips.remove(clip);
    if (picturesLoading() != wasLoading)
        emit picturesLoadingChanged();
}

QQmlEngine* ArtLibrary::engineFor(QQuickItem* parent)
{
    // The parent's engine comes first, so that a child shares the engine of the item it goes into.
    // Next comes the engine set by setEngine(), and last a private one, made on first need.
    if (QQmlEngine* engine = parent ? qmlEngine(parent) : nullptr)
        return engine;
    if (_engine)
        return _engine;
    if (!_ownEngine) {
        _ownEngine = new QQmlEngine(this);
        _ownEngine->addImportPath(MODULE_IMPORT_PATH);
    }
    return _ownEngine;
}

QQmlComponent* ArtLibrary::componentFor(QQmlEngine* engine, const QString& className)
{
    // Connected once per engine, before its first entry is made. The components are children of
    // the engine and are deleted with it, so only the pointers are dropped here; a later engine at
    // the same address then starts with an empty cache.
    if (!_components.contains(engine))
        connect(engine, &QObject::destroyed, this, [this, engine] { _components.remove(engine); });
    QHash<QString, QQmlComponent*>& components = _components[engine];
    // A reference to the cache slot: a missing name inserts a null pointer, which the assignment
    // below fills in place. A broken component stays cached too, so create() reports its error
    // again each time.
    QQmlComponent*& component = components[className];
    if (!component)
        component = new QQmlComponent(engine, QUrl(QStringLiteral("qrc") + picturePath(className)),
                                      QQmlComponent::PreferSynchronous, engine);
    return component;
}

bool ArtLibrary::hasSound(const QString& className) const
{
    return isClassName(className) && QFile::exists(soundPath(className));
}

SoundAsset* ArtLibrary::sound(const QString& className)
{
    // Assets are shared by name and owned by the library, so repeated requests give the same
    // object. An unknown name is not remembered and warns at each request.
    if (SoundAsset* known = _sounds.value(className))
        return known;
    if (!hasSound(className)) {
        warn(QStringLiteral("ArtLibrary.sound, unknown class : ") + className);
        return nullptr;
    }
    auto* asset = new SoundAsset(className, soundPath(className), this);
    _sounds.insert(className, asset);
    return asset;
}

void ArtLibrary::warn(const QString& text)
{
    qWarning().noquote() << text;
}
