#pragma once

#include "connections/servers/TopItem.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A cell of the tops strip: the row of a top that it draws, and its action on a click anywhere
// on it.
class TopCell : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TopItem* item READ item WRITE setItem NOTIFY itemChanged)
public:
    using QQuickItem::QQuickItem;

    TopItem* item() const { return _item; }
    void setItem(TopItem* item);

    Q_INVOKABLE void onClick();

signals:
    void itemChanged();

protected:
    virtual void click() = 0;

private:
    QPointer<TopItem> _item;
};
