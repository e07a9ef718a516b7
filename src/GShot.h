#pragma once

#include "ColumnRow.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/art/MovieClip.h"

// The miss marker: a splash on water at the centre of a cell. It plays once when a shot lands, or
// shows its final frame at once on a restored board. The opponent's board replays the markers of
// the cells it marks next to a hit one after another, ANIMATION_TIME apart.
class GShot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool quick READ quick WRITE setQuick NOTIFY quickChanged)
public:
    static constexpr double ANIMATION_TIME = 10.0 / 24;

    explicit GShot(QQuickItem* parent = nullptr);

    bool restore() const { return _restore; }
    // Set before the marker is added to a board.
    void setRestore(bool restore) { _restore = restore; }
    bool quick() const { return _quick; }
    void setQuick(bool quick);
    ColumnRow columnRow() const { return _columnRow; }
    void setColumnRow(const ColumnRow& cell);

    MovieClip* mcShotHit() const { return _mcShotHit; }
    MovieClip* mcShotQuick() const { return _mcShotQuick; }

    // Shows the short splash's end, then replays the marker after delaySeconds.
    Q_INVOKABLE void delayedPlay(double delaySeconds);
    Q_INVOKABLE void play();
    Q_INVOKABLE bool isPlayingAnimation() const;

signals:
    void quickChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void start();
    void updatePictures();

    bool _restore = false;
    bool _quick = false;
    bool _started = false;
    ColumnRow _columnRow;
    QPointer<MovieClip> _mcShotHit;
    QPointer<MovieClip> _mcShotQuick;
};
