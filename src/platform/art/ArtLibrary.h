#pragma once

#include "platform/art/MovieClip.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
public:
    static ArtLibrary* getInstance();
    static ArtLibrary* create(QQmlEngine*, QJSEngine*);

    static QString picturePath(const QString& className);
    static QString soundPath(const QString& className);

    // The engine that builds pictures whose parent belongs to no engine (the application's).
    void setEngine(QQmlEngine* engine);

    Q_INVOKABLE bool has(const QString& className) const;
    // A new picture, inside parent when one is given (into its content when the parent is a
    // clip). An unknown class name, or a picture that fails to build, gives nullptr and a
    // warning on the debug output.
    Q_INVOKABLE MovieClip* create(const QString& className, QQuickItem* parent = nullptr);

    bool hasSound(const QString& className) const;
    // The sound of that class name, or nullptr (with a warning) when the library has none.
    SoundAsset* sound(const QString& className);

private:
    ArtLibrary() = default;
    static bool isClassName(const QString& name);
    QQmlEngine* engineFor(QQuickItem* parent);
    QQmlComponent* componentFor(QQmlEngine* engine, const QString& className);
    static void warn(const QString& text);

    QPointer<QQmlEngine> _engine;
    QPointer<QQmlEngine> _ownEngine;
    QHash<QQmlEngine*, QHash<QString, QQmlComponent*>> _components;
    QHash<QString, SoundAsset*> _sounds;
};
