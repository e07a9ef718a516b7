#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// The game screen's players' panels end 14 units above the top row of the boards; a ship's
// drawing keeps 2 of them clear.
constexpr double ROOM_ABOVE_TOP_ROW = 12;
// The game screen stands the gun's pivot this far below the lower edge of the opponent board.
constexpr double PIVOT_BELOW_BOARD = 50;
// A shot's marker stays within this distance of its cell's middle.
constexpr double MARKER_RADIUS = 15;
constexpr int PIXELS_PER_UNIT = 4;

QString picturePath(const QString& name)
{
    return QStringLiteral(":/Tidewarden/art/pictures/") + name + QStringLiteral(".svg");
}

QImage render(QSvgRenderer& svg)
{
    const QSizeF size = svg.viewBoxF().size() * PIXELS_PER_UNIT;
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// The first row from the top with a pixel that is not the background, if any.
std::optional<int> topmostPaintedRow(const QImage& image, QRgb background = qRgba(0, 0, 0, 0))
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                return y;
        }
    }
    return std::nullopt;
}

// Every drawing under the item with the size it is rasterised at.
QSet<QString> rasters(QQuickItem* root)
{
    QSet<QString> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        pending += item->childItems();
        if (!item->inherits("QQuickImage"))
            continue;
        const QSize size = item->property("sourceSize").toSize();
        found.insert(QStringLiteral("%1 at %2x%3").arg(item->property("source").toUrl().fileName()).arg(size.width()).arg(size.height()));
    }
    return found;
}

QList<MovieClip*> clipsUnder(QQuickItem* root)
{
    QList<MovieClip*> clips;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        pending += item->childItems();
        if (auto* clip = qobject_cast<MovieClip*>(item))
            clips.append(clip);
    }
    return clips;
}

// One row for each ship picture of the name: the four sizes, lying and standing, whole and sunk.
void addShipRows(const QString& prefix)
{
    for (int size = 1; size <= 4; ++size) {
        for (const char* lie : {"", "v"}) {
            for (const char* state : {"", "d"}) {
                const QString name = prefix + QStringLiteral("%1%2%3").arg(size).arg(lie, state);
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }
}
}

// The battle's pictures against the layout of the game screen: the ships of the top row stay
// below the players' panels, the cannon's muzzle below the board it fires at, and the crosshair
// leaves in view the marker of the cell it stands on.
class TestBattleArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Clock::get()->useManual();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        auto* engine = new QQmlEngine(this);
        engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(engine);
    }

    void aShipInTheTopRowStaysBelowThePanels_data()
    {
        QTest::addColumn<QString>("picture");
        addShipRows(QStringLiteral("battle_ship"));
    }

    // The drawing's origin is the top-left corner of the ship's first cell.
    void aShipInTheTopRowStaysBelowThePanels()
    {
        QFETCH(QString, picture);
        QSvgRenderer svg(picturePath(picture));
        QVERIFY(svg.isValid());
        const std::optional<int> top = topmostPaintedRow(render(svg));
        QVERIFY(top);
        const double rise = -(svg.viewBoxF().top() + double(*top) / PIXELS_PER_UNIT);
        QVERIFY2(rise <= ROOM_ABOVE_TOP_ROW, qPrintable(QStringLiteral("rises %1 above its cells").arg(rise)));
    }

    void theMuzzleStaysBelowTheBoard_data()
    {
        QTest::addColumn<double>("angle");
        QTest::newRow("at rest") << 0.0;
        QTest::newRow("at the lower left corner") << -66.0;
        QTest::newRow("at the lower right corner") << 66.0;
        QTest::newRow("at the top row") << 12.0;
    }

    void theMuzzleStaysBelowTheBoard()
    {
        QFETCH(double, angle);
        QQuickWindow window;
        const QColor background(0xFF00FF);
        window.setColor(background);
        MovieClip* cannon = ArtLibrary::getInstance()->create(QStringLiteral("MCCannon"), window.contentItem());
        QVERIFY(cannon);
        window.resize(int(cannon->implicitWidth()), int(cannon->implicitHeight()));
        auto* gun = qobject_cast<MovieClip*>(cannon->getChildByName(QStringLiteral("cannon")));
        QVERIFY(gun);
        gun->setRotation(angle);
        const QImage image = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
        const std::optional<int> top = topmostPaintedRow(image, background.rgba());
        QVERIFY(top);
        const double boardEdge = gun->y() - PIVOT_BELOW_BOARD;
        QVERIFY2(*top > boardEdge, qPrintable(QStringLiteral("drawn from %1, the board's edge at %2").arg(*top).arg(boardEdge)));
    }

    void anAnimatedPictureIsRasterisedAtOneSizeThroughItsFrames_data()
    {
        QTest::addColumn<QString>("className");
        for (const char* marker : {"MCShot", "MCShotFinal", "MCShotHit", "MCCannon"})
            QTest::newRow(marker) << QString::fromLatin1(marker);
        addShipRows(QStringLiteral("MCShip"));
    }

    // Each new raster size of a drawing is rasterised on the main thread as the frame is entered;
    // those of the first frame are the ones the game screen prepares ahead.
    void anAnimatedPictureIsRasterisedAtOneSizeThroughItsFrames()
    {
        QFETCH(QString, className);
        std::unique_ptr<MovieClip> picture(ArtLibrary::getInstance()->create(className));
        QVERIFY(picture);
        const QSet<QString> first = rasters(picture.get());
        QVERIFY(!first.isEmpty());
        for (MovieClip* clip : clipsUnder(picture.get())) {
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                const QStringList added = (rasters(picture.get()) - first).values();
                QVERIFY2(added.isEmpty(),
                         qPrintable(QStringLiteral("frame %1 of %2 draws %3").arg(frame).arg(clip->className() + clip->objectName(), added.join(", "))));
            }
        }
    }

    void theCrosshairLeavesTheMarkerUnderItInView()
    {
        QSvgRenderer svg(picturePath(QStringLiteral("battle_cursor")));
        QVERIFY(svg.isValid());
        const QImage image = render(svg);
        const QPointF middle(image.width() / 2.0, image.height() / 2.0);
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool nearMiddle = std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y()) < MARKER_RADIUS * PIXELS_PER_UNIT;
                if (nearMiddle && qAlpha(image.pixel(x, y)) > 0)
                    ++covered;
            }
        }
        QCOMPARE(covered, 0);
        QVERIFY(topmostPaintedRow(image));
    }
};

QTEST_MAIN(TestBattleArt)
#include "tst_battleart.moc"
