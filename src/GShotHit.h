#pragma once

#include "ColumnRow.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/art/MovieClip.h"

// The hit marker: a burning hit at the centre of a cell. On a phone profile it plays once and
// holds its last frame; elsewhere the fire keeps looping.
class GShotHit : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int column READ column NOTIFY columnRowChanged)
    Q_PROPERTY(int row READ row NOTIFY columnRowChanged)
public:
    explicit GShotHit(QQuickItem* parent = nullptr);

    int column() const { return _column; }
    int row() const { return _row; }
    ColumnRow columnRow() const { return {_column, _row}; }
    void setColumnRow(const ColumnRow& cell);
    bool restore() const { return _restore; }
    // Set before the marker is added to a board.
    void setRestore(bool restore) { _restore = restore; }
    MovieClip* mcShotHit() const { return _mcShotHit; }

    Q_INVOKABLE void stopAnimation();

signals:
    void columnRowChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void start();
    void holdAtLastFrame();

    int _column = 0;
    int _row = 0;
    bool _restore = false;
    bool _started = false;
    bool _holds;
    QPointer<MovieClip> _mcShotHit;
};
