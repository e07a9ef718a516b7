/*
 * Checks the filter presets, the values that single filters derive for drawing, the FilterChain
 * item and the animated effects that Filters starts on an item. Presets are read by name and
 * turned into text by describe, so that a whole list compares at once. Time moves only when a test
 * advances the Clock: a test starts an effect, steps the clock and reads the item, either as
 * values through checkSamples or as running periods through tweeningEvery10Ms and spans. The
 * engine made in initTestCase is shared by the tests that build items from QML.
 */
#include "components/ColorAdjust.h"
#include "components/FilterChain.h"
#include "components/Filters.h"
#include "components/filters/BlurFilter.h"
#include "components/filters/DropShadowFilter.h"
#include "components/filters/GlowFilter.h"
#include "components/filters/GradientGlowFilter.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// References the statically linked QML plugin so that the linker keeps it; the import line that
// itemFromQml puts before each snippet depends on it.
Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// A value expected at a moment: exactly, or strictly between two bounds while a tween moves it.
struct Sample
{
    // Counted from the call of checkSamples, not from the sample before, so samples stand in
    // ascending order.
    qint64 atMs;
    double low;
    // NaN marks an exact sample: {400, 1} wants 1, while {450, 1, 1.3} wants a value strictly
    // between 1 and 1.3.
    double high = std::nan("");
};

// Each entry has to match a property name of Filters letter for letter, because readPreset looks
// it up as a string.
const char* const PRESETS[] = {
    "labelGreen", "labelGreenBig", "labelGreenDisabled", "labelViolet", "labelPink", "labelBlue", "labelGrey",
    "labelOrange", "labelOrangeBig", "labelOrangeDisabled", "labelOrangeDisabledBig", "labelRed", "labelRedBig",
    "labelYellowBig", "buttonPlay", "buttonPlayDisabled", "buttonTournamentText", "labelWhite", "labelBlack",
    "labelYellowOnBlue", "labelBlueBlue", "labelBlueWhite", "labelTitlePopUp", "labelBlueBig",
};

// Reads through the meta-object, the way a QML binding reaches the property. A name that is no
// property gives an invalid property and so an empty list, which presetsAreNewOnEveryRead reports.
// The filters come without a parent, so the caller has to delete them or hand them to a
// FilterChain.
QList<QObject*> readPreset(const char* name)
{
    const QMetaObject& meta = Filters::staticMetaObject;
    return meta.property(meta.indexOfProperty(name)).read(Filters::getInstance()).value<QList<QObject*>>();
}

// Deletes a preset's filters when the test is done with them.
struct Owned
{
    // Freed in the destructor, so a failed check that returns early from the test still releases
    // them. A list given to a FilterChain must not be held here as well, since the chain takes
    // over filters without a parent.
    QList<QObject*> filters;
    explicit Owned(QList<QObject*> list) : filters(std::move(list)) {}
    ~Owned() { qDeleteAll(filters); }
};

// One filter written as text: its kind and the values that set it apart.
QString describe(QObject* filter)
{
    // Six upper-case digits with leading zeros, so black reads 000000 and not 0.
    const auto hex = [](quint32 color) { return QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0')).toUpper(); };
    if (auto* glow = qobject_cast<GlowFilter*>(filter))
        return QStringLiteral("glow %1 blur %2 strength %3 alpha %4")
            .arg(hex(glow->color()))
            .arg(glow->blurX())
            .arg(glow->strength())
            .arg(glow->alpha());
    if (auto* shadow = qobject_cast<DropShadowFilter*>(filter))
        return QStringLiteral("%1 %2 %3 %4 blur %5 strength %6 alpha %7")
            .arg(shadow->inner() ? QStringLiteral("inner shadow") : QStringLiteral("shadow"))
            .arg(shadow->distance())
            .arg(shadow->angle())
            .arg(hex(shadow->color()))
            .arg(shadow->blurX())
            .arg(shadow->strength())
            .arg(shadow->alpha());
    if (auto* gradient = qobject_cast<GradientGlowFilter*>(filter)) {
        QStringList stops;
        // A stop reads colour@alpha:ratio, so 990000@1:255 is the colour 990000 with alpha 1 at
        // ratio 255.
        for (const GradientGlowFilter::Stop& stop : gradient->stops())
            stops << QStringLiteral("%1@%2:%3").arg(hex(stop.color)).arg(stop.alpha).arg(stop.ratio);
        return QStringLiteral("%1 gradient glow %2 %3 %4 blur %5 strength %6")
            .arg(gradient->type())
            .arg(gradient->distance())
            .arg(gradient->angle())
            .arg(stops.join(QLatin1Char(' ')))
            .arg(gradient->blurX())
            .arg(gradient->strength());
    }
    // Matches none of the expected lists, so a filter of another kind in a listed preset shows up
    // as a difference.
    return QStringLiteral("unknown");
}
}

class TestFilters : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and owned by the test object; itemFromQml needs it.
    QQmlEngine* _engine = nullptr;

    // Builds one root object from a snippet and gives the caller ownership. The result is null
    // when the QML does not compile or its root is no item.
    std::unique_ptr<QQuickItem> itemFromQml(const QByteArray& qml)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\n" + qml, QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (!item)
            qWarning() << component.errors();
        return std::unique_ptr<QQuickItem>(item);
    }

    // An item without a ColorAdjust counts as unchanged, which lets a test sample the exposure
    // without asking first whether the adjustment exists.
    static double exposureOf(QQuickItem* item)
    {
        ColorAdjust* adjust = ColorAdjust::find(item);
        return adjust ? adjust->exposure() : 1;
    }

    // Steps the clock through the samples (times from now) and checks the value at each one.
    template <class Read>
    void checkSamples(const QList<Sample>& samples, Read read)
    {
        qint64 elapsed = 0;
        for (const Sample& sample : samples) {
            // Only the difference is advanced: samples at 399 and 400 move the clock by 399 ms and
            // then by 1 ms.
            Clock::get()->advance(sample.atMs - elapsed);
            elapsed = sample.atMs;
            const double value = read();
            const bool exact = std::isnan(sample.high);
            // Exact values allow for rounding in the tween arithmetic; the bounds themselves do
            // not count as between. QFAIL returns from this helper only, so the remaining lines of
            // the calling test still run.
            if (exact ? std::abs(value - sample.low) > 1e-6 : !(value > sample.low && value < sample.high))
                QFAIL(qPrintable(QStringLiteral("at %1 ms: %2, expected %3 %4")
                                     .arg(sample.atMs)
                                     .arg(value)
                                     .arg(exact ? QString() : QStringLiteral("between"))
                                     .arg(exact ? QString::number(sample.low)
                                                : QStringLiteral("%1 and %2").arg(sample.low).arg(sample.high))));
        }
    }

    // Whether some tween of the item runs at each of the moments from now, in 10 ms steps to endMs.
    QList<bool> tweeningEvery10Ms(QQuickItem* item, qint64 endMs)
    {
        QList<bool> running;
        for (qint64 t = 0; t <= endMs; t += 10) {
            // The state is read before the step, so entry i belongs to i * 10 ms after the call.
            // With endMs 1500 there are 151 entries, and the clock ends 1510 ms further on.
            running.append(Tweens::isTweening(item));
            Clock::get()->advance(10);
        }
        return running;
    }

    // The spans [from, to) in ms during which `running` holds, from 10 ms samples.
    static QList<QPair<qint64, qint64>> spans(const QList<bool>& running)
    {
        QList<QPair<qint64, qint64>> found;
        for (int i = 0; i < running.size(); ++i) {
            // A span opens where a running sample follows an idle one or starts the list; while
            // the run lasts, the next condition moves its end. Samples no, yes, yes, no give the
            // single span from 10 to 30.
            if (running.at(i) && (i == 0 || !running.at(i - 1)))
                found.append({i * 10, i * 10});
            if (running.at(i))
                found.last().second = (i + 1) * 10;
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        // Comes before any effect starts, since the tests rely on animations moving with the Clock
        // and not with real time.
        AnimationDriver::useManual();
        // Has to be chosen before the first window exists; the software renderer lets the tests
        // run without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        _engine = new QQmlEngine(this);
        // The QML module is compiled into the resources, so the engine has to search there for it.
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
    }

    void presetsAreNewOnEveryRead_data()
    {
        QTest::addColumn<QString>("preset");
        for (const char* preset : PRESETS)
            QTest::newRow(preset) << QString::fromLatin1(preset);
    }

    // Reads each preset twice and wants equal contents in different objects. This matters because
    // a FilterChain adopts filters without a parent and deletes them when they are replaced: a
    // shared object would vanish from one chain when another let go of it.
    void presetsAreNewOnEveryRead()
    {
        QFETCH(QString, preset);
        Owned first(readPreset(qPrintable(preset)));
        Owned second(readPreset(qPrintable(preset)));
        QVERIFY(!first.filters.isEmpty());
        // Equal lengths are checked first because the loop uses the same index on both lists.
        QCOMPARE(first.filters.size(), second.filters.size());
        for (int i = 0; i < first.filters.size(); ++i) {
            QVERIFY(first.filters.at(i) != second.filters.at(i));
            QVERIFY(!first.filters.at(i)->parent());
            QCOMPARE(describe(first.filters.at(i)), describe(second.filters.at(i)));
            QCOMPARE(qobject_cast<BitmapFilter*>(first.filters.at(i))->quality(), BitmapFilter::LOW_QUALITY);
        }
    }

    // Expected lists in the notation of describe. The order is part of the expectation, because
    // each filter in a chain works on the result of the one before it.
    void presetsHoldTheirFiltersInOrder_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("labelGreen") << "labelGreen" << QStringList{"glow 526C00 blur 4 strength 10 alpha 1"};
        QTest::newRow("labelGreenBig") << "labelGreenBig" << QStringList{"glow 354400 blur 5 strength 10 alpha 1"};
        QTest::newRow("labelOrangeDisabledBig")
            << "labelOrangeDisabledBig" << QStringList{"glow BE8658 blur 5 strength 10 alpha 1"};
        QTest::newRow("labelYellowBig") << "labelYellowBig" << QStringList{"glow CF6200 blur 5 strength 5 alpha 1"};
        QTest::newRow("buttonPlay") << "buttonPlay"
                                    << QStringList{"shadow 1 45 B74900 blur 0 strength 1 alpha 1",
                                                   "shadow 0 45 D27E00 blur 5 strength 1 alpha 1"};
        QTest::newRow("buttonPlayDisabled") << "buttonPlayDisabled"
                                            << QStringList{"inner shadow 1 90 333333 blur 0 strength 1 alpha 1",
                                                           "shadow 1 90 CCCCCC blur 0 strength 1 alpha 1"};
        // The shadow's strength of 0.35 lies below 1 and so becomes its opacity, as
        // strengthSetsSpreadAndOpacity shows.
        QTest::newRow("labelBlack") << "labelBlack"
                                    << QStringList{"glow FFFFFF blur 4 strength 10 alpha 1",
                                                   "shadow 1 45 000000 blur 4 strength 0.35 alpha 1"};
        QTest::newRow("labelBlueBlue") << "labelBlueBlue"
                                       << QStringList{"inner shadow 1 45 000000 blur 3 strength 0.4 alpha 1",
                                                      "shadow 1 90 538BBD blur 0 strength 1 alpha 1",
                                                      "glow 87A0BA blur 4 strength 0.73 alpha 1"};
        // The gradient runs from white with alpha 0 at ratio 0 to 990000 with alpha 1 at ratio
        // 255, so it fades in from nothing.
        QTest::newRow("labelTitlePopUp")
            << "labelTitlePopUp"
            << QStringList{"inner gradient glow 2 90 FFFFFF@0:0 990000@1:255 blur 5 strength 1",
                           "glow FFFFFF blur 5 strength 10 alpha 1", "glow 3186CC blur 8 strength 10 alpha 1",
                           "shadow 1 90 000000 blur 5 strength 1 alpha 1", "shadow 5 45 000000 blur 9 strength 0.5 alpha 1"};
        QTest::newRow("labelBlueBig") << "labelBlueBig"
                                      << QStringList{"shadow 2 90 3186CC blur 5 strength 8 alpha 1",
                                                     "shadow 0 45 112E4A blur 5 strength 8 alpha 1",
                                                     "shadow 0 45 000000 blur 10 strength 0.5 alpha 1"};
    }

    void presetsHoldTheirFiltersInOrder()
    {
        QFETCH(QString, preset);
        QFETCH(QStringList, filters);
        Owned read(readPreset(qPrintable(preset)));
        QStringList described;
        for (QObject* filter : read.filters)
            described << describe(filter);
        // Comparing whole lists catches a missing, extra or swapped filter as well as a changed
        // value.
        QCOMPARE(described, filters);
    }

    void menuLabelColours()
    {
        QCOMPARE(Filters::mainMenuLabelUp(), QColor(0xFFFF00));
        QCOMPARE(Filters::mainMenuLabelOver(), QColor(0xFFFFFF));
    }

    // From strength 1 upwards the spread is 1 - 1 / strength and the colour stays opaque: 10 gives
    // 0.9 and 8 gives 0.875. Below 1 the spread stays 0 and the strength becomes the opacity, so
    // 0.35 gives alpha 0.35.
    void strengthSetsSpreadAndOpacity_data()
    {
        QTest::addColumn<double>("strength");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("alpha");
        QTest::newRow("solid outline") << 10.0 << 0.9 << 1.0;
        QTest::newRow("strong shadow") << 8.0 << 0.875 << 1.0;
        QTest::newRow("plain") << 1.0 << 0.0 << 1.0;
        QTest::newRow("faint") << 0.35 << 0.0 << 0.35;
    }

    void strengthSetsSpreadAndOpacity()
    {
        QFETCH(double, strength);
        QFETCH(double, spread);
        QFETCH(double, alpha);
        GlowFilter glow(0x123456, 1, 4, strength);
        QCOMPARE(glow.effectSpread(), spread);
        // QColor keeps its channels as 16-bit integers, so 0.35 does not come back exactly.
        QVERIFY(std::abs(glow.effectColor().alphaF() - alpha) < 1e-3);
        // The mask drops the alpha byte that rgb() sets in its top bits.
        QCOMPARE(glow.effectColor().rgb() & 0xFFFFFF, QRgb(0x123456));
    }

    // The angle is in degrees and y grows downwards: x is distance * cos(angle) and y is distance
    // * sin(angle). A distance of 5 at 45 degrees gives 5 * 0.7071 = 3.5355 both ways.
    void shadowOffsetFollowsDistanceAndAngle_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("down") << 2.0 << 90.0 << 0.0 << 2.0;
        QTest::newRow("down right") << 5.0 << 45.0 << 3.5355 << 3.5355;
        QTest::newRow("on the item") << 0.0 << 45.0 << 0.0 << 0.0;
    }

    void shadowOffsetFollowsDistanceAndAngle()
    {
        QFETCH(double, distance);
        QFETCH(double, angle);
        QFETCH(double, x);
        QFETCH(double, y);
        DropShadowFilter shadow(distance, angle, 0, 1, 4, 1);
        // The tolerance covers the rounded table values and the cosine of 90 degrees, which is not
        // exactly 0 in floating point.
        QVERIFY(std::abs(shadow.effectOffsetX() - x) < 1e-3);
        QVERIFY(std::abs(shadow.effectOffsetY() - y) < 1e-3);
    }

    void chainDrawsFiltersInOrderOverAGrownArea()
    {
        // Declared before the chain, so it is destroyed after it and the chain's source lives as
        // long as the chain.
        auto label = itemFromQml("Text { text: \"Tidewarden\"; layer.enabled: true;"
                                 " layer.effect: FilterChain { filters: Filters.labelBlueBig } }");
        QVERIFY(label);
        auto chain = itemFromQml("FilterChain { width: 100; height: 20 }");
        auto* filterChain = qobject_cast<FilterChain*>(chain.get());
        // Not wrapped in Owned, because setFilters below makes the chain the owner of these
        // filters.
        QList<QObject*> filters = Filters::labelBlack();
        filterChain->setSource(QVariant::fromValue(label.get()));
        filterChain->setFilters(filters);

        // One stage for the source and one for each of the two filters. The checks below follow
        // the links backwards: stage 2 draws from stage 1, and stage 1 from stage 0.
        QCOMPARE(filterChain->stageCount(), 3);
        QCOMPARE(filterChain->stageAt(1)->property("filter").value<QObject*>(), filters.at(0));
        QCOMPARE(filterChain->stageAt(2)->property("filter").value<QObject*>(), filters.at(1));
        QCOMPARE(filterChain->stageAt(2)->property("source").value<QQuickItem*>(), filterChain->stageAt(1));
        QCOMPARE(filterChain->stageAt(1)->property("source").value<QQuickItem*>(), filterChain->stageAt(0));
        // The paddings add up because the second filter spreads a picture that the first has
        // already spread.
        const double padding = qobject_cast<BitmapFilter*>(filters.at(0))->padding()
                               + qobject_cast<BitmapFilter*>(filters.at(1))->padding();
        QVERIFY(padding > 0);
        QCOMPARE(filterChain->padding(), padding);
        for (int i = 0; i < filterChain->stageCount(); ++i) {
            QQuickItem* stage = filterChain->stageAt(i);
            // Each stage grows by the full padding on every side and moves back by it, so the
            // picture stays in place. With a padding of 10, the 100 by 20 chain would have stages
            // of 120 by 40 at (-10, -10).
            QCOMPARE(stage->position(), QPointF(-padding, -padding));
            QCOMPARE(stage->size(), QSizeF(100 + 2 * padding, 20 + 2 * padding));
        }
    }

    void chainKeepsOnlyTheFiltersThatBelongedToNobody()
    {
        auto chain = itemFromQml("FilterChain {}");
        auto* filterChain = qobject_cast<FilterChain*>(chain.get());
        QList<QObject*> preset = Filters::labelGreen();
        // The guarded pointer turns null when the filter is deleted, which is how the end of the
        // test sees the deletion.
        QPointer<QObject> adopted = preset.first();
        QObject owner;
        // Declared after its parent, so it is destroyed first and leaves the parent's child list.
        // In the other order the parent would delete an object on the stack.
        BlurFilter ownedElsewhere(0, 10, &owner);
        filterChain->setFilters({adopted.data(), &ownedElsewhere});
        QCOMPARE(adopted->parent(), chain.get());
        QCOMPARE(ownedElsewhere.parent(), &owner);

        // The adopted filter is also in the new list, so replacing the list must not delete it.
        filterChain->setFilters({adopted.data()});
        QVERIFY(adopted);
        filterChain->setFilters(Filters::labelRed());
        // The chain releases its filters with a deferred delete, and no event loop runs here to
        // carry it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!adopted);
        QCOMPARE(ownedElsewhere.padding(), 6.0);
    }

    void chainRejectsWhatIsNoFilter()
    {
        auto chain = itemFromQml("FilterChain {}");
        QObject notAFilter;
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 qobject_cast<FilterChain*>(chain.get())->setFilters({&notAFilter}));
    }

    // The last argument counts repeats after the first pulse, so 2 makes three pulses. They begin
    // at 400, 700 and 1000 ms, and the last one ends at 1300 ms.
    void flashPulsesQuicklyAfterAWait()
    {
        QQuickItem target;
        Filters::flash(&target, Filters::exposure(1.3), Filters::exposure(1), 2);
        // Three pulses of 0.1 s up and 0.2 s down, beginning 0.4 s after the call.
        checkSamples({{399, 1}, {400, 1}, {450, 1, 1.3}, {500, 1.3}, {600, 1, 1.3}, {700, 1}, {750, 1, 1.3}, {800, 1.3},
                      {1000, 1}, {1100, 1.3}, {1300, 1}, {2000, 1}},
                     [&] { return exposureOf(&target); });
    }

    // The wait before the first pulse does not count as tweening. The span is half open: at 1300
    // ms, after three pulses of 300 ms, the item is already idle.
    void flashTweensOnlyWhileItsPulsesRun()
    {
        QQuickItem target;
        Filters::flash(&target, {}, {}, 2);
        QCOMPARE(spans(tweeningEvery10Ms(&target, 1500)), (QList<QPair<qint64, qint64>>{{400, 1300}}));
        QCOMPARE(exposureOf(&target), 1.0);
    }

    void flashSlowPulsesSlowly()
    {
        QQuickItem target;
        Filters::flashSlow(&target);
        // Without from and to: to an exposure of 1.3 in 0.5 s after 0.5 s, back to 1 in 1 s.
        checkSamples({{499, 1}, {750, 1, 1.3}, {1000, 1.3}, {1500, 1, 1.3}, {2000, 1}, {3000, 1}},
                     [&] { return exposureOf(&target); });
    }

    // One repeat makes two pulses, and the wait of 500 ms comes only before the first. The peaks
    // fall at 1000 and 2500 ms, and the exposure rests at the given 0.9, not at 1.
    void flashSlowRepeats()
    {
        QQuickItem target;
        Filters::flashSlow(&target, Filters::exposure(1.5), Filters::exposure(0.9), 1);
        checkSamples({{1000, 1.5}, {2000, 0.9}, {2500, 1.5}, {3500, 0.9}, {5000, 0.9}},
                     [&] { return exposureOf(&target); });
    }

    // Each moment lies just past the wait of its effect: 400 ms for flash, 500 ms for flashSlow
    // and 200 ms for the other two. Earlier no tween would be running, and nothing would block the
    // next call.
    void aRunningEffectBlocksTheNext_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<qint64>("runningAtMs");
        QTest::newRow("flash") << 0 << qint64(450);
        QTest::newRow("flashSlow") << 1 << qint64(600);
        QTest::newRow("colorize") << 2 << qint64(250);
        QTest::newRow("flashAlpha") << 3 << qint64(250);
    }

    // Records how an effect runs undisturbed on one item, then repeats it on a second item and
    // calls all four effects in the middle. Equal recordings mean that none of the later calls
    // added or prolonged a tween.
    void aRunningEffectBlocksTheNext()
    {
        QFETCH(int, effect);
        QFETCH(qint64, runningAtMs);
        // The order has to match the effect numbers in the data rows.
        const std::function<void(QQuickItem*)> effects[] = {
            [](QQuickItem* item) { Filters::flash(item); },
            [](QQuickItem* item) { Filters::flashSlow(item); },
            [](QQuickItem* item) { Filters::colorize(item); },
            [](QQuickItem* item) { Filters::flashAlpha(item); },
        };
        QQuickItem target;
        effects[effect](&target);
        Clock::get()->advance(runningAtMs);
        QVERIFY(Tweens::isTweening(&target));
        // Long enough for the longest effect, flashAlpha, which ends 3400 ms after its call.
        const QList<bool> alone = tweeningEvery10Ms(&target, 4000);

        QQuickItem again;
        effects[effect](&again);
        Clock::get()->advance(runningAtMs);
        for (int other = 0; other < 4; ++other)
            effects[other](&again);
        QCOMPARE(tweeningEvery10Ms(&again, 4000), alone);
        QCOMPARE(again.opacity(), 1.0);
    }

    // Only a running tween blocks a new effect, not one that is still waiting. The recording
    // starts at 200 ms, so its single span from 200 to 700 means 400 to 900 ms after the first
    // call.
    void aSecondFlashDuringTheWaitOverlaps()
    {
        QQuickItem target;
        Filters::flash(&target);
        Clock::get()->advance(200);
        QVERIFY(!Tweens::isTweening(&target));
        Filters::flash(&target);
        // The first pulse runs from 0.4 s to 0.7 s, the second from 0.6 s to 0.9 s.
        QCOMPARE(spans(tweeningEvery10Ms(&target, 1200)), (QList<QPair<qint64, qint64>>{{200, 700}}));
    }

    // Here the count is the number of pulses itself, unlike the repeats of flash: 2 gives two
    // pulses of 200 ms up and 200 ms down after a wait of 200 ms.
    void colorizeFlashesInColourStepByStep()
    {
        QQuickItem target;
        Filters::colorize(&target, 2, Qt::white, 0.5);
        ColorAdjust* adjust = ColorAdjust::find(&target);
        // The adjustment exists as soon as the effect is called, before its wait is over, so one
        // pointer serves all the samples.
        QVERIFY(adjust);
        checkSamples({{200, 0}, {300, 0, 0.5}, {400, 0.5}, {600, 0}, {800, 0.5}, {1000, 0}, {1500, 0}},
                     [&] { return adjust->tintAmount(); });
        QCOMPARE(adjust->tintColor(), QColor(Qt::white));
        QCOMPARE(adjust->brightness(), 1.0);
    }

    void colorizeBrightensAtEachPeak()
    {
        QQuickItem target;
        Filters::colorize(&target);
        ColorAdjust* adjust = ColorAdjust::find(&target);
        checkSamples({{400, 1.3}, {600, 1}}, [&] { return adjust->brightness(); });
        QCOMPARE(adjust->tintColor(), QColor(0xFF9900));
    }

    // Five pulses of 400 ms after a wait of 200 ms end at 200 + 5 * 400 = 2200 ms.
    void colorizeOfFiveLastsTwoSecondsAndAFifth()
    {
        QQuickItem target;
        Filters::colorize(&target);
        QCOMPARE(spans(tweeningEvery10Ms(&target, 2500)), (QList<QPair<qint64, qint64>>{{200, 2200}}));
        QVERIFY(ColorAdjust::find(&target)->isNeutral());
    }

    // Starts from an opacity other than 1 to show that each blink returns to the item's own value.
    // By default there are eight blinks, so the last low point falls at 200 + 7 * 400 + 200 = 3200
    // ms.
    void flashAlphaBlinksAndLeavesTheAlphaWhereItWas()
    {
        QQuickItem target;
        target.setOpacity(0.7);
        Filters::flashAlpha(&target);
        checkSamples({{200, 0.7}, {300, 0.2, 0.7}, {400, 0.2}, {600, 0.7}, {3200, 0.2}, {3400, 0.7}, {4000, 0.7}},
                     [&] { return target.opacity(); });
    }

    void flashAlphaOfEightLastsThreeSecondsAndTwoFifths()
    {
        QQuickItem target;
        Filters::flashAlpha(&target);
        QCOMPARE(spans(tweeningEvery10Ms(&target, 3800)), (QList<QPair<qint64, qint64>>{{200, 3400}}));
    }

    // The start delay is added to the usual wait: 1000 + 200 = 1200 ms, then one blink of 400 ms.
    void flashAlphaWaitsForItsStartDelay()
    {
        QQuickItem target;
        Filters::flashAlpha(&target, 1, 1000);
        QCOMPARE(spans(tweeningEvery10Ms(&target, 2000)), (QList<QPair<qint64, qint64>>{{1200, 1600}}));
        QCOMPARE(target.opacity(), 1.0);
    }

    void effectsWithoutTargetDoNothing()
    {
        Filters::flash(nullptr);
        Filters::flashSlow(nullptr);
        Filters::colorize(nullptr);
        Filters::flashAlpha(nullptr);
        // Runs past every wait, so a step scheduled for a missing target would come due within the
        // test.
        Clock::get()->advance(5000);
    }

    // The layer costs an extra texture, so it is switched on only while the colours differ from
    // neutral: off during the wait, on at 450 ms within the pulse, and off again after the pulse
    // has ended at 700 ms.
    void aColourChangeDrawsTheItemThroughItsLayerUntilNeutral()
    {
        auto item = itemFromQml("Rectangle { width: 40; height: 20; color: \"red\" }");
        QObject* layer = item->property("layer").value<QObject*>();
        QCOMPARE(layer->property("enabled").toBool(), false);
        Filters::flash(item.get());
        ColorAdjust* adjust = ColorAdjust::find(item.get());
        QVERIFY(!adjust->drawn());
        Clock::get()->advance(450);
        QVERIFY(adjust->drawn());
        QCOMPARE(layer->property("enabled").toBool(), true);
        QVERIFY(layer->property("effect").value<QQmlComponent*>());
        Clock::get()->advance(1000);
        QVERIFY(!adjust->drawn());
        QCOMPARE(layer->property("enabled").toBool(), false);
        QVERIFY(!layer->property("effect").value<QQmlComponent*>());
    }

    // The item already draws through an effect of its own. The colour change takes its place
    // during the pulse and has to put the very same component back, with the layer still enabled.
    void aColourChangeKeepsTheItemsOwnLayer()
    {
        auto item = itemFromQml("Text { id: label; text: \"Play\"; layer.enabled: true;"
                                " layer.effect: FilterChain { filters: Filters.labelOrange } }");
        QObject* layer = item->property("layer").value<QObject*>();
        QQmlComponent* ownEffect = layer->property("effect").value<QQmlComponent*>();
        QVERIFY(ownEffect);
        Filters::flash(item.get());
        Clock::get()->advance(450);
        QVERIFY(layer->property("effect").value<QQmlComponent*>() != ownEffect);
        Clock::get()->advance(1000);
        QCOMPARE(layer->property("effect").value<QQmlComponent*>(), ownEffect);
        QCOMPARE(layer->property("enabled").toBool(), true);
    }
};

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
