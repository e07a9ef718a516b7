/*
 * Drives the art platform with Qt Test: MovieClip timelines, pictures made by name through the
 * ArtLibrary singleton, and ArtClip, which shows one of them in a layout. The tests share one QML
 * engine, a Clock that moves when a test advances it, and the FrameTicker that turns that time
 * into frame steps. Clips come either from the library or from QML text, so that timeline rules
 * can be tried apart from real drawings. Real time matters where drawings load off the main
 * thread, and there a test spins the event loop until loading ends. After each test the ticker
 * must have no clip and no timer left, so a test has to stop or destroy what it plays.
 */
#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/art/ArtClip.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

#include <QImage>
#include <QJSValue>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <memory>

// Links the statically built QML module into this executable. Nothing else here refers to the
// plugin by symbol, and without it the import of Tidewarden in the QML texts below would not
// resolve.
Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// The drawings Qt Quick rasterises while it lives, as its image category reports each.
class RasterLog
{
public:
    // Order matters: the list is shared by all instances, so it is emptied before the handler can
    // add to it. Use one instance at a time, since a second would clear the lines of the first.
    RasterLog()
    {
        _lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.quick.image.debug=true"));
        // The handler returned here is put back by the destructor, so messages reach their usual
        // place again once the log is gone.
        _previous = qInstallMessageHandler(&RasterLog::record);
    }
    ~RasterLog()
    {
        qInstallMessageHandler(_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines() const { return _lines; }

private:
    // Keeps image messages and passes nothing on, so warnings of other categories stay silent
    // while an instance lives. Keep its scope as short as the step being watched.
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (QLatin1String(context.category) == QLatin1String("qt.quick.image"))
            _lines.append(message);
    }

    // Static because Qt takes a plain function as message handler, which has no object to write
    // to.
    static inline QStringList _lines;
    QtMessageHandler _previous = nullptr;
};

// One row of the table below: the name the library knows a picture by, and the size its clip must
// report before anything resizes it. The name doubles as the test row's tag, hence the plain C
// string.
struct Picture
{
    const char* className;
    QSizeF designSize;
};

// Every picture of the start-up, the lobby and the dialogs so far, with its design size.
const Picture PICTURES[] = {
    {"MCPreloaderTW", {730, 537}}, {"MCConnectionTW", {120, 120}}, {"MCGirl0", {190, 304}},
    {"MCGirl1", {190, 304}},       {"MCGirl2", {190, 304}},        {"McIconError", {80, 80}},
    {"MCIconVIP", {80, 80}},       {"MCIconMoney", {80, 80}},      {"MCMoneyFB", {24, 24}},
    {"MCChipIcon", {60, 60}},      {"MCVipBigger", {160, 140}},    {"MCQuestNew", {80, 80}},
    {"MCQuestEnd", {80, 80}},      {"check", {64, 64}},            {"MCLogoVorn", {460, 150}},
    {"MCLobbyBgTW", {730, 537}},   {"MCLobbyMenuBgTW", {220, 320}},
};

// When the n-th frame step of a clip falls, in ms after it started playing.
qint64 dueMs(int step, int framesPerSecond)
{
    // Divides rounding up, because a step cannot fall before its time has fully passed. At 24
    // frames a second step 1 is due at 41.67 ms, so (1000 + 23) / 24 gives 42; step 24 gives
    // exactly 1000. Rounding each step from the start keeps the error from adding up.
    return (qint64(step) * 1000 + framesPerSecond - 1) / framesPerSecond;
}

}

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanup after each test or data row. A slot ending in _data fills the rows of the test it is
// named after. Qt's image cache outlives the single test, so a test that needs a drawing to be
// really loading has to use a size or a picture that no other test here uses.
class TestArt : public QObject
{
    Q_OBJECT

private:
    QQmlEngine* _engine = nullptr;

    // A clip made from QML text, for the timeline rules apart from any picture.
    std::unique_ptr<MovieClip> clipFromQml(const QByteArray& body)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\nMovieClip {\n" + body + "\n}", QUrl());
        auto* clip = qobject_cast<MovieClip*>(component.create());
        if (!clip)
            qWarning() << component.errors();
        return std::unique_ptr<MovieClip>(clip);
    }

    // A clip without drawings, with labels on frames 1, 4 and 7. A label holds until the next one
    // begins, so frames 1 to 3 read intro, 4 to 6 sail, and from 7 on storm. By default it loops
    // at 24 frames a second and waits for play().
    std::unique_ptr<MovieClip> timeline(int frames, int rate = 24, bool looping = true, bool autoPlay = false)
    {
        return clipFromQml(QStringLiteral("totalFrames: %1; frameRate: %2; looping: %3; autoPlay: %4;"
                                          "labels: ({ intro: 1, sail: 4, storm: 7 })")
                               .arg(frames)
                               .arg(rate)
                               .arg(looping ? "true" : "false", autoPlay ? "true" : "false")
                               .toUtf8());
    }

    // Collects the item itself and everything below it, depth first. The type is tested by name
    // because QQuickImage is not part of Qt's public C++ headers; items derived from it count too.
    static QList<QQuickItem*> imagesUnder(QQuickItem* item)
    {
        QList<QQuickItem*> images;
        if (item->inherits("QQuickImage"))
            images << item;
        for (QQuickItem* child : item->childItems())
            images += imagesUnder(child);
        return images;
    }

private slots:
    void initTestCase()
    {
        // From here on frames advance when a test calls advance(), which makes frame counts exact
        // however slow the machine is.
        Clock::get()->useManual();
        // Has to come before the first window is made, as Qt Quick settles its graphics interface
        // then. The software renderer lets grabWindow() work without a graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        _engine = new QQmlEngine(this);
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
    }

    // A failed check returns from its test at once and may skip the line that turns asynchronous
    // loading off, so it is turned off here for the next test. The two counts then catch clips
    // that were left playing; locals of the test are already destroyed at this point.
    void cleanup()
    {
        ArtLibrary::getInstance()->setAsynchronous(false);
        QCOMPARE(FrameTicker::get()->playingCount(), 0);
        QCOMPARE(FrameTicker::get()->runningTimers(), 0);
    }

    void everyPictureIsInTheLibrary_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSizeF>("designSize");
        for (const Picture& picture : PICTURES)
            QTest::newRow(picture.className) << QString::fromLatin1(picture.className) << picture.designSize;
    }

    void everyPictureIsInTheLibrary()
    {
        QFETCH(QString, className);
        QFETCH(QSizeF, designSize);
        QVERIFY(ArtLibrary::getInstance()->has(className));
        std::unique_ptr<MovieClip> clip(ArtLibrary::getInstance()->create(className));
        QVERIFY(clip);
        QCOMPARE(clip->className(), className);
        QCOMPARE(QSizeF(clip->implicitWidth(), clip->implicitHeight()), designSize);
        // An untouched clip takes its implicit size as its real size, so both must equal the
        // design size.
        QCOMPARE(clip->size(), designSize);
        clip->stop();
    }

    // Each picture draws something that is not one flat box: many pixels cover its area and
    // they are not all of one colour (a picture whose drawing failed to load shows nothing).
    // Drawn at once, a picture is complete when create() returns; drawn off the main thread, once
    // it no longer reports drawings on their way.
    void everyPictureDraws_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSizeF>("designSize");
        QTest::addColumn<bool>("asynchronous");
        for (const Picture& picture : PICTURES) {
            const QString className = QString::fromLatin1(picture.className);
            QTest::addRow("%s, at once", picture.className) << className << picture.designSize << false;
            QTest::addRow("%s, off the main thread", picture.className) << className << picture.designSize << true;
        }
    }

    void everyPictureDraws()
    {
        QFETCH(QString, className);
        QFETCH(QSizeF, designSize);
        QFETCH(bool, asynchronous);
        QQuickWindow window;
        window.resize(designSize.toSize());
        // The flag is switched on for the creation alone. The checks below then find the library
        // in its normal state, and a failure among them leaves nothing behind.
        ArtLibrary::getInstance()->setAsynchronous(asynchronous);
        MovieClip* clip = ArtLibrary::getInstance()->create(className, window.contentItem());
        ArtLibrary::getInstance()->setAsynchronous(false);
        QVERIFY(clip);
        clip->stop();
        // Loading off the main thread reports back through the event loop, so this has to wait
        // with QTRY_VERIFY. The row drawn at once skips the wait, and the next check then proves
        // that nothing was pending when create() returned.
        if (asynchronous)
            QTRY_VERIFY(!clip->picturesLoading());
        QVERIFY(!clip->picturesLoading());
        QVERIFY(!ArtLibrary::getInstance()->picturesLoading());
        const QImage image = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        int covered = 0;
        QSet<QRgb> colours;
        // Every second pixel in both directions is enough and costs a quarter of the reads.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QRgb pixel = image.pixel(x, y);
                // The window is white by default, so white counts as background along with
                // transparent pixels. A picture that failed to load therefore scores zero.
                if (qAlpha(pixel) > 0 && pixel != qRgb(255, 255, 255)) {
                    ++covered;
                    // Keeps the upper four bits of each channel, so that close shades count as one
                    // colour: 0xFF123456 and 0xFF1F3A5B both become 0xF0103050. Slight noise in a
                    // flat area thus does not pass for a drawing.
                    colours.insert(pixel & 0xF0F0F0F0);
                }
            }
        }
        const int samples = (image.width() / 2) * (image.height() / 2);
        // More than a tenth of the samples must be covered. A picture of 730 by 537 has 365 * 268
        // = 97820 samples and needs over 9782; one of 24 by 24 has 144 and needs at least 15.
        QVERIFY2(covered > samples / 10, qPrintable(QStringLiteral("covered %1 of %2").arg(covered).arg(samples)));
        QVERIFY2(colours.size() >= 4, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    }

    // A drawing of a size no other test asks for, so that it is not in the image cache already.
    void aDrawingOffTheMainThreadIsFollowedUntilItIsReady()
    {
        ArtLibrary::getInstance()->setAsynchronous(true);
        // The drawing is given no size of its own and fills the clip, so the clip's implicit size
        // decides how large it is rasterised.
        auto clip = clipFromQml("implicitWidth: 217; implicitHeight: 131; ArtSvg { objectName: 'drawing'; picture: 'logo' }");
        QVERIFY(clip);
        QObject* drawing = clip->getChildByName(QStringLiteral("drawing"));
        QVERIFY(drawing);
        QVERIFY(drawing->property("asynchronous").toBool());
        // Turned off with the drawing on its way: it still arrives.
        ArtLibrary::getInstance()->setAsynchronous(false);
        QVERIFY(!drawing->property("asynchronous").toBool());
        // A clip made from QML text does not follow its drawings by itself: it reports nothing on
        // its way until watchPictures() is called, although the drawing is already loading.
        QVERIFY(!clip->picturesLoading());
        QSignalSpy changed(clip.get(), &MovieClip::picturesLoadingChanged);
        clip->watchPictures();
        QVERIFY(clip->picturesLoading());
        // One change when the watch finds a drawing under way, and below a second when it has
        // arrived; a repeated or missing notice would show in these counts.
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(!clip->picturesLoading());
        QCOMPARE(changed.count(), 2);
        // Status 1 is Image.Ready, so the drawing ended in success and not merely in an error that
        // also stops the loading.
        QCOMPARE(drawing->property("status").toInt(), 1);
        // Twice the clip's size in each direction: 217 by 131 gives 434 by 262.
        QCOMPARE(drawing->property("sourceSize").toSize(), QSize(434, 262));
    }

    void aDrawingIsRasterisedTwiceAsFineRoundedUp_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("whole") << 40.0 << 25.0 << QSize(80, 50);
        // 10.3 * 2 = 20.6 becomes 21 and 7.01 * 2 = 14.02 becomes 15. Rounding down would leave
        // the drawing slightly coarser than asked for.
        QTest::newRow("fractions round up") << 10.3 << 7.01 << QSize(21, 15);
        QTest::newRow("half pixels stay") << 10.5 << 0.5 << QSize(21, 1);
        QTest::newRow("nothing shown") << 0.0 << 0.0 << QSize(0, 0);
    }

    void aDrawingIsRasterisedTwiceAsFineRoundedUp()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QSize, pixels);
        // The anchors are released first, because a drawing that fills its parent would ignore the
        // width and height given here.
        auto clip = clipFromQml(QStringLiteral("ArtSvg { objectName: 'drawing'; picture: 'logo'; anchors.fill: undefined; width: %1; height: %2 }")
                                    .arg(width).arg(height).toUtf8());
        QVERIFY(clip);
        QCOMPARE(clip->getChildByName(QStringLiteral("drawing"))->property("sourceSize").toSize(), pixels);
    }

    // Drawings are found wherever they lie in the picture: the waves inside a clipping strip too.
    void aPictureWithADrawingScaleIsRasterisedAtIt_data()
    {
        QTest::addColumn<double>("pixelsPerUnit");
        QTest::addColumn<double>("expectedScale");
        // A scale is in pixels per unit of the drawing, so at 1.1066 a drawing 100 units wide
        // would be rasterised 111 pixels wide. A scale of 0 in the next row means that none is
        // set, and the library's default applies.
        QTest::newRow("the size it is shown at") << 1.1066 << 1.1066;
        QTest::newRow("none: twice as fine") << 0.0 << ArtLibrary::DEFAULT_DRAWING_SCALE;
    }

    void aPictureWithADrawingScaleIsRasterisedAtIt()
    {
        QFETCH(double, pixelsPerUnit);
        QFETCH(double, expectedScale);
        ArtLibrary* library = ArtLibrary::getInstance();
        const QString className = QStringLiteral("MCPreloaderTW");
        library->setDrawingScale(className, pixelsPerUnit);
        std::unique_ptr<MovieClip> clip(library->create(className));
        // Taken back before the first check, so that a failure cannot leave the scale set for
        // later tests. The clip made above keeps the scale it was created with, which the loop
        // below relies on.
        library->setDrawingScale(className, 0);
        QVERIFY(clip);
        clip->stop();
        const QList<QQuickItem*> drawings = imagesUnder(clip.get());
        // Fixes the number of drawings found, since the loop below would pass without checking
        // anything if the search came back empty.
        QCOMPARE(drawings.size(), 3);
        for (const QQuickItem* drawing : drawings) {
            const QSize expected(int(std::ceil(drawing->width() * expectedScale)), int(std::ceil(drawing->height() * expectedScale)));
            QCOMPARE(drawing->property("sourceSize").toSize(), expected);
        }
        // Another class keeps its own scale.
        std::unique_ptr<MovieClip> other(library->create(QStringLiteral("MCLobbyBgTW")));
        for (const QQuickItem* drawing : imagesUnder(other.get()))
            QCOMPARE(drawing->property("sourceSize").toSize().width(), int(std::ceil(drawing->width() * ArtLibrary::DEFAULT_DRAWING_SCALE)));
    }

    void aDrawingMadeAtOnceIsNeverOnItsWay()
    {
        // The size differs from that of the asynchronous test, so the drawing is not already in
        // the image cache and being ready at once is due to the loading itself.
        auto clip = clipFromQml("implicitWidth: 219; implicitHeight: 133; ArtSvg { objectName: 'drawing'; picture: 'logo' }");
        QVERIFY(clip);
        QVERIFY(!clip->getChildByName(QStringLiteral("drawing"))->property("asynchronous").toBool());
        QCOMPARE(clip->getChildByName(QStringLiteral("drawing"))->property("status").toInt(), 1);
        clip->watchPictures();
        QVERIFY(!clip->picturesLoading());
    }

    // Two smileys that no other test of this file draws, so that their drawings are not in the
    // image cache already; one of them goes before its drawing has arrived.
    void theLibraryTellsWhileItsPicturesAreOnTheirWay()
    {
        ArtLibrary* library = ArtLibrary::getInstance();
        QVERIFY(!library->picturesLoading());
        QSignalSpy changed(library, &ArtLibrary::picturesLoadingChanged);
        library->setAsynchronous(true);
        std::unique_ptr<MovieClip> kept(library->create(QStringLiteral("MCSmileWink")));
        std::unique_ptr<MovieClip> dropped(library->create(QStringLiteral("MCSmileCool")));
        library->setAsynchronous(false);
        QVERIFY(kept && dropped);
        // No event loop runs between the creation and these checks, so no drawing can report its
        // arrival in between and the result does not depend on how fast it loads.
        QVERIFY(kept->picturesLoading());
        QVERIFY(dropped->picturesLoading());
        QVERIFY(library->picturesLoading());
        dropped.reset();
        // The dropped picture leaves the library's count, while the kept one still holds it in the
        // loading state.
        QVERIFY(library->picturesLoading());
        QTRY_VERIFY(!library->picturesLoading());
        QVERIFY(!kept->picturesLoading());
        // One change when the first picture starts to load and one when the last is done. The
        // second picture and the dropped one cause none, as the library's overall state stays the
        // same.
        QCOMPARE(changed.count(), 2);
    }

    void aPictureGoneWhileItsDrawingIsOnItsWayIsForgotten()
    {
        ArtLibrary* library = ArtLibrary::getInstance();
        library->setAsynchronous(true);
        std::unique_ptr<MovieClip> clip(library->create(QStringLiteral("MCSmileDevil")));
        library->setAsynchronous(false);
        QVERIFY(clip && clip->picturesLoading());
        QVERIFY(library->picturesLoading());
        clip.reset();
        // The state must fall back during the destruction itself: nothing waits here, so a picture
        // forgotten only later would fail. A library that went on counting it would never be done
        // loading.
        QVERIFY(!library->picturesLoading());
    }

    // Smileys that no other test of this file draws, so that their drawings are not in the image
    // cache already: each row makes the library wait for a first picture, then for a later one.
    void whenPicturesDrawnCallsOnceAsSoonAsTheyAre_data()
    {
        QTest::addColumn<bool>("firstOnItsWay");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("callerKept");
        QTest::addColumn<int>("callsAtOnce");
        QTest::addColumn<int>("callsInTheEnd");
        // With nothing to wait for, the function is called before whenPicturesDrawn() returns, so
        // the count is 1 at once and stays there.
        QTest::newRow("nothing on its way") << false << "MCChipIcon" << "MCSmileThinking" << true << 1 << 1;
        QTest::newRow("a picture on its way") << true << "MCSmileGrin" << "MCSmileTongue" << true << 0 << 1;
        // The caller passed along bounds the life of the request: once it is destroyed the
        // function is not called, even though the drawing still arrives.
        QTest::newRow("the caller gone first") << true << "MCSmileSad" << "MCSmileShame" << false << 0 << 0;
    }

    void whenPicturesDrawnCallsOnceAsSoonAsTheyAre()
    {
        QFETCH(bool, firstOnItsWay);
        QFETCH(QString, first);
        QFETCH(QString, later);
        QFETCH(bool, callerKept);
        QFETCH(int, callsAtOnce);
        QFETCH(int, callsInTheEnd);
        ArtLibrary* library = ArtLibrary::getInstance();
        library->setAsynchronous(firstOnItsWay);
        std::unique_ptr<MovieClip> firstClip(library->create(first));
        QCOMPARE(library->picturesLoading(), firstOnItsWay);
        auto caller = std::make_unique<QObject>();
        int calls = 0;
        library->whenPicturesDrawn(caller.get(), [&calls] { ++calls; });
        QCOMPARE(calls, callsAtOnce);
        if (!callerKept)
            caller.reset();
        QTRY_VERIFY(!library->picturesLoading());
        QCOMPARE(calls, callsInTheEnd);

        // A second round of loading, started after the first is over. The count must not move,
        // which proves that a request is used up by its one call and does not fire each time the
        // library becomes idle.
        library->setAsynchronous(true);
        std::unique_ptr<MovieClip> laterClip(library->create(later));
        QVERIFY(library->picturesLoading());
        QTRY_VERIFY(!library->picturesLoading());
        QCOMPARE(calls, callsInTheEnd);
    }

    void createGivesANewPictureEachTime()
    {
        std::unique_ptr<MovieClip> first(ArtLibrary::getInstance()->create(QStringLiteral("MCIconVIP")));
        std::unique_ptr<MovieClip> second(ArtLibrary::getInstance()->create(QStringLiteral("MCIconVIP")));
        QVERIFY(first && second);
        QVERIFY(first.get() != second.get());
        // Resizing one picture shows that the two share no state: the second stays at its design
        // width of 80.
        first->setWidth(160);
        QCOMPARE(second->width(), 80.0);
    }

    void unknownClassGivesNothingAndWarns_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("no such picture") << QStringLiteral("MCNoSuchPicture");
        QTest::newRow("empty") << QString();
        // Names that point out of the pictures' folder or into its helper folder must be refused
        // like unknown ones, even where a QML file lies behind them. Otherwise create() would
        // build things that are not pictures.
        QTest::newRow("a path out of the folder") << QStringLiteral("../GroupMain");
        QTest::newRow("a helper of the pictures") << QStringLiteral("parts/ArtSvg");
    }

    void unknownClassGivesNothingAndWarns()
    {
        QFETCH(QString, className);
        QVERIFY(!ArtLibrary::getInstance()->has(className));
        // The expected warning has to be announced before the call that prints it. Qt Test also
        // fails the test if the message never comes, so this checks the wording too.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("ArtLibrary.create, unknown class : ") + className));
        QCOMPARE(ArtLibrary::getInstance()->create(className), nullptr);
    }

    void createInsideAClipGoesIntoItsContent()
    {
        std::unique_ptr<MovieClip> holder(ArtLibrary::getInstance()->create(QStringLiteral("MCLobbyBgTW")));
        QVERIFY(holder);
        const int before = holder->numChildren();
        MovieClip* icon = ArtLibrary::getInstance()->create(QStringLiteral("MCChipIcon"), holder.get());
        QVERIFY(icon);
        QCOMPARE(holder->numChildren(), before + 1);
        // The index equals the old number of children, so the new picture was appended after, and
        // thereby above, what the holder already showed.
        QCOMPARE(holder->getChildAt(before), icon);
        // The item parent is the holder's content item, not the holder itself, so the icon is
        // scaled along with the rest of the holder's drawing.
        QCOMPARE(icon->parentItem(), holder->contentItem());
        QCOMPARE(qmlEngine(icon), _engine);
        QPointer<MovieClip> watched(icon);
        holder.reset();
        // Destroying the holder destroys the picture created inside it, so the caller of create()
        // must not delete it as well.
        QVERIFY(!watched);
    }

    void pictureWithoutParentAndEngineStillBuilds()
    {
        ArtLibrary::getInstance()->setEngine(nullptr);
        std::unique_ptr<MovieClip> clip(ArtLibrary::getInstance()->create(QStringLiteral("check")));
        // The shared engine is put back before the checks, because a failing one would leave the
        // remaining tests without it.
        ArtLibrary::getInstance()->setEngine(_engine);
        QVERIFY(clip);
        QVERIFY(qmlEngine(clip.get()));
        // With neither a parent nor a set engine to build in, the library still finds an engine,
        // and it is not the one the tests use.
        QVERIFY(qmlEngine(clip.get()) != _engine);
    }

    void childrenByNameAndIndex()
    {
        auto clip = clipFromQml("implicitWidth: 100; implicitHeight: 100;"
                                "Rectangle { objectName: 'sea'; width: 10; height: 10 }"
                                "Item { Text { objectName: 'deep'; text: 'hidden' } }"
                                "Text { objectName: 'text'; text: '42%' }");
        QVERIFY(clip);
        // Counts direct children alone: the rectangle, the nameless item and the text. The text
        // inside the nameless item is not counted.
        QCOMPARE(clip->numChildren(), 3);
        QCOMPARE(clip->getChildAt(0)->objectName(), QStringLiteral("sea"));
        QCOMPARE(clip->getChildAt(2), clip->getChildByName(QStringLiteral("text")));
        QCOMPARE(clip->getChildByName(QStringLiteral("text"))->property("text").toString(), QStringLiteral("42%"));
        // An index past the end or below zero gives null and no warning or exception, so callers
        // have to test the result.
        QCOMPARE(clip->getChildAt(3), nullptr);
        QCOMPARE(clip->getChildAt(-1), nullptr);
        // Only the clip's own children are found by name, as in the art library.
        QCOMPARE(clip->getChildByName(QStringLiteral("deep")), nullptr);
        QCOMPARE(clip->getChildByName(QStringLiteral("nothing")), nullptr);
    }

    // The turn bar sweeps its 500 frames over fewer screen pixels: a frame that moves the fill by
    // no whole pixel, or keeps its colour band, must leave the scene as it is.
    void theTurnBarChangesTheSceneOnlyWhenItsFillMovesAPixel()
    {
        std::unique_ptr<MovieClip> bar(ArtLibrary::getInstance()->create(QStringLiteral("progress_bar_time")));
        QVERIFY(bar);
        auto* progress = qobject_cast<MovieClip*>(bar->getChildByName(QStringLiteral("mcProgress")));
        QVERIFY(progress);
        QQuickItem* fill = progress->getChildAt(0);
        QVERIFY(fill);
        // Rectangle's gradient property holds a JavaScript value, so the object has to be
        // unwrapped before a signal of it can be watched.
        QObject* gradient = fill->property("gradient").value<QJSValue>().toQObject();
        QVERIFY(gradient);
        // Starts at the full bar, 200 wide, before the spies exist, so that this jump is not
        // counted.
        progress->gotoAndStop(500);
        QCOMPARE(fill->width(), 200.0);
        QSignalSpy widths(fill, &QQuickItem::widthChanged);
        // The old string form of the signal is needed as the gradient's class is not in Qt's
        // public headers.
        QSignalSpy colours(gradient, SIGNAL(updated()));
        for (int frame = 499; frame >= 1; --frame)
            progress->gotoAndStop(frame);
        const int pixels = progress->property("channelPixels").toInt();
        QVERIFY(pixels > 0 && pixels < 499);
        // The 499 steps down to frame 1 may change the width once for each pixel of the channel
        // and no more. The check above keeps that number below 499, so some steps must indeed
        // leave the width alone.
        QCOMPARE(widths.size(), pixels);
        QCOMPARE(colours.size(), 2 * 2);
    }

    void namedChildrenOfThePictures_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("childName");
        QTest::addColumn<QString>("childClass");
        QTest::newRow("progress percentage") << QStringLiteral("MCPreloaderTW") << QStringLiteral("text")
                                             << QStringLiteral("QQuickText");
        QTest::newRow("logo holder") << QStringLiteral("MCLobbyBgTW") << QStringLiteral("mcLogo")
                                     << QStringLiteral("MovieClip");
    }

    void namedChildrenOfThePictures()
    {
        QFETCH(QString, className);
        QFETCH(QString, childName);
        QFETCH(QString, childClass);
        std::unique_ptr<MovieClip> clip(ArtLibrary::getInstance()->create(className));
        QVERIFY(clip);
        clip->stop();
        QQuickItem* child = clip->getChildByName(childName);
        QVERIFY(child);
        // Compared by class name so that one table can hold both Qt's own items and clips.
        QVERIFY(child->inherits(childClass.toLatin1()));
    }

    void preloaderShowsTheTextItIsGiven()
    {
        std::unique_ptr<MovieClip> clip(ArtLibrary::getInstance()->create(QStringLiteral("MCPreloaderTW")));
        QVERIFY(clip);
        clip->stop();
        QQuickItem* text = clip->getChildByName(QStringLiteral("text"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("0%"));
        // setProperty() returns false for a property the class does not declare, so this also
        // proves that the child really has a text.
        QVERIFY(text->setProperty("text", QStringLiteral("42%")));
        QCOMPARE(text->property("text").toString(), QStringLiteral("42%"));
    }

    void logoHolderTakesANewLogo()
    {
        std::unique_ptr<MovieClip> backdrop(ArtLibrary::getInstance()->create(QStringLiteral("MCLobbyBgTW")));
        auto* holder = qobject_cast<MovieClip*>(backdrop->getChildByName(QStringLiteral("mcLogo")));
        QVERIFY(holder);
        QCOMPARE(holder->numChildren(), 1);
        QPointer<QQuickItem> old(holder->getChildAt(0));
        // Takes the old logo out of the holder at once but deletes it later through the event
        // loop, so the child count is already 0 on the next line while the object may still exist.
        holder->removeChildren();
        QCOMPARE(holder->numChildren(), 0);
        MovieClip* logo = ArtLibrary::getInstance()->create(QStringLiteral("MCLogoVorn"), holder);
        QCOMPARE(holder->numChildren(), 1);
        QCOMPARE(holder->getChildAt(0), logo);
        // Deferred deletions are not delivered while a test function simply runs on, so they are
        // sent by hand here; only then can the old logo be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
    }

    void addChildRefusesNothing()
    {
        auto clip = clipFromQml("");
        // Adding null is a programming error and throws, unlike an unknown class or label, which
        // merely warns.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, clip->addChild(nullptr));
    }

    void gotoFrames_data()
    {
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("label");
        QTest::newRow("a frame") << QVariant(5) << 5 << QStringLiteral("sail");
        QTest::newRow("a labelled frame") << QVariant(4) << 4 << QStringLiteral("sail");
        QTest::newRow("a label") << QVariant(QStringLiteral("storm")) << 7 << QStringLiteral("storm");
        // Frame numbers start at 1 and are held within the timeline: 0 becomes 1, and 99 in a clip
        // of ten frames becomes 10.
        QTest::newRow("frame 0 counts as the first") << QVariant(0) << 1 << QStringLiteral("intro");
        QTest::newRow("past the end: the last") << QVariant(99) << 10 << QStringLiteral("storm");
        // Numbers from QML can arrive as doubles, and 3.0 must be read as a frame number, not as a
        // label.
        QTest::newRow("a number from QML") << QVariant(3.0) << 3 << QStringLiteral("intro");
    }

    void gotoFrames()
    {
        QFETCH(QVariant, target);
        QFETCH(int, frame);
        QFETCH(QString, label);
        auto clip = timeline(10);
        // Moves off the first frame beforehand, so that the row expecting frame 1 shows a real
        // jump and not a call that did nothing.
        clip->gotoAndStop(2);
        clip->gotoAndStop(target);
        QCOMPARE(clip->currentFrame(), frame);
        QCOMPARE(clip->currentLabel(), label);
        QVERIFY(!clip->isPlaying());
    }

    void unknownLabelChangesNothing()
    {
        auto clip = timeline(10);
        // The warning names the clip's class, so it is set to make the expected text exact.
        clip->setClassName(QStringLiteral("MCTest"));
        clip->gotoAndStop(3);
        QSignalSpy entered(clip.get(), &MovieClip::frameEntered);
        QTest::ignoreMessage(QtWarningMsg, "MovieClip.gotoAndPlay, unknown label : calm in MCTest");
        clip->gotoAndPlay(QStringLiteral("calm"));
        QCOMPARE(clip->currentFrame(), 3);
        QVERIFY(!clip->isPlaying());
        QCOMPARE(entered.count(), 0);
        QTest::ignoreMessage(QtWarningMsg, "MovieClip.gotoAndStop, unknown label : calm in MCTest");
        clip->gotoAndStop(QStringLiteral("calm"));
        QCOMPARE(clip->currentFrame(), 3);
    }

    void playStepsOneFrameEachTwentyFourthOfASecond()
    {
        auto clip = timeline(30);
        QSignalSpy entered(clip.get(), &MovieClip::frameEntered);
        clip->play();
        QVERIFY(clip->isPlaying());
        // Step 1 is due at 41.67 ms: at 41 ms the clip still shows frame 1, and one more
        // millisecond brings frame 2.
        Clock::get()->advance(41);
        QCOMPARE(clip->currentFrame(), 1);
        Clock::get()->advance(1);
        QCOMPARE(clip->currentFrame(), 2);
        // Completes exactly one second (41 + 1 + 958), hence 24 steps and frame 25. One large
        // advance must still enter and signal each frame on the way, which the count of 24
        // confirms.
        Clock::get()->advance(958);
        QCOMPARE(clip->currentFrame(), 25);
        QCOMPARE(entered.count(), 24);
        QCOMPARE(entered.first().at(0).toInt(), 2);
        QCOMPARE(entered.last().at(0).toInt(), 25);
        clip->stop();
        Clock::get()->advance(500);
        QCOMPARE(clip->currentFrame(), 25);
    }

    void loopingClipWrapsAndSignalsItsLastFrame()
    {
        auto clip = timeline(4, 10);
        QSignalSpy last(clip.get(), &MovieClip::lastFrameReached);
        QList<int> frames;
        connect(clip.get(), &MovieClip::frameEntered, this, [&frames](int frame) { frames << frame; });
        clip->play();
        Clock::get()->advance(1000);
        // Ten steps at 10 frames a second. Frame 1 is not reported at the start, as the clip
        // already stands on it, but it is each time the clip wraps. Frame 4 is passed twice, which
        // gives the two signals checked next.
        QCOMPARE(frames, (QList<int>{2, 3, 4, 1, 2, 3, 4, 1, 2, 3}));
        QCOMPARE(last.count(), 2);
        QVERIFY(clip->isPlaying());
        clip->stop();
    }

    void clipThatDoesNotLoopStopsAtItsLastFrame()
    {
        auto clip = timeline(5, 10, false);
        QSignalSpy last(clip.get(), &MovieClip::lastFrameReached);
        QSignalSpy playing(clip.get(), &MovieClip::isPlayingChanged);
        // From frame 3 the last frame comes after 200 ms; the other 800 ms must change nothing.
        // The two changes of isPlaying are the start and the stop at the end.
        clip->gotoAndPlay(3);
        Clock::get()->advance(1000);
        QCOMPARE(clip->currentFrame(), 5);
        QVERIFY(!clip->isPlaying());
        QCOMPARE(last.count(), 1);
        QCOMPARE(playing.count(), 2);
        QCOMPARE(FrameTicker::get()->runningTimers(), 0);
        // Played again from its end, it runs once more from the first frame.
        clip->play();
        Clock::get()->advance(100);
        QCOMPARE(clip->currentFrame(), 1);
        Clock::get()->advance(1000);
        QCOMPARE(clip->currentFrame(), 5);
        QCOMPARE(last.count(), 2);
    }

    void aHandlerMayStopItsClipOnTheLastFrame()
    {
        auto clip = timeline(3, 10);
        // The clip loops, so it is the handler that ends it, in the middle of one long advance. It
        // reaches frame 3 after 200 ms; without the stop the ten steps would carry it round to
        // frame 2.
        connect(clip.get(), &MovieClip::lastFrameReached, clip.get(), &MovieClip::stop);
        clip->play();
        Clock::get()->advance(1000);
        QCOMPARE(clip->currentFrame(), 3);
        QVERIFY(!clip->isPlaying());
    }

    void aClipOfOneFrameNeverPlays()
    {
        // No number of frames is given, so this also covers the default. With a single frame
        // neither autoPlay nor play() registers the clip with the ticker, which spares a timer
        // that could change nothing.
        auto clip = clipFromQml("autoPlay: true");
        QVERIFY(clip);
        QVERIFY(!clip->isPlaying());
        clip->play();
        QVERIFY(!clip->isPlaying());
        QCOMPARE(FrameTicker::get()->playingCount(), 0);
    }

    void animatedPicturePlaysByItselfAndLoops()
    {
        std::unique_ptr<MovieClip> wheel(ArtLibrary::getInstance()->create(QStringLiteral("MCConnectionTW")));
        QVERIFY(wheel->isPlaying());
        QVERIFY(wheel->totalFrames() > 1);
        QCOMPARE(wheel->frameRate(), MovieClip::DEFAULT_FRAME_RATE);
        QSignalSpy last(wheel.get(), &MovieClip::lastFrameReached);
        const qint64 toLastFrame = dueMs(wheel->totalFrames() - 1, 24);
        Clock::get()->advance(toLastFrame);
        QCOMPARE(wheel->currentFrame(), wheel->totalFrames());
        QCOMPARE(last.count(), 1);
        // Advances by the difference of two due times and not by one rounded step. For a wheel of
        // 24 frames the last frame would be due at 959 ms and the wrap at 1000, so 41 ms remain,
        // where a step rounded by itself would be 42.
        Clock::get()->advance(dueMs(wheel->totalFrames(), 24) - toLastFrame);
        QCOMPARE(wheel->currentFrame(), 1);
        wheel->stop();
    }

    void ratesTickApartAndShareATimer()
    {
        auto slow = timeline(100, 10);
        auto fast = timeline(100, 20);
        auto fastToo = timeline(100, 20);
        slow->play();
        fast->play();
        fastToo->play();
        // Timers belong to frame rates, not to clips: three clips play at two rates, so two timers
        // run.
        QCOMPARE(FrameTicker::get()->runningTimers(), 2);
        Clock::get()->advance(500);
        QCOMPARE(slow->currentFrame(), 6);
        QCOMPARE(fast->currentFrame(), 11);
        QCOMPARE(fastToo->currentFrame(), 11);
        // Changing the rate of a playing clip keeps it playing from its current frame. In the next
        // 500 ms it takes 5 steps, from 11 to 16, while its former companion takes 10 and reaches
        // 21.
        fast->setFrameRate(10);
        Clock::get()->advance(500);
        QCOMPARE(slow->currentFrame(), 11);
        QCOMPARE(fast->currentFrame(), 16);
        QCOMPARE(fastToo->currentFrame(), 21);
        slow->stop();
        fast->stop();
        fastToo->stop();
    }

    void noTimerRunsWhileNothingPlays()
    {
        QCOMPARE(FrameTicker::get()->runningTimers(), 0);
        auto clip = timeline(10);
        clip->play();
        QCOMPARE(FrameTicker::get()->runningTimers(), 1);
        clip->stop();
        QCOMPARE(FrameTicker::get()->runningTimers(), 0);
        clip->play();
        // Destroyed while playing, without a stop first: the clip has to take itself off the
        // ticker, or the next tick would step a dead object.
        clip.reset();
        QCOMPARE(FrameTicker::get()->playingCount(), 0);
        QCOMPARE(FrameTicker::get()->runningTimers(), 0);
    }

    void aClipDestroyedByAnotherClipsHandlerIsSkipped()
    {
        auto first = timeline(10, 10);
        auto second = std::make_unique<MovieClip>();
        second->setTotalFrames(10);
        second->setFrameRate(10);
        QPointer<MovieClip> watched(second.get());
        // Both clips have the same rate and so share a tick. The handler destroys the second one
        // while that tick is under way, so the ticker must not reach it through a list it took
        // beforehand.
        connect(first.get(), &MovieClip::frameEntered, this, [&second] { second.reset(); });
        first->play();
        second->play();
        Clock::get()->advance(100);
        QVERIFY(!watched);
        QCOMPARE(first->currentFrame(), 2);
        first->stop();
    }

    void explicitTickStepsEveryPlayingClip()
    {
        auto slow = timeline(10, 1);
        auto fast = timeline(10, 60);
        auto still = timeline(10, 60);
        slow->play();
        fast->play();
        // A tick called directly ignores both rates and the clock: two ticks move the clip at 1
        // frame a second and the one at 60 by two frames each, while the clip that was never
        // played stays put.
        FrameTicker::get()->tick();
        FrameTicker::get()->tick();
        QCOMPARE(slow->currentFrame(), 3);
        QCOMPARE(fast->currentFrame(), 3);
        QCOMPARE(still->currentFrame(), 1);
        slow->stop();
        fast->stop();
    }

    void observableFieldsNotifyOnlyOnChange()
    {
        auto clip = timeline(10);
        QSignalSpy frame(clip.get(), &MovieClip::currentFrameChanged);
        QSignalSpy label(clip.get(), &MovieClip::currentLabelChanged);
        clip->gotoAndStop(1);
        QCOMPARE(frame.count(), 0);
        clip->gotoAndStop(2);
        clip->gotoAndStop(3);
        QCOMPARE(frame.count(), 2);
        // Frames 1, 2 and 3 all lie under the label intro, so the frame changes twice and the
        // label not at all.
        QCOMPARE(label.count(), 0);
        clip->gotoAndStop(QStringLiteral("sail"));
        QCOMPARE(label.count(), 1);
    }

    void totalFramesShrinkingMovesTheCurrentFrame()
    {
        auto clip = timeline(10);
        clip->gotoAndStop(8);
        // Frame 8 no longer exists in a timeline of six, so the clip moves to the new last frame.
        // Shrinking to a single frame further down also ends playing, as such a clip has nothing
        // to play.
        clip->setTotalFrames(6);
        QCOMPARE(clip->currentFrame(), 6);
        clip->play();
        clip->setTotalFrames(1);
        QVERIFY(!clip->isPlaying());
        QCOMPARE(clip->currentFrame(), 1);
    }

    // A picture stretches with its size: its drawing keeps its design coordinates.
    void sizeScalesTheDrawing()
    {
        auto clip = clipFromQml("implicitWidth: 100; implicitHeight: 50; Rectangle { objectName: 'box'; x: 10; y: 10; width: 20; height: 20 }");
        QQuickItem* box = clip->getChildByName(QStringLiteral("box"));
        QCOMPARE(box->mapToItem(clip.get(), QPointF(0, 0)), QPointF(10, 10));
        // Width grows threefold (300 / 100) and height halves (25 / 50), each on its own without
        // keeping the proportions. The box's corner thus moves from (10, 10) to (30, 5), and its
        // far corner from (30, 30) to (90, 15).
        clip->setSize(QSizeF(300, 25));
        QCOMPARE(box->mapToItem(clip.get(), QPointF(0, 0)), QPointF(30, 5));
        QCOMPARE(box->mapToItem(clip.get(), QPointF(20, 20)), QPointF(90, 15));
        QCOMPARE(clip->contentItem()->size(), QSizeF(100, 50));
    }

    void artClipShowsAPictureInALayout()
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\nItem { property alias art: art\n"
                          "ArtClip { id: art; className: 'MCIconVIP' } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* art = root->property("art").value<ArtClip*>();
        QVERIFY(art);
        MovieClip* clip = art->movieClip();
        QVERIFY(clip);
        QCOMPARE(clip->className(), QStringLiteral("MCIconVIP"));
        // Given no size, the item takes the design size of its picture. Once a size is set, the
        // picture follows it.
        QCOMPARE(art->size(), QSizeF(80, 80));
        art->setSize(QSizeF(40, 20));
        QCOMPARE(clip->size(), QSizeF(40, 20));

        QSignalSpy changed(art, &ArtClip::movieClipChanged);
        QPointer<MovieClip> old(clip);
        art->setClassName(QStringLiteral("MCVipBigger"));
        QCOMPARE(changed.count(), 1);
        // The old picture is gone as soon as the class name has changed, with no event loop in
        // between. Pointers from movieClip() must not be kept across such a change.
        QVERIFY(!old);
        QCOMPARE(art->movieClip()->className(), QStringLiteral("MCVipBigger"));
        QCOMPARE(QSizeF(art->implicitWidth(), art->implicitHeight()), QSizeF(160, 140));
        // The new picture brings its own implicit size, but the size set on the item stays in
        // force and is applied to it.
        QCOMPARE(art->movieClip()->size(), QSizeF(40, 20));

        QTest::ignoreMessage(QtWarningMsg, "ArtLibrary.create, unknown class : MCNoSuchPicture");
        art->setClassName(QStringLiteral("MCNoSuchPicture"));
        // An unknown name removes the previous picture too, so the item ends up empty and
        // movieClip() returns null.
        QCOMPARE(art->movieClip(), nullptr);
    }

    void aClipThatPlaysWhileShownStopsWhileHidden_data()
    {
        QTest::addColumn<bool>("shownAtFirst");
        QTest::newRow("hidden from its creation") << false;
        QTest::newRow("shown at its creation") << true;
    }

    // A hidden clip that plays makes the window draw at its rate for nothing.
    void aClipThatPlaysWhileShownStopsWhileHidden()
    {
        QFETCH(bool, shownAtFirst);
        QQmlComponent component(_engine);
        component.setData(QByteArray("import QtQuick\nimport Tidewarden\nItem { property alias art: art\n"
                                     "ArtClip { id: art; className: 'MCConnectionTW'; playsWhileShown: true; visible: ")
                              + (shownAtFirst ? "true" : "false") + " } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* art = root->property("art").value<ArtClip*>();
        QVERIFY(art && art->movieClip() && art->movieClip()->totalFrames() > 1);
        QCOMPARE(art->movieClip()->isPlaying(), shownAtFirst);
        // Goes through both changes of visibility and back to the start, so each row tests
        // stopping as well as starting again.
        art->setVisible(!shownAtFirst);
        QCOMPARE(art->movieClip()->isPlaying(), !shownAtFirst);
        art->setVisible(shownAtFirst);
        QCOMPARE(art->movieClip()->isPlaying(), shownAtFirst);
    }

    // The connection overlay stays in the main group all the time, hidden while the player is
    // signed in: its ship's wheel must not turn there.
    void theConnectionOverlaysWheelTurnsOnlyWhileTheOverlayShows()
    {
        // Loads the real overlay from the module's resources, so that the test covers the way the
        // wheel is used there.
        QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/GroupConnection.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto* overlay = qobject_cast<QQuickItem*>(root.get());
        QVERIFY2(overlay, qPrintable(component.errorString()));
        QList<QQuickItem*> pending{overlay};
        ArtClip* wheel = nullptr;
        // Searches the item tree for the first ArtClip, as the wheel need not be a direct child of
        // the overlay.
        while (!pending.isEmpty() && !wheel) {
            QQuickItem* item = pending.takeLast();
            pending += item->childItems();
            wheel = qobject_cast<ArtClip*>(item);
        }
        QVERIFY(wheel && wheel->movieClip() && wheel->movieClip()->totalFrames() > 1);
        // The overlay is hidden, not the wheel itself. An item's visibility in Qt Quick includes
        // that of its ancestors, so the wheel has to react to a change made above it.
        overlay->setVisible(false);
        QVERIFY(!wheel->movieClip()->isPlaying());
        overlay->setVisible(true);
        QVERIFY(wheel->movieClip()->isPlaying());
    }

    void aPictureMadeAgainTakesItsDrawingsFromTheCache_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("a game-over window") << QStringLiteral("MCWindowGameOverWin");
        QTest::newRow("the game screen's backdrop") << QStringLiteral("MCGameBg");
        QTest::newRow("a shot's marker") << QStringLiteral("MCShot");
    }

    // What the game screen prepares ahead is only worth it if a picture made later finds it: a
    // large drawing laid out one side at a time was rasterised at each step, and the steps, not
    // kept once unreferenced, again for every later picture.
    void aPictureMadeAgainTakesItsDrawingsFromTheCache()
    {
        QFETCH(QString, className);
        // Kept alive to the end of the test, so its drawings stay referenced and the cache cannot
        // drop them before the second picture asks for them.
        std::unique_ptr<MovieClip> first(ArtLibrary::getInstance()->create(className));
        QVERIFY(first);
        // Starts after the first picture is finished, so each recorded line would be a drawing
        // rasterised again for the second. Comparing with an empty list shows the offending line
        // when the test fails.
        const RasterLog log;
        std::unique_ptr<MovieClip> again(ArtLibrary::getInstance()->create(className));
        QVERIFY(again);
        QCOMPARE(log.lines(), QStringList());
    }

    void libraryOfferedToQml()
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\nItem { id: root\n"
                          "property bool known: ArtLibrary.has('MCChipIcon')\n"
                          "property var made: ArtLibrary.create('MCChipIcon', root) }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY(root->property("known").toBool());
        auto* clip = root->property("made").value<MovieClip*>();
        QVERIFY(clip);
        // The root is a plain item and not a clip, so the picture becomes its direct child.
        QCOMPARE(clip->parentItem(), qobject_cast<QQuickItem*>(root.get()));
        // QML would otherwise take over an object without a QObject parent that a call returns to
        // it, and its garbage collector could delete the picture while it is still shown.
        QCOMPARE(QQmlEngine::objectOwnership(clip), QQmlEngine::CppOwnership);
    }
};

// Supplies main() with the application object that windows and items need. The generated file
// below must be included because a class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_MAIN(TestArt)
#include "tst_art.moc"
