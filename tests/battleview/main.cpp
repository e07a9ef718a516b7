// The battle viewer. Usage: twbattleview [--placing] [--out FILE.png] [--scale N] [--wait MS]
// Restores a game in progress from a fake server (own fleet with hits and a sunk ship, the
// opponent board with misses, hits and sunk ships), aims at a cell, and shows both boards; with
// --placing the game is restored before the own fleet is placed. With --out it saves a picture of
// the window after --wait ms and quits.
#include "Cells.h"
#include "FakeServer.h"
#include "GOpponentShips.h"
#include "GShip.h"
#include "game/GroupGame.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/SSocketHTTP.h"

#include <QCommandLineParser>
#include <QCursor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be imported by name, or the linker may leave it out and
// "import Tidewarden" below would find no module.
Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// Ids of the two players. SELF is both the user id in the "auth" answer and the first entry of
// "players", which is how the client can tell its own side.
constexpr double SELF = 1001;
constexpr double RIVAL = 2002;

// A ship by its first cell, its length and its direction. A vertical ship grows to higher rows:
// {7, 0, 3, true} covers rows 0, 1 and 2 of column 7.
struct Ship
{
    int column;
    int row;
    int size;
    bool vertical;
};

// Writes each ship in the server's form [size, index of the first cell, 1 if vertical or else 0].
// {7, 0, 3, true} becomes [3, getCellIndex(7, 0), 1].
QJsonArray triples(const QList<Ship>& ships)
{
    QJsonArray list;
    for (const Ship& ship : ships)
        list.append(QJsonArray{ship.size, Cells::getCellIndex(ship.column, ship.row), ship.vertical ? 1 : 0});
    return list;
}

QJsonArray field(const Cells& cells)
{
    QJsonArray codes;
    for (int code : cells.arShips())
        codes.append(code);
    return codes;
}

// A side as the server keeps it: the ships, and the shots fired at them.
Cells side(const QList<Ship>& ships, const QList<ColumnRow>& shots, bool showShips)
{
    // The ships go in before the shots, because a shot is judged by what its cell holds at that
    // moment.
    Cells cells;
    for (const Ship& ship : ships)
        cells.addShip(ship.column, ship.row, ship.size, ship.vertical);
    for (const ColumnRow& shot : shots) {
        // A hit replaces the ship code in the cell, so each shot may be listed only once: the same
        // cell given again would no longer hold CELL_SHIP and would be written as a miss.
        const bool ship = cells.getCell(shot.column, shot.row) == Cells::CELL_SHIP;
        cells.setCell(ship ? Cells::CELL_HIT : Cells::CELL_MISS, shot.column, shot.row);
    }
    // For the opponent's board the ship cells not hit yet are blanked, as the player must not see
    // them. This has to come after the shots; blanking first would turn every hit into a miss.
    if (!showShips) {
        for (int index = 0; index < Cells::COUNT; ++index) {
            const ColumnRow cell = Cells::getColumnRowByIndex(index);
            if (cells.getCell(cell.column, cell.row) == Cells::CELL_SHIP)
                cells.setCell(Cells::CELL_EMPTY, cell.column, cell.row);
        }
    }
    return cells;
}

QJsonObject restoredGame(bool placing)
{
    // The full fleet of ten: one ship of four cells, two of three, three of two and four of one.
    const QList<Ship> mine{{1, 1, 4, false}, {7, 0, 3, true}, {0, 4, 3, true}, {3, 4, 2, false}, {8, 5, 2, true},
                           {4, 8, 2, false}, {2, 8, 1, false}, {6, 6, 1, false}, {9, 2, 1, false}, {9, 9, 1, false}};
    // Five hits and six misses. The hits sink the vertical ship in column 7 and the single cell at
    // (9, 9), and damage one of the two cells of the ship at (3, 4).
    const QList<ColumnRow> atMine{{7, 0}, {7, 1}, {7, 2}, {3, 4}, {9, 9}, {5, 2}, {2, 6}, {6, 3}, {9, 7}, {1, 9}, {5, 6}};
    // Only four ships are needed here, since the board sent shows just the cells that were shot
    // at. The ship at (8, 3) takes no hit and so leaves no trace in the field.
    const QList<Ship> theirs{{2, 7, 4, false}, {6, 1, 2, true}, {8, 3, 3, true}, {0, 0, 1, false}};
    const QList<ColumnRow> atTheirs{{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 1}, {0, 0}, {4, 2}, {1, 4},
                                    {9, 8}, {5, 5}, {7, 9}, {3, 1}, {8, 0}};
    // Has to agree with the shots above: these are the two ships with all their cells hit. The
    // ship at (6, 1) is hit in one cell of two, so it is not listed.
    const QList<Ship> sunkOfTheirs{{2, 7, 4, false}, {0, 0, 1, false}};
    const QJsonObject state{
        {"currentPlayer", SELF},
        {"timer", 20000},
        {"mySide", QJsonObject{{"field", field(side(mine, atMine, true))}, {"ships", triples(mine)}}},
        {"opponentSide", QJsonObject{{"field", field(side(theirs, atTheirs, false))}, {"ships", triples(sunkOfTheirs)}}},
    };
    // Both variants share the game's header and differ in "state". Before placing, the state has
    // neither "mySide" nor "opponentSide" and names player 0, which is neither of the two ids.
    return QJsonObject{
        {"id", 77},
        {"bet", 500},
        {"prize", 0},
        {"winPoints", 0},
        {"history", QJsonArray{}},
        {"turnTimeout", 30000},
        {"players", QJsonArray{QJsonObject{{"id", SELF}, {"name", "Corvina"}}, QJsonObject{{"id", RIVAL}, {"name", "Brask"}}}},
        {"state", placing ? QJsonObject{{"currentPlayer", 0}} : state},
    };
}
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Save a picture of the window here and quit."),
                                 QStringLiteral("file"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Window pixels per design unit."),
                                   QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption wait(QStringLiteral("wait"), QStringLiteral("Milliseconds before the picture."),
                                  QStringLiteral("ms"), QStringLiteral("4000"));
    const QCommandLineOption placing(QStringLiteral("placing"), QStringLiteral("Restore the game before the fleet is placed."));
    parser.addOptions({out, scale, wait, placing});
    parser.addHelpOption();
    parser.process(app);
    // Scales the window and the scene alike. The default of 2 gives a window of 1460 by 1074
    // pixels for the 730 by 537 design units.
    const double factor = parser.value(scale).toDouble();

    FakeServer server;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The art library gets the engine before the component is created, so it is ready when the
    // first items ask for pictures.
    ArtLibrary::getInstance()->setEngine(&engine);

    QQuickWindow window;
    window.setColor(QColor(0x68C8E5));
    window.resize(int(730 * factor), int(537 * factor));
    GroupGame controller;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tidewarden\nGroupGame { }\n", QUrl());
    // The controller is passed as an initial property, so it is set before the bindings of the
    // screen are first evaluated. Assigning it after creation would let them run once without it.
    auto* screen = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(&controller)}}));
    if (!screen) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    // An item created from C++ has no visual parent and is not drawn until it is given one.
    screen->setParentItem(window.contentItem());
    // Items scale about their centre by default; from the top left corner the enlarged screen
    // fills the window exactly.
    screen->setTransformOrigin(QQuickItem::TopLeft);
    screen->setScale(factor);
    window.show();

    SSocketHTTP* socket = SSocketHTTP::getInstance();
    const bool beforePlacing = parser.isSet(placing);
    // Registered before the connection is opened, so the very first "auth" already finds its
    // handler. The game travels inside that answer, which makes the client restore it.
    server.onRequest(QStringLiteral("auth"), [beforePlacing](const QJsonObject&) {
        return QJsonObject{{"userId", SELF}, {"authToken", "viewer"}, {"game", restoredGame(beforePlacing)}};
    });
    socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), server.tcpPort());

    // Once restored: the pointer rests on a cell of the opponent board.
    QTimer::singleShot(600, &app, [screen, &window] {
        if (auto* board = screen->findChild<GOpponentShips*>(QStringLiteral("gOpponentShips"))) {
            // The centre of cell (4, 4) is taken through the scene, which includes the scale
            // factor, and then to screen coordinates, as QCursor expects.
            const QPointF point = board->mapToScene(GShip::getXYCenter(4, 4));
            QCursor::setPos(window.mapToGlobal(point.toPoint()));
        }
    });
    if (parser.isSet(out)) {
        // Capturing the locals by reference works because they live in main(), which stays in
        // app.exec() until the timer has called quit().
        QTimer::singleShot(parser.value(wait).toInt(), &app, [&] {
            window.grabWindow().save(parser.value(out));
            app.quit();
        });
    }
    return app.exec();
}
