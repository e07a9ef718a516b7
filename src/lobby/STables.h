#pragma once

#include "lobby/TableRowList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;
class UserInfoGorm;

// The open tables of the hall the player is in, behind the two action rows, and the player's own
// table state. A table is known by the uid of the player who created it.
class STables : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(TableRowList* acTables READ acTables CONSTANT)
public:
    enum State { NO = 0, JOINING = 1, JOINED = 2, CREATING = 3, CREATED = 4 };
    Q_ENUM(State)
    static constexpr int ERROR_NOT_ENOUGH_CHIPS = 201;
    static constexpr int ERROR_NOT_IN_HALL = 401;
    static constexpr int POLL_AFTER_MS = 1000;
    static inline const QString INVITE_FRIEND = QStringLiteral("inviteFriend");
    static inline const QString CREATE = QStringLiteral("create");

    static STables* getInstance();
    static STables* create(QQmlEngine*, QJSEngine*);

    State state() const { return _state; }
    void setState(State state);
    TableRowList* acTables() const { return _acTables; }

    // The action rows alone: "inviteFriend" while invitable friends are known, "create" at no table.
    void resetList();
    // Empties the list, action rows included; its player records go with it.
    void clearList();

signals:
    void stateChanged();

private:
    STables();
    void setRows(const QVariantList& rows);
    QVariantList actionRows() const;
    void onAuth(const SocketEvent& event);
    void onEnterHall(const SocketEvent& event);
    void onSetTables(const SocketEvent& event);
    void onCreateTable(const SocketEvent& event);
    void onJoinTable(const SocketEvent& event);
    void onTableError(int code, bool reopenRoomsOnCancel);
    void onLeaveTable(const SocketEvent& event);
    void onNotification(const SocketEvent& event);
    static void pollSoon(QObject* context);

    State _state = NO;
    TableRowList* _acTables;
};
