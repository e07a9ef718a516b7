/*
 * Holds the basic fields of a player and passes each setter's value to setObservable together with
 * the signal of that field. The constructor writes the fields directly, so the starting values
 * send no signal.
 */
#include "userinfo/UserInfo.h"

#include "global/Observable.h"

UserInfo::UserInfo(double uid, const QString& name, const QString& photo, const QString& socId, QObject* parent)
    : QObject(parent),
      _uid(uid),
      _name(name),
      _photo(photo),
      _socId(socId)
{
}

void UserInfo::setUid(double uid)
{
    setObservable(this, _uid, uid, &UserInfo::uidChanged);
}

void UserInfo::setName(const QString& name)
{
    setObservable(this, _name, name, &UserInfo::nameChanged);
}

void UserInfo::setPhoto(const QString& photo)
{
    setObservable(this, _photo, photo, &UserInfo::photoChanged);
}

void UserInfo::setSelected(bool selected)
{
    setObservable(this, _selected, selected, &UserInfo::selectedChanged);
}

void UserInfo::setSocId(const QString& socId)
{
    setObservable(this, _socId, socId, &UserInfo::socIdChanged);
}
