#pragma once

#include "global/LocalStore.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class ContentCache;
class QQmlEngine;
class QJSEngine;


// What the whole client shares: lobby or game, the local settings, the client's identification,
// where the 730 x 537 design area sits on the screen, the picture caches and full-screen display.
class SGlobal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString clientTag READ clientTag WRITE setClientTag NOTIFY clientTagChanged)
    Q_PROPERTY(QString clientVersion READ clientVersion WRITE setClientVersion NOTIFY clientVersionChanged)
    Q_PROPERTY(QString serverVersion READ serverVersion WRITE setServerVersion NOTIFY serverVersionChanged)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double scale READ scale NOTIFY placementChanged)
    Q_PROPERTY(double x READ x NOTIFY placementChanged)
    Q_PROPERTY(double y READ y NOTIFY placementChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
public:
    // NONE before the first locale's texts are applied at start-up.
    enum State { NONE = 0, LOBBY = 1, GAME = 2 };
    Q_ENUM(State)
    static constexpr double DESIGN_WIDTH = 730;
    static constexpr double DESIGN_HEIGHT = 537;

    static SGlobal* getInstance();
    static SGlobal* create(QQmlEngine*, QJSEngine*);

    State state() const { return _state; }
    void setState(State state);
    // Whether the "game" of a sign-in answer is a game to go back to (an object, list or text
    // that is not empty).
    static bool hasGame(const QJsonValue& game);
    QString clientTag() const { return _clientTag; }
    void setClientTag(const QString& tag);
    QString clientVersion() const { return _clientVersion; }
    void setClientVersion(const QString& version);
    QString serverVersion() const { return _serverVersion; }
    void setServerVersion(const QString& version);
    double width() const { return DESIGN_WIDTH; }
    double height() const { return DESIGN_HEIGHT; }
    double scale() const { return _scale; }
    double x() const { return _x; }
    double y() const { return _y; }
    bool fullScreen() const { return _fullScreen; }
    LocalStore* soLocal() const { return LocalStore::getInstance(); }

    // The device's screen in pixels; the placement of the design area follows from it.
    void setScreenSize(const QSizeF& pixels);
    QSizeF screenSize() const { return _screen; }
    void setStage(QWindow* stage);
    QWindow* stage() const { return _stage; }
    QRectF fullScreenSourceRect() const { return _fullScreenSourceRect; }

    ContentCache* contentCacheIcons() const { return _cacheIcons; }
    ContentCache* contentCacheIconsSmall() const { return _cacheIconsSmall; }
    ContentCache* contentCacheIconsBig() const { return _cacheIconsBig; }

    Q_INVOKABLE bool switchFullScreen();
    Q_INVOKABLE bool goFullScreen();
    Q_INVOKABLE bool goNormalScreen();
    void showUserInfo(QObject* user);

    template <class List>
    static auto getObjInArray(const QVariant& id, const List& list) -> typename List::value_type
    {
        for (const auto& element : list) {
            if (element && element->property("id") == id)
                return element;
        }
        return nullptr;
    }

signals:
    void stateChanged();
    void clientTagChanged();
    void clientVersionChanged();
    void serverVersionChanged();
    void placementChanged();
    void fullScreenChanged();

private:
    SGlobal();
    void registerConnectionHandlers();
    void setFullScreen(bool value);
    void removeAllPopUps();

    State _state = NONE;
    QString _clientTag;
    QString _clientVersion;
    QString _serverVersion;
    QSizeF _screen;
    double _scale = 1;
    double _x = 0;
    double _y = 0;
    bool _fullScreen = false;
    QPointer<QWindow> _stage;
    QRectF _fullScreenSourceRect;
    ContentCache* _cacheIcons = nullptr;
    ContentCache* _cacheIconsSmall = nullptr;
    ContentCache* _cacheIconsBig = nullptr;
};
