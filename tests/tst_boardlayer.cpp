/*
 * Runs BoardLayer's functions on a bare QQuickItem, with no board around it. The depth tests add
 * plain items through adopt(), call updateDepths() and read the stacking back from childItems(),
 * since siblings of equal z are painted in that order. The list tests hand JSON ships to
 * listedShips() and compare both the ships it returns and the error lines it logs. init() makes a
 * new layer and empties the error list for each data row, so no row sees the items or errors of
 * another.
 */
#include "BoardLayer.h"
#include "ErrorLines.h"
#include "TimeScale.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {
// Names each child by its place in the order of adding, in drawing order: {2, 1, 0} means the item
// added last is painted first and so lies behind the others.
QList<int> orderOf(const QQuickItem* layer, const QList<QQuickItem*>& created)
{
    QList<int> order;
    for (QQuickItem* child : layer->childItems())
        order.append(int(created.indexOf(child)));
    return order;
}

// The modulo keeps the cell on the board however long the list is: entry 24 stands on cell 96 and
// entry 25 on cell 0 again. Each entry is therefore well formed by itself, and an error can only
// come from the length.
QJsonArray oneDeckShipsOnEveryFourthCell(int count)
{
    QJsonArray ships;
    for (int i = 0; i < count; ++i)
        ships.append(QJsonArray{1, i * 4 % 100, 0});
    return ships;
}
}

// What both boards do alike with their layer: the drawing order of its pictures, and the ships a
// side lists.
class TestBoardLayer : public QObject
{
    Q_OBJECT

private:
    QQuickWindow _window;
    std::unique_ptr<QQuickItem> _layer;
    ErrorLines _errors;

    QQuickItem* addAt(const QPointF& position)
    {
        auto* item = new QQuickItem();
        item->setPosition(position);
        BoardLayer::adopt(_layer.get(), item);
        return item;
    }

private slots:
    void initTestCase() { _errors.listen(); }

    void init()
    {
        _layer = std::make_unique<QQuickItem>();
        _layer->setParentItem(_window.contentItem());
        _errors.clear();
    }

    void cleanup() { _layer.reset(); }

    // The expected order is by y from the top down, then by x from right to left, then by the
    // order of adding. In "in order already" the item at x 9 comes before the one at x 2 of the
    // same row.
    void lowerRowsAreDrawnInFront_data()
    {
        QTest::addColumn<QList<QPointF>>("positions");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("an empty layer") << QList<QPointF>{} << QList<int>{};
        QTest::newRow("in order already") << QList<QPointF>{{9, 0}, {2, 0}, {0, 10}, {0, 20}} << QList<int>{0, 1, 2, 3};
        QTest::newRow("rows from the bottom up") << QList<QPointF>{{0, 30}, {0, 20}, {0, 10}} << QList<int>{2, 1, 0};
        QTest::newRow("a row from left to right") << QList<QPointF>{{0, 0}, {10, 0}, {20, 0}} << QList<int>{2, 1, 0};
        QTest::newRow("the first out of place") << QList<QPointF>{{0, 50}, {0, 10}, {0, 20}} << QList<int>{1, 2, 0};
        QTest::newRow("a new one in the middle") << QList<QPointF>{{0, 0}, {0, 10}, {0, 20}, {0, 5}} << QList<int>{0, 3, 1, 2};
        QTest::newRow("a new one in front of all") << QList<QPointF>{{0, 10}, {0, 20}, {0, 0}} << QList<int>{2, 0, 1};
        QTest::newRow("one place keeps the order of adding") << QList<QPointF>{{3, 3}, {3, 3}, {0, 0}, {3, 3}}
                                                             << QList<int>{2, 0, 1, 3};
    }

    void lowerRowsAreDrawnInFront()
    {
        QFETCH(QList<QPointF>, positions);
        QFETCH(QList<int>, order);
        QList<QQuickItem*> created;
        for (const QPointF& position : positions)
            created.append(addAt(position));
        BoardLayer::updateDepths(_layer.get());
        QCOMPARE(orderOf(_layer.get(), created), order);
        // A second pass over a sorted layer must change nothing, items sharing one place included.
        BoardLayer::updateDepths(_layer.get());
        QCOMPARE(orderOf(_layer.get(), created), order);
    }

    // A board calls it after each marker it adds: restacking what is already in order would take
    // a pass over the layer per item.
    void aLayerInOrderIsRestackedInLinearTime()
    {
        constexpr int COUNT = 60000;
        QList<QQuickItem*> created;
        for (int i = 0; i < COUNT; ++i)
            created.append(addAt({0, double(i)}));
        // Added last but belonging in the middle: y 30000.5 falls between the items at 30000 and
        // 30001, so its index must become 30001.
        created.append(addAt({0, COUNT / 2 + 0.5}));
        QElapsedTimer timer;
        timer.start();
        // Only the restacking is timed, not the adding. A pass over the layer per item would be
        // about 3.6 billion steps and could not meet the limit.
        BoardLayer::updateDepths(_layer.get());
        QVERIFY2(timer.elapsed() < TimeScale::ms(1000), qPrintable(QString::number(timer.elapsed()) + " ms"));
        const QList<QQuickItem*> children = _layer->childItems();
        QCOMPARE(children.at(COUNT / 2 + 1), created.last());
        QCOMPARE(children.last(), created.at(COUNT - 1));
    }

    // A standing two-decker on cell 99 would leave the board at the bottom, and "ship" is no
    // array. Both are skipped with a line each, and the entry between them is still taken: cell 22
    // is column 2, row 2.
    void listedShipsTakesTheShipsOnTheBoard()
    {
        const QList<ShipTriple> ships =
            BoardLayer::listedShips(QJsonArray{QJsonArray{4, 0, 0}, QJsonArray{2, 99, 1}, QJsonArray{3, 22, 1}, "ship"},
                                    QStringLiteral("Board.show"));
        QCOMPARE(ships.size(), 2);
        QCOMPARE(ships.at(1).column, 2);
        QCOMPARE(ships.at(1).row, 2);
        QVERIFY(ships.at(1).vertical);
        QCOMPARE(_errors.lines(), (QStringList{"Board.show, wrong ship : [2,99,1]", "Board.show, wrong ship : ship"}));
    }

    // More than a fleet is the server's fault; the entries past the room are not read at all.
    void aListLongerThanTheRoomIsReadToTheRoom_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("room");
        QTest::addColumn<QSet<int>>("taken");
        QTest::addColumn<QStringList>("errors");
        // The first ten cells that oneDeckShipsOnEveryFourthCell() gives, so a longer list must
        // keep its beginning: of eleven ships the one on cell 40 is dropped.
        const QSet<int> fleet{0, 4, 8, 12, 16, 20, 24, 28, 32, 36};
        QTest::newRow("a fleet") << 10 << 10 << fleet << QStringList{};
        QTest::newRow("one more") << 11 << 10 << fleet << QStringList{"Board.show, more ships than a fleet : 11 listed, room for 10"};
        QTest::newRow("thousands") << 5000 << 10 << fleet
                                   << QStringList{"Board.show, more ships than a fleet : 5000 listed, room for 10"};
        QTest::newRow("the room of a board showing seven") << 4 << 3 << QSet<int>{0, 4, 8}
                                                           << QStringList{"Board.show, more ships than a fleet : 4 listed, room for 3"};
        QTest::newRow("the room of a full board") << 1 << 0 << QSet<int>{}
                                                  << QStringList{"Board.show, more ships than a fleet : 1 listed, room for 0"};
        // A negative room counts as 0, in the message too.
        QTest::newRow("less than no room") << 2 << -3 << QSet<int>{}
                                           << QStringList{"Board.show, more ships than a fleet : 2 listed, room for 0"};
    }

    void aListLongerThanTheRoomIsReadToTheRoom()
    {
        QFETCH(int, listed);
        QFETCH(int, room);
        QFETCH(QSet<int>, taken);
        QFETCH(QStringList, errors);
        QSet<int> cells;
        for (const ShipTriple& ship : BoardLayer::listedShips(oneDeckShipsOnEveryFourthCell(listed), QStringLiteral("Board.show"), room))
            cells.insert(ship.row * 10 + ship.column);
        QCOMPARE(cells, taken);
        QCOMPARE(_errors.lines(), errors);
    }

    // No room is passed, so the default applies. The log gets one line for the length and one for
    // each entry read, not 3000.
    void aListPastAFleetOfWrongShipsLogsOnlyAFleetOfThem()
    {
        QJsonArray wrong;
        for (int i = 0; i < 3000; ++i)
            wrong.append(QJsonArray{7, i, 0});
        QVERIFY(BoardLayer::listedShips(wrong, QStringLiteral("Board.show")).isEmpty());
        QCOMPARE(_errors.lines().size(), 1 + ShipTriple::FLEET_SIZE);
    }
};

// QTEST_MAIN creates a GUI application before the test object, which the QQuickWindow member
// needs.
QTEST_MAIN(TestBoardLayer)
#include "tst_boardlayer.moc"
