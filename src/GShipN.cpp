/*
 * Holds the constants of the ship pictures and builds one picture item from a row of them. kindOf
 * turns size, orientation and sunk state into a row, and the constructor keeps a reference to that
 * row and loads the art it names. The item reads its offset and pivot from the row later on, so
 * the row has to outlive it, as the static table does.
 */
#include "GShipN.h"

#include "platform/art/ArtLibrary.h"

#include <stdexcept>
#include <string>

const std::array<GShipN::Kind, 16>& GShipN::kinds()
{
    // The row order is part of the lookup in kindOf: four rows per size, in the order lying,
    // upright, sunk lying, sunk upright. Moving a row would show the wrong picture without any
    // error.
    static const std::array<Kind, 16> table{{
        {"GShip1", 1, false, false, 2, -3, 0, 32, "MCShip1", 34.05, 24.75},
        {"GShip1v", 1, true, false, 12, -3, 32, 0, "MCShip1v", 18.3, 37.55},
        {"GShip1d", 1, false, true, 2, -3, 0, 32, "MCShip1d", 0, 0},
        {"GShip1vd", 1, true, true, 12, -3, 32, 0, "MCShip1vd", 0, 0},
        {"GShip2", 2, false, false, 2, -13, 10, 70, "MCShip2", 68.5, 37.9},
        {"GShip2v", 2, true, false, 10, 0, 75, -10, "MCShip2v", 23.35, 66.8},
        {"GShip2d", 2, false, true, 2, -13, 10, 70, "MCShip2d", 0, 0},
        {"GShip2vd", 2, true, true, 10, -5, 75, -10, "MCShip2vd", 0, 0},
        {"GShip3", 3, false, false, 0, -25, 10, 110, "MCShip3", 103.75, 54.7},
        {"GShip3v", 3, true, false, 8, -6, 110, -15, "MCShip3v", 37.7, 106.1},
        {"GShip3d", 3, false, true, 0, -25, 10, 110, "MCShip3d", 0, 0},
        {"GShip3vd", 3, true, true, 8, -10, 110, -15, "MCShip3vd", 0, 0},
        {"GShip4", 4, false, false, 0, -32, 30, 142, "MCShip4", 137.45, 65.7},
        {"GShip4v", 4, true, false, 15, 0, 140, -20, "MCShip4v", 46.6, 135.3},
        {"GShip4d", 4, false, true, 0, -32, 30, 142, "MCShip4d", 0, 0},
        {"GShip4vd", 4, true, true, 9, -5, 140, -20, "MCShip4vd", 0, 0},
    }};
    return table;
}

const GShipN::Kind& GShipN::kindOf(int size, bool vertical, bool down)
{
    if (size < 1 || size > 4)
        throw std::logic_error("GroupShip. set size; Wrong size: " + std::to_string(size));
    // Upright adds 1 and sunk adds 2 to the start of the size's block: size 3, upright and sunk,
    // gives 8 + 1 + 2 = 11, the row GShip3vd. The check above keeps the index within 0 to 15.
    return kinds()[size_t((size - 1) * 4 + (vertical ? 1 : 0) + (down ? 2 : 0))];
}

GShipN::GShipN(const Kind& kind, QQuickItem* parent) : QQuickItem(parent), _kind(kind)
{
    setObjectName(QString::fromLatin1(kind.name));
    // Turns pivot on the component's own origin.
    setTransformOrigin(TopLeft);
    _pictureLoader = ArtLibrary::getInstance()->create(source(), this);
    // Without a loaded picture the item stays empty but can still be moved and turned.
    if (!_pictureLoader)
        return;
    _pictureLoader->setObjectName(QStringLiteral("pictureLoader"));
    _pictureLoader->setPosition({kind.pictureX, kind.pictureY});
    _pictureLoader->setLooping(false);
    _pictureLoader->gotoAndPlay(1);
}
