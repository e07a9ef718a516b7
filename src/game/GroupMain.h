/*
 * Gives QML the screens as constant properties and declares the start-up steps that call one
 * another through callbacks. The screens are created in the constructor as children of this
 * object, so the plain pointers to them stay valid for as long as the screens themselves are not
 * deleted elsewhere.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "components/GroupConnection.h"
#include "components/tops/GroupTops.h"
#include "crosspromo/GroupCrossPromo.h"
#include "game/GroupGame.h"
#include "lobby/GroupLobby.h"

class GCMP;
class SocketEvent;

// The main group: holds every screen, calls up the services, and runs the start-up from the locale
// list to the first authenticated connection.
class GroupMain : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(GroupLobby* groupLobby READ groupLobby CONSTANT)
    Q_PROPERTY(GroupGame* groupGame READ groupGame CONSTANT)
    Q_PROPERTY(GroupTops* groupTops READ groupTops CONSTANT)
    Q_PROPERTY(GroupCrossPromo* groupCrossPromo READ groupCrossPromo CONSTANT)
    Q_PROPERTY(GroupConnection* groupConnection READ groupConnection CONSTANT)
    Q_PROPERTY(QString labelClientVersion READ labelClientVersion NOTIFY labelClientVersionChanged)
public:
    explicit GroupMain(QObject* parent = nullptr);

    GroupLobby* groupLobby() const { return _groupLobby; }
    GroupGame* groupGame() const { return _groupGame; }
    GroupTops* groupTops() const { return _groupTops; }
    GroupCrossPromo* groupCrossPromo() const { return _groupCrossPromo; }
    GroupConnection* groupConnection() const { return _groupConnection; }
    QString labelClientVersion() const;

    Q_INVOKABLE void copyClientVersion() const;
    Q_INVOKABLE static void loginFB();

    void creationComplete();
    // May be called more than once: until the profile's "preloaderDone" is set, it connects
    // nothing and only records that the locale is ready.
    void connectionStep();

signals:
    void labelClientVersionChanged();

private:
    void callUpServices();
    void registerStartUpListeners();
    void registerForPush();
    void loadLocals();
    void onLocalsComplete();
    void onTextsApplied();
    void onAuth(const SocketEvent& event);
    void onSocLogin();
    void onSocUserInfo();
    void sendSocialFriends();

    GroupLobby* _groupLobby;
    GroupGame* _groupGame;
    GroupTops* _groupTops;
    GroupCrossPromo* _groupCrossPromo;
    GroupConnection* _groupConnection;
    // Stays null when the profile names no push sender, and becomes null again once the registrar
    // is deleted.
    QPointer<GCMP> _registrar;
    // The two connection handles let onLocalsComplete() and onTextsApplied() cut their own
    // connection on the first run.
    QMetaObject::Connection _localsComplete;
    QMetaObject::Connection _textsApplied;
};
