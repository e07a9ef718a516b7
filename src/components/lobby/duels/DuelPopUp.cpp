/*
 * Keeps the message in step with the player's record and the language, and brings the ways of
 * closing together in one guarded close().
 */
#include "components/lobby/duels/DuelPopUp.h"

#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

// The text is not composed here because composeText() is still pure virtual during this
// constructor.
DuelPopUp::DuelPopUp(QObject* parent) : PopUp(parent)
{
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
    connect(SLocals::getInstance(), &SLocals::change, this, &DuelPopUp::updateText);
}

void DuelPopUp::setUserInfo(UserInfoGorm* userInfo)
{
    if (_userInfo == userInfo)
        return;
    // This cuts every connection from the old record to this pop-up, including those made by a
    // subclass, so a subclass must connect again after a change of record.
    if (_userInfo)
        disconnect(_userInfo, nullptr, this, nullptr);
    adoptRecord(userInfo);
    _userInfo = userInfo;
    if (userInfo) {
        connect(userInfo, &UserInfo::nameChanged, this, &DuelPopUp::updateText);
        connect(userInfo, &UserInfoGorm::moneyChanged, this, &DuelPopUp::updateText);
    }
    emit userInfoChanged();
    updateText();
}

void DuelPopUp::updateText()
{
    setObservable(this, _text, composeText(), &DuelPopUp::textChanged);
}

QJsonObject DuelPopUp::opponentData() const
{
    if (!_userInfo)
        return {};
    return {{QStringLiteral("id"), _userInfo->uid()},
            {QStringLiteral("name"), _userInfo->name()},
            {QStringLiteral("avatarUrl"), _userInfo->photo()}};
}

double DuelPopUp::opponentUid() const
{
    return _userInfo ? _userInfo->uid() : 0;
}

void DuelPopUp::clickAvatar()
{
    // The guarded pointer turns null if closing destroys the record, so no dangling pointer is
    // passed on.
    const QPointer<UserInfoGorm> player = _userInfo;
    playSound(SSounds::click);
    close();
    SGlobal::getInstance()->showUserInfo(player);
}

void DuelPopUp::close()
{
    if (_closed || isDropped())
        return;
    // Set before the closing work, so a nested call to close() returns at once and afterClose()
    // cannot run twice.
    _closed = true;
    SSocketHTTP::getInstance()->removeListeners(this);
    PopUp::close();
    afterClose();
}

void DuelPopUp::playSound(const QString& sound)
{
    SSounds::getInstance()->play(sound);
}

QString DuelPopUp::dictionaryText(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

QString DuelPopUp::number(double value)
{
    return JsonValues::toText(value);
}

QString DuelPopUp::chipsWord(double count)
{
    return SLocals::getInstance()->suffix(QStringLiteral("chip"), count);
}
