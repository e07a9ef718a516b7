#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"
#include "TimeScale.h"

#include "global/SGlobal.h"
#include "tidewarden.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The scene in windows of every shape a player's screen has, from 4:3 to 21:9: the backdrops of
// the lobby and the game screen reach the window's edges, with the design area whole inside.
// With TW_SCREENSHOTS set to a folder, each shape of the lobby is saved there as well.
class TestBackdrops : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    static QQuickWindow* window() { return tidewarden::getInstance()->window(); }

    static QRectF onWindow(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    static void collectBackdrops(QQuickItem* item, QList<QQuickItem*>& found)
    {
        if (item->objectName() == QLatin1String("backdrop"))
            found << item;
        for (QQuickItem* child : item->childItems())
            collectBackdrops(child, found);
    }

    static QList<QQuickItem*> backdrops()
    {
        QList<QQuickItem*> found;
        collectBackdrops(window()->contentItem(), found);
        return found;
    }

private slots:
    void initTestCase()
    {
        startSignedInClient(_server, QSize(960, 540), 1234567);
        // The screens are built a part in each frame, and the progress screen leaves after them.
        QTRY_VERIFY_WITH_TIMEOUT(tidewarden::getInstance()->screensReady() && backdrops().size() == 2, TimeScale::ms(10000));
    }

    void theBackdropsReachTheWindowsEdges_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("4x3") << QSize(1024, 768);
        QTest::newRow("16x10") << QSize(1152, 720);
        QTest::newRow("16x9") << QSize(960, 540);
        QTest::newRow("21x9") << QSize(1260, 540);
    }

    void theBackdropsReachTheWindowsEdges()
    {
        QFETCH(QSize, size);
        window()->resize(size);
        QTRY_COMPARE(window()->size(), size);
        QTRY_COMPARE(SGlobal::getInstance()->screenSize(), QSizeF(size));
        const QRectF whole(QPointF(0, 0), QSizeF(size));
        const QList<QQuickItem*> found = backdrops();
        QCOMPARE(found.size(), 2);
        for (const QQuickItem* backdrop : found)
            QVERIFY(onWindow(backdrop).contains(whole));
        const double scale = SGlobal::getInstance()->scale();
        const QRectF design(SGlobal::getInstance()->x(), SGlobal::getInstance()->y(), SGlobal::DESIGN_WIDTH * scale,
                            SGlobal::DESIGN_HEIGHT * scale);
        QVERIFY(whole.contains(design));
        QVERIFY(saveScreenshot(window(), QStringLiteral("lobby-") + QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(TestBackdrops)
#include "tst_backdrops.moc"
