#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CCSlot;
class QJSEngine;
class QQmlEngine;
class SocketEvent;
struct GiftPush;

// Tells gifts outside a game: a gift received and a gift sent each open their pop-up. It hears
// the gift pushes before the game screen, which tells them during a game.
class SGifts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static SGifts* getInstance();
    static SGifts* create(QQmlEngine*, QJSEngine*);

private:
    SGifts();
    void onGift(const SocketEvent& event, const CCSlot& popUpClass,
                GiftPush (*read)(const QJsonArray&, QObject*));
};
