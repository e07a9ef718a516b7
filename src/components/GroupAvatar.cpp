#include "components/GroupAvatar.h"

#include "components/ContentImage.h"
#include "global/ContentCache.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "logs/Guard.h"
#include "userinfo/UserInfo.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
QNetworkAccessManager* network()
{
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}
}

GroupAvatar::GroupAvatar(QQuickItem* parent) : QQuickItem(parent)
{
}

void GroupAvatar::setSource(const QString& source)
{
    if (setObservable(this, _source, source, &GroupAvatar::sourceChanged))
        load();
}

void GroupAvatar::setCache(bool cache)
{
    setObservable(this, _cache, cache, &GroupAvatar::cacheChanged);
}

void GroupAvatar::setUserUID(const QString& uid)
{
    setObservable(this, _userUID, uid, &GroupAvatar::userUIDChanged);
}

void GroupAvatar::setUserInfo(UserInfo* userInfo)
{
    setObservable(this, _userInfo, QPointer<UserInfo>(userInfo), &GroupAvatar::userInfoChanged);
}

void GroupAvatar::load()
{
    const quint64 serial = ++_serial;
    setReady(false);
    setImage({});
    const QUrl url(_source);
    if (_source.isEmpty() || !url.isValid())
        return;
    if (_cache)
        SGlobal::getInstance()->contentCacheIcons()->load(url, this, [this, serial](const QImage& image) {
            onLoaded(image, serial);
        });
    else
        loadDirectly(url, serial);
}

void GroupAvatar::loadDirectly(const QUrl& url, quint64 serial)
{
    QNetworkReply* reply = network()->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, serial] {
        guarded("GroupAvatar.onLoaded", [&] {
            QImage image;
            if (reply->error() == QNetworkReply::NoError)
                image.loadFromData(reply->readAll());
            onLoaded(image, serial);
        });
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void GroupAvatar::onLoaded(const QImage& image, quint64 serial)
{
    if (serial != _serial || image.isNull())
        return;
    setImage(image);
    setReady(true);
}

void GroupAvatar::setImage(const QImage& image)
{
    if (image.isNull() && _image.isNull())
        return;
    _image = image;
    if (_picture)
        _picture->setImage(image);
    emit imageChanged();
}

void GroupAvatar::setPicture(ContentImage* picture)
{
    if (_picture == picture)
        return;
    _picture = picture;
    if (_picture)
        _picture->setImage(_image);
    emit pictureChanged();
}

void GroupAvatar::setReady(bool ready)
{
    setObservable(this, _ready, ready, &GroupAvatar::readyChanged);
}
