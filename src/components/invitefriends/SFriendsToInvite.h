#pragma once

#include "global/ObjectListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class UserInfo;

// The invite pop-up's list: the social layer's invitable friends, each ticked or not, and the
// name filter that narrows what the list shows.
class SFriendsToInvite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* ac READ ac CONSTANT)
    Q_PROPERTY(ObjectListModel* acVisible READ acVisible CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    static SFriendsToInvite* gi();
    static SFriendsToInvite* create(QQmlEngine*, QJSEngine*);

    // Every friend, in the social layer's order.
    ObjectListModel* ac() const { return _ac; }
    // The friends that the filter lets through, as the list shows them.
    ObjectListModel* acVisible() const { return _acVisible; }
    QString text() const { return _text; }
    void setText(const QString& text);

    // Takes the social layer's invitable friends again, every one ticked, all shown.
    Q_INVOKABLE void update();
    Q_INVOKABLE void applyFilter();
    // Ticks or unticks the friends that the filter lets through; hidden ones keep their tick.
    Q_INVOKABLE void setSelected(bool flag);
    // The social ids of the shown and ticked friends, in list order, joined with ",".
    Q_INVOKABLE QString getIDsString() const;
    bool passes(const UserInfo* record) const;

    // The next invitable friend of the social layer's one rotation, shared by every view that
    // shows one friend at a time; null with none.
    Q_INVOKABLE UserInfo* nextInvitableFriend() const;

signals:
    void textChanged();

private:
    SFriendsToInvite();

    ObjectListModel* _ac;
    ObjectListModel* _acVisible;
    QString _text;
};
