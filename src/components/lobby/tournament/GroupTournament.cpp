/*
 * Runs the tournament window by sending join, enter and leave requests and refreshing the buttons,
 * fee and count-down from the tournament model. Listening starts when the window is shown and
 * stops at its first close. A click on Join or Play disables that button, and the next
 * updateButtons(), usually run by the server's answer, enables it again. Leaving the tournament is
 * a separate step from closing, so the window can go away while the player stays joined.
 */
#include "components/lobby/tournament/GroupTournament.h"

#include "components/Filters.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/TopItem.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/RepeatTimer.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QQuickItem>
#include <cmath>

namespace {
STournament* tournament()
{
    return STournament::getInstance();
}

UserInfoGorm* player()
{
    return SLobby::getInstance()->userInfo();
}

// A tournament id of 0 stands for no tournament; code that needs its data or sends its id checks
// this first.
bool held()
{
    return tournament()->id() != 0;
}

void playSound(const QString& sound)
{
    SSounds::getInstance()->play(sound);
}
}

GroupTournament::GroupTournament()
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

// With a base of 50, a rise of 0.25 and one entry, the rise is 12.5; floor(12.5 + 0.5) is 13, so
// the fee is 63. With no entries, or for a VIP, it stays 50. A NaN rise falls back to the base,
// because converting NaN to int is undefined.
int GroupTournament::fee(int startMoney, double rejoinFeeRise, int entries, bool vip)
{
    if (vip)
        return startMoney;
    const double rise = double(startMoney) * rejoinFeeRise * entries;
    return std::isnan(rise) ? startMoney : startMoney + int(std::floor(rise + 0.5));
}

// A TopItem or a plain string counts as a filled place; anything else is drawn as an empty one.
QString GroupTournament::rendererOf(const QVariant& row) const
{
    if (qobject_cast<TopItem*>(row.value<QObject*>()) || row.metaType() == QMetaType::fromType<QString>())
        return RENDERER_TOP;
    return RENDERER_TOP_EMPTY;
}

void GroupTournament::shown()
{
    registerListeners();
    // Read at once, so the count-down does not wait for the timer's first tick.
    updateTime();
    updateButtons();
}

void GroupTournament::viewCreated(QQuickItem* view)
{
    updateButtons();
    // Only the buttons the player's standing shows: a hidden one's flash would have the window
    // drawn at full rate for its five seconds with nothing changing on the screen.
    for (const char* name : {"buttonJoin", "buttonPlay"}) {
        // findChild() matches by objectName, so the view's buttons must carry exactly these names;
        // one that is not found is skipped.
        auto* button = view->findChild<QQuickItem*>(QString::fromLatin1(name));
        if (button && button->isVisible())
            Filters::flashSlow(button, Filters::exposure(Filters::FLASH_EXPOSURE),
                               Filters::exposure(Filters::NORMAL_EXPOSURE), FLASH_REPEAT);
    }
}

void GroupTournament::registerListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::joinTournament, this, [this](const SocketEvent& e) { onJoinAnswer(e); });
    socket->addListener(ServerMethods::enterTournament, this, [this](const SocketEvent& e) { onEnterAnswer(e); });
    socket->addListener(ServerMethods::leaveTournament, this, [this](const SocketEvent& e) { onLeaveAnswer(e); });
    // Any of these three pushes ends the window, and a player who is still joined is also taken
    // out of the tournament.
    for (const QString& method : {ServerMethods::tournamentWin, ServerMethods::tournamentFinished, ServerMethods::notification})
        socket->addListener(method, this, [this](const SocketEvent&) { leaveAndClose(); });
    socket->addListener(ServerMethods::setTournaments, this, [this](const SocketEvent&) { updateButtons(); });
    connect(tournament()->timerEndTime(), &RepeatTimer::timer, this, &GroupTournament::updateTime);
}

void GroupTournament::onJoinAnswer(const SocketEvent& event)
{
    if (event.hasError())
        close();
    else
        updateButtons();
}

void GroupTournament::onEnterAnswer(const SocketEvent& event)
{
    // Runs before the error check so that Play, disabled by the click, works again when entering
    // fails.
    updateButtons();
    if (event.hasError())
        return;
    // close() does not leave the tournament, so the player is still in it when the rooms pop-up
    // opens.
    close();
    SPopUps::getInstance()->push(new GroupRooms());
}

void GroupTournament::onLeaveAnswer(const SocketEvent& event)
{
    if (event.hasError())
        updateButtons();
    else
        close();
}

void GroupTournament::updateTime()
{
    if (!held())
        return;
    setObservable(this, _time, CountDownTexts::left(tournament()->timerEndTime()), &GroupTournament::timeTextsChanged);
}

// Both buttons are enabled even without a tournament; the fee and the join line then keep their
// last texts.
void GroupTournament::updateButtons()
{
    setButtonJoinEnabled(true);
    setButtonPlayEnabled(true);
    if (!held())
        return;
    const int toPay = fee(tournament()->startMoney(), tournament()->rejoinFeeRise(), player()->tournamentGames(),
                          player()->vip());
    // Must come before the join line is built, since the fee text below is taken from _startMoney.
    setObservable(this, _startMoney, QString::number(toPay), &GroupTournament::startMoneyChanged);
    const SLocals* locals = SLocals::getInstance();
    // Tournament money of 0 or less shows the fee to pay; 250, for example, shows the 250 instead.
    const QString line = player()->tournamentMoney() <= 0
                             ? SLocals::replacePlaceholders(locals->text(QStringLiteral("popUpTournamentFee")),
                                                            {{QStringLiteral("_fee"), _startMoney}})
                             : SLocals::replacePlaceholders(locals->text(QStringLiteral("popUpTournamentMoney")),
                                                            {{QStringLiteral("_money"), QString::number(player()->tournamentMoney())}});
    setObservable(this, _joinText, line, &GroupTournament::joinTextChanged);
}

void GroupTournament::clickJoin()
{
    playSound(SSounds::click);
    // Disabled before the request goes out, so a second click cannot send another join while the
    // answer is pending.
    setButtonJoinEnabled(false);
    if (held() && !tournament()->joined())
        Requests::joinTournament(tournament()->id());
}

void GroupTournament::clickPlay()
{
    setButtonPlayEnabled(false);
    SLobby::getInstance()->resetHalls();
    // Entering needs a player who has joined but not yet entered; in other cases only the halls
    // are reset.
    if (held() && tournament()->joined() && !tournament()->entered())
        Requests::enterTournament(tournament()->id());
}

// Closes the window and keeps the player in the tournament, whereas clickClose() also leaves it.
void GroupTournament::clickEnd()
{
    playSound(SSounds::click);
    close();
}

void GroupTournament::clickClose()
{
    playSound(SSounds::clickCancel);
    leaveAndClose();
}

void GroupTournament::keyEscape()
{
    clickClose();
}

// Sends the leave request only for a joined player; the window closes either way, without waiting
// for the answer.
void GroupTournament::leaveAndClose()
{
    if (held() && tournament()->joined())
        Requests::leaveTournament();
    close();
}

void GroupTournament::close()
{
    if (_closed)
        return;
    // Set first, so that a repeated close does not run the base close again.
    _closed = true;
    SSocketHTTP::getInstance()->removeListeners(this);
    disconnect(tournament()->timerEndTime(), &RepeatTimer::timer, this, &GroupTournament::updateTime);
    PopUp::close();
}

void GroupTournament::setButtonJoinEnabled(bool enabled)
{
    setObservable(this, _buttonJoinEnabled, enabled, &GroupTournament::buttonJoinEnabledChanged);
}

void GroupTournament::setButtonPlayEnabled(bool enabled)
{
    setObservable(this, _buttonPlayEnabled, enabled, &GroupTournament::buttonPlayEnabledChanged);
}
