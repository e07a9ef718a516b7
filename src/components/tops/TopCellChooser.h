#pragma once

#include "connections/servers/TopItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The cell class of one row of the tops strip, chosen again whenever the row's content or the
// selected top changes, since rows are refilled in place.
class TopCellChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TopItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QString className READ className NOTIFY classNameChanged)
public:
    explicit TopCellChooser(QObject* parent = nullptr);

    TopItem* item() const { return _item; }
    void setItem(TopItem* item);
    QString className() const { return _className; }

signals:
    void itemChanged();
    void classNameChanged();

private:
    void choose();

    QPointer<TopItem> _item;
    QString _className;
};
