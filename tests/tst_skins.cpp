/*
 * Loads skins and small QML snippets, puts them into view states or feeds them host flags, and
 * compares what is on show with the expected pictures, opacities and sizes. The free helpers
 * flatten an item tree into drawing order and reduce it to pictures and their class names, while
 * the test class supplies loading, a window that serves as stage, and a hand-made clip for the
 * stretching tests. Engine and window are shared and exist once initTestCase has run; skins are
 * loaded afresh by the tests that need them. The pulse tests step Clock by exact milliseconds
 * instead of waiting, so their numbers add up along each test.
 */
#include "components/AttentionPulse.h"
#include "components/ColorAdjust.h"
#include "components/ResizableMC.h"
#include "components/SkinPicture.h"
#include "components/SkinRules.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "platform/art/ArtClip.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <memory>

// A statically linked QML plugin is dropped by the linker unless something refers to it. This
// reference keeps it in the test binary, so that `import Tidewarden` finds its types.
Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// One view state of one skin: the pictures on show, lowest first, the skin's opacity and the
// label's (-1 for a skin without label).
struct StateLook
{
    // Path below qrc:/Tidewarden/qml/ without the .qml ending, the form load() takes. A name
    // without a folder, such as ToggleButtonGreenSkin, lies directly in that directory.
    const char* skin;
    // Given to setState() as it stands and used in the name of the data row, so skin and state
    // together should be unique in the table.
    const char* state;
    // Compared as an ordered list: the right pictures in the wrong stacking order fail. An empty
    // list demands that nothing is on show.
    QStringList pictures;
    double opacity;
    // The labelDisplay property is looked up only for values from 0 on, so the -1 also keeps the
    // test from dereferencing a label that a skin does not have.
    double labelOpacity;
};

// Plain buttons have four rows, toggles, tabs and the check box eight. The looks follow no common
// rule, so a new skin needs its rows written out: a pressed orange button shows its up picture, a
// pressed green one its over picture, and the selected green toggle under the pointer stacks its
// over picture on the selected one.
const StateLook LOOKS[] = {
    {"components/ButtonOrangeSkin", "up", {"MCButtonOrangeUp"}, 1, 1},
    {"components/ButtonOrangeSkin", "over", {"MCButtonOrangeOver"}, 1, 1},
    {"components/ButtonOrangeSkin", "down", {"MCButtonOrangeUp"}, 1, 1},
    {"components/ButtonOrangeSkin", "disabled", {"MCButtonOrangeDisabled"}, 1, 0.8},
    {"components/ButtonOrangeBigSkin", "up", {"MCButtonOrangeBigUp"}, 1, 1},
    {"components/ButtonOrangeBigSkin", "over", {"MCButtonOrangeBigOver"}, 1, 1},
    {"components/ButtonOrangeBigSkin", "down", {"MCButtonOrangeBigUp"}, 1, 1},
    {"components/ButtonOrangeBigSkin", "disabled", {"MCButtonOrangeBigDisabled"}, 1, 0.8},
    {"components/ButtonGreenSkin", "up", {"MCButtonGreenUp"}, 1, 1},
    {"components/ButtonGreenSkin", "over", {"MCButtonGreenOver"}, 1, 1},
    {"components/ButtonGreenSkin", "down", {"MCButtonGreenOver"}, 1, 1},
    {"components/ButtonGreenSkin", "disabled", {"MCButtonGreenDisabled"}, 1, 0.8},
    {"components/ButtonGreenSquareBigSkin", "up", {"MCButtonGreenSquareBigUp"}, 1, 1},
    {"components/ButtonGreenSquareBigSkin", "over", {"MCButtonGreenSquareBigOver"}, 1, 1},
    {"components/ButtonGreenSquareBigSkin", "down", {"MCButtonGreenSquareBigOver"}, 1, 1},
    {"components/ButtonGreenSquareBigSkin", "disabled", {"MCButtonGreenSquareBigDisabled"}, 1, 0.8},
    {"components/ButtonGreenBigSkin", "up", {"MCButtonGreenBigUp"}, 1, 1},
    {"components/ButtonGreenBigSkin", "over", {"MCButtonGreenBigOver"}, 1, 1},
    {"components/ButtonGreenBigSkin", "down", {"MCButtonGreenBigUp"}, 1, 1},
    {"components/ButtonGreenBigSkin", "disabled", {"MCButtonGreenBigDisabled"}, 1, 0.8},

    {"components/popups/ButtonClosePopUpSkin", "up", {"MCButtonClosePopUpUp"}, 1, -1},
    {"components/popups/ButtonClosePopUpSkin", "over", {"MCButtonClosePopUpOver"}, 1, -1},
    {"components/popups/ButtonClosePopUpSkin", "down", {"MCButtonClosePopUpDown"}, 1, -1},
    {"components/popups/ButtonClosePopUpSkin", "disabled", {"MCButtonClosePopUpUp"}, 1, -1},
    {"components/ButtonQuestionSkin", "up", {"MCButtonQuestionUp"}, 1, -1},
    {"components/ButtonQuestionSkin", "over", {"MCButtonQuestionOver"}, 1, -1},
    {"components/ButtonQuestionSkin", "down", {"MCButtonQuestionDown"}, 1, -1},
    {"components/ButtonQuestionSkin", "disabled", {"MCButtonQuestionUp"}, 1, -1},
    {"components/ButtonPlusSkin", "up", {"MCButtonPlusUp"}, 1, -1},
    {"components/ButtonPlusSkin", "over", {"MCButtonPlusOver"}, 1, -1},
    {"components/ButtonPlusSkin", "down", {"MCButtonPlusDown"}, 1, -1},
    {"components/ButtonPlusSkin", "disabled", {"MCButtonPlusDown"}, 1, -1},
    {"components/ButtonMinusSkin", "up", {"MCButtonMinusUp"}, 1, -1},
    {"components/ButtonMinusSkin", "over", {"MCButtonMinusOver"}, 1, -1},
    {"components/ButtonMinusSkin", "down", {"MCButtonMinusDown"}, 1, -1},
    {"components/ButtonMinusSkin", "disabled", {"MCButtonMinusDown"}, 1, -1},

    {"components/ButtonMusicSkin", "up", {"MCButtonMusicUp"}, 1, -1},
    {"components/ButtonMusicSkin", "over", {"MCButtonSoundUp"}, 1, -1},
    {"components/ButtonMusicSkin", "down", {"MCButtonSoundUp"}, 1, -1},
    {"components/ButtonMusicSkin", "disabled", {"MCButtonMusicUp"}, 0.5, -1},
    {"components/ButtonSoundSkin", "up", {"MCButtonSoundUp"}, 1, -1},
    {"components/ButtonSoundSkin", "over", {"MCButtonMuted"}, 1, -1},
    {"components/ButtonSoundSkin", "down", {"MCButtonMuted"}, 1, -1},
    {"components/ButtonSoundSkin", "disabled", {"MCButtonSoundUp"}, 0.5, -1},
    {"components/ButtonMuteSkin", "up", {"MCButtonMuted"}, 1, -1},
    {"components/ButtonMuteSkin", "over", {"MCButtonMusicUp"}, 1, -1},
    {"components/ButtonMuteSkin", "down", {"MCButtonMusicUp"}, 1, -1},
    {"components/ButtonMuteSkin", "disabled", {"MCButtonMuted"}, 0.5, -1},

    {"components/ToggleButtonSoundSkin", "up", {"MCButtonSoundUp"}, 1, -1},
    {"components/ToggleButtonSoundSkin", "over", {"MCButtonSoundOver"}, 1, -1},
    {"components/ToggleButtonSoundSkin", "down", {"MCButtonSoundUp", "MCButtonSoundDown"}, 1, -1},
    {"components/ToggleButtonSoundSkin", "disabled", {"MCButtonSoundUp"}, 0.5, -1},
    {"components/ToggleButtonSoundSkin", "upAndSelected", {"MCButtonSoundSelected"}, 1, -1},
    {"components/ToggleButtonSoundSkin", "overAndSelected", {"MCButtonSoundSelected"}, 1, -1},
    {"components/ToggleButtonSoundSkin", "downAndSelected", {"MCButtonSoundDown"}, 1, -1},
    {"components/ToggleButtonSoundSkin", "disabledAndSelected", {"MCButtonSoundSelected"}, 0.5, -1},

    {"components/ToggleButtonFullScreenSkin", "up", {"MCButtonFullScreenUp"}, 1, -1},
    {"components/ToggleButtonFullScreenSkin", "over", {"MCButtonFullScreenUp"}, 1, -1},
    {"components/ToggleButtonFullScreenSkin", "down", {"MCButtonFullScreenUp"}, 1, -1},
    {"components/ToggleButtonFullScreenSkin", "disabled", {"MCButtonFullScreenUp"}, 0.5, -1},
    {"components/ToggleButtonFullScreenSkin", "upAndSelected", {"MCButtonFullScreenUp"}, 1, -1},
    {"components/ToggleButtonFullScreenSkin", "overAndSelected", {"MCButtonFullScreenUp"}, 1, -1},
    {"components/ToggleButtonFullScreenSkin", "downAndSelected", {"MCButtonFullScreenUp"}, 1, -1},
    {"components/ToggleButtonFullScreenSkin", "disabledAndSelected", {"MCButtonFullScreenUp"}, 0.5, -1},

    {"ToggleButtonGreenSkin", "up", {"MCToggleGreenUp"}, 1, 1},
    {"ToggleButtonGreenSkin", "over", {"MCToggleGreenOver"}, 1, 1},
    {"ToggleButtonGreenSkin", "down", {}, 1, 1},
    {"ToggleButtonGreenSkin", "disabled", {"MCToggleGreenDisabled"}, 0.5, 0.8},
    {"ToggleButtonGreenSkin", "upAndSelected", {"MCToggleGreenSelected"}, 1, 1},
    {"ToggleButtonGreenSkin", "overAndSelected", {"MCToggleGreenSelected", "MCToggleGreenOver"}, 1, 1},
    {"ToggleButtonGreenSkin", "downAndSelected", {"MCToggleGreenSelected"}, 1, 1},
    {"ToggleButtonGreenSkin", "disabledAndSelected", {"MCToggleGreenSelected", "MCToggleGreenDisabled"}, 0.5, 1},

    {"components/ButtonTabBarSkin", "up", {"MCTabButtonUp"}, 1, 1},
    {"components/ButtonTabBarSkin", "over", {"MCTabButtonOver"}, 1, 1},
    {"components/ButtonTabBarSkin", "down", {"MCTabButtonOver"}, 1, 1},
    {"components/ButtonTabBarSkin", "disabled", {"MCTabButtonUp"}, 0.5, 1},
    {"components/ButtonTabBarSkin", "upAndSelected", {"MCTabButtonSelectedUp"}, 1, 1},
    {"components/ButtonTabBarSkin", "overAndSelected", {"MCTabButtonSelectedOver"}, 1, 1},
    {"components/ButtonTabBarSkin", "downAndSelected", {"MCTabButtonSelectedOver"}, 1, 1},
    {"components/ButtonTabBarSkin", "disabledAndSelected", {"MCTabButtonSelectedOver"}, 1, 1},

    {"components/CheckBoxSkin", "up", {"MCCheckBox"}, 1, 1},
    {"components/CheckBoxSkin", "over", {"MCCheckBox"}, 1, 1},
    {"components/CheckBoxSkin", "down", {"MCCheckBox"}, 1, 1},
    {"components/CheckBoxSkin", "disabled", {"MCCheckBox"}, 0.5, 1},
    {"components/CheckBoxSkin", "upAndSelected", {"MCCheckBox", "MCCheckGreen"}, 1, 1},
    {"components/CheckBoxSkin", "overAndSelected", {"MCCheckBox", "MCCheckGreen"}, 1, 1},
    {"components/CheckBoxSkin", "downAndSelected", {"MCCheckBox", "MCCheckGreen"}, 1, 1},
    {"components/CheckBoxSkin", "disabledAndSelected", {"MCCheckBox", "MCCheckGreen"}, 0.5, 1},
};

// The items under root in drawing order, root first.
void inDrawingOrder(QQuickItem* root, QList<QQuickItem*>* items)
{
    // The parent goes in before its children, so an item's index in the list can be read as its
    // depth: the lower index is painted earlier.
    items->append(root);
    // childItems() hands out a copy, so the sort below leaves the item's real child order alone.
    QList<QQuickItem*> children = root->childItems();
    // Siblings with equal z are painted in child order. The sort must be stable to keep that
    // order; a plain sort might swap them and report a stacking that is not on screen.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    // The whole subtree of one child is added before the next sibling, so even a deeply nested
    // item of a lower sibling precedes the higher sibling.
    for (QQuickItem* child : children)
        inDrawingOrder(child, items);
}

// The pictures on show, lowest first: the shown ones of the skin's states and its fixed ones.
QList<QQuickItem*> shownPictures(QQuickItem* skin)
{
    // The tree is flattened first, so pictures are found at any depth and the result inherits the
    // drawing order without a sort of its own.
    QList<QQuickItem*> items;
    inDrawingOrder(skin, &items);
    QList<QQuickItem*> shown;
    for (QQuickItem* item : items) {
        // A SkinPicture may have no picture until a state first shows it, hence the null test
        // before isVisible(). The list receives the picture itself and not its holder, which lets
        // tests compare instances between states.
        if (auto* picture = qobject_cast<SkinPicture*>(item)) {
            if (picture->shown() && picture->picture() && picture->picture()->isVisible())
                shown.append(picture->picture());
        } else if (auto* clip = qobject_cast<ArtClip*>(item)) {
            // Fixed pictures have no shown flag to ask; one counts when it is visible and has a
            // movie clip behind it.
            if (clip->isVisible() && clip->movieClip())
                shown.append(clip);
        }
    }
    // The list borrows its pointers from the skin's tree, so it must not be used after the skin is
    // gone.
    return shown;
}

// Accepts the three kinds of picture a skin can show: a stretching wrapper, an ArtClip or a bare
// MovieClip. Any other item, or null, breaks the precondition, because the last cast is
// dereferenced without a test.
QString classOf(QQuickItem* picture)
{
    // A wrapper reports the class of the clip it has attached, so it must be initialised by now;
    // before that its clip() is null.
    if (auto* wrapper = qobject_cast<ResizableMC*>(picture))
        return wrapper->clip()->className();
    if (auto* clip = qobject_cast<ArtClip*>(picture))
        return clip->className();
    return qobject_cast<MovieClip*>(picture)->className();
}

// Order and repeats are kept, so one comparison checks both membership and stacking. Two instances
// of the same class give equal names; where identity matters, the tests compare the pointers
// instead.
QStringList classesOf(const QList<QQuickItem*>& pictures)
{
    QStringList classes;
    for (QQuickItem* picture : pictures)
        classes << classOf(picture);
    return classes;
}
}

// The slots share one engine and one window. Tests that put an item into the window take it out
// again, so that it neither covers nor animates under the next test.
class TestSkins : public QObject
{
    Q_OBJECT

private:
    // Null until initTestCase. It is a QObject child of the test object, and members are destroyed
    // before the base class deletes its children, so the window goes before the engine.
    QQmlEngine* _engine = nullptr;
    // The stage. Putting an item under its content item sets the visual parent and leaves
    // ownership with the test's unique_ptr.
    std::unique_ptr<QQuickWindow> _window;

    // Makes an item from a QML file of the resources: "components/ButtonOrangeSkin" becomes
    // qrc:/Tidewarden/qml/components/ButtonOrangeSkin.qml. The caller owns the result. On failure
    // it prints the component's errors and returns null, so a test should check the item before
    // using it.
    std::unique_ptr<QQuickItem> load(const QString& file, const QVariantMap& properties = {})
    {
        QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/") + file + QStringLiteral(".qml")));
        // The properties are set before creation completes, so bindings and completion code
        // already see them. The pulse tests need this for objectName and enabled.
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!item)
            qWarning() << component.errors();
        return std::unique_ptr<QQuickItem>(item);
    }

    std::unique_ptr<QQuickItem> fromQml(const QByteArray& qml)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\n" + qml, QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (!item)
            qWarning() << component.errors();
        return std::unique_ptr<QQuickItem>(item);
    }

    // A clip with a stretchable face (50 x 20) and a mark that keeps its size (8 x 8).
    MovieClip* faceClip()
    {
        // The clip comes back as a raw pointer without an owner. Tests in which no wrapper
        // attaches it hold it in a unique_ptr or delete it themselves.
        QQmlComponent component(_engine);
        // The order of the rectangles matters: child 0 is the face that a wrapper stretches, child
        // 1 the mark that must stay 8 x 8.
        component.setData("import QtQuick\nimport Tidewarden\nMovieClip { implicitWidth: 50; implicitHeight: 20;"
                          " Rectangle { width: 50; height: 20 } Rectangle { width: 8; height: 8 } }",
                          QUrl());
        return qobject_cast<MovieClip*>(component.create());
    }

    // Reads an item that the skin exposes as a property. The result is null when the property is
    // missing or empty, which textInputStates uses to tell that no prompt exists yet.
    static QQuickItem* part(QQuickItem* skin, const char* name) { return skin->property(name).value<QQuickItem*>(); }

    // Puts the item on the stage and lets the stage-added checks run.
    void addToStage(QQuickItem* item)
    {
        // Gaining a parent inside the window is what gives the item, and everything below it, a
        // window.
        item->setParentItem(_window->contentItem());
        // Zero milliseconds run what is due now without using up time, so the delays counted in
        // the tests still start from here in full.
        Clock::get()->advance(0);
    }

    // Takes the item out of the window without deleting it; the clock is not moved, so tests that
    // want time to pass must advance it themselves.
    static void removeFromStage(QQuickItem* item) { item->setParentItem(nullptr); }

private slots:
    // Qt Test calls this once before the other slots, and its order matters: the driver and the
    // renderer are chosen before any engine or window exists.
    void initTestCase()
    {
        // With the manual driver, animation time is stepped by the tests, which makes checks one
        // millisecond either side of a limit possible.
        AnimationDriver::useManual();
        // Qt accepts a change of graphics API only before the first QQuickWindow is constructed.
        // The software renderer lets the tests draw without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        _engine = new QQmlEngine(this);
        // With this path `import Tidewarden` is looked up as qrc:/Tidewarden, which the snippets
        // in fromQml() and faceClip() depend on.
        _engine->addImportPath(QStringLiteral("qrc:/"));
        // Has to precede any skin, since ArtLibrary.create is called from QML while the item is
        // being built.
        ArtLibrary::getInstance()->setEngine(_engine);
        _window = std::make_unique<QQuickWindow>();
        _window->resize(400, 300);
        _window->show();
    }

    // A value of -1 means that the setter is not called at all. The expected face shows that a
    // missing dimension counts as 0 when the clip is attached: only a width of 120 gives 120 x 0,
    // not 120 x 20 with the face's own height.
    void wrapperStretchesOnlyItsFirstChild_data()
    {
        QTest::addColumn<qreal>("widthBefore");
        QTest::addColumn<qreal>("heightBefore");
        QTest::addColumn<QSizeF>("faceAtAttach");
        QTest::newRow("both set before") << qreal(120) << qreal(44) << QSizeF(120, 44);
        QTest::newRow("never set") << qreal(-1) << qreal(-1) << QSizeF(0, 0);
        QTest::newRow("only a width") << qreal(120) << qreal(-1) << QSizeF(120, 0);
        QTest::newRow("only a height") << qreal(-1) << qreal(44) << QSizeF(0, 44);
    }

    // Checks three moments in turn: before initialize() sizes are merely remembered, at
    // initialize() they reach the face, and afterwards each setter works at once.
    void wrapperStretchesOnlyItsFirstChild()
    {
        QFETCH(qreal, widthBefore);
        QFETCH(qreal, heightBefore);
        QFETCH(QSizeF, faceAtAttach);
        ResizableMC wrapper;
        MovieClip* clip = faceClip();
        wrapper.setMc(clip);
        if (widthBefore >= 0)
            wrapper.setWidth(widthBefore);
        if (heightBefore >= 0)
            wrapper.setHeight(heightBefore);
        // The clip has been handed over and sizes may have been set, yet nothing is attached and
        // the face keeps its 50 x 20.
        QVERIFY(!wrapper.clip());
        QCOMPARE(clip->getChildAt(0)->size(), QSizeF(50, 20));

        // This attaches the clip and applies the remembered sizes to its first child; the second
        // child is left alone.
        wrapper.initialize();
        QCOMPARE(wrapper.clip(), clip);
        QCOMPARE(clip->parentItem(), &wrapper);
        QCOMPARE(wrapper.stretchable(), clip->getChildAt(0));
        QCOMPARE(clip->getChildAt(0)->size(), faceAtAttach);
        QCOMPARE(clip->getChildAt(1)->size(), QSizeF(8, 8));

        // Both dimensions are set now, so all four rows end at 200 x 60 whatever they began with.
        wrapper.setWidth(200);
        wrapper.setHeight(60);
        QCOMPARE(clip->getChildAt(0)->size(), QSizeF(200, 60));
        QCOMPARE(clip->getChildAt(1)->size(), QSizeF(8, 8));
        // The wrapper's size follows from its content.
        QCOMPARE(wrapper.size(), QSizeF(200, 60));
    }

    // A size given by a layout must not distort the picture; the wrapper's own setters are the way
    // to stretch it.
    void aLayoutResizingTheWrapperLeavesThePicture()
    {
        ResizableMC wrapper;
        MovieClip* clip = faceClip();
        wrapper.setMc(clip);
        wrapper.setWidth(100);
        wrapper.setHeight(30);
        wrapper.initialize();
        // The pointer type is the point of the test. QQuickItem::setWidth is not virtual, so a
        // call through the base pointer bypasses the wrapper's own setter, just as a layout would.
        // Through `wrapper` itself the face would become 300 x 90.
        QQuickItem* asLaidOut = &wrapper;
        asLaidOut->setWidth(300);
        asLaidOut->setHeight(90);
        QCOMPARE(clip->getChildAt(0)->size(), QSizeF(100, 30));
        // The stored values are those given to the wrapper's own setters, 100 and 30, and not the
        // 300 x 90 of the item.
        QCOMPARE(wrapper.storedWidth(), 100.0);
        QCOMPARE(wrapper.storedHeight(), 30.0);
    }

    // The choice of clip is final at the first initialize(): a wrapper initialised without a clip
    // stays empty, and one with a clip keeps it.
    void wrapperTakesItsClipOnceWhenInitialised()
    {
        ResizableMC empty;
        empty.initialize();
        // No wrapper attaches this clip, so the test has to own it.
        std::unique_ptr<MovieClip> late(faceClip());
        empty.setMc(late.get());
        // The second call has no effect: the late clip is neither attached nor given a parent, and
        // the width of 100 does not reach its face.
        empty.initialize();
        empty.setWidth(100);
        QVERIFY(!empty.clip());
        QVERIFY(!late->parentItem());
        QCOMPARE(late->getChildAt(0)->size(), QSizeF(50, 20));

        ResizableMC wrapper;
        MovieClip* first = faceClip();
        wrapper.setMc(first);
        wrapper.initialize();
        std::unique_ptr<MovieClip> second(faceClip());
        // Setting another clip after initialisation is ignored. The sizes that follow go to the
        // first clip, 70 x 25, and the second keeps 50 x 20.
        wrapper.setMc(second.get());
        wrapper.setWidth(70);
        wrapper.setHeight(25);
        QCOMPARE(wrapper.clip(), first);
        QCOMPARE(first->getChildAt(0)->size(), QSizeF(70, 25));
        QCOMPARE(second->getChildAt(0)->size(), QSizeF(50, 20));
    }

    // With no first child there is nothing to stretch. Attaching must cope with that, and the
    // wrapper reports an implicit size of 0 x 0 in spite of the 100 x 30 it was given.
    void aClipWithoutChildrenShowsNothing()
    {
        ResizableMC wrapper;
        auto* bare = new MovieClip();
        wrapper.setMc(bare);
        wrapper.setWidth(100);
        wrapper.setHeight(30);
        wrapper.initialize();
        QVERIFY(!wrapper.stretchable());
        QCOMPARE(wrapper.implicitWidth(), 0.0);
        QCOMPARE(wrapper.implicitHeight(), 0.0);
    }

    // A wrapper that already has a child when it is initialised leaves its clip out, so the
    // existing element remains the sole child.
    void aWrapperThatHoldsAnElementKeepsIt()
    {
        ResizableMC wrapper;
        // Declared after the wrapper, so it is destroyed first and removes itself from the
        // wrapper's children.
        QQuickItem element(&wrapper);
        MovieClip* clip = faceClip();
        wrapper.setMc(clip);
        wrapper.initialize();
        QCOMPARE(wrapper.childItems(), QList<QQuickItem*>{&element});
        QVERIFY(clip->parentItem() != &wrapper);
        // The clip was not attached, so nobody else deletes it.
        delete clip;
    }

    // An enabled layer makes Qt Quick render the item into an offscreen texture and draw that. The
    // layer's type is private to Qt, so it is read through the property system.
    void wrapperIsDrawnFromABitmapCache()
    {
        ResizableMC wrapper;
        QObject* layer = wrapper.property("layer").value<QObject*>();
        QVERIFY(layer);
        QCOMPARE(layer->property("enabled").toBool(), true);
    }

    // In QML plain width and height belong to QQuickItem, so separate stretchWidth and
    // stretchHeight lead to the wrapper's setters. The 20 x 10 here must lose to 160 x 50. There
    // is no call to initialize(): the clip has to be attached once creation is complete.
    void qmlStretchesThroughTheWrappersOwnSetters()
    {
        auto wrapper = fromQml("ResizableMC { mc: ArtLibrary.create(\"MCButtonGreenUp\"); stretchWidth: 160;"
                               " stretchHeight: 50; width: 20; height: 10 }");
        QVERIFY(wrapper);
        auto* resizable = qobject_cast<ResizableMC*>(wrapper.get());
        QCOMPARE(resizable->clip()->className(), QStringLiteral("MCButtonGreenUp"));
        QCOMPARE(resizable->stretchable()->size(), QSizeF(160, 50));
    }

    void everySkinShowsItsPicturesInEachState_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("labelOpacity");
        // The texts are converted to QString because the streamed values must match the column
        // types exactly. Rows are named after their pair, for example "components/ButtonOrangeSkin
        // up".
        for (const StateLook& look : LOOKS)
            QTest::addRow("%s %s", look.skin, look.state)
                << QString::fromLatin1(look.skin) << QString::fromLatin1(look.state) << look.pictures << look.opacity
                << look.labelOpacity;
    }

    // The state is set directly, past the host's flags, so each look is checked for itself. How
    // flags lead to states is covered by theHostDrivesTheViewState and
    // viewStatesFollowTheHostsFlags.
    void everySkinShowsItsPicturesInEachState()
    {
        QFETCH(QString, skin);
        QFETCH(QString, state);
        QFETCH(QStringList, pictures);
        QFETCH(double, opacity);
        QFETCH(double, labelOpacity);
        auto item = load(skin);
        QVERIFY(item);
        item->setState(state);
        QCOMPARE(classesOf(shownPictures(item.get())), pictures);
        QCOMPARE(item->opacity(), opacity);
        if (labelOpacity >= 0)
            QCOMPARE(part(item.get(), "labelDisplay")->opacity(), labelOpacity);
    }

    // Class names cannot tell shared from separate pictures. Plus shows MCButtonPlusDown both
    // pressed and disabled, but as two instances, hence false; orange uses one instance for up and
    // down, hence true.
    void statesShareTheirPictureInstances_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("orange: down is up") << "components/ButtonOrangeSkin" << "up" << "down" << true;
        QTest::newRow("big green: down is up") << "components/ButtonGreenBigSkin" << "up" << "down" << true;
        QTest::newRow("green: down is over") << "components/ButtonGreenSkin" << "over" << "down" << true;
        QTest::newRow("close: disabled is up") << "components/popups/ButtonClosePopUpSkin" << "up" << "disabled" << true;
        QTest::newRow("help: disabled is up") << "components/ButtonQuestionSkin" << "up" << "disabled" << true;
        QTest::newRow("plus: disabled is another down") << "components/ButtonPlusSkin" << "down" << "disabled" << false;
        QTest::newRow("minus: disabled is another down") << "components/ButtonMinusSkin" << "down" << "disabled" << false;
        QTest::newRow("music: down is over") << "components/ButtonMusicSkin" << "over" << "down" << true;
        QTest::newRow("tab: down is over") << "components/ButtonTabBarSkin" << "over" << "down" << true;
    }

    // Walks from the first state through a third one to the second and back, comparing the item
    // pointers at each stop.
    void statesShareTheirPictureInstances()
    {
        QFETCH(QString, skin);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        auto item = load(skin);
        item->setState(first);
        const QList<QQuickItem*> atFirst = shownPictures(item.get());
        // The detour hides the first picture before the second state is entered, so it has to be
        // shown again and not merely left on. For "orange: down is up" the path is up, over, down;
        // for "green: down is over" it is over, up, down.
        item->setState(QStringLiteral("over") == first ? QStringLiteral("up") : QStringLiteral("over"));
        item->setState(second);
        const QList<QQuickItem*> atSecond = shownPictures(item.get());
        // Both lists must have one entry before first() is called on them, which is not allowed on
        // an empty list.
        QCOMPARE(atFirst.size(), 1);
        QCOMPARE(atSecond.size(), 1);
        QCOMPARE(atFirst.first() == atSecond.first(), same);
        item->setState(first);
        // Coming back must show the very same item again, not a new picture of the same class.
        QCOMPARE(shownPictures(item.get()), atFirst);
    }

    // Pictures are created lazily and then kept, so a state change costs a creation only the first
    // time its picture is needed.
    void picturesAreMadeWhenAStateFirstShowsThem()
    {
        auto item = load(QStringLiteral("components/ButtonOrangeSkin"));
        QList<SkinPicture*> pictures = item->findChildren<SkinPicture*>();
        // Three holders serve four states, because down reuses the up picture.
        QCOMPARE(pictures.size(), 3);
        // Counts the holders that have their clip by now. It asks them anew on each call, while
        // the list of holders stays the same.
        const auto made = [&] {
            int count = 0;
            for (SkinPicture* picture : pictures)
                count += picture->movieClip() ? 1 : 0;
            return count;
        };
        // Loading enters the up state, which creates that one picture.
        QCOMPARE(made(), 1);
        QVERIFY(item->property("mcUp").value<QQuickItem*>());
        item->setState(QStringLiteral("down"));
        // Down shows the picture of up, so the count stays at 1; over then brings the second.
        QCOMPARE(made(), 1);
        item->setState(QStringLiteral("over"));
        QCOMPARE(made(), 2);
        item->setState(QStringLiteral("up"));
        // Going back creates nothing and drops nothing. Disabled is not entered in this test, so
        // the third holder stays empty.
        QCOMPARE(made(), 2);
    }

    // The unselected green toggle has no picture for down. The label must survive that state, or a
    // pressed button would be blank.
    void pressedGreenToggleShowsItsLabelAlone()
    {
        auto item = load(QStringLiteral("ToggleButtonGreenSkin"), {{QStringLiteral("text"), QStringLiteral("Sound")}});
        item->setState(QStringLiteral("down"));
        QVERIFY(shownPictures(item.get()).isEmpty());
        QQuickItem* label = part(item.get(), "labelDisplay");
        QVERIFY(label->isVisible());
        QCOMPARE(label->property("text").toString(), QStringLiteral("Sound"));
    }

    // This test's window draws with the software renderer, which has no shader effects: a label
    // that wears a filter preset must still show its text there.
    void aKitLabelIsDrawnWithOrWithoutItsFilters_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::newRow("no preset") << "";
        QTest::newRow("green glow") << "labelGreen";
        QTest::newRow("violet glow") << "labelViolet";
    }

    void aKitLabelIsDrawnWithOrWithoutItsFilters()
    {
        QFETCH(QString, preset);
        auto label = fromQml("KitLabel { width: 120; height: 40; text: \"Chat\"; preset: \"" + preset.toUtf8() + "\" }");
        QVERIFY(label);
        label->setParentItem(_window->contentItem());
        // Pixels are counted by their difference from this colour, so the test need not know the
        // colour of the text or its glow.
        const QColor background(0xFF00FF);
        _window->setColor(background);
        // grabWindow() renders the window at once. Format_RGB32 gives each pixel full alpha, as
        // background.rgb() has, so untouched pixels compare equal. The copy keeps the 120 x 40
        // corner in which the label lies.
        const QImage image = _window->grabWindow().convertToFormat(QImage::Format_RGB32).copy(0, 0, 120, 40);
        label->setParentItem(nullptr);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != background.rgb() ? 1 : 0;
        }
        // More than 100 of the 4800 pixels must differ, about 2 %: enough to rule out a few stray
        // pixels, and low enough not to depend on the font.
        QVERIFY2(drawn > 100, qPrintable(QStringLiteral("%1 pixels drawn").arg(drawn)));
    }

    // No setState() here: enabled and checked alone must move the skin to the right state and
    // picture.
    void theHostDrivesTheViewState()
    {
        auto item = load(QStringLiteral("components/ButtonGreenSkin"));
        QCOMPARE(item->state(), QStringLiteral("up"));
        item->setEnabled(false);
        QCOMPARE(item->state(), QStringLiteral("disabled"));
        QCOMPARE(classesOf(shownPictures(item.get())), QStringList{"MCButtonGreenDisabled"});

        auto toggle = load(QStringLiteral("components/ToggleButtonSoundSkin"));
        // Selection adds to the state at rest, so "up" turns into "upAndSelected" with no pointer
        // involved.
        toggle->setProperty("checked", true);
        QCOMPARE(toggle->state(), QStringLiteral("upAndSelected"));
    }

    // Sends real mouse events through the window, so the path from press to state to picture is
    // checked as a whole.
    void pressingAButtonShowsItsDownLook()
    {
        auto item = load(QStringLiteral("components/ButtonGreenSkin"), {{QStringLiteral("text"), QStringLiteral("Join")}});
        item->setParentItem(_window->contentItem());
        // The events take window coordinates, so the centre is mapped out of the item's own.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(_window.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(item->state(), QStringLiteral("down"));
        // The green skin has no picture of its own for down and shows the over one.
        QCOMPARE(classesOf(shownPictures(item.get())), QStringList{"MCButtonGreenOver"});
        QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, centre);
        // The pointer still rests on the button after the release, so either up or over would be
        // right; the test merely rules out down.
        QVERIFY(item->state() != QStringLiteral("down"));
        removeFromStage(item.get());
    }

    // The rows fix the priority: disabled beats pressed, and pressed beats hovered. A press whose
    // pointer has left the button still counts as "down".
    void viewStatesFollowTheHostsFlags_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("button");
        QTest::newRow("at rest") << true << false << false << "up";
        QTest::newRow("under the pointer") << true << false << true << "over";
        QTest::newRow("pressed") << true << true << true << "down";
        QTest::newRow("pressed, pointer gone") << true << true << false << "down";
        QTest::newRow("disabled") << false << false << false << "disabled";
        QTest::newRow("disabled under the pointer") << false << true << true << "disabled";
    }

    // Calls the rules without any QML. An unselected toggle must agree with a button, and a
    // selected one adds a suffix: "down" becomes "downAndSelected".
    void viewStatesFollowTheHostsFlags()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, down);
        QFETCH(bool, hovered);
        QFETCH(QString, button);
        QCOMPARE(SkinRules::buttonState(enabled, down, hovered), button);
        QCOMPARE(SkinRules::toggleState(enabled, down, hovered, false), button);
        QCOMPARE(SkinRules::toggleState(enabled, down, hovered, true), button + QStringLiteral("AndSelected"));
    }

    // Three conditions must hold together: one of the two skins, the object name "flash" and an
    // enabled button. Each false row breaks one of them.
    void attentionPulseOnlyOnFlashButtonsOfTwoSkins_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pulses");
        QTest::newRow("orange flash") << "components/ButtonOrangeSkin" << "flash" << true << true;
        QTest::newRow("square green flash") << "components/ButtonGreenSquareBigSkin" << "flash" << true << true;
        QTest::newRow("orange, other name") << "components/ButtonOrangeSkin" << "play" << true << false;
        QTest::newRow("orange flash, disabled") << "components/ButtonOrangeSkin" << "flash" << false << false;
        QTest::newRow("green flash") << "components/ButtonGreenSkin" << "flash" << true << false;
        QTest::newRow("big orange flash") << "components/ButtonOrangeBigSkin" << "flash" << true << false;
    }

    // Follows one pulse on an exact timeline. It starts after 500 ms and runs three rounds of 1500
    // ms, so it ends at 500 + 3 * 1500 = 5000 ms; the checks lie just before and just after both
    // limits.
    void attentionPulseOnlyOnFlashButtonsOfTwoSkins()
    {
        QFETCH(QString, skin);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(bool, pulses);
        // Name and enabled state have to be there before the item reaches the stage, because the
        // decision to pulse is made on being added.
        auto item = load(skin, {{QStringLiteral("objectName"), name}, {QStringLiteral("enabled"), enabled}});
        // Taken before the pulse starts; the first picture is the one that would be animated.
        QList<QQuickItem*> pictures = shownPictures(item.get());
        addToStage(item.get());
        // A slow pulse: 0.5 s of wait, then 0.5 s up and 1 s down, three times.
        Clock::get()->advance(499);
        QVERIFY(!Tweens::isTweening(pictures.first()));
        // 499 + 2 = 501 ms, just inside the first rise for the rows that pulse.
        Clock::get()->advance(2);
        QCOMPARE(Tweens::isTweening(pictures.first()), pulses);
        // The adjustment is expected to exist only on a pulsing picture, so null is the right
        // result for the other rows.
        ColorAdjust* adjust = ColorAdjust::find(pictures.first());
        QCOMPARE(adjust != nullptr, pulses);
        if (adjust) {
            // At 601 ms the first rise is under way, so the exposure must already be above its
            // neutral 1.
            Clock::get()->advance(100);
            QVERIFY(adjust->exposure() > 1);
            QVERIFY(adjust->drawn());
        }
        // The pulsing rows have used 100 ms more, so the two amounts bring both to the same
        // moment: 601 + 4398 = 501 + 4498 = 4999 ms, one before the end.
        Clock::get()->advance(adjust ? 4398 : 4498);
        QCOMPARE(Tweens::isTweening(pictures.first()), pulses);
        // 5001 ms: the third round is over and no fourth may begin.
        Clock::get()->advance(2);
        QVERIFY(!Tweens::isTweening(pictures.first()));
        removeFromStage(item.get());
    }

    // Covers two cases: a fresh addition after the pulse has ended starts a new one, and an
    // addition during a pulse must not start a second.
    void attentionPulseRunsAgainOnEveryNewAddition()
    {
        auto item = load(QStringLiteral("components/ButtonOrangeSkin"), {{QStringLiteral("objectName"), QStringLiteral("flash")}});
        auto* mcUp = item->property("mcUp").value<QQuickItem*>();
        QVERIFY(mcUp);
        for (int addition = 0; addition < 2; ++addition) {
            addToStage(item.get());
            // 600 ms lies 100 ms past the waiting time, so the pulse is running in both passes.
            Clock::get()->advance(600);
            QVERIFY(Tweens::isTweening(mcUp));
            removeFromStage(item.get());
            // The clock reaches 5600 ms after the addition, beyond the 5000 ms a pulse takes, so
            // nothing is left over for the next pass.
            Clock::get()->advance(5000);
            QVERIFY(!Tweens::hasTweens(mcUp));
        }
        // Added again while it still pulses: no second pulse on top.
        QQuickItem holder;
        // The item stays in the holder while the holder enters and leaves the window. The window
        // thus changes under an item whose own parent does not.
        item->setParentItem(&holder);
        addToStage(&holder);
        Clock::get()->advance(600);
        removeFromStage(&holder);
        addToStage(&holder);
        // 600 + 4401 = 5001 ms after the first addition. The first pulse has just ended, while a
        // second one started at 600 ms would run until 5600 and still be found here.
        Clock::get()->advance(4401);
        QVERIFY(!Tweens::hasTweens(mcUp));
        removeFromStage(&holder);
    }

    // Checks the wiring instead of the timing: the pulse must watch the skin it sits in and
    // animate that skin's up picture, the one visible at rest.
    void theFlashButtonPulsesItsOwnPicture()
    {
        auto item = load(QStringLiteral("components/ButtonGreenSquareBigSkin"),
                         {{QStringLiteral("objectName"), QStringLiteral("flash")}});
        auto* pulse = item->findChild<AttentionPulse*>();
        QVERIFY(pulse);
        QCOMPARE(pulse->button(), item.get());
        QCOMPARE(pulse->target(), item->property("mcUp").value<QQuickItem*>());
    }

    // The hand appears for one combination only, enabled and not selected, since choosing a
    // selected tab again would change nothing.
    void tabsTakeThePointerOnlyWhileTheyCanBeChosen_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hand");
        QTest::newRow("can be chosen") << true << false << true;
        QTest::newRow("chosen") << true << true << false;
        QTest::newRow("disabled") << false << false << false;
        QTest::newRow("disabled and chosen") << false << true << false;
    }

    void tabsTakeThePointerOnlyWhileTheyCanBeChosen()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, selected);
        QFETCH(bool, hand);
        auto tab = load(QStringLiteral("components/ButtonTabBar"));
        tab->setProperty("checked", selected);
        tab->setEnabled(enabled);
        // The handler's C++ class is private to Qt, so it is recognised by its class name among
        // the tab's children. A partial match is enough, which allows for the prefix in
        // QQuickHoverHandler.
        QObject* hover = nullptr;
        for (QObject* child : tab->children()) {
            if (QByteArray(child->metaObject()->className()).contains("HoverHandler"))
                hover = child;
        }
        QVERIFY(hover);
        QCOMPARE(hover->property("cursorShape").toInt(), int(hand ? Qt::PointingHandCursor : Qt::ArrowCursor));
        QCOMPARE(tab->property("takesPointer").toBool(), hand);
        // Every row ends enabled and unselected and must show the hand again. This proves that the
        // cursor follows the flags and is not settled once at loading.
        tab->setEnabled(true);
        tab->setProperty("checked", false);
        QCOMPARE(hover->property("cursorShape").toInt(), int(Qt::PointingHandCursor));
    }

    // The data sets the marker through a flag that may be absent, so the order of the assignments
    // is part of the test.
    void tabVipMarkerFollowsItsData()
    {
        auto tab = load(QStringLiteral("components/ButtonTabBar"));
        QQuickItem* skin = part(tab.get(), "background");
        // Searches anew on each call and answers false when the marker's clip is missing as well
        // as when it is hidden.
        auto marker = [&] {
            for (ArtClip* clip : skin->findChildren<ArtClip*>()) {
                if (clip->className() == QStringLiteral("MCVIP"))
                    return clip->isVisible();
            }
            return false;
        };
        QVERIFY(!marker());
        tab->setProperty("itemData", QVariantMap{{"label", "VIP"}, {"forVipOnly", true}});
        QVERIFY(skin->property("vip").toBool());
        QVERIFY(marker());
        // Data without the key says nothing about VIP, so the earlier true stays. It takes an
        // explicit false, as below, to remove the marker.
        tab->setProperty("itemData", QVariantMap{{"label", "Chips"}});
        QVERIFY(skin->property("vip").toBool());
        tab->setProperty("itemData", QVariantMap{{"forVipOnly", false}});
        QVERIFY(!marker());
    }

    // The before column is the flag the tab already has. An explicit forVipOnly decides whatever
    // it was; a map without the key, a plain text or no data returns it unchanged, so "Shop" keeps
    // true as true and false as false.
    void tabVipRule_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("for VIP") << QVariant(QVariantMap{{"forVipOnly", true}}) << false << true;
        QTest::newRow("not for VIP") << QVariant(QVariantMap{{"forVipOnly", false}}) << true << false;
        QTest::newRow("no key keeps it on") << QVariant(QVariantMap{{"label", "Shop"}}) << true << true;
        QTest::newRow("no key keeps it off") << QVariant(QVariantMap{{"label", "Shop"}}) << false << false;
        QTest::newRow("a text") << QVariant(QStringLiteral("Gifts")) << true << true;
        QTest::newRow("no data") << QVariant() << false << false;
    }

    void tabVipRule()
    {
        QFETCH(QVariant, data);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QCOMPARE(SkinRules::tabVip(data, before), after);
    }

    // The provider mixes maps and a bare text on purpose: a map gives its label, a text is its own
    // label.
    void tabBarMakesATabPerItem()
    {
        auto bar = fromQml("TabBarSkin { dataProvider: [{ label: \"Chips\" }, { label: \"VIP\", forVipOnly: true },"
                           " \"Gifts\"] }");
        QVERIFY(bar);
        QList<QQuickItem*> tabs;
        for (int i = 0; i < bar->property("count").toInt(); ++i) {
            QQuickItem* tab = nullptr;
            // The tabs are fetched through the meta-object because itemAt belongs to the QML item.
            // If the call fails, tab stays null.
            QMetaObject::invokeMethod(bar.get(), "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, i));
            tabs.append(tab);
        }
        QCOMPARE(tabs.size(), 3);
        QStringList labels;
        QList<bool> vips;
        for (QQuickItem* tab : tabs) {
            labels << tab->property("text").toString();
            vips << part(tab, "background")->property("vip").toBool();
            // Each tab must lead back to the bar that made it.
            QCOMPARE(tab->property("outerDocument").value<QQuickItem*>(), bar.get());
        }
        QCOMPARE(labels, (QStringList{"Chips", "VIP", "Gifts"}));
        // The text "Gifts" carries no flag, so its tab keeps the default of false and does not
        // take over the true of the VIP tab before it.
        QCOMPARE(vips, (QList<bool>{false, true, false}));
    }

    // Size is the visible share of the content. At 0.4 there is something to scroll; at 1.0 all of
    // it is in view, so the bar is dimmed and loses its thumb. A disabled bar keeps its thumb and
    // only stops reacting.
    void scrollBarStates_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("thumbShown");
        QTest::addColumn<bool>("arrowsReact");
        QTest::newRow("content to scroll") << true << 0.4 << "normal" << 1.0 << true << true;
        QTest::newRow("nothing to scroll") << true << 1.0 << "inactive" << 0.5 << false << false;
        QTest::newRow("disabled") << false << 0.4 << "disabled" << 0.5 << true << false;
    }

    void scrollBarStates()
    {
        QFETCH(bool, enabled);
        QFETCH(double, size);
        QFETCH(QString, state);
        QFETCH(double, opacity);
        QFETCH(bool, thumbShown);
        QFETCH(bool, arrowsReact);
        auto bar = load(QStringLiteral("skins/scrollbar/VScrollBarSkins"), {{QStringLiteral("height"), 150}});
        bar->setProperty("size", size);
        bar->setEnabled(enabled);
        QCOMPARE(bar->state(), state);
        QCOMPARE(bar->opacity(), opacity);
        QCOMPARE(part(bar.get(), "thumb")->isVisible(), thumbShown);
        // The track remains in all three states, so the bar does not leave a gap when there is
        // nothing to scroll.
        QVERIFY(part(bar.get(), "track")->isVisible());
        QCOMPARE(part(bar.get(), "decrementButton")->isEnabled(), arrowsReact);
        QCOMPARE(part(bar.get(), "incrementButton")->isEnabled(), arrowsReact);
        // The implicit size must leave room for at least 15 x 35, independent of the height of 150
        // given here.
        QVERIFY(bar->implicitWidth() >= 15);
        QVERIFY(bar->implicitHeight() >= 35);
    }

    void scrollBarPartsLookTheSameInEveryState_data()
    {
        QTest::addColumn<QString>("partName");
        QTest::addColumn<QString>("picture");
        QTest::newRow("track") << "track" << "MCscroll_back";
        QTest::newRow("thumb") << "thumb" << "MCVScrollBarThumb";
        QTest::newRow("arrow to the start") << "decrementButton" << "MCVScrollBarUpButton";
        QTest::newRow("arrow to the end") << "incrementButton" << "MCVScrollBarDownButton";
    }

    // Dimming is the business of the bar as a whole, so a part must keep its picture and full
    // opacity even when it is disabled itself.
    void scrollBarPartsLookTheSameInEveryState()
    {
        QFETCH(QString, partName);
        QFETCH(QString, picture);
        auto bar = load(QStringLiteral("skins/scrollbar/VScrollBarSkins"), {{QStringLiteral("height"), 150}});
        QQuickItem* piece = part(bar.get(), qPrintable(partName));
        // Some parts are controls with their skin as background; a part without one is its own
        // skin.
        QQuickItem* skin = piece->property("background").value<QQuickItem*>();
        if (!skin)
            skin = piece;
        QQuickItem* image = part(skin, "image");
        QVERIFY(image);
        QCOMPARE(classOf(image), picture);
        for (const char* state : {"up", "over", "down", "disabled"}) {
            skin->setState(QString::fromLatin1(state));
            // The same instance is expected, not just the same class: a state change must not
            // rebuild the picture.
            QCOMPARE(part(skin, "image"), image);
            QVERIFY(image->isVisible());
            QCOMPARE(skin->opacity(), 1.0);
        }
    }

    // The tick is created on first use, so it could end up on top of the label if it were simply
    // appended. The test makes it late and then checks its depth.
    void checkBoxTickLiesBetweenBoxAndLabel()
    {
        auto box = load(QStringLiteral("components/CheckBoxSkin"), {{QStringLiteral("text"), QStringLiteral("Remember me")}});
        auto* tick = box->findChild<SkinPicture*>();
        QVERIFY(!tick->movieClip());
        box->setProperty("checked", true);
        QCOMPARE(box->state(), QStringLiteral("upAndSelected"));
        QVERIFY(tick->movieClip());
        QList<QQuickItem*> items;
        inDrawingOrder(box.get(), &items);
        // Position in the drawing order serves as depth: the smaller index is painted first and
        // lies lower.
        const auto at = [&](QQuickItem* item) { return items.indexOf(item); };
        ArtClip* boxPicture = box->findChild<ArtClip*>();
        QQuickItem* label = part(box.get(), "labelDisplay");
        QVERIFY(at(boxPicture) < at(tick->picture()));
        QVERIFY(at(tick->picture()) < at(label));
        box->setProperty("checked", false);
        // Unticking hides the picture but keeps it, so picture() can still be asked here and the
        // next tick shows it again.
        QVERIFY(!tick->picture()->isVisible());
        box->setProperty("checked", true);
        QVERIFY(tick->picture()->isVisible());
    }

    // The prompt shows when there is a prompt and no text. The state combines two choices:
    // "normal" or "disabled", and the ending "WithPrompt" when the prompt is showing. Disabling
    // halves the opacity either way.
    void textInputStates_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("promptShown");
        QTest::addColumn<double>("opacity");
        QTest::newRow("empty, no prompt") << true << "" << "" << "normal" << false << 1.0;
        QTest::newRow("typed") << true << "Nemo" << "Your name" << "normal" << false << 1.0;
        QTest::newRow("prompt") << true << "" << "Your name" << "normalWithPrompt" << true << 1.0;
        QTest::newRow("disabled") << false << "Nemo" << "Your name" << "disabled" << false << 0.5;
        QTest::newRow("disabled prompt") << false << "" << "Your name" << "disabledWithPrompt" << true << 0.5;
    }

    void textInputStates()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QFETCH(QString, state);
        QFETCH(bool, promptShown);
        QFETCH(double, opacity);
        auto input = load(QStringLiteral("components/TextInputForMobileSkin"));
        // A fresh field has no prompt item; it is made when one is first needed.
        QVERIFY(!part(input.get(), "promptDisplay"));
        input->setProperty("text", text);
        input->setEnabled(enabled);
        input->setProperty("placeholderText", prompt);
        QCOMPARE(input->state(), state);
        QCOMPARE(input->opacity(), opacity);
        QQuickItem* shownPrompt = part(input.get(), "promptDisplay");
        // In the rows with text, or without a prompt, the item must not even be created, so null
        // is the expected value there.
        QCOMPARE(shownPrompt != nullptr, promptShown);
        if (shownPrompt) {
            QVERIFY(shownPrompt->isVisible());
            QCOMPARE(shownPrompt->property("text").toString(), prompt);
            // Once made, the prompt is hidden by text and not destroyed, so the pointer stays
            // valid. The disabled row takes this path too, since setting the property does not
            // depend on enabled.
            input->setProperty("text", QStringLiteral("typed"));
            QCOMPARE(part(input.get(), "promptDisplay"), shownPrompt);
            QVERIFY(!shownPrompt->isVisible());
        }
    }

    // A prompt longer than the field ends in an ellipsis inside the field's padding.
    void textInputPromptStaysInsideTheField()
    {
        auto input = load(QStringLiteral("components/TextInputForMobileSkin"));
        input->setWidth(120);
        input->setProperty("placeholderText", QStringLiteral("Type the name of the captain you challenge"));
        QQuickItem* prompt = part(input.get(), "promptDisplay");
        QVERIFY(prompt);
        // The room for the prompt is the field's 120 less the padding on both sides. The paddings
        // are read from the field, so a change of style does not break the test.
        const double inner = 120 - input->property("leftPadding").toDouble() - input->property("rightPadding").toDouble();
        QCOMPARE(prompt->width(), inner);
        // Text reports truncated when it had to cut its content, which shows that the width limit
        // really took effect on this long prompt.
        QVERIFY(prompt->property("truncated").toBool());
    }

    // The minimum holds in two ways: as the implicit width, and in the drawn parts when a smaller
    // width is forced on the field.
    void textInputIsNeverNarrowerThan64()
    {
        auto input = load(QStringLiteral("components/TextInputForMobileSkin"));
        QVERIFY(input->implicitWidth() >= 64);
        input->setWidth(30);
        // The field itself is 30 wide, yet background and border stay at 64 and so reach beyond
        // it.
        QCOMPARE(part(input.get(), "background")->width(), 64.0);
        QCOMPARE(part(input.get(), "border")->width(), 64.0);
    }
};

// Creates the application object before the test object, which windows and QML need, and then runs
// the slots. The moc include has to stay, because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
