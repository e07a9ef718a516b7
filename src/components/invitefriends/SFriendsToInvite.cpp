/*
 * Keeps two models over the same friend records: the full list, and the part of it that the name
 * filter lets through. The ticks live in the records themselves, so a friend hidden by the filter
 * and shown again still has its tick. Typing changes the text alone; applyFilter() then rebuilds
 * the shown list.
 */
#include "components/invitefriends/SFriendsToInvite.h"

#include "ISoc.h"
#include "global/Observable.h"
#include "global/SSocials.h"
#include "userinfo/UserInfo.h"

#include <QJSEngine>
#include <QRegularExpression>

SFriendsToInvite* SFriendsToInvite::gi()
{
    static SFriendsToInvite* instance = new SFriendsToInvite();
    return instance;
}

SFriendsToInvite* SFriendsToInvite::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the singleton and delete it with itself, while gi()
    // would still hand out the pointer.
    QJSEngine::setObjectOwnership(gi(), QJSEngine::CppOwnership);
    return gi();
}

SFriendsToInvite::SFriendsToInvite() : _ac(new ObjectListModel(this)), _acVisible(new ObjectListModel(this))
{
    setText(QString());
    update();
}

void SFriendsToInvite::setText(const QString& text)
{
    setObservable(this, _text, text, &SFriendsToInvite::textChanged);
}

void SFriendsToInvite::update()
{
    const QList<QObject*> records = SSocials::getInstance()->arInvitableFriendsUserInfo()->items();
    for (QObject* record : records)
        static_cast<UserInfo*>(record)->setSelected(true);
    _ac->setItems(records);
    _acVisible->setItems(records);
}

bool SFriendsToInvite::passes(const UserInfo* record) const
{
    if (_text.isEmpty())
        return true;
    const QString pattern = _text.toLower();
    // The text works as a regular expression on lower-cased names: "an|bo" finds both Anna and
    // Bob, while "(" is invalid and is looked for literally.
    QRegularExpression expression(pattern);
    // A text that is no valid pattern is looked for as it is.
    if (!expression.isValid())
        expression.setPattern(QRegularExpression::escape(pattern));
    return expression.match(record->name().toLower()).hasMatch();
}

void SFriendsToInvite::applyFilter()
{
    setText(_text.trimmed());
    QList<QObject*> shown;
    for (QObject* record : _ac->items()) {
        if (passes(static_cast<UserInfo*>(record)))
            shown.append(record);
    }
    // The same friends in the same order leave the model untouched.
    if (shown != _acVisible->items())
        _acVisible->setItems(shown);
}

void SFriendsToInvite::setSelected(bool flag)
{
    for (QObject* record : _acVisible->items())
        static_cast<UserInfo*>(record)->setSelected(flag);
}

QString SFriendsToInvite::getIDsString() const
{
    QStringList ids;
    for (QObject* item : _acVisible->items()) {
        const auto* record = static_cast<UserInfo*>(item);
        // Shown ids 5, 7 and 9 with 7 unticked give "5,9"; with none ticked the result is empty.
        if (record->selected())
            ids.append(record->socId());
    }
    return ids.join(QLatin1Char(','));
}

UserInfo* SFriendsToInvite::nextInvitableFriend() const
{
    return SSocials::getInstance()->getNextInvitableFriendUserInfo();
}
