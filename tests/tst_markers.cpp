#include "GShip.h"
#include "GShot.h"
#include "GShotHit.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"

#include <QQuickItem>
#include <QtTest>
#include <memory>

namespace {
// A marker as a board adds it: configured first, then put on the board.
template <class Marker>
Marker* onBoard(QQuickItem* board, const ColumnRow& cell, bool restore)
{
    auto* marker = new Marker();
    marker->setRestore(restore);
    marker->setColumnRow(cell);
    marker->setParent(board);
    marker->setParentItem(board);
    return marker;
}

bool holdsLastFrame(const MovieClip* clip)
{
    return clip->currentFrame() == clip->totalFrames() && !clip->isPlaying();
}
}

// The shot markers with a stepped clock: one run of the splash or the fire, the final frame at
// once for a restored board, and the staggered replays of marked cells.
class TestMarkers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickItem> _board;

private slots:
    void initTestCase() { Clock::get()->useManual(); }

    void init()
    {
        _board = std::make_unique<QQuickItem>();
    }

    void cleanup() { _board.reset(); }

    void theStep()
    {
        QCOMPARE(GShot::ANIMATION_TIME, 10.0 / 24);
        QVERIFY(GShot::ANIMATION_TIME != 0.4);
    }

    void markersStandAtTheCentreOfTheirCell()
    {
        GShot* splash = onBoard<GShot>(_board.get(), {3, 7}, false);
        GShotHit* fire = onBoard<GShotHit>(_board.get(), {9, 0}, false);
        QCOMPARE(splash->position(), QPointF(3 * 30.2 + 7 * 5.3 + 15.1, 7 * 29.5 + 14.75));
        QCOMPARE(splash->columnRow(), (ColumnRow{3, 7}));
        QCOMPARE(fire->position(), GShip::getXYCenter(9, 0));
        QCOMPARE(fire->column(), 9);
        QCOMPARE(fire->row(), 0);
    }

    void aRestoredMissShowsItsFinalFrame()
    {
        GShot* splash = onBoard<GShot>(_board.get(), {0, 0}, true);
        QVERIFY(holdsLastFrame(splash->mcShotHit()));
        QVERIFY(holdsLastFrame(splash->mcShotQuick()));
        QVERIFY(!splash->isPlayingAnimation());
        Clock::get()->advance(1000);
        QVERIFY(holdsLastFrame(splash->mcShotHit()));
    }

    // The splash runs once over its frames at 24 a second and holds the last one.
    void aMissPlaysOnce()
    {
        GShot* splash = onBoard<GShot>(_board.get(), {1, 1}, false);
        MovieClip* clip = splash->mcShotHit();
        QCOMPARE(clip->currentFrame(), 1);
        QVERIFY(clip->isPlaying());
        QVERIFY(!splash->isPlayingAnimation());
        Clock::get()->advance(42);
        QCOMPARE(clip->currentFrame(), 2);
        QVERIFY(splash->isPlayingAnimation());
        const qint64 lastFrameMs = (qint64(clip->totalFrames() - 1) * 1000 + 23) / 24;
        Clock::get()->advance(lastFrameMs - 42 - 1);
        QVERIFY(splash->isPlayingAnimation());
        Clock::get()->advance(1);
        QVERIFY(holdsLastFrame(clip));
        QVERIFY(!splash->isPlayingAnimation());
        Clock::get()->advance(1000);
        QVERIFY(holdsLastFrame(clip));
    }

    void quickShowsTheShortSplash()
    {
        GShot* splash = onBoard<GShot>(_board.get(), {1, 1}, false);
        QVERIFY(splash->mcShotHit()->isVisible());
        QVERIFY(!splash->mcShotQuick()->isVisible());
        splash->setQuick(true);
        QVERIFY(!splash->mcShotHit()->isVisible());
        QVERIFY(splash->mcShotQuick()->isVisible());
    }

    // Three marked cells replayed in a row start 0, 10/24 and 20/24 s after the first call.
    void staggeredReplays()
    {
        QList<GShot*> marks;
        for (int i = 0; i < 3; ++i) {
            GShot* mark = onBoard<GShot>(_board.get(), {i, 0}, true);
            mark->setQuick(true);
            mark->delayedPlay(i * GShot::ANIMATION_TIME);
            marks << mark;
        }
        const QList<qint64> starts{0, 417, 833};
        qint64 now = 0;
        for (int i = 0; i < 3; ++i) {
            if (starts.at(i) > 0) {
                Clock::get()->advance(starts.at(i) - 1 - now);
                QVERIFY(holdsLastFrame(marks.at(i)->mcShotQuick()));
                Clock::get()->advance(1);
            } else {
                Clock::get()->advance(0);
            }
            now = starts.at(i);
            // From its first frame; a frame of the shared 24-a-second beat may fall on the same moment.
            QVERIFY(marks.at(i)->mcShotQuick()->currentFrame() <= 2);
            QVERIFY(marks.at(i)->mcShotQuick()->isPlaying());
            QVERIFY(marks.at(i)->mcShotHit()->isPlaying());
        }
    }

    // A new quick mark shows the short splash's end at once, then replays it from the start.
    void aNewQuickMarkWaitsAtItsEnd()
    {
        GShot* mark = onBoard<GShot>(_board.get(), {2, 2}, false);
        mark->setQuick(true);
        mark->delayedPlay(0.5);
        QVERIFY(holdsLastFrame(mark->mcShotQuick()));
        QCOMPARE(mark->mcShotHit()->currentFrame(), 1);
        QVERIFY(!mark->mcShotHit()->isPlaying());
        Clock::get()->advance(499);
        QVERIFY(holdsLastFrame(mark->mcShotQuick()));
        Clock::get()->advance(1);
        QCOMPARE(mark->mcShotQuick()->currentFrame(), 1);
        QVERIFY(mark->mcShotQuick()->isPlaying());
    }

    // A running splash is not stopped by a replay call; the replay restarts it when it is due.
    void delayedPlayLetsARunningSplashRun()
    {
        GShot* splash = onBoard<GShot>(_board.get(), {4, 4}, false);
        Clock::get()->advance(42 * 3);
        const int frame = splash->mcShotHit()->currentFrame();
        QVERIFY(frame > 1);
        splash->delayedPlay(0.1);
        QVERIFY(splash->mcShotHit()->isPlaying());
        Clock::get()->advance(50);
        QVERIFY(splash->mcShotHit()->currentFrame() > frame);
        Clock::get()->advance(50);
        QCOMPARE(splash->mcShotHit()->currentFrame(), 1);
        QVERIFY(splash->mcShotHit()->isPlaying());
    }

    // On this phone profile a hit burns through its frames once and holds the last one.
    void aHitPlaysOnceAndHolds()
    {
        GShotHit* fire = onBoard<GShotHit>(_board.get(), {5, 5}, false);
        MovieClip* clip = fire->mcShotHit();
        QCOMPARE(clip->currentFrame(), 1);
        QVERIFY(clip->isPlaying());
        Clock::get()->advance(3000);
        QVERIFY(holdsLastFrame(clip));
    }

    void aRestoredHitShowsItsFinalFrame()
    {
        GShotHit* fire = onBoard<GShotHit>(_board.get(), {5, 5}, true);
        QVERIFY(holdsLastFrame(fire->mcShotHit()));
        Clock::get()->advance(1000);
        QVERIFY(holdsLastFrame(fire->mcShotHit()));
    }

    void stopAnimation()
    {
        GShotHit* fire = onBoard<GShotHit>(_board.get(), {5, 5}, false);
        Clock::get()->advance(100);
        fire->stopAnimation();
        QVERIFY(holdsLastFrame(fire->mcShotHit()));
    }
};

QTEST_MAIN(TestMarkers)
#include "tst_markers.moc"
