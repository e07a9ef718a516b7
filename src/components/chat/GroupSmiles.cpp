/*
 * Opens and closes the smiley list and sends the picked smiley. Entering the opener shows the list
 * and sets _watching; leaving starts the one-shot timer, and entering the list stops it. A pick,
 * the timer and certain server events all close through hide(), which resets the flag, the timer
 * and the list together.
 */
#include "components/chat/GroupSmiles.h"

#include "components/CC.h"
#include "game/SChat.h"
#include "global/Observable.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QVariantMap>

GroupSmiles::GroupSmiles(QObject* parent) : QObject(parent), _hide(new Timer(this))
{
    _hide->setSingleShot(true);
    _hide->setInterval(HIDE_MS);
    connect(_hide, &Timer::timeout, this, [this] { guarded("GroupSmiles.hide", [this] { hide(); }); });
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // A login or a new game closes a list left open from before.
    for (const QString& method : {ServerMethods::startGame, ServerMethods::auth})
        socket->addListener(method, this, [this](const SocketEvent&) { hide(); });
}

QVariantList GroupSmiles::smiles() const
{
    QVariantList rows;
    for (const CC::Smile& smile : CC::acSmiles)
        rows.append(QVariantMap{{QStringLiteral("icon"), smile.icon}, {QStringLiteral("text"), smile.text}});
    return rows;
}

void GroupSmiles::pointerOverOpener()
{
    guarded("GroupSmiles.pointerOverOpener", [this] {
        setListVisible(true);
        _watching = true;
    });
}

void GroupSmiles::pointerOut()
{
    guarded("GroupSmiles.pointerOut", [this] {
        // Leaving counts only after the opener was entered, so a closed picker schedules nothing.
        if (_watching)
            _hide->start();
    });
}

void GroupSmiles::pointerOverList()
{
    guarded("GroupSmiles.pointerOverList", [this] {
        if (_watching)
            _hide->stop();
    });
}

void GroupSmiles::select(int index)
{
    guarded("GroupSmiles.select", [this, index] {
        // A pick that arrives after the list has closed is dropped, as is an index outside the
        // table.
        if (!_listVisible || index < 0 || index >= CC::acSmiles.size())
            return;
        SChat* chat = SChat::getInstance();
        if (chat->hasOpponent()) {
            // Sending a smiley turns a disabled chat back on. Without an opponent nothing is sent,
            // but the list still closes.
            chat->setDisabled(false);
            Requests::sendIM(chat->opponentUid(), CC::acSmiles.at(index).text);
        }
        hide();
    });
}

void GroupSmiles::hide()
{
    // Cleared so that a pointer-out arriving after the list closes does not start the timer again.
    _watching = false;
    _hide->stop();
    setListVisible(false);
}

bool GroupSmiles::isHideScheduled() const
{
    return _hide->isActive();
}

void GroupSmiles::setListVisible(bool visible)
{
    setObservable(this, _listVisible, visible, &GroupSmiles::listVisibleChanged);
}
