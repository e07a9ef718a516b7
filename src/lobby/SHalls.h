#pragma once

#include "components/CCSlot.h"
#include "connections/servers/HallData.h"
#include "global/ObjectListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The halls of the lobby, one per stake, as the server last sent them, ascending by bet; the hall
// the player is in; and the way into a default hall. Its reset also puts the tables model back
// to no table.
class SHalls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(ObjectListModel* acHalls READ acHalls CONSTANT)
    Q_PROPERTY(int hallId READ hallId WRITE setHallId NOTIFY hallIdChanged)
    Q_PROPERTY(HallData* selectedHall READ selectedHall WRITE setSelectedHall NOTIFY selectedHallChanged)
public:
    enum State { NO = 0, ENTERING = 1, ENTERED = 2 };
    Q_ENUM(State)
    static constexpr int ERROR_NOT_ENOUGH_CHIPS = 201;
    static constexpr int ERROR_VIP_ONLY = 209;
    static constexpr int POLL_AFTER_MS = 1000;
    // The rooms pop-up reopened after a refused hall does not ask for it again at once.
    static inline const char* const ENTER_ON_SHOW = "enterDefaultHallOnShow";

    static SHalls* getInstance();
    static SHalls* create(QQmlEngine*, QJSEngine*);

    State state() const { return _state; }
    void setState(State state);
    ObjectListModel* acHalls() const { return _acHalls; }
    int hallId() const { return _hallId; }
    void setHallId(int hallId);
    HallData* selectedHall() const { return _selectedHall; }
    void setSelectedHall(HallData* hall);
    // The rooms pop-up class, as the registry held it when the halls model was created.
    const CCSlot& GroupRooms() const { return _GroupRooms; }

    Q_INVOKABLE void enterDefaltHall();
    Q_INVOKABLE void reset();
    // Empties the hall list; its records go with it.
    void clearHalls();
    Q_INVOKABLE HallData* hallAt(int index) const;

signals:
    void stateChanged();
    void hallIdChanged();
    void selectedHallChanged();

private:
    SHalls();
    void onAuth(const SocketEvent& event);
    void onSetHalls(const SocketEvent& event);
    void onEnterHall(const SocketEvent& event);
    void onEnterHallError(int code);
    void onEnterHallSuccess(const SocketEvent& event);
    void onLeft(const SocketEvent& event);
    void onNotification(const SocketEvent& event);
    void reopenRooms();

    State _state = NO;
    ObjectListModel* _acHalls;
    int _hallId = 0;
    QPointer<HallData> _selectedHall;
    CCSlot _GroupRooms;
};
