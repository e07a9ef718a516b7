#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "userinfo/UserInfo.h"

class ContentImage;

// A player's picture over the avatar backdrop, masked to its frame. The picture at `source` is
// fetched through the icons cache (or directly when `cache` is off); a picture that fails to
// load leaves the backdrop alone, and a new source drops the old picture at once.
// Its look is GroupAvatar.qml.
class GroupAvatar : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupAvatarBase)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged)
    Q_PROPERTY(QString userUID READ userUID WRITE setUserUID NOTIFY userUIDChanged)
    Q_PROPERTY(UserInfo* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The item that shows the loaded picture (the view's ContentImage).
    Q_PROPERTY(ContentImage* picture READ picture WRITE setPicture NOTIFY pictureChanged)
public:
    explicit GroupAvatar(QQuickItem* parent = nullptr);

    QString source() const { return _source; }
    void setSource(const QString& source);
    bool cache() const { return _cache; }
    void setCache(bool cache);
    QString userUID() const { return _userUID; }
    void setUserUID(const QString& uid);
    UserInfo* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfo* userInfo);
    bool ready() const { return _ready; }
    QImage image() const { return _image; }
    ContentImage* picture() const { return _picture; }
    void setPicture(ContentImage* picture);

signals:
    void sourceChanged();
    void cacheChanged();
    void userUIDChanged();
    void userInfoChanged();
    void readyChanged();
    void imageChanged();
    void pictureChanged();

private:
    void load();
    void loadDirectly(const QUrl& url, quint64 serial);
    void onLoaded(const QImage& image, quint64 serial);
    void setImage(const QImage& image);
    void setReady(bool ready);

    QString _source;
    bool _cache = true;
    QString _userUID;
    QPointer<UserInfo> _userInfo;
    bool _ready = false;
    QImage _image;
    QPointer<ContentImage> _picture;
    quint64 _serial = 0;
};
