#pragma once

#include "platform/art/MovieClip.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <array>

// One picture of a ship: an animated picture of the art library shown at an offset inside the
// component, played once and then held on its last frame. The sixteen pictures (four sizes,
// horizontal or vertical, intact or sunk) differ only by the constants of their row in kinds();
// each row is named after its picture component (GShip1 .. GShip4vd).
class GShipN : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(double pictureX READ pictureX CONSTANT)
    Q_PROPERTY(double pictureY READ pictureY CONSTANT)
public:
    struct Kind
    {
        const char* name;
        int size;
        bool vertical;
        bool down;
        double pictureX;
        double pictureY;
        // The turn pivot: where an incoming picture starts and an outgoing one ends.
        double RX;
        double RY;
        // The picture of the art library, and its design size (0 for the sunk ones, which take
        // their own).
        const char* source;
        double width;
        double height;
    };

    static const std::array<Kind, 16>& kinds();
    // The row for (size, vertical, sunk); throws for a size outside 1..4.
    static const Kind& kindOf(int size, bool vertical, bool down);

    GShipN(const Kind& kind, QQuickItem* parent);

    const Kind& kind() const { return _kind; }
    QString source() const { return QString::fromLatin1(_kind.source); }
    double pictureX() const { return _kind.pictureX; }
    double pictureY() const { return _kind.pictureY; }
    double RX() const { return _kind.RX; }
    double RY() const { return _kind.RY; }
    MovieClip* pictureLoader() const { return _pictureLoader; }

private:
    const Kind& _kind;
    QPointer<MovieClip> _pictureLoader;
};
