/*
 * Runs one lottery pop-up from the invitation to the result. A click, the Enter key and the
 * auto-throw timer all end in throwShot, which picks a free play, a paid play or the shop;
 * sendPlay then locks the button until onAnswer hears from the server. The answer sets the free
 * plays left, and showWin or showLoss starts the clip at once and leaves the texts to single-shot
 * timers. Closing, the banner and a lack of chips all go through closeSteps, which drops the
 * socket listeners and removes the pop-up.
 */
#include "game/lottery/GroupLottery.h"

#include "TidewardenProfile.h"
#include "components/Filters.h"
#include "components/popups/SPopUps.h"
#include "game/lottery/SLottery.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/art/ArtClip.h"
#include "platform/art/MovieClip.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "sounds/SSoundsGame.h"
#include "userinfo/UserInfoGorm.h"

#include <QQuickItem>

namespace {
SLottery* lottery()
{
    return SLottery::getInstance();
}

void play(const QString& sound)
{
    SSounds::getInstance()->play(sound);
}

// A text with its first "_num" and then its first "_chips" replaced by a count of chips.
QString withChips(const QString& key, int count)
{
    const SLocals* locals = SLocals::getInstance();
    return SLocals::replacePlaceholders(locals->text(key),
                                        {{QStringLiteral("_num"), QString::number(count)},
                                         {QStringLiteral("_chips"), locals->suffix(QStringLiteral("chip"), count)}});
}

// Indexed by the Clip enum, so the order has to stay that of HIT, MISS1 and MISS2.
const char* const CLIP_NAMES[] = {"mcLottery", "mcLotteryMiss1", "mcLotteryMiss2"};
}

GroupLottery::GroupLottery()
    : _autoThrowStep(newStep("GroupLottery.autoThrow", [this] { throwShot(); })),
      _resultTextStep(newStep("GroupLottery.showResultText", [this] { showResultText(); })),
      _invitationStep(newStep("GroupLottery.showInvitation", [this] { showInvitation(); })),
      _flashStep(newStep("GroupLottery.flashButton", [this] { flashButton(); })),
      _bannerStep(newStep("GroupLottery.bannerStep", [this] { bannerStep(); }))
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

// Each start of the timer gives one run of the step, wrapped in guarded under the name given here.
// The timer belongs to the pop-up and goes with it, so no step runs on a destroyed pop-up.
Timer* GroupLottery::newStep(const char* where, std::function<void()> step)
{
    auto* timer = new Timer(this);
    timer->setSingleShot(true);
    connect(timer, &Timer::timeout, this, [where, step = std::move(step)] { guarded(where, step); });
    return timer;
}

void GroupLottery::setAutoThrow(bool autoThrow)
{
    setObservable(this, _autoThrow, autoThrow, &GroupLottery::autoThrowChanged);
}

QString GroupLottery::invitationText()
{
    if (lottery()->freeLottery() > 0)
        return withChips(QStringLiteral("popUpInviteFreeLotteryText"), lottery()->bet());
    return withChips(QStringLiteral("popUpInviteLotteryText"), lottery()->bet());
}

void GroupLottery::viewCreated(QQuickItem* view)
{
    // findChild gives null for a name the view lacks, and the QPointers turn null when the view
    // goes; flashButton and showClip test for both.
    _buttonThrow = view->findChild<QQuickItem*>(QStringLiteral("buttonThrow"));
    for (int clip = HIT; clip <= MISS2; ++clip)
        _clips[clip] = view->findChild<ArtClip*>(QString::fromLatin1(CLIP_NAMES[clip]));
}

void GroupLottery::shown()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    for (const QString& method : {ServerMethods::playLottery, ServerMethods::playFreeLottery})
        socket->addListener(method, this, [this](const SocketEvent& e) { onAnswer(e); });
    showInvitation();
    if (_autoThrow) {
        // The button stays locked during the second before the automatic shot, and sendPlay keeps
        // it locked until the answer.
        setButtonThrowEnabled(false);
        _autoThrowStep->start(AUTO_THROW_MS);
    }
}

void GroupLottery::clickThrow()
{
    guarded("GroupLottery.clickThrow", [this] { throwShot(); });
}

void GroupLottery::keyEnter()
{
    guarded("GroupLottery.keyEnter", [this] { throwShot(); });
}

void GroupLottery::clickClose()
{
    guarded("GroupLottery.clickClose", [this] {
        play(SSounds::clickCancel);
        closeSteps();
    });
}

// One play at a time: a second one sent before the answer would be paid a second time.
void GroupLottery::throwShot()
{
    if (_waitingForAnswer)
        return;
    // Free plays are used up before chips are spent, whatever the balance. Without one, a bet of
    // 100 is sent with a balance of 100, while 99 leads to the shop.
    if (lottery()->freeLottery() > 0) {
        SSoundsGame::getInstance()->playFire();
        sendPlay(true);
    } else if (SLobby::getInstance()->userInfo()->money() >= lottery()->bet()) {
        play(SSoundsGame::fire);
        sendPlay(false);
    } else {
        play(SSounds::click);
        notEnoughMoney();
    }
}

void GroupLottery::sendPlay(bool free)
{
    setButtonThrowEnabled(false);
    // What the request returns becomes the flag that throwShot tests before the next play.
    setWaitingForAnswer(free ? Requests::playFreeLottery() : Requests::playLottery());
}

void GroupLottery::onAnswer(const SocketEvent& event)
{
    // Events other than answers leave the waiting flag and the button as they are.
    if (!event.isAnswer())
        return;
    // Released before the error check, so that a refused play does not leave the pop-up locked.
    setWaitingForAnswer(false);
    setButtonThrowEnabled(true);
    if (event.hasError()) {
        if (event.errorCode() == ERROR_NOT_ENOUGH_MONEY)
            notEnoughMoney();
        // A play that ended in an error shows no clip or result text and leaves the count of free
        // plays alone.
        return;
    }
    const QJsonObject result = event.resultObject();
    const int win = JsonValues::toInt(result.value(QStringLiteral("money")));
    // The hook is only tested here, not called. When it is set, a win locks the button again for
    // the 3 seconds until bannerStep closes this pop-up; any other result flashes the button after
    // 1 second.
    if (TidewardenProfile::getInstance()->hooks().popUpWhenLotteryWin && win > 0) {
        _bannerStep->stop();
        setButtonThrowEnabled(false);
        _bannerStep->start(BANNER_MS);
    } else {
        _flashStep->start(FLASH_MS);
    }
    // The next invitation reads this count when its timer fires, so it is worded by the new
    // number. An answer without "free" reads as 0.
    lottery()->setFreeLottery(JsonValues::toInt(result.value(QStringLiteral("free"))));
    if (win > 0)
        showWin(win);
    else
        showLoss();
}

void GroupLottery::showWin(int win)
{
    showClip(HIT);
    play(SSoundsGame::hit);
    play(SSoundsGame::down);
    showTimedText(withChips(QStringLiteral("popUpLotteryTextWin"), win), SSounds::win, INVITATION_AFTER_WIN_MS);
}

void GroupLottery::showLoss()
{
    // Chance picks only the picture of the miss; the server has already settled the loss.
    showClip(Random::get()->unit() > 0.5 ? MISS1 : MISS2);
    play(SSoundsGame::miss);
    showTimedText(withChips(QStringLiteral("popUpLotteryTextLost"), 0), SSounds::loose, INVITATION_AFTER_LOSS_MS);
}

void GroupLottery::showClip(Clip clip)
{
    setObservable(this, _clip, clip, &GroupLottery::clipChanged);
    // Outside the change test above on purpose of effect: a second hit in a row fires no
    // clipChanged, yet its animation has to start again.
    if (ArtClip* art = _clips[clip]; art && art->movieClip())
        art->movieClip()->gotoAndPlay(FIRST_ANIMATION_FRAME);
}

// The steps of an earlier result give way to this one's, both counted from the answer.
void GroupLottery::showTimedText(const QString& text, const QString& sound, int invitationMs)
{
    _resultTextStep->stop();
    _invitationStep->stop();
    // Kept in fields because the timer's step takes no arguments; showResultText reads them when
    // it fires.
    _resultText = text;
    _resultSound = sound;
    // A win's text stands from 700 ms to 5000 ms after the answer, a loss's from 700 ms to 2000
    // ms; then the invitation replaces it.
    _resultTextStep->start(RESULT_TEXT_MS);
    _invitationStep->start(invitationMs);
}

void GroupLottery::showResultText()
{
    setLabelText(_resultText);
    play(_resultSound);
}

void GroupLottery::showInvitation()
{
    setLabelText(invitationText());
}

void GroupLottery::flashButton()
{
    if (_buttonThrow)
        Filters::flash(_buttonThrow, {}, {}, FLASH_REPEAT);
}

// The profile's pop-up after a win, and a new lottery behind it.
void GroupLottery::bannerStep()
{
    closeSteps();
    // A hook that returns null ends the step here, with this pop-up closed and no new lottery
    // opened.
    QObject* banner = TidewardenProfile::getInstance()->hooks().popUpWhenLotteryWin();
    if (!banner)
        return;
    banner->setProperty("text", SLocals::getInstance()->text(QStringLiteral("buttonPlayAgain")));
    SPopUps::getInstance()->push(banner);
    SPopUps::getInstance()->push(new GroupLottery());
}

void GroupLottery::closeSteps()
{
    // The player may close the pop-up within the 3 seconds after a win; the stopped timer then
    // cannot bring up the banner and another lottery.
    _bannerStep->stop();
    SSocketHTTP::getInstance()->removeListeners(this);
    SPopUps::getInstance()->remove(this);
    TidewardenProfile::getInstance()->hooks().showCrossPromo();
}

// Serves both the balance check before a play and the server's refusal with code 201.
void GroupLottery::notEnoughMoney()
{
    closeSteps();
    SPopUps::getInstance()->alertAndShop();
}

void GroupLottery::setLabelText(const QString& text)
{
    setObservable(this, _labelText, text, &GroupLottery::labelTextChanged);
}

void GroupLottery::setButtonThrowEnabled(bool enabled)
{
    setObservable(this, _buttonThrowEnabled, enabled, &GroupLottery::buttonThrowEnabledChanged);
}

void GroupLottery::setWaitingForAnswer(bool waiting)
{
    setObservable(this, _waitingForAnswer, waiting, &GroupLottery::waitingForAnswerChanged);
}
