#pragma once

#include "connections/servers/Banner.h"
#include "global/ObjectListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The server's list of banners and the one to show now. Each event asks for the next banner that
// suits it; one counter walks through the suitable banners of every event in turn. A new list
// replaces the banner shown at once for the event asked for last.
class SBanners : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acPopUps READ acPopUps CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(Banner* selectedItem READ selectedItem NOTIFY selectedItemChanged)
public:
    static SBanners* getInstance();
    static SBanners* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* acPopUps() const { return _acPopUps; }
    int selectedIndex() const { return _selectedIndex; }
    Banner* selectedItem() const { return _selectedItem; }

    // Selects the next banner that suits the event, or none; always false.
    Q_INVOKABLE bool next(int eventType);

signals:
    void selectedIndexChanged();
    void selectedItemChanged();

private:
    SBanners();
    void onSetPopups(const SocketEvent& event);
    QList<Banner*> requiredFor(int eventType) const;
    void setSelectedIndex(int index);
    void setSelectedItem(Banner* banner);
    void releaseUnused(QObject* banner);

    ObjectListModel* _acPopUps;
    int _selectedIndex = -1;
    QPointer<Banner> _selectedItem;
    int _lastEventType = -1;
};
