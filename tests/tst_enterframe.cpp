/*
 * Drives the frame event by hand: the clock is switched to manual once, then each test registers a
 * counting callback under an item and advances time itself, so no test waits for real time. The
 * clock and the frame source are shared by the tests, so each one leaves no listener behind: it
 * unlistens, or lets its item die.
 */
#include "platform/Clock.h"
#include "platform/EnterFrame.h"

#include <QQuickItem>
#include <QtTest>

// The frame event on the client's clock: listeners hear one frame per frame length while they
// listen, and nothing runs once nobody does.
class TestEnterFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::get()->useManual(); }

    void listenersHearOneFramePerFrameLength()
    {
        QQuickItem item;
        int frames = 0;
        EnterFrame::get()->listen(&item, [&] { ++frames; });
        // One millisecond short of a frame gives nothing; the single millisecond after it
        // completes the first frame.
        Clock::get()->advance(EnterFrame::FRAME_MS - 1);
        QCOMPARE(frames, 0);
        Clock::get()->advance(1);
        QCOMPARE(frames, 1);
        // One jump over three frame lengths is heard as three calls, not one, so the count goes
        // from 1 to 4.
        Clock::get()->advance(EnterFrame::FRAME_MS * 3);
        QCOMPARE(frames, 4);
        EnterFrame::get()->unlisten(&item);
        Clock::get()->advance(EnterFrame::FRAME_MS * 3);
        QCOMPARE(frames, 4);
    }

    void aListenerThatStopsListeningInItsFrameHearsNoMore()
    {
        QQuickItem item;
        int frames = 0;
        EnterFrame::get()->listen(&item, [&] {
            ++frames;
            EnterFrame::get()->unlisten(&item);
        });
        Clock::get()->advance(EnterFrame::FRAME_MS * 5);
        QCOMPARE(frames, 1);
        QVERIFY(!EnterFrame::get()->isListening(&item));
    }

    void aDeletedItemDropsOut()
    {
        int frames = 0;
        {
            // The item dies with this scope, before the clock moves, while the counter outlives
            // it.
            QQuickItem item;
            EnterFrame::get()->listen(&item, [&] { ++frames; });
        }
        Clock::get()->advance(EnterFrame::FRAME_MS * 5);
        QCOMPARE(frames, 0);
    }

    void aThrowingListenerDoesNotStopTheOthers()
    {
        QQuickItem failing;
        QQuickItem working;
        int frames = 0;
        EnterFrame::get()->listen(&failing, [] { throw std::logic_error("TestEnterFrame, failing listener"); });
        EnterFrame::get()->listen(&working, [&] { ++frames; });
        // Two frames show that the throw costs the other listener neither the frame it happens in
        // nor the next.
        Clock::get()->advance(EnterFrame::FRAME_MS * 2);
        QCOMPARE(frames, 2);
        EnterFrame::get()->unlisten(&failing);
        EnterFrame::get()->unlisten(&working);
    }
};

QTEST_MAIN(TestEnterFrame)
#include "tst_enterframe.moc"
