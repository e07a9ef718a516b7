/*
 * Presents a list of QObject pointers to views and tells them of its changes. append goes through
 * insert and clear through setItems; each real change sits between the begin and end calls that
 * QAbstractItemModel requires, with countChanged after them. watch ties an item's destroyed signal
 * to onDestroyed, which keeps dangling pointers out of the list.
 */
#include "global/ObjectListModel.h"

#include <stdexcept>

ObjectListModel::ObjectListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == ItemRole || role == Qt::DisplayRole)
        return QVariant::fromValue(_items.at(index.row()));
    return {};
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{Qt::DisplayRole, "modelData"}, {ItemRole, "item"}};
}

QObject* ObjectListModel::get(int index) const
{
    return index >= 0 && index < count() ? _items.at(index) : nullptr;
}

int ObjectListModel::indexOf(const QObject* item) const
{
    return int(_items.indexOf(const_cast<QObject*>(item)));
}

void ObjectListModel::append(QObject* item)
{
    insert(count(), item);
}

void ObjectListModel::insert(int index, QObject* item)
{
    // Both checks come before beginInsertRows, since a throw between begin and end would leave the
    // views in a half-done change. An index equal to the count is allowed and appends.
    if (!item)
        throw std::invalid_argument("ObjectListModel.insert, !item");
    if (index < 0 || index > count())
        throw std::out_of_range("ObjectListModel.insert, wrong index : " + std::to_string(index));
    beginInsertRows(QModelIndex(), index, index);
    _items.insert(index, item);
    watch(item);
    endInsertRows();
    emit countChanged();
}

void ObjectListModel::removeAt(int index)
{
    if (index < 0 || index >= count())
        throw std::out_of_range("ObjectListModel.removeAt, wrong index : " + std::to_string(index));
    beginRemoveRows(QModelIndex(), index, index);
    QObject* item = _items.takeAt(index);
    // The same item may stand in several rows, so its signal stays connected until the last of
    // them is gone.
    if (!_items.contains(item))
        disconnect(item, nullptr, this, nullptr);
    endRemoveRows();
    emit countChanged();
}

void ObjectListModel::clear()
{
    setItems({});
}

void ObjectListModel::setItems(const QList<QObject*>& items)
{
    if (items.contains(nullptr))
        throw std::invalid_argument("ObjectListModel.setItems, !item");
    const int before = count();
    beginResetModel();
    for (QObject* item : std::as_const(_items))
        disconnect(item, nullptr, this, nullptr);
    _items = items;
    for (QObject* item : std::as_const(_items))
        watch(item);
    endResetModel();
    // Replacing 3 items with 3 others resets the views but fires no countChanged.
    if (count() != before)
        emit countChanged();
}

void ObjectListModel::watch(QObject* item)
{
    // UniqueConnection keeps an item listed twice from calling onDestroyed twice.
    connect(item, &QObject::destroyed, this, &ObjectListModel::onDestroyed, Qt::UniqueConnection);
}

void ObjectListModel::onDestroyed(QObject* item)
{
    // By now only the QObject part of the item is left, so it is just compared as a pointer. The
    // loop clears repeats too: from a, b, a it removes row 0, then row 1, and leaves b.
    for (int index = indexOf(item); index >= 0; index = indexOf(item)) {
        beginRemoveRows(QModelIndex(), index, index);
        _items.removeAt(index);
        endRemoveRows();
        emit countChanged();
    }
}
