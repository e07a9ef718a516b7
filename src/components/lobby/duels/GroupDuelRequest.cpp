/*
 * Takes the challenged player from the challenge to an answer. Away from a table, accepting keeps
 * this pop-up open until the server's answer or the start of the game closes it. At a table the
 * pop-up closes first, and a dialog carries the chosen answer on as a callback. While _accepting
 * is set, a second acceptance, a refusal and a change of bet are ignored.
 */
#include "components/lobby/duels/GroupDuelRequest.h"

#include "components/CC.h"
#include "components/lobby/duels/GroupDuelCanceled.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/SocketEvent.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

#include <QPointer>

namespace {
int tablesState()
{
    return STables::getInstance()->state();
}

void pushInvite(UserInfoGorm* challenger)
{
    auto* invite = new GroupDuelInvite();
    invite->setUserInfo(challenger);
    SPopUps::getInstance()->push(invite);
}
}

GroupDuelRequest::GroupDuelRequest() : DuelBetPopUp("popUpDuelRequestText")
{
}

void GroupDuelRequest::shown()
{
    SSocketHTTP::getInstance()->addListener(ServerMethods::gameRequestCanceled, this,
                                            [this](const SocketEvent&) { onCanceled(); });
}

void GroupDuelRequest::clickAccept()
{
    if (_accepting || isClosed())
        return;
    playSound(SSounds::click);
    if (SLobby::getInstance()->userInfo()->money() < bet()) {
        close();
        SPopUps::getInstance()->alertAndShop();
    } else if (tablesState() == STables::NO) {
        accept();
    } else {
        // The callback runs after this pop-up has closed, so it holds copies of the player's data
        // and does not capture this.
        const double uid = opponentUid();
        const QJsonObject challenger = opponentData();
        closeAndLeaveTableFirst([uid, challenger] { Requests::acceptGameRequest(uid, challenger); });
    }
}

void GroupDuelRequest::accept()
{
    _accepting = true;
    emit acceptingChanged();
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    // Both listeners are added before the request is sent. Either event may arrive first, since
    // each closes the pop-up and close() takes effect once.
    socket->addListener(ServerMethods::acceptGameRequest, this, [this](const SocketEvent& e) { onAcceptAnswer(e); });
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent&) { onGameStarted(); });
    Requests::acceptGameRequest(opponentUid(), opponentData());
}

void GroupDuelRequest::onAcceptAnswer(const SocketEvent& event)
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->removeListener(ServerMethods::acceptGameRequest, this);
    if (event.hasError())
        socket->removeListener(ServerMethods::startGame, this);
    close();
}

void GroupDuelRequest::onGameStarted()
{
    SSocketHTTP::getInstance()->removeListener(ServerMethods::startGame, this);
    close();
}

void GroupDuelRequest::onCanceled()
{
    close();
    auto* canceled = new GroupDuelCanceled();
    // Player and bet are read from this pop-up after it has closed, so it must stay alive until
    // the method ends.
    canceled->setUserInfo(userInfo());
    canceled->setBet(bet());
    SPopUps::getInstance()->push(canceled);
}

void GroupDuelRequest::clickRefuse()
{
    if (_accepting || isClosed())
        return;
    playSound(SSounds::clickCancel);
    refuse();
}

void GroupDuelRequest::refuse()
{
    close();
    Requests::refuseGameRequest(opponentUid());
}

void GroupDuelRequest::clickChangeBet()
{
    if (_accepting || isClosed())
        return;
    // The record may be gone by the time the dialog is answered, so it is held by a guarded
    // pointer. The uid is kept separately so that the refusal can still name the challenger.
    QPointer<UserInfoGorm> challenger = userInfo();
    const double uid = opponentUid();
    const auto changeBet = [challenger, uid] {
        // The old challenge is refused before the new invitation opens.
        Requests::refuseGameRequest(uid);
        pushInvite(challenger);
    };
    if (tablesState() == STables::NO) {
        close();
        changeBet();
    } else {
        closeAndLeaveTableFirst(changeBet);
    }
}

void GroupDuelRequest::closeAndLeaveTableFirst(const std::function<void()>& goOn)
{
    const double uid = opponentUid();
    UserInfoGorm* challenger = userInfo();
    // The uid and the record are fetched before closing because the dialog still needs them
    // afterwards.
    close();
    const SLocals* locals = SLocals::getInstance();
    GroupPopUp* dialog = SPopUps::getInstance()->dialog(
        {.text = locals->text(QStringLiteral("popUpLeaveTable")),
         .labelCancel = locals->text(QStringLiteral("buttonCancel")),
         .onOk =
             [goOn] {
                 // The state is read when OK is pressed, as it may have changed while the question
                 // was open. leaveTable() is sent only for CREATED, and before goOn(), so that the
                 // answer follows the leaving.
                 if (tablesState() == STables::CREATED)
                     Requests::leaveTable();
                 goOn();
             },
         .onCancel = [uid] { Requests::refuseGameRequest(uid); },
         .imageLeft = ArtLibrary::getInstance()->create(QStringLiteral("MCIconQuestion"))});
    // The challenger's record outlives this pop-up for as long as the question is open.
    if (challenger && challenger->parent() == this)
        challenger->setParent(dialog);
}

void GroupDuelRequest::clickClose()
{
    // Closing counts as refusing, so the challenger gets an answer.
    clickRefuse();
}

void GroupDuelRequest::keyEnter()
{
    clickAccept();
}

void GroupDuelRequest::keyEscape()
{
    clickRefuse();
}
