#pragma once

#include "components/popups/PopUp.h"

#include <QJsonArray>
#include <QVariant>
#include <functional>

class SocketEvent;
class Timer;

// The rooms pop-up: the halls as tabs, the tables of the hall the player is in as rows, a main
// button that creates or gives up the own table, and a close button. The halls and tables models
// hold every state; the pop-up holds only whether its next close keeps the table. A flow that
// needs a confirmation or an alert closes this pop-up and pushes a new one when it ends.
class GroupRooms : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupRoomsBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/lobby/rooms/GroupRooms.qml")
    Q_PROPERTY(int selectedHallIndex READ selectedHallIndex NOTIFY selectedHallIndexChanged)
    Q_PROPERTY(bool stayOnTable READ stayOnTable WRITE setStayOnTable NOTIFY stayOnTableChanged)
    Q_PROPERTY(bool enterDefaultHallOnShow READ enterDefaultHallOnShow WRITE setEnterDefaultHallOnShow NOTIFY enterDefaultHallOnShowChanged)
public:
    static constexpr int SET_TABLES_GUARD_MS = 10;
    static constexpr double DESIGN_WIDTH = 560;
    static constexpr double DESIGN_HEIGHT = 400;
    static inline const QString RENDERER_LEAVE_TABLE = QStringLiteral("ItemRendererLeaveTable");
    static inline const QString RENDERER_JOIN_TABLE = QStringLiteral("ItemRendererJoinTable");
    static inline const QString RENDERER_INVITE_FRIEND = QStringLiteral("ItemRendererInviteFriendTable");
    static inline const QString RENDERER_CREATE_TABLE = QStringLiteral("ItemRendererCreateTable");

    GroupRooms();

    // The hall list's selection: the index of a hall of the halls model, or -1.
    int selectedHallIndex() const { return _selectedHallIndex; }
    bool stayOnTable() const { return _stayOnTable; }
    void setStayOnTable(bool stay);
    bool enterDefaultHallOnShow() const { return _enterDefaultHallOnShow; }
    void setEnterDefaultHallOnShow(bool enter);
    bool isGuardRunning() const;

    // The player's clicks on a hall tab and on a table row, by their index in the lists shown.
    Q_INVOKABLE void selectHall(int index);
    Q_INVOKABLE void selectTable(int index);
    Q_INVOKABLE void clickMainButton();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEnter();
    Q_INVOKABLE void keyEscape();
    Q_INVOKABLE void close() override;
    // The renderer that draws a row of the tables list, or an empty name for none.
    Q_INVOKABLE QString rendererOf(const QVariant& row) const;

signals:
    void selectedHallIndexChanged();
    void stayOnTableChanged();
    void enterDefaultHallOnShowChanged();

protected:
    void shown() override;

private:
    void registerListeners();
    void showSelectedHall();
    void setSelectedHallIndex(int index);
    void selectOwnTable();
    void selectOtherTable(double uid);
    void closeKeepingTable();
    void showLeaveTableDialog(std::function<void()> onOk);
    static void pushNewRooms();

    Timer* _setTablesGuard;
    int _selectedHallIndex = -1;
    bool _stayOnTable = false;
    bool _enterDefaultHallOnShow = true;
    bool _closed = false;
};
