/*
 * Turns clicks and keys in the rooms pop-up into server requests, choosing each one by the hall
 * and table states read at that moment. Socket events and the halls model's change signal flow
 * back to move the selected tab, to close the pop-up or to start a short guard against misdirected
 * joins. Closing gives up the player's created table and an entered tournament, unless the
 * keep-table flag was set just before. Steps that need a dialog or an alert therefore close with
 * the table kept, and their callbacks push a new pop-up instead of touching this one.
 */
#include "components/lobby/rooms/GroupRooms.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/HallData.h"
#include "global/Observable.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"
#include "sockets/Requests.h"

namespace {
int tablesState()
{
    return STables::getInstance()->state();
}

bool hallEntered()
{
    return SHalls::getInstance()->state() == SHalls::ENTERED;
}

void playSound(const QString& sound)
{
    SSounds::getInstance()->play(sound);
}
}

GroupRooms::GroupRooms() : _setTablesGuard(new Timer(this))
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    _setTablesGuard->setSingleShot(true);
    _setTablesGuard->setInterval(SET_TABLES_GUARD_MS);
    // The signal reports later changes only, so the direct call below sets the tab for a hall that
    // is already selected.
    connect(SHalls::getInstance(), &SHalls::selectedHallChanged, this, &GroupRooms::showSelectedHall);
    showSelectedHall();
    registerListeners();
}

// The listeners are registered under this object as owner, which lets close() drop them with one
// removeListeners(this).
void GroupRooms::registerListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::enterHall, this, [this](const SocketEvent&) { showSelectedHall(); });
    socket->addListener(ServerMethods::leaveHall, this, [this](const SocketEvent&) { close(); });
    socket->addListener(ServerMethods::setTables, this, [this](const SocketEvent&) { _setTablesGuard->start(); });
    // A plain close() would send leaveTable while the state is CREATED, just as the game at that
    // table starts.
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent&) { closeKeepingTable(); });
    socket->addListener(ServerMethods::setHalls, this, [](const SocketEvent&) { SHalls::getInstance()->enterDefaltHall(); });
}

void GroupRooms::setStayOnTable(bool stay)
{
    setObservable(this, _stayOnTable, stay, &GroupRooms::stayOnTableChanged);
}

void GroupRooms::setEnterDefaultHallOnShow(bool enter)
{
    setObservable(this, _enterDefaultHallOnShow, enter, &GroupRooms::enterDefaultHallOnShowChanged);
}

bool GroupRooms::isGuardRunning() const
{
    return _setTablesGuard->isActive();
}

void GroupRooms::setSelectedHallIndex(int index)
{
    setObservable(this, _selectedHallIndex, index, &GroupRooms::selectedHallIndexChanged);
}

void GroupRooms::showSelectedHall()
{
    SHalls* halls = SHalls::getInstance();
    setSelectedHallIndex(halls->selectedHall() ? halls->acHalls()->indexOf(halls->selectedHall()) : -1);
}

void GroupRooms::shown()
{
    if (_enterDefaultHallOnShow)
        SHalls::getInstance()->enterDefaltHall();
}

// An index without a hall is ignored. A click on the hall already selected plays the sound but
// sends nothing.
void GroupRooms::selectHall(int index)
{
    HallData* hall = SHalls::getInstance()->hallAt(index);
    if (_closed || !hall)
        return;
    // The tab moves before the server has answered; showSelectedHall() later sets it to the
    // model's selection again.
    setSelectedHallIndex(index);
    playSound(SSounds::click);
    if (hall == SHalls::getInstance()->selectedHall())
        return;
    // The id is copied because the dialog's callback runs after this pop-up has closed, so it
    // captures neither the pop-up nor the hall pointer.
    const int hallId = hall->id();
    if (hall->vip() && !SLobby::getInstance()->userInfo()->vip()) {
        closeKeepingTable();
        SPopUps::getInstance()->alertVIPAndShop()->setOnClose(&GroupRooms::pushNewRooms);
    } else if (tablesState() == STables::NO) {
        Requests::enterHall(hallId);
    } else if (hallEntered() && tablesState() == STables::CREATED) {
        // The table must be kept here: the player has not answered the dialog yet, and Cancel has
        // to leave the table as it was.
        closeKeepingTable();
        showLeaveTableDialog([hallId] {
            // The state is read again because it can change while the dialog is open.
            if (tablesState() == STables::CREATED)
                Requests::leaveTable();
            pushNewRooms();
            Requests::enterHall(hallId);
        });
    }
}

void GroupRooms::selectTable(int index)
{
    if (_closed)
        return;
    // The renderer name decides the action, so a click does what the drawn row stands for. An
    // invite row or an unknown row does nothing here. The join branch can use its cast unchecked,
    // since rendererOf() gives that name only to a UserInfoGorm row.
    const QVariant row = STables::getInstance()->acTables()->get(index);
    const QString renderer = rendererOf(row);
    if (renderer == RENDERER_LEAVE_TABLE)
        selectOwnTable();
    else if (renderer == RENDERER_JOIN_TABLE)
        selectOtherTable(qobject_cast<UserInfoGorm*>(row.value<QObject*>())->uid());
    else if (renderer == RENDERER_CREATE_TABLE)
        Requests::createTable();
}

void GroupRooms::selectOwnTable()
{
    if (tablesState() != STables::CREATED)
        return;
    playSound(SSounds::click);
    Requests::leaveTable();
}

// Joins at once only from state NO. In any other state the player is asked first, and the
// confirmed callback leaves a created table but does not join the clicked one.
void GroupRooms::selectOtherTable(double uid)
{
    if (tablesState() != STables::NO) {
        closeKeepingTable();
        showLeaveTableDialog([] {
            if (tablesState() == STables::NO)
                return;
            if (tablesState() == STables::CREATED)
                Requests::leaveTable();
            pushNewRooms();
        });
        return;
    }
    // Rows that have just been refilled may take a click meant for the rows they replaced.
    if (!_setTablesGuard->isActive())
        Requests::joinTable(uid);
}

QString GroupRooms::rendererOf(const QVariant& row) const
{
    if (auto* player = qobject_cast<UserInfoGorm*>(row.value<QObject*>()))
        return player->uid() == SLobby::getInstance()->userInfo()->uid() ? RENDERER_LEAVE_TABLE : RENDERER_JOIN_TABLE;
    // Only a real QString may go on: toString() would also turn other types, such as numbers, into
    // text.
    if (row.metaType() != QMetaType::fromType<QString>())
        return {};
    const QString text = row.toString();
    if (text == STables::INVITE_FRIEND)
        return RENDERER_INVITE_FRIEND;
    if (text == STables::CREATE)
        return RENDERER_CREATE_TABLE;
    return {};
}

void GroupRooms::clickMainButton()
{
    if (_closed || !hallEntered())
        return;
    if (tablesState() == STables::NO) {
        Requests::createTable();
    } else if (tablesState() == STables::CREATED) {
        playSound(SSounds::click);
        Requests::leaveTable();
    }
}

// Enter only creates a table; unlike the main button, it does not give up one that exists.
void GroupRooms::keyEnter()
{
    if (!_closed && hallEntered() && tablesState() == STables::NO)
        Requests::createTable();
}

void GroupRooms::keyEscape()
{
    close();
}

void GroupRooms::clickClose()
{
    playSound(SSounds::clickCancel);
    close();
    TidewardenProfile::getInstance()->hooks().showCrossPromo();
}

// The flag has to be set before close(), which reads it and resets it.
void GroupRooms::closeKeepingTable()
{
    setStayOnTable(true);
    close();
}

void GroupRooms::close()
{
    if (_closed)
        return;
    // Set before the requests and the base close, so a nested or repeated call returns at once and
    // sends nothing twice.
    _closed = true;
    if (_stayOnTable) {
        setStayOnTable(false);
    } else {
        if (tablesState() == STables::CREATED)
            Requests::leaveTable();
        if (STournament::getInstance()->entered())
            Requests::leaveTournament();
    }
    // From here on, answers to the requests just sent and later hall changes no longer reach this
    // pop-up.
    SSocketHTTP::getInstance()->removeListeners(this);
    disconnect(SHalls::getInstance(), &SHalls::selectedHallChanged, this, &GroupRooms::showSelectedHall);
    PopUp::close();
}

// Callers close this pop-up first, which is why Cancel also pushes a new one.
void GroupRooms::showLeaveTableDialog(std::function<void()> onOk)
{
    const SLocals* locals = SLocals::getInstance();
    SPopUps::getInstance()->dialog({.text = locals->text(QStringLiteral("popUpLeaveTable")),
                                    .labelCancel = locals->text(QStringLiteral("buttonCancel")),
                                    .onOk = std::move(onOk),
                                    .onCancel = &GroupRooms::pushNewRooms,
                                    .imageLeft = ArtLibrary::getInstance()->create(QStringLiteral("MCIconQuestion"))});
}

// Static, because it runs as a callback after the pop-up that set it has closed. While
// CC::GroupRooms is unset, nothing is pushed.
void GroupRooms::pushNewRooms()
{
    if (CC::GroupRooms)
        SPopUps::getInstance()->push(CC::GroupRooms.create());
}
