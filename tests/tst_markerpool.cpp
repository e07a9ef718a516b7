#include "BoardLayer.h"
#include "GShot.h"
#include "GShotHit.h"
#include "MarkerPool.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"

#include <QPointer>
#include <QQuickItem>
#include <QtTest>
#include <memory>

namespace {
// What a player sees of a marker's pictures: which shows, at which frame, whether it plays.
QString picturesOf(const QQuickItem* marker)
{
    QStringList states;
    for (const MovieClip* clip : marker->findChildren<MovieClip*>(Qt::FindDirectChildrenOnly))
        states << QStringLiteral("%1 %2 frame %3 %4")
                      .arg(clip->objectName(), clip->isVisible() ? "shown" : "hidden")
                      .arg(clip->currentFrame())
                      .arg(clip->isPlaying() ? "playing" : "stopped");
    return states.join(QStringLiteral(", "));
}

template <class Marker>
void putOn(QQuickItem* board, Marker* marker, const ColumnRow& cell, bool restore)
{
    marker->setRestore(restore);
    marker->setColumnRow(cell);
    BoardLayer::adopt(board, marker);
}

void stepUntilFull(MarkerPool& pool, int shots, int shotHits)
{
    for (int step = 0; step < shots + shotHits && (pool.spareShots() < shots || pool.spareShotHits() < shotHits); ++step)
        Clock::get()->advance(MarkerPool::SPARE_INTERVAL_MS);
}
}

// The spare markers of a board: made later, one at a time, kept stopped off any scene, and put
// on the board as if made there and then; an empty pool still gives a marker.
class TestMarkerPool : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickItem> _board;

private slots:
    void initTestCase() { Clock::get()->useManual(); }
    void init() { _board = std::make_unique<QQuickItem>(); }
    void cleanup() { _board.reset(); }

    // Keeping spares costs the caller nothing: they are made later, one at a time.
    void sparesAreMadeLaterOneATurn()
    {
        MarkerPool pool;
        pool.keep(3, 2);
        QCOMPARE(pool.spareShots() + pool.spareShotHits(), 0);
        for (int made = 1; made <= 5; ++made) {
            Clock::get()->advance(MarkerPool::SPARE_INTERVAL_MS);
            QCOMPARE(pool.spareShots() + pool.spareShotHits(), made);
        }
        QCOMPARE(pool.spareShots(), 3);
        QCOMPARE(pool.spareShotHits(), 2);
        Clock::get()->advance(1000);
        QCOMPARE(pool.spareShots(), 3);
        QCOMPARE(pool.spareShotHits(), 2);
    }

    // Waiting, a spare plays nothing, so that it asks for no frame and holds no place in a scene.
    void aSpareWaitsStoppedOffTheScene()
    {
        MarkerPool pool;
        pool.keep(1, 1);
        stepUntilFull(pool, 1, 1);
        for (QQuickItem* spare : pool.findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY(!spare->parentItem());
            const QList<MovieClip*> clips = spare->findChildren<MovieClip*>(Qt::FindDirectChildrenOnly);
            QVERIFY(!clips.isEmpty());
            for (const MovieClip* clip : clips)
                QVERIFY2(!clip->isPlaying(), qPrintable(clip->objectName()));
        }
    }

    // A spare that waited a while shows, on the board, what a marker made there and then shows,
    // at once and as its pictures play on.
    void aSpareStartsLikeANewMarker_data()
    {
        QTest::addColumn<bool>("hit");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("quick");
        QTest::newRow("a miss") << false << false << false;
        QTest::newRow("a restored miss") << false << true << false;
        QTest::newRow("a quick mark") << false << false << true;
        QTest::newRow("a restored quick mark") << false << true << true;
        QTest::newRow("a hit") << true << false << false;
        QTest::newRow("a restored hit") << true << true << false;
    }

    void aSpareStartsLikeANewMarker()
    {
        QFETCH(bool, hit);
        QFETCH(bool, restore);
        QFETCH(bool, quick);
        MarkerPool pool;
        pool.keep(1, 1);
        stepUntilFull(pool, 1, 1);
        Clock::get()->advance(250);
        QQuickItem* spare = nullptr;
        QQuickItem* made = nullptr;
        if (hit) {
            putOn(_board.get(), pool.takeShotHit(), {2, 2}, restore);
            putOn(_board.get(), new GShotHit(), {3, 3}, restore);
        } else {
            GShot* fromPool = pool.takeShot();
            auto* fresh = new GShot();
            fromPool->setQuick(quick);
            fresh->setQuick(quick);
            putOn(_board.get(), fromPool, {2, 2}, restore);
            putOn(_board.get(), fresh, {3, 3}, restore);
        }
        spare = _board->childItems().at(0);
        made = _board->childItems().at(1);
        QCOMPARE(spare->parent(), _board.get());
        for (int ms : {0, 42, 125, 500}) {
            Clock::get()->advance(ms);
            QCOMPARE(picturesOf(spare), picturesOf(made));
        }
    }

    // A burst larger than the spares still marks every cell; the pool then makes up its share.
    void anEmptyPoolStillGivesAMarkerAndRefills()
    {
        MarkerPool pool;
        pool.keep(2, 1);
        stepUntilFull(pool, 2, 1);
        QList<QPointer<GShot>> taken;
        for (int i = 0; i < 3; ++i)
            taken << pool.takeShot();
        QVERIFY(std::all_of(taken.begin(), taken.end(), [](const QPointer<GShot>& shot) { return !shot.isNull(); }));
        QCOMPARE(QSet<GShot*>(taken.begin(), taken.end()).size(), 3);
        QCOMPARE(pool.spareShots(), 0);
        QVERIFY(pool.takeShotHit());
        QVERIFY(pool.takeShotHit());
        stepUntilFull(pool, 2, 1);
        QCOMPARE(pool.spareShots(), 2);
        QCOMPARE(pool.spareShotHits(), 1);
        // Taken markers belong to whoever took them, not to the pool.
        for (const QPointer<GShot>& shot : taken) {
            QVERIFY(!shot->parent());
            delete shot.data();
        }
    }

    // Keeping fewer deletes the extra spares; keeping none stops making them.
    void keepingFewerDropsSpares()
    {
        MarkerPool pool;
        pool.keep(3, 2);
        stepUntilFull(pool, 3, 2);
        const QList<QPointer<QQuickItem>> spares = [&pool] {
            QList<QPointer<QQuickItem>> list;
            for (QQuickItem* spare : pool.findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly))
                list << spare;
            return list;
        }();
        pool.keep(1, 0);
        QCOMPARE(pool.spareShots(), 1);
        QCOMPARE(pool.spareShotHits(), 0);
        QCOMPARE(std::count_if(spares.begin(), spares.end(), [](const QPointer<QQuickItem>& spare) { return !spare.isNull(); }), 1);
        pool.keep(0, 0);
        QCOMPARE(pool.spareShots(), 0);
        pool.takeShot()->deleteLater();
        Clock::get()->advance(1000);
        QCOMPARE(pool.spareShots() + pool.spareShotHits(), 0);
    }
};

QTEST_MAIN(TestMarkerPool)
#include "tst_markerpool.moc"
