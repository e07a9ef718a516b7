#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// An observable list of records for views: each row is one QObject, under the roles "modelData"
// and "item". The list does not own its records; a record that is destroyed leaves the list.
class ObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are made by the services that fill them.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    explicit ObjectListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_items.size()); }
    Q_INVOKABLE QObject* get(int index) const;
    template <class T>
    T* at(int index) const
    {
        return qobject_cast<T*>(get(index));
    }
    int indexOf(const QObject* item) const;
    const QList<QObject*>& items() const { return _items; }

    void append(QObject* item);
    void insert(int index, QObject* item);
    void removeAt(int index);
    void clear();
    // Replaces the whole list in one reset.
    void setItems(const QList<QObject*>& items);

signals:
    void countChanged();

private:
    void watch(QObject* item);
    void onDestroyed(QObject* item);

    QList<QObject*> _items;
};
