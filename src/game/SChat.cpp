/*
 * Keeps the chat lines of the running duel and decides whether its panel shows. The answer to an
 * own line, a line from the other side and a received gift each become a ChatLine that goes
 * through addItem(), while startGame empties the history and opens the panel. Leaving the GAME
 * state hides the panel, but the lines stay until they are cleared. The object owns its lines, so
 * removing one from the model goes together with deleting it.
 */
#include "game/SChat.h"

#include "game/ChatLine.h"
#include "global/JsonValues.h"
#include "global/ObservableNumber.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QJsonArray>
#include <cmath>
#include <limits>

namespace {
// The picture of the gift in the "giftReceived" push.
constexpr int GIFT_ICON_PARAM = 8;
}

SChat* SChat::getInstance()
{
    static SChat* instance = new SChat();
    return instance;
}

SChat* SChat::create(QQmlEngine*, QJSEngine*)
{
    // Stops the QML engine from deleting an instance that C++ code goes on using.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SChat::SChat() : _acChat(new ObjectListModel(this)), _opponentUid(std::numeric_limits<double>::quiet_NaN())
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::sendIM, this, [this](const SocketEvent& e) { onSendIM(e); });
    socket->addListener(ServerMethods::imReceived, this, [this](const SocketEvent& e) { onIMReceived(e); });
    socket->addListener(ServerMethods::giftReceived, this, [this](const SocketEvent& e) { onGiftReceived(e); });
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent&) { onStartGame(); });
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &SChat::onGlobalState);
    // The state may have been set before this object existed, so it is read once without waiting
    // for a signal.
    onGlobalState();
}

void SChat::setOpponentUid(double uid)
{
    setObservableNumber(this, _opponentUid, uid, &SChat::opponentUidChanged);
}

bool SChat::hasOpponent() const
{
    return _opponentUid != 0 && !std::isnan(_opponentUid);
}

void SChat::setDisabled(bool disabled)
{
    setObservable(this, _disabled, disabled, &SChat::disabledChanged);
}

void SChat::setVisible(bool visible)
{
    setObservable(this, _visible, visible, &SChat::visibleChanged);
}

std::optional<CC::Smile> SChat::getSmileByText(const QString& text)
{
    for (auto smile = CC::acSmiles.crbegin(); smile != CC::acSmiles.crend(); ++smile) {
        if (smile->text == text)
            return *smile;
    }
    return std::nullopt;
}

void SChat::addItem(ChatLine* line)
{
    // Takes the line over in either case: a dropped line is deleted at once, so the caller must
    // not use it afterwards.
    if (_disabled) {
        delete line;
        return;
    }
    // Room is made before the append, so a full history of 32 lines goes to 31 and back to 32.
    // Each line leaves the model before it is deleted.
    while (_acChat->count() >= MAX_LINES) {
        QObject* oldest = _acChat->get(0);
        _acChat->removeAt(0);
        delete oldest;
    }
    line->setParent(this);
    line->setDate(QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs()));
    _acChat->append(line);
}

void SChat::clear()
{
    // The list is copied because clear() empties the model, which has to let go of the objects
    // before they are deleted.
    const QList<QObject*> lines = _acChat->items();
    _acChat->clear();
    qDeleteAll(lines);
}

void SChat::onSendIM(const SocketEvent& event)
{
    if (event.hasError() || !event.call)
        return;
    // The text is read from the call being answered, whose second parameter holds it.
    addItem(ChatLine::textLine(SLobby::getInstance()->userInfo()->uid(), JsonValues::toText(event.call->params.at(1))));
}

void SChat::onIMReceived(const SocketEvent& event)
{
    if (event.hasError())
        return;
    const QJsonArray params = event.params.toArray();
    addItem(ChatLine::textLine(JsonValues::toNumber(params.at(0)), JsonValues::toText(params.at(1))));
}

void SChat::onGiftReceived(const SocketEvent& event)
{
    if (event.hasError())
        return;
    addItem(ChatLine::giftLine(JsonValues::toText(event.params.toArray().at(GIFT_ICON_PARAM))));
}

void SChat::onStartGame()
{
    clear();
    setVisible(true);
}

void SChat::onGlobalState()
{
    if (SGlobal::getInstance()->state() != SGlobal::GAME)
        setVisible(false);
}
