/*
 * Keeps the full list of rows and, apart from it, the rows shown. setRows stores the rows and
 * watches each player's name, and refilter works out the shown rows and resets the model.
 * rowCount, data and get see only the shown rows.
 */
#include "lobby/TableRowList.h"

#include "userinfo/UserInfo.h"

namespace {
UserInfo* playerOf(const QVariant& row)
{
    return qobject_cast<UserInfo*>(row.value<QObject*>());
}
}

TableRowList::TableRowList(QObject* parent) : QAbstractListModel(parent)
{
}

int TableRowList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TableRowList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole)
        return {};
    return _shown.at(index.row());
}

QHash<int, QByteArray> TableRowList::roleNames() const
{
    return {{Qt::DisplayRole, "modelData"}};
}

QVariant TableRowList::get(int index) const
{
    return index >= 0 && index < count() ? _shown.at(index) : QVariant();
}

void TableRowList::setRows(const QVariantList& rows)
{
    // A record present in both the old and the new list would otherwise be connected twice and
    // filter twice for each name change.
    for (const QVariant& row : std::as_const(_rows)) {
        if (auto* player = playerOf(row))
            disconnect(player, nullptr, this, nullptr);
    }
    _rows = rows;
    for (const QVariant& row : std::as_const(_rows)) {
        if (auto* player = playerOf(row))
            connect(player, &UserInfo::nameChanged, this, [this] { refilter(false); });
    }
    refilter(true);
}

bool TableRowList::passes(const QVariant& row)
{
    const auto* player = playerOf(row);
    return !player || !player->name().isEmpty();
}

void TableRowList::refilter(bool always)
{
    QVariantList shown;
    for (const QVariant& row : std::as_const(_rows)) {
        if (passes(row))
            shown.append(row);
    }
    // A change from one non-empty name to another leaves the same rows, so views are not reset;
    // setRows passes true and always resets.
    if (!always && shown == _shown)
        return;
    const int before = count();
    beginResetModel();
    _shown = shown;
    endResetModel();
    // Sent after the reset, so a listener already reads the new rows.
    if (count() != before)
        emit countChanged();
}
