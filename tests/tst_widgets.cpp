/*
 * Checks small widgets one at a time: the avatar, the counting number, the stepper and the sound
 * button. A slot either loads the widget from its QML file, when the parts drawn there matter, or
 * creates the bare C++ object. Animations run on a manually driven clock, so colours, blur and
 * numbers can be compared at exact milliseconds, whereas pictures come over HTTP from the local
 * fake server and need real waiting. The engine, the server, the picture cache and the sound
 * settings outlive a slot, so the tests set or count what they depend on beforehand.
 */
#include "FakeServer.h"
#include "components/ContentImage.h"
#include "components/GSoundsButton.h"
#include "components/GroupAvatar.h"
#include "components/GroupPlusMinus.h"
#include "components/LabelNumber.h"
#include "components/filters/BlurFilter.h"
#include "global/ContentCache.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "platform/art/ArtClip.h"
#include "platform/art/ArtLibrary.h"
#include "sounds/SSounds.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The QML module is linked in statically, and nothing else here refers to its plugin class.
// Without the import its types could be missing when the engine loads a component.
Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// Makes a picture of one colour, encoded in memory. The tests tell pictures apart by size alone,
// so each one served needs its own.
QByteArray png(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// True for numbers without a fraction: 12.0 passes, 12.5 does not.
bool isWhole(double value)
{
    return value == std::round(value);
}
}

class TestWidgets : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase with this object as parent, which deletes it; load depends on it.
    QQmlEngine* _engine = nullptr;
    FakeServer _server;

    // The caller owns the widget. The result is null when the file cannot be created, with the QML
    // errors logged, or when its root is not a T.
    template <class T>
    std::unique_ptr<T> load(const QString& file, const QVariantMap& properties = {})
    {
        QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/components/") + file + QStringLiteral(".qml")));
        // Initial properties are set before the component completes, so the widget is created with
        // them and does not go through a change afterwards.
        QObject* object = component.createWithInitialProperties(properties);
        if (!object)
            qWarning() << component.errors();
        return std::unique_ptr<T>(qobject_cast<T*>(object));
    }

    QString url(const QString& path) const { return _server.httpBase() + path; }

    static QQuickItem* child(QQuickItem* root, const QString& name)
    {
        return root->findChild<QQuickItem*>(name);
    }

    static ContentImage* shownPicture(GroupAvatar* avatar)
    {
        return avatar->findChild<ContentImage*>();
    }

    // The state without a picture: the backdrop is visible, and the ContentImage exists but is
    // hidden. An avatar with no ContentImage at all gives false, so a broken QML file does not
    // pass as an empty avatar.
    static bool backdropOnly(GroupAvatar* avatar)
    {
        bool backdrop = false;
        for (ArtClip* clip : avatar->findChildren<ArtClip*>())
            backdrop = backdrop || (clip->className() == QStringLiteral("MCAvatarBg") && clip->isVisible());
        ContentImage* picture = shownPicture(avatar);
        return backdrop && picture && !picture->isVisible();
    }

private slots:
    // Runs before the other slots, which rely on the engine, the manual clock and the pictures set
    // up here.
    void initTestCase()
    {
        // Settings stored by an earlier run would otherwise reach the widgets, the sound button
        // among them.
        LocalStore::getInstance()->clearForTests();
        AnimationDriver::useManual();
        // Qt takes the graphics API into account only if it is chosen before the first window is
        // set up. Software rendering needs no graphics hardware.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        _engine = new QQmlEngine(this);
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
        _server.serve(QStringLiteral("/pictures/captain.png"), png(100, 100, Qt::blue), 200, "image/png");
        _server.serve(QStringLiteral("/pictures/gunner.png"), png(80, 60, Qt::red), 200, "image/png");
        _server.serve(QStringLiteral("/pictures/navigator.png"), png(40, 40, Qt::green), 200, "image/png");
        // Arrives with status 200 and an image type, so it fails only when the bytes are decoded,
        // unlike a missing file.
        _server.serve(QStringLiteral("/pictures/broken.png"), "not a picture", 200, "image/png");
    }

    void avatarShowsThePictureOnceLoaded()
    {
        auto avatar = load<GroupAvatar>(QStringLiteral("GroupAvatar"));
        QVERIFY(avatar);
        QVERIFY(backdropOnly(avatar.get()));
        avatar->setSource(url(QStringLiteral("/pictures/captain.png")));
        // Loading does not finish within setSource; the answer needs the event loop, which
        // QTRY_VERIFY runs.
        QVERIFY(!avatar->ready());
        QTRY_VERIFY(avatar->ready());
        QCOMPARE(avatar->image().size(), QSize(100, 100));
        QCOMPARE(shownPicture(avatar.get())->image().size(), QSize(100, 100));
        QVERIFY(!backdropOnly(avatar.get()));
        // With the default settings the picture also goes into the shared icon cache, under its
        // full address.
        QVERIFY(SGlobal::getInstance()->contentCacheIcons()->contains(QUrl(url(QStringLiteral("/pictures/captain.png")))));
    }

    // Each row has a path of its own, so neither the cache nor the request count of one row
    // touches another.
    void avatarThatCannotLoadKeepsItsBackdrop_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("cache");
        QTest::newRow("missing") << "/pictures/nobody.png" << true;
        QTest::newRow("not a picture") << "/pictures/broken.png" << true;
        QTest::newRow("missing, no cache") << "/pictures/nobody-else.png" << false;
    }

    void avatarThatCannotLoadKeepsItsBackdrop()
    {
        QFETCH(QString, path);
        QFETCH(bool, cache);
        auto avatar = load<GroupAvatar>(QStringLiteral("GroupAvatar"), {{QStringLiteral("cache"), cache}});
        // The server remembers requests for the whole run, so the check is for one more than
        // before and not for a fixed number.
        const int before = int(_server.httpRequestsTo(path).size());
        avatar->setSource(url(path));
        QTRY_COMPARE(int(_server.httpRequestsTo(path).size()), before + 1);
        // A failed load changes nothing visible that could be waited for, so the answer simply
        // gets some real time to arrive and be handled.
        QTest::qWait(50);
        QVERIFY(!avatar->ready());
        QVERIFY(avatar->image().isNull());
        QVERIFY(backdropOnly(avatar.get()));
        // Still a single request after the failure: the avatar has not tried again.
        QCOMPARE(int(_server.httpRequestsTo(path).size()), before + 1);
    }

    void avatarWithoutCacheLoadsDirectly()
    {
        auto avatar = load<GroupAvatar>(QStringLiteral("GroupAvatar"), {{QStringLiteral("cache"), false}});
        avatar->setSource(url(QStringLiteral("/pictures/navigator.png")));
        QTRY_VERIFY(avatar->ready());
        QCOMPARE(avatar->image().size(), QSize(40, 40));
        // This holds only as long as no slot loads navigator.png with the cache on, because the
        // cache is shared by the whole run.
        QVERIFY(!SGlobal::getInstance()->contentCacheIcons()->contains(QUrl(url(QStringLiteral("/pictures/navigator.png")))));
    }

    // The gunner picture is asked for but replaced before its answer can be handled. If that
    // answer were still accepted, the size would be 80 by 60 and not the 40 by 40 of the
    // navigator.
    void aNewSourceDropsTheOldPictureAndALateAnswer()
    {
        auto avatar = load<GroupAvatar>(QStringLiteral("GroupAvatar"), {{QStringLiteral("cache"), false}});
        avatar->setSource(url(QStringLiteral("/pictures/captain.png")));
        QTRY_VERIFY(avatar->ready());
        avatar->setSource(url(QStringLiteral("/pictures/gunner.png")));
        QVERIFY(!avatar->ready());
        // The old picture goes at once, not only when the new one has arrived.
        QVERIFY(avatar->image().isNull());
        avatar->setSource(url(QStringLiteral("/pictures/navigator.png")));
        QTRY_VERIFY(avatar->ready());
        // Gives the overtaken answer time to come in, so that the sizes are compared after it
        // could have done harm.
        QTest::qWait(50);
        QCOMPARE(avatar->image().size(), QSize(40, 40));
        QCOMPARE(shownPicture(avatar.get())->image().size(), QSize(40, 40));
    }

    // Uses the bare C++ object, since only the default and the stored values are of interest.
    void avatarKeepsWhatTheScreenGivesIt()
    {
        GroupAvatar avatar;
        QCOMPARE(avatar.cache(), true);
        avatar.setUserUID(QStringLiteral("1234"));
        QCOMPARE(avatar.userUID(), QStringLiteral("1234"));
        QVERIFY(!avatar.userInfo());
    }

    void aFirstValueCountsUpFromZero()
    {
        LabelNumber label;
        label.setText(QStringLiteral("500"));
        // Setting a text only sets the target: finalNum is 500 at once, while the number on show
        // starts at 0 and follows the clock.
        QCOMPARE(label.text(), QStringLiteral("0"));
        QCOMPARE(label.col(), 0xFFCC00);
        QCOMPARE(label.color(), QColor(0xFFCC00));
        QCOMPARE(label.blur()->blurY(), 10.0);
        QVERIFY(label.blurred());
        QCOMPARE(label.finalNum(), 500.0);

        double last = 0;
        // Twenty steps of 100 ms make up the two seconds of counting up. Since t is the time
        // before the step, the check under t < 1900 covers 100 to 1900 ms, where the target must
        // not be reached yet; the last step lands on it.
        for (int t = 0; t < 2000; t += 100) {
            Clock::get()->advance(100);
            QVERIFY(label.num() >= last);
            QVERIFY(isWhole(label.num()));
            QCOMPARE(label.text(), QString::number(qint64(label.num())));
            // The colour is animated as a plain number in col, and the label's real colour has to
            // follow it at each step.
            QCOMPARE(label.color(), QColor(QRgb(quint32(label.col()))));
            last = label.num();
            if (t < 1900)
                QVERIFY(label.num() < 500);
        }
        QCOMPARE(label.text(), QStringLiteral("500"));
        QCOMPARE(label.col(), 0xFFFFFF);
        QCOMPARE(label.blur()->blurY(), 0.0);
        QVERIFY(!label.blurred());
    }

    // A new target in the middle of a count starts a full two seconds again, from the number on
    // show and not from 0.
    void aHigherValueRestartsFromTheNumberOnShow()
    {
        LabelNumber label;
        label.setText(QStringLiteral("500"));
        Clock::get()->advance(1000);
        const double onShow = label.num();
        QVERIFY(onShow > 0 && onShow < 500);
        label.setText(QStringLiteral("1000"));
        QCOMPARE(label.num(), onShow);
        QCOMPARE(label.col(), 0xFFCC00);
        QCOMPARE(label.blur()->blurY(), 10.0);
        Clock::get()->advance(1000);
        QVERIFY(label.num() > onShow && label.num() < 1000);
        // 1000 + 999 ms after the second setText the count is still running; the one millisecond
        // that follows completes the 2000.
        Clock::get()->advance(999);
        QVERIFY(label.blurred());
        Clock::get()->advance(1);
        QCOMPARE(label.text(), QStringLiteral("1000"));
        QCOMPARE(label.col(), 0xFFFFFF);
    }

    // Counting down differs from counting up in colour and in length, one second where a rise
    // takes two.
    void aLowerValueCountsDownInOrangeInOneSecond()
    {
        LabelNumber label;
        label.setText(QStringLiteral("800"));
        Clock::get()->advance(2000);
        label.setText(QStringLiteral("300"));
        QCOMPARE(label.col(), 0xFF9900);
        Clock::get()->advance(500);
        QVERIFY(label.num() < 800 && label.num() > 300);
        Clock::get()->advance(500);
        QCOMPARE(label.text(), QStringLiteral("300"));
        QCOMPARE(label.col(), 0xFFFFFF);
        QVERIFY(!label.blurred());
    }

    // The direction comes from the last target, not from the number on show. With 500 set and
    // about 250 showing, a new 400 counts as lower: it gets the orange and the single second,
    // although the digits climb from 250 to 400.
    void higherAndLowerAreJudgedAgainstTheLastValueSet()
    {
        LabelNumber label;
        label.setText(QStringLiteral("500"));
        // Small steps stop the count just past 250, well below the 400 set next, so that the
        // number still has room to rise.
        while (label.num() < 250)
            Clock::get()->advance(10);
        const double onShow = label.num();
        label.setText(QStringLiteral("400"));
        QCOMPARE(label.col(), 0xFF9900);
        Clock::get()->advance(500);
        QVERIFY(label.num() > onShow);
        Clock::get()->advance(500);
        QCOMPARE(label.text(), QStringLiteral("400"));
        QCOMPARE(label.finalNum(), 400.0);
    }

    void theSameValueChangesNothing()
    {
        LabelNumber label;
        label.setText(QStringLiteral("500"));
        Clock::get()->advance(2000);
        // A colour that the label does not use itself serves as a marker: had the second setText
        // restarted anything, it would have been replaced.
        label.setColor(Qt::cyan);
        label.setText(QStringLiteral("500"));
        QVERIFY(!Tweens::hasTweens(&label));
        QCOMPARE(label.text(), QStringLiteral("500"));
        QCOMPARE(label.color(), QColor(Qt::cyan));
        QVERIFY(!label.blurred());
    }

    void aTextThatIsNoNumberIsIgnored()
    {
        LabelNumber label;
        label.setText(QStringLiteral("200"));
        Clock::get()->advance(2000);
        label.setText(QStringLiteral("lots"));
        QCOMPARE(label.text(), QStringLiteral("200"));
        QCOMPARE(label.finalNum(), 200.0);
        QVERIFY(!Tweens::hasTweens(&label));
        // The ignored text must not have touched the target. It is still 200, so 100 is judged as
        // lower and counts down.
        label.setText(QStringLiteral("100"));
        QCOMPARE(label.col(), 0xFF9900);
        Clock::get()->advance(1000);
        QCOMPARE(label.text(), QStringLiteral("100"));
    }

    // The target equals the starting number, so no count is started.
    void zeroFirstShowsZero()
    {
        LabelNumber label;
        label.setText(QStringLiteral("0"));
        QCOMPARE(label.text(), QStringLiteral("0"));
        QVERIFY(!Tweens::hasTweens(&label));
    }

    // Each character of presses is one press, and a press beyond either end changes nothing. In
    // "there and back" the index goes from 1 to 2, stays at 2, then falls to 1 and 0, which shows
    // 100.
    void stepperStaysWithinItsList_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plus") << QVariantList{100, 500, 1000} << 0 << "+" << 1 << "500";
        QTest::newRow("plus to the end") << QVariantList{100, 500, 1000} << 0 << "+++" << 2 << "1000";
        QTest::newRow("minus at the start") << QVariantList{100, 500, 1000} << 0 << "-" << 0 << "100";
        QTest::newRow("minus") << QVariantList{100, 500, 1000} << 2 << "-" << 1 << "500";
        QTest::newRow("there and back") << QVariantList{100, 500, 1000} << 1 << "++--" << 0 << "100";
        QTest::newRow("one value") << QVariantList{"All in"} << 0 << "+-" << 0 << "All in";
    }

    void stepperStaysWithinItsList()
    {
        QFETCH(QVariantList, values);
        QFETCH(int, start);
        QFETCH(QString, presses);
        QFETCH(int, index);
        QFETCH(QString, shown);
        auto stepper = load<GroupPlusMinus>(QStringLiteral("GroupPlusMinus"),
                                            {{QStringLiteral("dataProvider"), values}, {QStringLiteral("selectedIndex"), start}});
        QVERIFY(stepper);
        for (const QChar press : presses)
            press == QLatin1Char('+') ? stepper->plus() : stepper->minus();
        QCOMPARE(stepper->selectedIndex(), index);
        QCOMPARE(stepper->selectedText(), shown);
        // Creation and each change start a blur of half a second; it is run out here before the
        // stepper is destroyed.
        Clock::get()->advance(1000);
    }

    void stepperShowsItsValue()
    {
        auto stepper = load<GroupPlusMinus>(QStringLiteral("GroupPlusMinus"),
                                            {{QStringLiteral("dataProvider"), QVariantList{100, 500}}});
        bool shown = false;
        // Searches by property and not by class. An item without a text property yields an empty
        // string and does not match.
        for (QQuickItem* item : stepper->findChildren<QQuickItem*>())
            shown = shown || item->property("text").toString() == QStringLiteral("100");
        QVERIFY(shown);
        Clock::get()->advance(1000);
    }

    // The blur rises to its peak in 100 ms and falls back to zero by 500 ms. The checks look at
    // 100, 300 and 500 ms after creation.
    void stepperBlursItsValueOnCreationAndEveryChange()
    {
        auto stepper = load<GroupPlusMinus>(QStringLiteral("GroupPlusMinus"),
                                            {{QStringLiteral("dataProvider"), QVariantList{100, 500, 1000}}});
        BlurFilter* blur = stepper->blur();
        QVERIFY(stepper->blurred());
        Clock::get()->advance(100);
        QCOMPARE(blur->blurY(), 20.0);
        Clock::get()->advance(200);
        QVERIFY(blur->blurY() > 0 && blur->blurY() < 20);
        Clock::get()->advance(200);
        QCOMPARE(blur->blurY(), 0.0);
        QVERIFY(!stepper->blurred());

        // The peak grows with the scale: 20 at scale 1, 40 at scale 2. At 50 ms the value is
        // therefore still under 20, and at 100 ms it is 40.
        stepper->setScale(2);
        stepper->setSelectedIndex(2);
        QVERIFY(stepper->blurred());
        Clock::get()->advance(50);
        QVERIFY(blur->blurY() > 0 && blur->blurY() < 20);
        Clock::get()->advance(50);
        QCOMPARE(blur->blurY(), 40.0);
        Clock::get()->advance(400);
        QVERIFY(!stepper->blurred());

        // The last of the three values is already selected, so plus leaves the index alone, and
        // without a change there is no blur.
        stepper->plus();
        QVERIFY(!stepper->blurred());
        QVERIFY(!Tweens::hasTweens(stepper.get()));
    }

    void stepperBackdropCanBeHidden()
    {
        auto stepper = load<GroupPlusMinus>(QStringLiteral("GroupPlusMinus"), {{QStringLiteral("bgVisible"), false}});
        for (ArtClip* clip : stepper->findChildren<ArtClip*>()) {
            // Only the backdrop is checked; other clips may stay visible.
            if (clip->className() == QStringLiteral("MCNumericStepperBg"))
                QVERIFY(!clip->isVisible());
        }
        Clock::get()->advance(1000);
    }

    void soundButtonCyclesThroughTheThreeSteps()
    {
        SSounds* sounds = SSounds::getInstance();
        // The sound settings are shared by the whole program, so the starting step is set here and
        // not left to whatever ran before.
        sounds->setDisabled(false);
        sounds->setDisabledMusic(false);
        auto button = load<GSoundsButton>(QStringLiteral("GSoundsButton"));
        QVERIFY(button);
        const QStringList names{"buttonMusic", "buttonSound", "buttonMuted"};
        // Lists every visible button, so comparing with a single name also proves that the other
        // two are hidden.
        const auto shown = [&] {
            QStringList visible;
            for (const QString& name : names) {
                if (child(button.get(), name)->isVisible())
                    visible << name;
            }
            return visible;
        };
        const QStringList cycle{"buttonMusic", "buttonSound", "buttonMuted"};
        QCOMPARE(shown(), QStringList{"buttonMusic"});
        QList<QPair<bool, bool>> settings;
        for (const QString& step : cycle) {
            QCOMPARE(shown(), QStringList{step});
            // The signal is invoked by name, as a real click would emit it. The call returns false
            // if the item has no such signal.
            QVERIFY(QMetaObject::invokeMethod(child(button.get(), step), "clicked"));
            settings.append({sounds->disabledMusic(), sounds->disabled()});
        }
        // Each pair is music off, then sound off, read after a press. The first press silences the
        // music, the second everything, and the third turns both on again.
        QCOMPARE(settings, (QList<QPair<bool, bool>>{{true, false}, {true, true}, {false, false}}));
        QCOMPARE(shown(), QStringList{"buttonMusic"});
        // The last press must also have reached the store, so that both flags read false there.
        QCOMPARE(LocalStore::getInstance()->flag(SSounds::KEY_DISABLED), false);
        QCOMPARE(LocalStore::getInstance()->flag(SSounds::KEY_DISABLED_MUSIC), false);
    }

    // Covers the three steps of the cycle; sound off with music on is not among them.
    void soundButtonShowsTheStepOfTheSettings_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("disabledMusic");
        QTest::addColumn<QString>("button");
        QTest::newRow("all on") << false << false << "buttonMusic";
        QTest::newRow("music off") << false << true << "buttonSound";
        QTest::newRow("all off") << true << true << "buttonMuted";
    }

    void soundButtonShowsTheStepOfTheSettings()
    {
        QFETCH(bool, disabled);
        QFETCH(bool, disabledMusic);
        QFETCH(QString, button);
        SSounds::getInstance()->setDisabled(disabled);
        SSounds::getInstance()->setDisabledMusic(disabledMusic);
        // Created after the settings, because the test is about the step a new button starts with.
        // The names returned by shownButton match those of the QML items used in the test above.
        GSoundsButton sounds;
        QCOMPARE(sounds.shownButton(), button);
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
