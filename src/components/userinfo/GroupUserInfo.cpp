/*
 * Runs a profile from request to display. shown() sends one request and starts a timer; the
 * answer, the timeout or close() ends the wait through stopWaiting(). A good answer goes through
 * fill(), which builds both strips and the details before the pop-up is made visible. Strip items
 * are told apart by their class alone: an Achievement or a Gift is a real entry, a plain QObject
 * an empty cell, and both the choice of cell and the click handlers rest on that.
 */
#include "components/userinfo/GroupUserInfo.h"

#include "ISoc.h"
#include "TidewardenProfile.h"
#include "achiev/Achievement.h"
#include "components/StripPager.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GiftPush.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/shop/SGifts.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Gift.h"
#include "global/JsonValues.h"
#include "global/ObjectListModel.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>

namespace {
QString withGameName(const QString& text)
{
    return SLocals::replacePlaceholders(text, {{QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
}

// Fills one placeholder of a dictionary text: with three gifts, "_num" in the gifts label becomes
// "3".
QString textWith(const char* key, const char* placeholder, const QString& value)
{
    return SLocals::replacePlaceholders(SLocals::getInstance()->text(QString::fromLatin1(key)),
                                        {{QString::fromLatin1(placeholder), value}});
}
}

// The pagers are built from the models, which works because the header declares the models first:
// members are initialized in order of declaration, whatever the order written here.
GroupUserInfo::GroupUserInfo()
    : _acAchievements(new ObjectListModel(this)),
      _acGifts(new ObjectListModel(this)),
      _achievementsPager(new StripPager(CELL_PITCH, CELLS_PER_PAGE, _acAchievements, this)),
      _giftsPager(new StripPager(CELL_PITCH, CELLS_PER_PAGE, _acGifts, this))
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    // Shown once the answer has come.
    setVisible(false);
}

void GroupUserInfo::setUserInfo(UserInfoGorm* userInfo)
{
    if (_userInfo == userInfo)
        return;
    adoptRecord(userInfo);
    _userInfo = userInfo;
    emit userInfoChanged();
}

// The null check has to stand here as well: isOwnProfile() is false without a player, so its
// negation alone would allow a duel with nobody.
bool GroupUserInfo::canDuel() const
{
    return _userInfo && _userInfo->uid() > 0 && !isOwnProfile();
}

bool GroupUserInfo::isOwnProfile() const
{
    return _userInfo && _userInfo->uid() == SLobby::getInstance()->userInfo()->uid();
}

QString GroupUserInfo::labelRegisteredSince() const
{
    return textWith("popUpUserInfoLabelRegisteredSince", "_time", _registeredSince);
}

QString GroupUserInfo::labelLastPlayTime() const
{
    return textWith("popUpUserInfoLabelLastPlayTime", "_time", _lastPlayTime);
}

QString GroupUserInfo::labelAchievements() const
{
    return textWith("popUpUserInfoLabelAchievements", "_num", QString::number(_achievements));
}

QString GroupUserInfo::labelGifts() const
{
    return textWith("popUpUserInfoLabelGifts", "_num", QString::number(_gifts));
}

// The timer doubles as the waiting state. It is null until the request is made, and stopWaiting()
// stops it.
bool GroupUserInfo::isWaiting() const
{
    return _answerTimeout && _answerTimeout->isActive();
}

// Without a player there is nothing to ask for, and nothing to show.
void GroupUserInfo::shown()
{
    if (!_userInfo)
        close();
    else if (!_requested)
        requestDetails();
}

// _requested is never reset, so a pop-up that comes on screen again does not ask a second time.
void GroupUserInfo::requestDetails()
{
    _requested = true;
    // The listener goes in before the request is sent, so that no answer can slip by unheard.
    SSocketHTTP::getInstance()->addListener(ServerMethods::getUserInfo, this,
                                            [this](const SocketEvent& event) { onAnswer(event); });
    // After 10000 ms, ten seconds, the pop-up gives up; close() then removes the listener too.
    _answerTimeout = Timer::singleShot(ANSWER_TIMEOUT_MS, this, [this] {
        guarded("GroupUserInfo.answerTimeout", [this] {
            SLogs::getInstance()->log(QStringLiteral("GroupUserInfo; no answer to getUserInfo"), LogLevel::WARN);
            close();
        });
    });
    Requests::getUserInfo(_userInfo->uid());
}

// Also reached before any request, when shown() closes a pop-up without a player, hence the check
// for a null timer.
void GroupUserInfo::stopWaiting()
{
    SSocketHTTP::getInstance()->removeListener(ServerMethods::getUserInfo, this);
    if (_answerTimeout)
        _answerTimeout->stop();
}

// Another profile's answer that comes late is not this one's.
void GroupUserInfo::onAnswer(const SocketEvent& event)
{
    // The listener hears each getUserInfo answer, so the id asked for is compared with the
    // player's: while 7 is awaited, an answer for 5 is dropped and the wait goes on, timer
    // included. An event that carries no call cannot be compared and is taken as this one's.
    if (!_userInfo || (event.call && JsonValues::toNumber(event.call->params.at(0)) != _userInfo->uid()))
        return;
    // The wait ends before the answer is judged, so a failed answer cannot be followed by a
    // timeout.
    stopWaiting();
    if (event.hasError() || !event.result.isObject()) {
        close();
        return;
    }
    fill(event.resultObject());
    SSounds::getInstance()->play(SSounds::popUp);
    setVisible(true);
}

// One signal serves all the details, the two counts included, so it is emitted last, when every
// field holds its new value.
void GroupUserInfo::fill(const QJsonObject& answer)
{
    fillAchievements(answer.value(QStringLiteral("achievements")).toArray());
    fillGifts(answer.value(QStringLiteral("gifts")).toArray());
    _userInfo->setObj(answer);
    _chips = JsonValues::toNumber(answer.value(QStringLiteral("money")));
    _ELO = JsonValues::toInt(answer.value(QStringLiteral("elo")));
    _registeredSince = JsonValues::toText(answer.value(QStringLiteral("registrationTime")));
    _lastPlayTime = JsonValues::toText(answer.value(QStringLiteral("lastPlayTime")));
    _vip = JsonValues::toBool(answer.value(QStringLiteral("vip")));
    emit detailsChanged();
}

// Pads the strip to STRIP_CELLS: two achievements are followed by four empty cells, none gives six
// empty ones. The count is taken before the padding, so the label tells real achievements only.
void GroupUserInfo::fillAchievements(const QJsonArray& list)
{
    QList<QObject*> items;
    for (const QJsonValue& element : list)
        items.append(new Achievement(element.toObject(), this));
    _achievements = int(items.size());
    while (items.size() < STRIP_CELLS)
        items.append(emptyItem());
    _acAchievements->setItems(items);
}

// Beyond a page the gifts stand between two make-gift slots.
void GroupUserInfo::fillGifts(const QJsonArray& list)
{
    QList<QObject*> items;
    // With six gifts the strip gets a slot in front, the six gifts and a slot behind, eight items.
    // With five there is no front slot, and the padding adds one behind, six items.
    if (list.size() >= STRIP_CELLS)
        items.append(emptyItem());
    for (const QJsonValue& element : list) {
        // Gift's constructor throws on anything but an object, so other elements are passed over
        // here.
        if (element.isObject())
            items.append(new Gift(element, this));
    }
    _gifts = int(list.size());
    while (items.size() < STRIP_CELLS)
        items.append(emptyItem());
    // The padding guarantees at least STRIP_CELLS items, so there is always a last one to look at.
    // If that is a gift, no padding followed it and the closing slot is still needed.
    if (qobject_cast<Gift*>(items.constLast()))
        items.append(emptyItem());
    _acGifts->setItems(items);
}

// Must stay a plain QObject, as the casts to Achievement and Gift have to fail on it. The pop-up
// owns it.
QObject* GroupUserInfo::emptyItem()
{
    return new QObject(this);
}

QString GroupUserInfo::achievementRendererFunction(QObject* item) const
{
    return qobject_cast<Achievement*>(item) ? RENDERER_ACHIEVEMENT : RENDERER_ACHIEVEMENT_EMPTY;
}

QString GroupUserInfo::giftRendererFunction(QObject* item) const
{
    return qobject_cast<Gift*>(item) ? RENDERER_GIFT : RENDERER_MAKE_GIFT;
}

void GroupUserInfo::selectAchievement(QObject* item)
{
    guarded("GroupUserInfo.selectAchievement", [this, item] {
        // Goes on only when the selection changes, so a second click on the same achievement does
        // not post it again.
        if (!setObservable(this, _selectedAchievement, QPointer<QObject>(item), &GroupUserInfo::selectedAchievementChanged))
            return;
        // An empty cell can be selected but posts nothing.
        if (const auto* achievement = qobject_cast<Achievement*>(item))
            postAchievement(*achievement);
    });
}

// The description is resolved by getFromJSON() first and then cut into two texts for the post. The
// game name is filled into the first of them and into the general wall text, not into the second.
void GroupUserInfo::postAchievement(const Achievement& achievement) const
{
    SLocals* locals = SLocals::getInstance();
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    const QString description = locals->getFromJSON(achievement.description()).toString();
    SSocials::getInstance()->wallPost(withGameName(locals->getStringAfterFirstAndBeforeLastQuestion(description)),
                                      locals->getPostImage(achievement.iconURI()),
                                      locals->getStringAfterLastQuestion(description), profile->appURL(),
                                      profile->gameName(), withGameName(locals->text(QStringLiteral("wallPostDescription"))));
}

// Another click on the same item does nothing. Otherwise the profile closes before openGift() puts
// the next window up.
void GroupUserInfo::selectGift(QObject* item)
{
    guarded("GroupUserInfo.selectGift", [this, item] {
        if (_selectedGift == item)
            return;
        _selectedGift = item;
        close();
        openGift(item);
    });
}

// Three ways out. A gift with a sender opens as received on the own profile, or leads to the
// sender's profile on someone else's. An empty slot, or a gift whose fromUserId is 0, leads to the
// shop, whoever's profile it is.
void GroupUserInfo::openGift(const QObject* item)
{
    const auto* gift = qobject_cast<const Gift*>(item);
    if (gift && gift->fromUserId() != 0 && isOwnProfile()) {
        // The gift itself carries the sender's name and picture, so the record is made without
        // asking the server.
        const QJsonObject sender{{QStringLiteral("id"), gift->fromUserId()},
                                 {QStringLiteral("name"), gift->name()},
                                 {QStringLiteral("avatarUrl"), gift->avatarUrl()}};
        auto* received = new GroupGiftReceived();
        // The sender outlives the pop-up: the shop it leads to may aim a gift at it.
        received->fill(GiftPush{-1, UserInfoGorm::getNew(sender, SGifts::getInstance()),
                                SLocals::getInstance()->getFromJSON(gift->description()).toString(), gift->iconURI()});
        SPopUps::getInstance()->push(received);
    } else if (gift && gift->fromUserId() != 0) {
        SGlobal::getInstance()->showUserInfo(UserInfoGorm::getNew({{QStringLiteral("id"), gift->fromUserId()}}));
    } else {
        // The shop's strip keeps the player after this pop-up has gone.
        if (_userInfo && _userInfo->parent() == this)
            _userInfo->setParent(SProducts::getInstance());
        SProducts::getInstance()->showShop(SProducts::TAB_GIFTS, _userInfo);
    }
}

void GroupUserInfo::clickAvatar()
{
    guarded("GroupUserInfo.clickAvatar", [this] {
        ISoc* soc = SSocials::getInstance();
        const QString page = _userInfo ? soc->getURL(_userInfo->socId()) : QString();
        // Without a player or a page address the click is silent: the sound is played only when a
        // page is about to open.
        if (page.isEmpty())
            return;
        SSounds::getInstance()->play(SSounds::click);
        soc->toURL(page, QStringLiteral("_blank"));
    });
}

void GroupUserInfo::clickDuel()
{
    // QML can call this whatever the canDuel property says, so the condition is checked again.
    if (!canDuel())
        return;
    SSounds::getInstance()->play(SSounds::click);
    UserInfoGorm* player = _userInfo;
    close();
    auto* invite = new GroupDuelInvite();
    invite->setUserInfo(player);
    SPopUps::getInstance()->push(invite);
}

// Every way of closing comes through here, so the timer and the listener never act on a pop-up
// already closed.
void GroupUserInfo::close()
{
    stopWaiting();
    PopUp::close();
}

void GroupUserInfo::clickClose()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}
