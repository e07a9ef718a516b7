#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of the tables list: player records (the creators of open tables) and the texts of
// the action rows. It shows every text row and hides each player whose name is empty, and looks
// again whenever such a name changes. The records belong to whoever made them.
class TableRowList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tables list is made by the tables model.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit TableRowList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows shown. A player row is a QObject*, an action row its text.
    int count() const { return int(_shown.size()); }
    Q_INVOKABLE QVariant get(int index) const;
    const QVariantList& rows() const { return _shown; }
    // Every row, the hidden ones too.
    const QVariantList& allRows() const { return _rows; }

    void setRows(const QVariantList& rows);
    void clear() { setRows({}); }

signals:
    void countChanged();

private:
    static bool passes(const QVariant& row);
    void refilter(bool always);

    QVariantList _rows;
    QVariantList _shown;
};
