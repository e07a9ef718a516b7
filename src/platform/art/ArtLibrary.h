#pragma once

#include "platform/art/MovieClip.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QJSEngine;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class SoundAsset;

// The art library: every picture and sound of the client, addressed by its class name.
//
// A picture is the QML file qml/art/<className>.qml of the module, whose root is a MovieClip;
// adding a picture is adding its file. A sound is art/sounds/<className>.wav. Each create()
// makes a new picture; a sound is loaded once and shared.
class ArtLibrary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(bool picturesLoading READ picturesLoading NOTIFY picturesLoadingChanged)
public:
    static ArtLibrary* getInstance();
    static ArtLibrary* create(QQmlEngine*, QJSEngine*);

    static QString picturePath(const QString& className);
    static QString soundPath(const QString& className);

    // The engine that builds pictures whose parent belongs to no engine (the application's).
    void setEngine(QQmlEngine* engine);

    Q_INVOKABLE bool has(const QString& className) const;
    static constexpr double DEFAULT_DRAWING_SCALE = 2;
    // The size in pixels that a drawing of width x height design units is rasterised at, rounded
    // up: twice as fine, so that it stays sharp on a scene scaled up to a large window, or at the
    // drawing scale of the nearest picture around it that has one.
    Q_INVOKABLE QSize drawingSize(double width, double height, QQuickItem* drawing = nullptr) const;
    // Pictures of that class made from now on have their drawings rasterised at that many pixels
    // a design unit: for a picture shown at one fixed scale, its size on the screen; 0 gives them
    // back the default.
    void setDrawingScale(const QString& className, double pixelsPerUnit);
    // A new picture, inside parent when one is given (into its content when the parent is a
    // clip). An unknown class name, or a picture that fails to build, gives nullptr and a
    // warning on the debug output.
    Q_INVOKABLE MovieClip* create(const QString& className, QQuickItem* parent = nullptr);
    // A hidden, stopped picture made ahead of time, whatever asynchronous says: its drawings are
    // rasterised off the main thread and kept while it lives, so that a picture of the same class
    // made later at once finds them ready instead of rasterising them before create() returns.
    MovieClip* prepare(const QString& className, QQuickItem* parent);

    // Whether the drawings of pictures made from now on are rasterised off the main thread, so
    // that they appear once ready, or at once, before create() returns. Turning it off leaves the
    // drawings already on their way to finish as they started.
    bool asynchronous() const { return _asynchronous; }
    void setAsynchronous(bool asynchronous);
    // Whether a picture made by the library still has a drawing on its way.
    bool picturesLoading() const { return !_loadingClips.isEmpty(); }
    // Calls next once, as soon as no picture has a drawing on its way (at once when none has),
    // unless context is gone by then.
    void whenPicturesDrawn(QObject* context, std::function<void()> next);

    bool hasSound(const QString& className) const;
    // The sound of that class name, or nullptr (with a warning) when the library has none.
    SoundAsset* sound(const QString& className);

signals:
    void asynchronousChanged();
    void picturesLoadingChanged();

private:
    ArtLibrary() = default;
    static bool isClassName(const QString& name);
    QQmlEngine* engineFor(QQuickItem* parent);
    QQmlComponent* componentFor(QQmlEngine* engine, const QString& className);
    static void warn(const QString& text);
    void followLoading(MovieClip* clip);
    void setClipLoading(const QObject* clip, bool loading);

    QPointer<QQmlEngine> _engine;
    QPointer<QQmlEngine> _ownEngine;
    QHash<QQmlEngine*, QHash<QString, QQmlComponent*>> _components;
    QHash<QString, SoundAsset*> _sounds;
    QHash<QString, double> _drawingScales;
    bool _asynchronous = false;
    QSet<const QObject*> _loadingClips;
};
