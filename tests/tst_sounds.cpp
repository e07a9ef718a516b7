/*
 * Checks which sound effects start, how often and for how long, and how music players are created,
 * looped, stopped and switched off. Effect positions follow the manual clock set in initTestCase,
 * so a test moves playback on by advancing that clock instead of waiting. The singletons and the
 * store are shared by the tests, so init resets them before the next one and musicUrl gives tests
 * and rows their own URLs. Effects are counted by Starts through the assets' started signal; music
 * is examined through the player that playerFor returns. The last tests go through QML and through
 * a local HTTP server.
 */
#include "FakeServer.h"
#include "global/LocalStore.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "sounds/SSounds.h"
#include "sounds/SSoundsGame.h"
#include "sounds/SoundPlayer.h"

#include <QFile>
#include <QMediaPlayer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// A statically linked QML module needs this reference to its plugin. Without it the linker may
// drop the plugin, and the import in offeredToQml would not resolve.
Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
// Added by hand to the names that the two effects() lists return, so that the shared checks cover
// them too. The strings are lookup keys handed to the library unchanged, so their spelling has to
// stay as it is.
const QStringList QUEST_SOUNDS = {QStringLiteral("new_quest"), QStringLiteral("progres_quest"),
                                  QStringLiteral("end_of_time_quest")};

// Serves both as the rows of the data tests and as the set that Starts watches. A name that came
// twice would give two rows with one tag but a single spy, because emplace leaves an existing key
// alone.
QStringList everyEffect()
{
    return SSounds::effects() + SSoundsGame::effects() + QUEST_SOUNDS;
}

// Gives the library's own object, the same pointer at each lookup. That is what lets a spy
// connected here see the starts that SSounds and SSoundsGame cause.
SoundAsset* asset(const QString& name)
{
    return ArtLibrary::getInstance()->sound(name);
}

// Counts the starts of every effect, so a test can say which sounded and how often.
class Starts
{
public:
    // Counting begins with construction, so a test creates the counter before the starts it wants
    // counted and after those it wants left out. Each name has to resolve to an asset, because a
    // spy needs a real object to connect to.
    Starts()
    {
        for (const QString& name : everyEffect())
            _spies.emplace(name, std::make_unique<QSignalSpy>(asset(name), &SoundAsset::started));
    }
    // at() throws for a name that is not watched, so a misspelt name cannot pass for an effect
    // that did not start.
    int of(const QString& name) const { return int(_spies.at(name)->count()); }
    // Read together with of() it shows that nothing else sounded: of(win) == 1 and total() == 1
    // mean one start of win and none of another effect.
    int total() const
    {
        int sum = 0;
        for (const auto& [name, spy] : _spies)
            sum += int(spy->count());
        return sum;
    }

private:
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the map owns it through a
    // pointer. The spies disconnect when the counter goes out of scope at the end of a test.
    std::map<QString, std::unique_ptr<QSignalSpy>> _spies;
};
}

class TestSounds : public QObject
{
    Q_OBJECT

private:
    // One instance serves the whole process, so what a test sets here lasts until init or another
    // test changes it.
    SSounds* sounds() { return SSounds::getInstance(); }
    LocalStore* store() { return LocalStore::getInstance(); }

    // A URL of its own for every test, so that no test finds the player of another.
    QString musicUrl(const QString& name = QStringLiteral("lobby"))
    {
        // A test without a data function has no tag, which leaves an empty part: in
        // onePlayerPerUrl the name lobby ends the URL with onePlayerPerUrl__lobby.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        // The path is the same embedded wave file for each URL; the query alone makes them differ
        // as keys for playerFor.
        return QStringLiteral("qrc:/Tidewarden/art/sounds/win.wav?%1_%2_%3")
            .arg(QString::fromLatin1(QTest::currentTestFunction()), tag, name);
    }

private slots:
    // Runs once, before the first test. Test mode has to be on before something asks for a storage
    // path, or the user's own settings would be used. The manual clock stands still between calls
    // of advance, which is why positions can be compared to the exact millisecond.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Clock::get()->useManual();
    }

    // Runs before each test and each data row. An empty store reads as sounds and music on, so a
    // test may end with either switched off.
    void init()
    {
        store()->clearForTests();
        // Without an argument this stops the active music and leaves no active player, so
        // switching the settings in the next test cannot restart old music.
        sounds()->stopURL();
        // Every sound of an earlier test has ended.
        Clock::get()->advance(60000);
    }

    // noEffectSoundsWhileSoundsAreOff_data calls this too, so a change of the column changes both
    // tests. newRow copies the tag, so the temporary text behind qPrintable may end with the
    // statement.
    void everyEffectIsAShortEmbeddedSound_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : everyEffect())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyEffectIsAShortEmbeddedSound()
    {
        QFETCH(QString, name);
        QVERIFY(ArtLibrary::getInstance()->hasSound(name));
        SoundAsset* sound = asset(name);
        QVERIFY(sound);
        QVERIFY(sound->isLoaded());
        // Both bounds are inclusive. The upper one also keeps an effect far shorter than the 60000
        // ms that init lets pass, so none can reach into the next test.
        QVERIFY2(sound->lengthMs() >= 30 && sound->lengthMs() <= 2000, qPrintable(QString::number(sound->lengthMs())));
        // A second lookup has to find the same object. A new one would send its own started
        // signal, and Starts would be listening to the wrong asset.
        QCOMPARE(asset(name), sound);
    }

    void unknownSoundIsNoSound()
    {
        QVERIFY(!ArtLibrary::getInstance()->hasSound(QStringLiteral("foghorn")));
        // One call covers one warning, and the test fails if that warning does not come. It is
        // therefore repeated before the second lookup, which play() makes.
        QTest::ignoreMessage(QtWarningMsg, "ArtLibrary.sound, unknown class : foghorn");
        QCOMPARE(asset(QStringLiteral("foghorn")), nullptr);
        QTest::ignoreMessage(QtWarningMsg, "ArtLibrary.sound, unknown class : foghorn");
        QVERIFY(sounds()->play(QStringLiteral("foghorn")).isNull());
    }

    void playStartsTheSoundOnceFromItsBeginning()
    {
        const qint64 length = asset(SSounds::win)->lengthMs();
        Starts starts;
        const SoundChannel channel = sounds()->play(SSounds::win);
        QVERIFY(!channel.isNull());
        QCOMPARE(starts.of(SSounds::win), 1);
        QCOMPARE(starts.total(), 1);
        QCOMPARE(channel.position(), 0);
        QVERIFY(channel.isPlaying());
        Clock::get()->advance(250);
        QCOMPARE(channel.position(), 250);
        // 250 + length ms have now passed since the start, but the position stops at length
        // instead of running on with the clock.
        Clock::get()->advance(length);
        QCOMPARE(channel.position(), length);
        QVERIFY(!channel.isPlaying());
    }

    // stop() freezes the position at the moment of the call: 120 ms are played, 500 more pass, and
    // it still reads 120. A second stop() must not move it. The sound has to be at least 120 ms
    // long for this to hold.
    void stoppedChannelKeepsItsPosition()
    {
        SoundChannel channel = sounds()->play(SSounds::loose);
        Clock::get()->advance(120);
        channel.stop();
        Clock::get()->advance(500);
        QCOMPARE(channel.position(), 120);
        QVERIFY(!channel.isPlaying());
        channel.stop();
        QCOMPARE(channel.position(), 120);
    }

    void effectsOverlap()
    {
        QList<SoundChannel> channels;
        for (int i = 0; i < SoundAsset::MAX_VOICES; ++i) {
            channels << sounds()->play(SSounds::win);
            // The 10 ms steps give the voices different ages, so that there is one oldest. The
            // sound must outlast MAX_VOICES steps, or the first voice would have ended by itself
            // before the extra start.
            Clock::get()->advance(10);
        }
        for (const SoundChannel& channel : channels)
            QVERIFY(channel.isPlaying());
        // One start more than there are voices cuts the oldest off, and only that one.
        const SoundChannel newest = sounds()->play(SSounds::win);
        QVERIFY(newest.isPlaying());
        QVERIFY(!channels.first().isPlaying());
        // A voice that is cut off reports the full length, like a sound that ran out. That differs
        // from stop(), which keeps the position reached.
        QCOMPARE(channels.first().position(), asset(SSounds::win)->lengthMs());
        for (int i = 1; i < channels.size(); ++i)
            QVERIFY(channels.at(i).isPlaying());
    }

    void noEffectSoundsWhileSoundsAreOff_data() { everyEffectIsAShortEmbeddedSound_data(); }

    void noEffectSoundsWhileSoundsAreOff()
    {
        QFETCH(QString, name);
        sounds()->setDisabled(true);
        Starts starts;
        // play() shows the refusal by a null channel. The calls after it return nothing that is
        // looked at here, so the counter has to show that they stayed silent.
        QVERIFY(sounds()->play(name).isNull());
        SSoundsGame::getInstance()->playFire();
        sounds()->playPlusMoney();
        sounds()->playMinusMoney();
        QCOMPARE(starts.total(), 0);
    }

    // Switching sounds takes the music setting along. One call writes both keys and sends each
    // signal once, and setting the value that already holds sends none: off, off, on gives the
    // counts 1, 1, 2.
    void soundSwitchSetsBothSettings()
    {
        QSignalSpy soundChanged(sounds(), &SSounds::disabledChanged);
        QSignalSpy musicChanged(sounds(), &SSounds::disabledMusicChanged);
        sounds()->setDisabled(true);
        QVERIFY(sounds()->disabled());
        QVERIFY(sounds()->disabledMusic());
        // The two keys are capitalised differently and have to stay so, since an earlier run's
        // choice is read back under them.
        QCOMPARE(store()->value(QStringLiteral("disabledsound")), QVariant(true));
        QCOMPARE(store()->value(QStringLiteral("disabledMusic")), QVariant(true));
        QCOMPARE(soundChanged.count(), 1);
        QCOMPARE(musicChanged.count(), 1);

        sounds()->setDisabled(true);
        QCOMPARE(soundChanged.count(), 1);
        QCOMPARE(musicChanged.count(), 1);

        sounds()->setDisabled(false);
        QCOMPARE(store()->value(QStringLiteral("disabledsound")), QVariant(false));
        QCOMPARE(store()->value(QStringLiteral("disabledMusic")), QVariant(false));
        QCOMPARE(soundChanged.count(), 2);
        QCOMPARE(musicChanged.count(), 2);
    }

    void musicSwitchLeavesTheSounds()
    {
        QSignalSpy soundChanged(sounds(), &SSounds::disabledChanged);
        QSignalSpy musicChanged(sounds(), &SSounds::disabledMusicChanged);
        sounds()->setDisabledMusic(true);
        QVERIFY(sounds()->disabledMusic());
        QVERIFY(!sounds()->disabled());
        QCOMPARE(store()->value(QStringLiteral("disabledMusic")), QVariant(true));
        // Invalid is not the same as false: changing the music must not write the sound key at
        // all.
        QVERIFY(!store()->value(QStringLiteral("disabledsound")).isValid());
        QCOMPARE(soundChanged.count(), 0);
        QCOMPARE(musicChanged.count(), 1);
        sounds()->setDisabledMusic(true);
        QCOMPARE(musicChanged.count(), 1);
        QVERIFY(!sounds()->play(SSounds::click).isNull());
    }

    // The settings are what the store holds: a previous run's choice is read back, and a key
    // that was never written reads as on.
    void settingsAreReadFromTheStore_data()
    {
        QTest::addColumn<QVariant>("storedSound");
        QTest::addColumn<QVariant>("storedMusic");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("disabledMusic");
        // An invalid QVariant stands for a key that is absent; the test then skips setValue
        // instead of storing an empty value.
        QTest::newRow("never written") << QVariant() << QVariant() << false << false;
        QTest::newRow("all off") << QVariant(true) << QVariant(true) << true << true;
        QTest::newRow("music off") << QVariant(false) << QVariant(true) << false << true;
        // Values may come back from the settings file as text. The text false has to convert to
        // false; a check for a non-empty value would take it for true.
        QTest::newRow("as read from the file") << QVariant(QStringLiteral("true")) << QVariant(QStringLiteral("false"))
                                               << true << false;
    }

    void settingsAreReadFromTheStore()
    {
        QFETCH(QVariant, storedSound);
        QFETCH(QVariant, storedMusic);
        QFETCH(bool, disabled);
        QFETCH(bool, disabledMusic);
        // The values go straight into the store and not through the setters, so SSounds must not
        // go on using a value left from an earlier row.
        if (storedSound.isValid())
            store()->setValue(QStringLiteral("disabledsound"), storedSound);
        if (storedMusic.isValid())
            store()->setValue(QStringLiteral("disabledMusic"), storedMusic);
        QCOMPARE(sounds()->disabled(), disabled);
        QCOMPARE(sounds()->disabledMusic(), disabledMusic);
        QCOMPARE(sounds()->play(SSounds::click).isNull(), disabled);
    }

    void coinSoundIsNotRestartedWhileMoreThanItsMarginIsLeft_data()
    {
        // The second request comes this many ms after the first. It is dropped while more than 100
        // ms of the running sound are left. With a length of 600, a request at 499 leaves 101 and
        // the count stays 1, while one at 500 leaves 100 and makes it 2. The early row needs a
        // sound longer than 200 ms.
        const qint64 length = asset(SSounds::plusmoney)->lengthMs();
        QTest::addColumn<qint64>("after");
        QTest::addColumn<int>("starts");
        // The value must have the column's exact type, hence the cast of the literal.
        QTest::newRow("at once") << qint64(0) << 1;
        QTest::newRow("early") << qint64(100) << 1;
        // Minus and plus bind tighter than the stream operator, so the row receives length - 101
        // and then 1.
        QTest::newRow("just over 100 ms left") << length - 101 << 1;
        QTest::newRow("100 ms left") << length - 100 << 2;
        QTest::newRow("at its end") << length << 2;
        QTest::newRow("long after") << length + 5000 << 2;
    }

    void coinSoundIsNotRestartedWhileMoreThanItsMarginIsLeft()
    {
        QFETCH(qint64, after);
        QFETCH(int, starts);
        Starts counted;
        sounds()->playPlusMoney();
        Clock::get()->advance(after);
        sounds()->playPlusMoney();
        QCOMPARE(counted.of(SSounds::plusmoney), starts);
        QCOMPARE(counted.total(), starts);
    }

    void manyIncreasesStartTheCoinSoundOnce()
    {
        const qint64 length = asset(SSounds::plusmoney)->lengthMs();
        Starts starts;
        sounds()->playPlusMoney();
        Clock::get()->advance(50);
        sounds()->playPlusMoney();
        Clock::get()->advance(50);
        sounds()->playPlusMoney();
        QCOMPARE(starts.of(SSounds::plusmoney), 1);
        // Requests came at 0, 50 and 100 ms; this moves the clock to length - 50. With 50 ms left
        // a new start is due, which shows that the margin is measured from the last start and not
        // from the last dropped request. The request right after it is dropped again, as the new
        // sound has its full length ahead.
        Clock::get()->advance(length - 100 - 50);
        sounds()->playPlusMoney();
        QCOMPARE(starts.of(SSounds::plusmoney), 2);
        sounds()->playPlusMoney();
        QCOMPARE(starts.of(SSounds::plusmoney), 2);
    }

    // No time passes between the four requests. The second one of each kind is held back by its
    // own running sound, and the other kind's start in between does not change that.
    void eachCoinSoundHasItsOwnChannel()
    {
        Starts starts;
        sounds()->playPlusMoney();
        sounds()->playMinusMoney();
        sounds()->playMinusMoney();
        sounds()->playPlusMoney();
        QCOMPARE(starts.of(SSounds::plusmoney), 1);
        QCOMPARE(starts.of(SSounds::minusmoney), 1);
    }

    // A coin sound asked for while sounds are off leaves nothing behind: once they are on
    // again, the next money change sounds at once.
    void coinSoundAfterSoundsComeBackStartsAtOnce()
    {
        Starts starts;
        sounds()->playMinusMoney();
        sounds()->setDisabled(true);
        Clock::get()->advance(50);
        sounds()->playMinusMoney();
        sounds()->setDisabled(false);
        // Still the one start from before the switch: the request made while sounds were off is
        // not made up for later.
        QCOMPARE(starts.of(SSounds::minusmoney), 1);
        // The clock now stands 50 ms past the end of the first sound, so the next request has
        // nothing left to wait for.
        Clock::get()->advance(asset(SSounds::minusmoney)->lengthMs());
        sounds()->playMinusMoney();
        QCOMPARE(starts.of(SSounds::minusmoney), 2);
    }

    // The rows sit on both sides of each bound: below 0.6 is fire, from 0.6 to below 0.8 fire2,
    // from 0.8 fire3. A bound belongs to the sound above it. Evenly spread draws thus give 60, 20
    // and 20 percent.
    void shotSoundByDraw_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("sound");
        QTest::newRow("0") << 0.0 << SSoundsGame::fire;
        QTest::newRow("0.5999") << 0.5999 << SSoundsGame::fire;
        QTest::newRow("0.6") << 0.6 << SSoundsGame::fire2;
        QTest::newRow("0.7999") << 0.7999 << SSoundsGame::fire2;
        QTest::newRow("0.8") << 0.8 << SSoundsGame::fire3;
        QTest::newRow("0.9999") << 0.9999 << SSoundsGame::fire3;
    }

    void shotSoundByDraw()
    {
        QFETCH(double, draw);
        QFETCH(QString, sound);
        QCOMPARE(SSoundsGame::fireFor(draw), sound);
    }

    void playFireSoundsTheShotOfTheNextDraw_data()
    {
        QTest::addColumn<QString>("sound");
        for (const QString& sound : {SSoundsGame::fire, SSoundsGame::fire2, SSoundsGame::fire3})
            QTest::newRow(qPrintable(sound)) << sound;
    }

    void playFireSoundsTheShotOfTheNextDraw()
    {
        QFETCH(QString, sound);
        // Looks for the first seed whose first draw falls into the range of the wanted sound, so
        // the test does not depend on the numbers that a given seed yields.
        quint32 seed = 1;
        for (;; ++seed) {
            Random::get()->seed(seed);
            if (SSoundsGame::fireFor(Random::get()->unit()) == sound)
                break;
        }
        // The search has used up the first draw. Seeding again puts it back, so playFire draws the
        // very number that was checked.
        Random::get()->seed(seed);
        Starts starts;
        SSoundsGame::getInstance()->playFire();
        QCOMPARE(starts.of(sound), 1);
        QCOMPARE(starts.total(), 1);
    }

    void onePlayerPerUrl()
    {
        const QString lobby = musicUrl(QStringLiteral("lobby"));
        const QString other = musicUrl(QStringLiteral("other"));
        sounds()->playURL(lobby);
        SoundPlayer* player = sounds()->playerFor(lobby);
        QVERIFY(player);
        QCOMPARE(player->url(), lobby);
        QCOMPARE(player->media()->source(), QUrl(lobby));
        QCOMPARE(sounds()->activePlayer(), player);
        QVERIFY(player->isPlaying());

        sounds()->playURL(other);
        QVERIFY(sounds()->playerFor(other) != player);
        QCOMPARE(sounds()->activePlayer(), sounds()->playerFor(other));

        // The player outlives the stop: playing the URL again has to bring back the same object
        // and make it active.
        sounds()->stopURL();
        sounds()->playURL(lobby);
        QCOMPARE(sounds()->playerFor(lobby), player);
        QCOMPARE(sounds()->activePlayer(), player);
        QVERIFY(player->isPlaying());
    }

    void newPlayerPlaysWithTheLoopsAndTransformOfItsCall()
    {
        const QString url = musicUrl();
        sounds()->playURL(url, 3, SoundTransform{0.5});
        SoundPlayer* player = sounds()->playerFor(url);
        QCOMPARE(player->loops(), 3);
        QCOMPARE(player->transform().volume, 0.5);
        QCOMPARE(player->media()->loops(), 3);
        QVERIFY(player->isPlaying());
    }

    // The loops and the transform count just in the call that creates the player. Here the second
    // call's 5 loops and volume 0.2 are ignored, and the player resumes with 3 loops and volume
    // 1.0.
    void knownPlayerResumesWithItsOwnLoops()
    {
        const QString url = musicUrl();
        sounds()->playURL(url, 3);
        sounds()->stopURL(url);
        QVERIFY(!sounds()->playerFor(url)->isPlaying());
        sounds()->playURL(url, 5, SoundTransform{0.2});
        SoundPlayer* player = sounds()->playerFor(url);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->loops(), 3);
        QCOMPARE(player->transform().volume, 1.0);
        QCOMPARE(player->media()->loops(), 3);
    }

    // DEFAULT_LOOPS becomes endless, positive counts stay, and zero or less becomes one play.
    // Negative counts cannot be handed on as they are, because QMediaPlayer::Infinite is itself
    // -1.
    void loopCountGivenToTheStream_data()
    {
        QTest::addColumn<int>("loops");
        QTest::addColumn<int>("plays");
        QTest::newRow("the default repeats until stopped") << SoundPlayer::DEFAULT_LOOPS << int(QMediaPlayer::Infinite);
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("none still plays once") << 0 << 1;
        QTest::newRow("negative still plays once") << -4 << 1;
    }

    void loopCountGivenToTheStream()
    {
        QFETCH(int, loops);
        QFETCH(int, plays);
        QCOMPARE(SoundPlayer::playsFor(loops), plays);
        // Built with false, so that play(loops) is the first start. This player is the test's own
        // and unknown to SSounds.
        SoundPlayer player(musicUrl(), false);
        player.play(loops);
        QCOMPARE(player.media()->loops(), plays);
    }

    void lobbyMusicLoopsByDefault()
    {
        const QString url = musicUrl();
        sounds()->playURL(url);
        QCOMPARE(sounds()->playerFor(url)->loops(), SoundPlayer::DEFAULT_LOOPS);
        QCOMPARE(sounds()->playerFor(url)->media()->loops(), int(QMediaPlayer::Infinite));
    }

    // With music off, playURL still creates the player, keeps its 7 loops and makes it active; it
    // just does not start. Switching music on starts the active player, so no second playURL is
    // needed.
    void musicOffBeforeTheLobbyThenOn()
    {
        const QString url = musicUrl();
        sounds()->setDisabledMusic(true);
        sounds()->playURL(url, 7);
        SoundPlayer* player = sounds()->playerFor(url);
        QVERIFY(player);
        QCOMPARE(sounds()->activePlayer(), player);
        QVERIFY(!player->isPlaying());
        QCOMPARE(player->loops(), 7);

        sounds()->setDisabledMusic(false);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->media()->loops(), 7);
    }

    void switchesStopAndRestartTheMusic_data()
    {
        QTest::addColumn<bool>("soundSwitch");
        QTest::newRow("sounds off and on") << true;
        QTest::newRow("music off and on") << false;
    }

    void switchesStopAndRestartTheMusic()
    {
        QFETCH(bool, soundSwitch);
        const QString url = musicUrl();
        sounds()->playURL(url);
        SoundPlayer* player = sounds()->playerFor(url);
        QVERIFY(player->isPlaying());
        // The first row takes the way through the sound switch, which sets the music setting as
        // well; the second sets the music alone.
        soundSwitch ? sounds()->setDisabled(true) : sounds()->setDisabledMusic(true);
        QVERIFY(!player->isPlaying());
        QCOMPARE(player->media()->playbackState(), QMediaPlayer::StoppedState);
        soundSwitch ? sounds()->setDisabled(false) : sounds()->setDisabledMusic(false);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->media()->loops(), int(QMediaPlayer::Infinite));
    }

    void stopUrl_data()
    {
        QTest::addColumn<QString>("stopped");
        QTest::newRow("the empty text stops the active music") << QString();
        QTest::newRow("the active music's url") << QStringLiteral("lobby");
        QTest::newRow("an url without a player stops the active music") << QStringLiteral("unknown");
    }

    void stopUrl()
    {
        QFETCH(QString, stopped);
        const QString url = musicUrl();
        sounds()->playURL(url);
        // The empty text is passed on as it is. musicUrl would turn it into a URL without a
        // player, and the first row would repeat the third.
        sounds()->stopURL(stopped.isEmpty() ? stopped : musicUrl(stopped));
        QVERIFY(!sounds()->playerFor(url)->isPlaying());
        QCOMPARE(sounds()->activePlayer(), nullptr);
        // Being asked to stop an unknown URL must not create a player for it.
        QCOMPARE(sounds()->playerFor(musicUrl(QStringLiteral("unknown"))), nullptr);

        // With no active music the switches change only the settings.
        sounds()->setDisabledMusic(true);
        sounds()->setDisabledMusic(false);
        QVERIFY(!sounds()->playerFor(url)->isPlaying());
    }

    void stopUrlOfAnotherPlayerStopsThatOne()
    {
        const QString first = musicUrl(QStringLiteral("first"));
        const QString second = musicUrl(QStringLiteral("second"));
        sounds()->playURL(first);
        sounds()->playURL(second);
        sounds()->stopURL(first);
        QVERIFY(!sounds()->playerFor(first)->isPlaying());
        QVERIFY(sounds()->playerFor(second)->isPlaying());
        QCOMPARE(sounds()->activePlayer(), nullptr);
        // The second music still plays but is no longer active, so the call without a URL in init
        // would not reach it. It has to be stopped by its own URL.
        sounds()->stopURL(second);
    }

    // An empty URL gives a player without a stream. Starting and resuming leave it silent, even
    // with automatic start requested, while the loop count is still kept.
    void playerWithoutUrlNeverSounds()
    {
        SoundPlayer player(QString(), true);
        QVERIFY(!player.hasStream());
        QVERIFY(!player.isPlaying());
        player.play(3);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.loops(), 3);
        player.stop();
        player.resume();
        QVERIFY(!player.isPlaying());
    }

    void playerStartsByItselfUnlessToldNot()
    {
        SoundPlayer playing(musicUrl(QStringLiteral("auto")));
        QVERIFY(playing.isPlaying());
        QCOMPARE(playing.loops(), SoundPlayer::DEFAULT_LOOPS);
        SoundPlayer waiting(musicUrl(QStringLiteral("manual")), false);
        QVERIFY(!waiting.isPlaying());
        QCOMPARE(waiting.media()->source(), QUrl(musicUrl(QStringLiteral("manual"))));
    }

    // The sound button and the screens reach the settings and the effects from QML.
    void offeredToQml()
    {
        QQmlEngine engine;
        // The QML module lies in the resources below this path, which the engine must know before
        // the component resolves its import.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // clicked is evaluated once while the object is created, so it holds the result from
        // before the functions below change the settings.
        component.setData("import QtQuick\nimport Tidewarden\nQtObject {\n"
                          "property bool clicked: !SSounds.play('click').isNull\n"
                          "function musicOff() { SSounds.disabledMusic = true }\n"
                          "function soundsOff() { SSounds.disabled = true }\n"
                          "function shoot() { SSoundsGame.playFire() } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY(root->property("clicked").toBool());
        // The music goes first: the sound switch also turns the music off, so the reverse order
        // could not show that musicOff leaves the sounds on.
        QMetaObject::invokeMethod(root.get(), "musicOff");
        QVERIFY(sounds()->disabledMusic());
        QVERIFY(!sounds()->disabled());
        QMetaObject::invokeMethod(root.get(), "soundsOff");
        QVERIFY(sounds()->disabled());
        Starts starts;
        QMetaObject::invokeMethod(root.get(), "shoot");
        QCOMPARE(starts.total(), 0);
    }

    // Music from the static-content server is fetched in the background and then handed to the
    // stream; a start asked for meanwhile takes effect when it arrives.
    void musicFromTheNetworkIsFetchedFirst()
    {
        FakeServer server;
        QFile music(QStringLiteral(":/Tidewarden/art/sounds/win.wav"));
        QVERIFY(music.open(QIODevice::ReadOnly));
        const QString path = QStringLiteral("/tidewarden/assets/sounds/lobby.mp3");
        server.serve(path, music.readAll(), 200, "audio/wav");
        const QString url = server.httpBase() + path;

        sounds()->playURL(url);
        SoundPlayer* player = sounds()->playerFor(url);
        // isPlaying tells that a start was asked for and not stopped, not that data has arrived.
        // That is how it can be true while isLoaded is false.
        QVERIFY(!player->isLoaded());
        QVERIFY(player->isPlaying());
        QVERIFY(server.waitForHttpRequests(1));
        QTRY_VERIFY(player->isLoaded());
        QVERIFY(player->media()->sourceDevice());
        QVERIFY(player->isPlaying());
        QCOMPARE(server.httpRequestsTo(path).size(), 1);

        sounds()->stopURL(url);
        sounds()->playURL(url);
        // The fetched data stays with the player, so starting again after a stop sends no second
        // request.
        QCOMPARE(server.httpRequestsTo(path).size(), 1);
    }

    // Music from an address that serves nothing plays nothing, breaks nothing and is not asked
    // for again.
    void unservedMusicFailsQuietly()
    {
        FakeServer server;
        const QString path = QStringLiteral("/tidewarden/assets/sounds/missing.mp3");
        server.serve(path, QByteArray(), 404);
        const QString url = server.httpBase() + path;
        SoundPlayer player(url, false);
        // Connected before play(), so that the result of the fetch is recorded whenever it comes.
        QSignalSpy fetched(&player, &SoundPlayer::fetched);
        player.play();
        QVERIFY(fetched.wait());
        // The signal's argument tells whether the fetch succeeded; the 404 makes it false.
        QCOMPARE(fetched.first().at(0).toBool(), false);
        QVERIFY(!player.isLoaded());
        player.stop();
        player.resume();
        QCOMPARE(server.httpRequestsTo(path).size(), 1);
    }
};

// The class is declared in a source file, so its moc output has to be included below the full
// declaration.
QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
