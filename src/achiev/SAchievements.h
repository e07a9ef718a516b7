#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Achievement;
class QJSEngine;
class QQmlEngine;
class SocketEvent;

// Tells the player of a new achievement: acknowledges it at once and shows a toast with its
// picture; a tap on the toast in the lobby opens the player's own profile. It keeps no list: the
// profile asks the server for the achievements each time it opens.
class SAchievements : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The embedded sound of the toast.
    static inline const QString _new_quest = QStringLiteral("new_quest");

    static SAchievements* getInstance();
    static SAchievements* create(QQmlEngine*, QJSEngine*);

    // Acknowledges the achievement and queues its toast.
    void showSmall(const Achievement& achievement);

private:
    SAchievements();
    void onNewAchievement(const SocketEvent& event);
    static void openOwnProfile();
};
