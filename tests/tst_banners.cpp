/*
 * Drives the banner code through a fake lobby connection: banner and tournament lists are pushed
 * as server messages, banners are asked for with SBanners::next(), and the selection, the side
 * effects and the view are then checked. A banner has to pass its event, its own condition and the
 * profile's hook before it is selected, and one counter shared by all events decides whose turn it
 * is. The banner list, the counter, the last event asked for and the tournament live in singletons
 * that outlast a test, so tests that depend on the turn call rewindRotation() first. Effects are
 * recorded by a fake social network, by hooks and by the queue of pop-ups, and effects() turns
 * them into text lines. Test functions run in the order they are declared, and two of them need
 * their place: the first one, and the hover test before the clicks.
 */
#include "LobbyWire.h"

#include "SocState.h"
#include "components/CC.h"
#include "components/popups/PopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "connections/servers/Banner.h"
#include "connections/servers/SBanners.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "promos/GroupBanner.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// The tournament window is not built yet; this stands in its registry slot.
class TournamentWindow : public PopUp
{
    Q_OBJECT
};

// The social network of the lobby tests, also telling when it was asked to start.
class StartableSocialNetwork : public FakeSocialNetwork
{
    Q_OBJECT
public:
    bool init(QVariantMap* parameters) override
    {
        // Keeps the pointer, not a copy of the map, so that effects() can tell whether the very
        // map held by the profile was handed over.
        inits.append(parameters);
        return true;
    }
    QList<QVariantMap*> inits;
};

SBanners* banners()
{
    return SBanners::getInstance();
}

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

TidewardenProfile* profile()
{
    return TidewardenProfile::getInstance();
}

ProfileHooks& hooks()
{
    return profile()->hooks();
}

QString jsonText(const QJsonValue& value)
{
    // A value that is neither an array nor an object comes out as "{}", because toObject() gives
    // an empty object for it. The compact form has no spaces or line breaks, so texts built here
    // can be compared exactly with what a banner holds.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// A banner's line as a locale's text: a JSON array of strings.
QString lines(const QStringList& strings)
{
    return jsonText(QJsonArray::fromStringList(strings));
}

// A server text with a text for English only.
QString english(const QString& text)
{
    // Used around lines() this encodes twice: the line "Fan page" becomes ["Fan page"], and that
    // text is then a string value, {"en_US":"[\"Fan page\"]"}. The reader has to parse the outer
    // object first and the string inside it after that.
    return jsonText(QJsonObject{{"en_US", text}});
}

QJsonObject banner(int type, int eventType, const QString& text = {}, const QString& info = {})
{
    return {{"type", type}, {"eventType", eventType}, {"text", text}, {"info", info}};
}

// "type/eventType" for each banner.
QJsonArray bannerList(const QStringList& banners)
{
    // "2/1" gives type 2, event type 1 and the English line "offer 2/1". The texts differ from
    // item to item, but two equal items in one list give equal banners.
    QJsonArray list;
    for (const QString& item : banners)
        list.append(banner(item.section('/', 0, 0).toInt(), item.section('/', 1, 1).toInt(),
                           english(lines({QStringLiteral("offer ") + item}))));
    return list;
}

int selectedType()
{
    // 0 stands for no selection. The types used in these tests start at 1, so 0 cannot be mistaken
    // for a banner.
    return banners()->selectedItem() ? banners()->selectedItem()->type() : 0;
}

QStringList queuedClasses()
{
    QStringList names;
    for (QObject* popUp : popUps()->queued())
        names << QString::fromUtf8(popUp->metaObject()->className());
    return names;
}
}

// The banner list on the wire and its rotation, each banner type's condition and action, and the
// banner view that follows the selected banner.
class TestBanners : public QObject
{
    Q_OBJECT

private:
    // Stands in for the lobby server: messages are pushed through it, and its HTTP server hands
    // out the locale files.
    LobbyWire _wire;
    // Created with the fixture and given to it as a child in initTestCase(). The profile's factory
    // returns this same object, so what the banner code does to the network can be read here.
    StartableSocialNetwork* _social = new StartableSocialNetwork();
    // The hooks that ran, by name and in the order of their calls; the veto hook adds the banner
    // type it was asked about. init() empties it before each test.
    QStringList _hooksCalled;
    QQmlEngine* _engine = nullptr;
    // As a member it is destroyed before the QObject base deletes its children, so the window goes
    // before the QML engine does.
    std::unique_ptr<QQuickWindow> _window;

    // Callers read the new list straight after this call without waiting, so push() has to have
    // delivered the message when it returns. Once an event has been asked for, a new list also
    // selects again at once, which can move the counter.
    void setPopups(const QJsonArray& list) { _wire.push(QStringLiteral("setPopups"), list); }

    void setTournament(int id, bool enabled)
    {
        // Id 0 means no tournament and is sent as an empty list, in which case the enabled
        // argument plays no part.
        const QJsonArray list = id == 0 ? QJsonArray{}
                                        : QJsonArray{QJsonObject{{"id", id}, {"name", english(QStringLiteral("Cup"))}, {"isActive", enabled}}};
        _wire.push(QStringLiteral("setTournaments"), list);
        // By default a failed check marks the running test as failed but returns from this helper
        // only; the calling test goes on with its next line.
        QCOMPARE(STournament::getInstance()->id(), id);
        if (id != 0)
            QCOMPARE(STournament::getInstance()->enabled(), enabled);
    }

    void addHook(ProfileHook<void()>& hook)
    {
        // The name is copied into the lambda, so the hook object is not needed when it is called.
        // The lambda also holds this fixture's pointer; cleanup() clears the hooks that the tests
        // set.
        hook.set([this, name = QString::fromLatin1(hook.name())] { _hooksCalled << name; });
    }

    void addRequiredBannerHook(bool answer)
    {
        ProfileHook<bool(int)>& hook = hooks().isRequiredBanner;
        // Logs the type it was asked about, as in "isRequiredBanner 2", and gives the fixed
        // answer. Setting it a second time replaces the earlier answer, which the veto test relies
        // on when it turns false into true.
        hook.set([this, name = QString::fromLatin1(hook.name()), answer](int type) {
            _hooksCalled << name + QLatin1Char(' ') + QString::number(type);
            return answer;
        });
    }

    // The counter lives as long as the run. This leaves it where the next selection of any list
    // of up to ten suitable banners starts from the first of them, with no banner selected; the
    // last event asked for is the lottery's, which the lists below never offer anything for.
    void rewindRotation()
    {
        // All ten are lottery banners for the lottery-over event, so each suits that event and the
        // index can run from 0 to 9.
        QStringList tenBanners;
        for (int i = 0; i < 10; ++i)
            tenBanners << QStringLiteral("2/%1").arg(Banner::EVENT_LOTTERY_OVER);
        setPopups(bannerList(tenBanners));
        // Ten calls are enough to go once round ten banners. The limit of 20 ends the loop if
        // index 9 never comes up, and the check below then reports it.
        for (int i = 0; i < 20 && banners()->selectedIndex() != 9; ++i)
            banners()->next(Banner::EVENT_LOTTERY_OVER);
        QCOMPARE(banners()->selectedIndex(), 9);
        // The empty list selects again for the lottery-over event, finds nothing and leaves the
        // counter in place. The next successful selection would be number 10, which lies past the
        // end of a set of up to ten banners, so it wraps to index 0.
        setPopups({});
        QCOMPARE(banners()->selectedItem(), nullptr);
    }

    // The dictionary with English chosen, so that server texts are read for "en_US".
    void chooseEnglish()
    {
        _wire.server.serve(QStringLiteral("/locale/locals.xml"), "<list><locale id=\"en_US\" xml=\"en_US.xml\"/></list>");
        _wire.server.serve(QStringLiteral("/locale/en_US.xml"), "<texts><guest>Guest</guest></texts>");
        SLocals* locals = SLocals::getInstance();
        // The spy is set up before the load starts, so the signal cannot be missed however early
        // it comes.
        QSignalSpy complete(locals, &SLocals::complete);
        locals->loadLocals(_wire.server.httpBase() + QStringLiteral("/locale/locals.xml"));
        QVERIFY(complete.wait());
        QSignalSpy change(locals, &SLocals::change);
        locals->setSelectedId(QStringLiteral("en_US"));
        // The change may be signalled inside setSelectedId() or later. wait() only returns true
        // for a new signal, so on its own it would time out if the signal had already come; the
        // count is looked at first.
        QVERIFY(change.count() == 1 || change.wait());
        QCOMPARE(locals->selectedId(), QStringLiteral("en_US"));
    }

    // What the actions did, in order.
    QStringList effects() const
    {
        // The lines are grouped by kind: hooks, pop-ups, social start, invitations, opened
        // addresses. They do not follow time across the groups, so a social start that happened
        // before a hook call is still listed after it.
        QStringList done = _hooksCalled;
        for (QObject* popUp : popUps()->queued()) {
            if (qobject_cast<GroupShop*>(popUp))
                done << QStringLiteral("shop tab %1").arg(SProducts::getInstance()->selectedIndexTab());
            else if (qobject_cast<TournamentWindow*>(popUp))
                done << QStringLiteral("tournament window");
        }
        // However often the network was started, this adds one line, about the last start. The
        // number at its end is 1 when the pointer passed was the address of the profile's own
        // parameters, and 0 otherwise.
        if (!_social->inits.isEmpty())
            done << QStringLiteral("social init with the start-up parameters %1").arg(_social->inits.last() == &profile()->parameters());
        for (const auto& invitation : _social->invitations)
            done << QStringLiteral("invite %1 | %2 | %3").arg(invitation.message, invitation.title, invitation.uid);
        for (const QString& url : _social->openedUrls)
            done << QStringLiteral("open ") + url;
        return done;
    }

    std::unique_ptr<GroupBanner> createView()
    {
        // The QML text is compiled on the spot, with the module found through the import path set
        // in initTestCase(). The item has no parent yet, so the view starts off the stage, and the
        // caller owns it. On a failure the QML errors are printed and the result is null, which
        // the tests check first.
        QQmlComponent component(_engine);
        component.setData("import Tidewarden\nGroupBanner {}", QUrl());
        std::unique_ptr<GroupBanner> view(qobject_cast<GroupBanner*>(component.create()));
        if (!view)
            qWarning() << component.errorString();
        return view;
    }

    void putOnStage(QQuickItem* view)
    {
        // Being on the stage means having a parent item in the window. The offset of 20 leaves a
        // margin round the view, so that the pointer can also be beside it.
        view->setParentItem(_window->contentItem());
        view->setPosition(QPointF(20, 20));
    }

    static QString labelOf(QQuickItem* view)
    {
        auto* label = view->findChild<QQuickItem*>(QStringLiteral("label"));
        // A missing label gives a text of its own, so a failed comparison tells it apart from a
        // label that is empty.
        return label ? label->property("text").toString() : QStringLiteral("(no label)");
    }

    // Selects, for the game-over event, the one banner of this text and type.
    void selectBanner(const QString& text, int type = Banner::HAPPY_HOUR)
    {
        // With a single suitable banner the counter has nowhere else to go, so the result does not
        // depend on earlier tests and no rewind is needed. The type must be one whose condition
        // holds at that moment.
        setPopups(QJsonArray{banner(type, Banner::EVENT_GAME_OVER, text)});
        banners()->next(Banner::EVENT_GAME_OVER);
        QVERIFY(banners()->selectedItem());
        QCOMPARE(banners()->selectedItem()->text(), text);
    }

    // Selects nothing: no banner suits the tournament's game over.
    void selectNothing()
    {
        setPopups({});
        // This also makes the tournament's game over the last event asked for. A list of game-over
        // banners pushed afterwards selects nothing by itself, so in selectBanner() the selection
        // comes from its call of next().
        banners()->next(Banner::EVENT_TOURNAMENT_GAME_OVER);
        QCOMPARE(banners()->selectedItem(), nullptr);
    }

private slots:
    void initTestCase()
    {
        _social->setParent(this);
        StartableSocialNetwork* social = _social;
        // The factory is set before preinitialize() and hands out the fixture's own object rather
        // than a new one. The lambda captures a local copy of the pointer, not the fixture.
        profile()->setSocClass([social] { return static_cast<ISoc*>(social); });
        _wire.start();
        tidewarden::getInstance()->preinitialize();
        QVERIFY(!profile()->parameters().isEmpty());
        SProducts::getInstance();
        SBanners::getInstance();
        CC::GroupTournament.setClass<TournamentWindow>();
        // Needs the wire started above, because the locale files come from its HTTP server.
        chooseEnglish();
        _engine = new QQmlEngine(this);
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
        _window = std::make_unique<QQuickWindow>();
        _window->resize(600, 200);
        _window->show();
        // The view tests send real mouse events to this window, so it has to be on screen before
        // they run.
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

    void init()
    {
        // Brings back a common start: no pop-ups, not a VIP, no recorded effects, network not
        // started. The banner list, the counter and the current tournament are left as they were;
        // a test that changes the tournament sends it away itself.
        _wire.emptyPopUps();
        SLobby::getInstance()->userInfo()->setVip(false);
        STournament::getInstance()->setEntered(false);
        _hooksCalled.clear();
        _social->inits.clear();
        _social->invitations.clear();
        _social->openedUrls.clear();
        _social->setState(SocState::WAIT);
    }

    void cleanup()
    {
        // A veto left in place would keep banners from being selected in later tests, and a
        // leftover menu hook would add its name to their effects.
        hooks().isRequiredBanner.clear();
        hooks().showLottery.clear();
        hooks().showSingleGame.clear();
    }

    // Runs first: no event has asked for a banner yet in this run.
    void aListBeforeAnyEventSelectsNothing()
    {
        QCOMPARE(banners()->selectedIndex(), -1);
        QSignalSpy selected(banners(), &SBanners::selectedItemChanged);
        // Both banners would suit a game over, so it is the missing event, not a missing banner,
        // that leaves the selection empty.
        setPopups(bannerList({"1/1", "2/1"}));
        QCOMPARE(banners()->acPopUps()->count(), 2);
        QCOMPARE(banners()->selectedItem(), nullptr);
        QCOMPARE(banners()->selectedIndex(), -1);
        QCOMPARE(selected.count(), 0);
    }

    void aBannerIsReadFromItsElement()
    {
        // The two elements differ in form on purpose: the first has its text as a string and its
        // numbers as numbers, the second has an object and two strings and leaves out the info.
        setPopups(QJsonArray{QJsonObject{{"text", english(lines({"Fan page"}))}, {"type", 7}, {"eventType", 3}, {"info", "http://fans"}},
                             QJsonObject{{"text", QJsonObject{{"en_US", lines({"Object"})}}}, {"type", "2"}, {"eventType", "1"}}});
        QCOMPARE(banners()->acPopUps()->count(), 2);
        const auto* first = banners()->acPopUps()->at<Banner>(0);
        QCOMPARE(first->text(), english(lines({"Fan page"})));
        QCOMPARE(first->type(), Banner::TOURNAMENT);
        QCOMPARE(first->eventType(), Banner::EVENT_TOURNAMENT_GAME_OVER);
        QCOMPARE(first->info(), QStringLiteral("http://fans"));
        // A text sent as an object is kept as its JSON text; numbers may come as texts.
        const auto* second = banners()->acPopUps()->at<Banner>(1);
        QCOMPARE(second->text(), english(lines({"Object"})));
        QCOMPARE(second->type(), Banner::LOTTERY);
        QCOMPARE(second->eventType(), Banner::EVENT_GAME_OVER);
        // A field that was not sent reads as an empty text.
        QCOMPARE(second->info(), QString());
    }

    void aBannersFieldsAreObservable()
    {
        Banner record;
        QSignalSpy text(&record, &Banner::textChanged);
        QSignalSpy type(&record, &Banner::typeChanged);
        // Each value is set twice, and only the first call changes anything, so one signal is
        // expected for each field.
        record.setText(QStringLiteral("a"));
        record.setText(QStringLiteral("a"));
        record.setType(Banner::VIP);
        record.setType(Banner::VIP);
        QCOMPARE(text.count(), 1);
        QCOMPARE(type.count(), 1);
    }

    // A phone keeps neither the fan page nor the quests.
    void aMobileBuildDropsFanPageAndQuests()
    {
        QVERIFY(profile()->isMobile());
        // Types 5 and 8 go whatever their event is. Of the six, "2/1" and "3/1" stay and keep
        // their order, so they are found at positions 0 and 1.
        setPopups(bannerList({"5/1", "2/1", "8/1", "8/3", "5/2", "3/1"}));
        QCOMPARE(banners()->acPopUps()->count(), 2);
        QCOMPARE(banners()->acPopUps()->at<Banner>(0)->type(), Banner::LOTTERY);
        QCOMPARE(banners()->acPopUps()->at<Banner>(1)->type(), Banner::INVITE_FRIENDS);
    }

    void rotation_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("vip");
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<QList<int>>("selected");
        const int GAME = Banner::EVENT_GAME_OVER;
        const int TOURNAMENT_GAME = Banner::EVENT_TOURNAMENT_GAME_OVER;
        // Both banners suit, so the index runs 0, 1 and then wraps from 2 to 0: VIP, lottery, VIP.
        QTest::newRow("VIP and lottery, not a VIP") << QStringList{"1/1", "2/1"} << false << QList<int>{GAME, GAME, GAME}
                                                    << QList<int>{Banner::VIP, Banner::LOTTERY, Banner::VIP};
        // The VIP banner drops out before the counter is applied. One banner is left, so each step
        // wraps to index 0 and the lottery comes up three times.
        QTest::newRow("VIP and lottery, a VIP") << QStringList{"1/1", "2/1"} << true << QList<int>{GAME, GAME, GAME}
                                                << QList<int>{Banner::LOTTERY, Banner::LOTTERY, Banner::LOTTERY};
        QTest::newRow("tournament game over, only game-over banners")
            << QStringList{"1/1", "2/1"} << false << QList<int>{TOURNAMENT_GAME} << QList<int>{0};
        QTest::newRow("three in turn") << QStringList{"2/1", "3/1", "4/1"} << false << QList<int>{GAME, GAME, GAME, GAME}
                                       << QList<int>{Banner::LOTTERY, Banner::INVITE_FRIENDS, Banner::HAPPY_HOUR, Banner::LOTTERY};
        // The counter runs over the suitable banners only. Here these are "2/1" and "4/1", so the
        // index goes 0, 1, 0 although the list has four entries.
        QTest::newRow("banners of another event are passed over")
            << QStringList{"3/3", "2/1", "6/3", "4/1"} << false << QList<int>{GAME, GAME, GAME}
            << QList<int>{Banner::LOTTERY, Banner::HAPPY_HOUR, Banner::LOTTERY};
        // With two events of two banners each, one counter alternates the events' second and
        // first banners where two counters would give each event its banners in turn.
        QTest::newRow("one counter for every event")
            << QStringList{"2/1", "3/3", "4/1", "6/3"} << false << QList<int>{GAME, TOURNAMENT_GAME, GAME, TOURNAMENT_GAME}
            << QList<int>{Banner::LOTTERY, Banner::SINGLE_GAME, Banner::LOTTERY, Banner::SINGLE_GAME};
        // The call in the middle finds nothing and does not use up a turn: the index is 0 for the
        // lottery, stays there, and is 1 for the invitation.
        QTest::newRow("nothing in between keeps the counter")
            << QStringList{"2/1", "3/1"} << false << QList<int>{GAME, TOURNAMENT_GAME, GAME}
            << QList<int>{Banner::LOTTERY, 0, Banner::INVITE_FRIENDS};
        QTest::newRow("one banner every time") << QStringList{"4/1"} << false << QList<int>{GAME, GAME}
                                               << QList<int>{Banner::HAPPY_HOUR, Banner::HAPPY_HOUR};
        QTest::newRow("an empty list") << QStringList{} << false << QList<int>{GAME} << QList<int>{0};
    }

    void rotation()
    {
        QFETCH(QStringList, list);
        QFETCH(bool, vip);
        QFETCH(QList<int>, events);
        QFETCH(QList<int>, selected);
        rewindRotation();
        // Must come before the calls of next(), because the VIP condition is checked when a banner
        // is selected.
        SLobby::getInstance()->userInfo()->setVip(vip);
        // After the rewind the last event is the lottery's, so pushing this list selects nothing
        // and uses no turn. The first next() below therefore starts at index 0.
        setPopups(bannerList(list));
        QList<int> got;
        for (int event : events) {
            QCOMPARE(banners()->next(event), false);
            got << selectedType();
        }
        QCOMPARE(got, selected);
    }

    void nextAlwaysReturnsFalse_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("event");
        QTest::newRow("a banner found") << QStringList{"2/1"} << int(Banner::EVENT_GAME_OVER);
        QTest::newRow("none found") << QStringList{"2/1"} << int(Banner::EVENT_SINGLE_GAME_OVER);
        QTest::newRow("no list") << QStringList{} << int(Banner::EVENT_GAME_OVER);
    }

    void nextAlwaysReturnsFalse()
    {
        QFETCH(QStringList, list);
        QFETCH(int, event);
        setPopups(bannerList(list));
        // The result is the same whether or not a banner was found, so callers have to look at
        // selectedItem() to know.
        QCOMPARE(banners()->next(event), false);
    }

    // When fewer banners suit than the counter has counted, it starts again from the first.
    void theCounterWrapsAgainstAShrinkingSet_data()
    {
        QTest::addColumn<QString>("shrinkBy");
        QTest::newRow("the player becomes a VIP") << "vip";
        QTest::newRow("a shorter list") << "list";
    }

    void theCounterWrapsAgainstAShrinkingSet()
    {
        QFETCH(QString, shrinkBy);
        rewindRotation();
        // The VIP banner comes last, so that the third call reaches index 2 and the player
        // becoming a VIP then removes exactly the banner being shown.
        setPopups(bannerList({"2/1", "3/1", "1/1"}));
        banners()->next(Banner::EVENT_GAME_OVER);
        banners()->next(Banner::EVENT_GAME_OVER);
        banners()->next(Banner::EVENT_GAME_OVER);
        QCOMPARE(selectedType(), Banner::VIP);
        QCOMPARE(banners()->selectedIndex(), 2);
        if (shrinkBy == "vip") {
            SLobby::getInstance()->userInfo()->setVip(true);
            // The next index would be 3, but only two banners suit now, so it wraps to 0. The
            // other branch gets the same result without a call of next().
            banners()->next(Banner::EVENT_GAME_OVER);
        } else {
            // The new list selects again at once for the event asked for last.
            setPopups(bannerList({"2/1", "3/1"}));
        }
        QCOMPARE(banners()->selectedIndex(), 0);
        QCOMPARE(selectedType(), Banner::LOTTERY);
        banners()->next(Banner::EVENT_GAME_OVER);
        QCOMPARE(selectedType(), Banner::INVITE_FRIENDS);
        banners()->next(Banner::EVENT_GAME_OVER);
        QCOMPARE(selectedType(), Banner::LOTTERY);
    }

    // The game-over pop-up asked for event 1; a list that arrives while it is open replaces the
    // banner shown at once.
    void aNewListSelectsAgainForTheLastEvent()
    {
        rewindRotation();
        setPopups(bannerList({"4/1"}));
        banners()->next(Banner::EVENT_GAME_OVER);
        QCOMPARE(selectedType(), Banner::HAPPY_HOUR);
        QSignalSpy selected(banners(), &SBanners::selectedItemChanged);
        // Only the second entry is for event 1. The counter moves on from 0 to 1, past the single
        // suitable banner, and wraps back to it; the selection signal is sent once.
        setPopups(bannerList({"3/3", "2/1"}));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selectedType(), Banner::LOTTERY);
        // A list with nothing for that event takes the banner away.
        setPopups(bannerList({"3/3"}));
        QCOMPARE(banners()->selectedItem(), nullptr);
    }

    // The banners of an earlier list go once nothing shows them any more.
    void theBannersOfAnEarlierListAreReleased()
    {
        selectBanner(english(lines({"first"})));
        QPointer<Banner> shown = banners()->selectedItem();
        setPopups(bannerList({"3/3", "2/1"}));
        // This banner is for event 3, so it was never selected. It is watched to show that
        // unselected banners of an old list go as well.
        QPointer<Banner> passedOver = banners()->acPopUps()->at<Banner>(0);
        QPointer<Banner> selected = banners()->selectedItem();
        QVERIFY(selected && selected != shown);
        setPopups(bannerList({"4/1"}));
        // A deferred deletion waits for the event loop, which does not run between these lines.
        // Sending those events by hand carries it out before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        QVERIFY(!passedOver);
        QVERIFY(!selected);
        QCOMPARE(selectedType(), Banner::HAPPY_HOUR);
    }

    void theVipBannerCondition_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::addColumn<bool>("shopQueued");
        QTest::addColumn<bool>("required");
        QTest::newRow("not a VIP") << false << false << true;
        QTest::newRow("a VIP") << true << false << false;
        QTest::newRow("not a VIP, a shop queued") << false << true << false;
    }

    void theVipBannerCondition()
    {
        QFETCH(bool, vip);
        QFETCH(bool, shopQueued);
        QFETCH(bool, required);
        SLobby::getInstance()->userInfo()->setVip(vip);
        // A shop already waiting in the queue makes the offer unnecessary, so the banner is not
        // required even for a player who is not a VIP.
        if (shopQueued)
            popUps()->push(CC::GroupShop.create());
        // The record is made directly instead of through a list; its condition reads the player
        // and the pop-up queue from the singletons set up above.
        Banner record;
        record.setType(Banner::VIP);
        record.setEventType(Banner::EVENT_GAME_OVER);
        QCOMPARE(record.isRequired(Banner::EVENT_GAME_OVER), required);
        QCOMPARE(record.isRequired(Banner::EVENT_TOURNAMENT_GAME_OVER), false);
    }

    void theTournamentBannerCondition_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("windowQueued");
        QTest::addColumn<bool>("required");
        QTest::newRow("no tournament") << 0 << false << false << false;
        QTest::newRow("a tournament not enabled") << 12 << false << false << false;
        QTest::newRow("an enabled tournament") << 12 << true << false << true;
        QTest::newRow("an enabled tournament, its window queued") << 12 << true << true << false;
    }

    void theTournamentBannerCondition()
    {
        QFETCH(int, id);
        QFETCH(bool, enabled);
        QFETCH(bool, windowQueued);
        QFETCH(bool, required);
        setTournament(id, enabled);
        // Done before the list is pushed and the event asked for, since the condition looks at the
        // queue at the time of the selection.
        if (windowQueued)
            popUps()->push(CC::GroupTournament.create());
        rewindRotation();
        setPopups(bannerList({"7/1"}));
        banners()->next(Banner::EVENT_GAME_OVER);
        QCOMPARE(selectedType(), required ? int(Banner::TOURNAMENT) : 0);
        // Sends the tournament away again, because init() resets only its entered flag and later
        // tests would still find it.
        setTournament(0, false);
    }

    // Without any quest the quests banner does not suit, and fan pages never depend on anything.
    void questsWithoutAnyNeverSuitAndFanPagesAlways_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("required");
        QTest::newRow("quests, none held") << int(Banner::QUESTS) << false;
        // The fan page counts as required even on this mobile build. Dropping it there is done
        // when a list is read, and a record made directly does not go through that.
        QTest::newRow("fan page") << int(Banner::FAN_PAGE_PROMO) << true;
        QTest::newRow("lottery") << int(Banner::LOTTERY) << true;
        QTest::newRow("invite friends") << int(Banner::INVITE_FRIENDS) << true;
        QTest::newRow("happy hour") << int(Banner::HAPPY_HOUR) << true;
        QTest::newRow("single game") << int(Banner::SINGLE_GAME) << true;
    }

    void questsWithoutAnyNeverSuitAndFanPagesAlways()
    {
        QFETCH(int, type);
        QFETCH(bool, required);
        Banner record;
        record.setType(type);
        record.setEventType(Banner::EVENT_LOTTERY_OVER);
        QCOMPARE(record.isRequired(Banner::EVENT_LOTTERY_OVER), required);
        QCOMPARE(record.isRequired(Banner::EVENT_GAME_OVER), false);
    }

    // The profile's hook vetoes a banner by its type, asked only for a banner of the event.
    void theProfileHookVetoesByType()
    {
        addRequiredBannerHook(false);
        Banner lottery;
        lottery.setType(Banner::LOTTERY);
        lottery.setEventType(Banner::EVENT_GAME_OVER);
        QCOMPARE(lottery.isRequired(Banner::EVENT_TOURNAMENT_GAME_OVER), false);
        // The event is compared first; the hook is not even asked when it differs.
        QCOMPARE(_hooksCalled, QStringList());
        QCOMPARE(lottery.isRequired(Banner::EVENT_GAME_OVER), false);
        QCOMPARE(_hooksCalled, QStringList{"isRequiredBanner 2"});
        addRequiredBannerHook(true);
        QCOMPARE(lottery.isRequired(Banner::EVENT_GAME_OVER), true);
    }

    void actions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hook");
        QTest::addColumn<int>("socialState");
        QTest::addColumn<int>("tournamentId");
        QTest::addColumn<QStringList>("done");
        // The columns are declared as int, so the states and types are turned into int for the
        // rows.
        const int WAIT = SocState::WAIT;
        const int STARTED = SocState::INITIALIZED;
        QTest::newRow("VIP: the shop on its VIP tab") << int(Banner::VIP) << "" << WAIT << 0 << QStringList{"shop tab 1"};
        QTest::newRow("lottery, with the hook") << int(Banner::LOTTERY) << "showLottery" << WAIT << 0
                                                << QStringList{"showLottery"};
        QTest::newRow("lottery, without the hook") << int(Banner::LOTTERY) << "" << WAIT << 0 << QStringList{};
        QTest::newRow("invite, the social network not started")
            << int(Banner::INVITE_FRIENDS) << "" << WAIT << 0 << QStringList{"social init with the start-up parameters 1"};
        // A failed network is treated like one not yet started: the click starts it again instead
        // of sending an invitation.
        QTest::newRow("invite, the social network failed")
            << int(Banner::INVITE_FRIENDS) << "" << int(SocState::ERROR) << 0 << QStringList{"social init with the start-up parameters 1"};
        // Of the two _gameName marks in the text only the first is replaced. The text stored under
        // socialInviteFriendsTitle arrives as the invitation's message and the one under
        // socialInviteFriendsText as its title.
        QTest::newRow("invite, the social network started")
            << int(Banner::INVITE_FRIENDS) << "" << STARTED << 0
            << QStringList{"invite Play Tidewarden with me, _gameName! | Join the fleet | all"};
        QTest::newRow("happy hour") << int(Banner::HAPPY_HOUR) << "" << WAIT << 0 << QStringList{};
        QTest::newRow("fan page") << int(Banner::FAN_PAGE_PROMO) << "" << WAIT << 0 << QStringList{"open http://fans/page"};
        QTest::newRow("single game, with the hook") << int(Banner::SINGLE_GAME) << "showSingleGame" << WAIT << 0
                                                    << QStringList{"showSingleGame"};
        QTest::newRow("single game, without the hook") << int(Banner::SINGLE_GAME) << "" << WAIT << 0 << QStringList{};
        QTest::newRow("tournament, one current") << int(Banner::TOURNAMENT) << "" << WAIT << 12
                                                 << QStringList{"tournament window"};
        QTest::newRow("tournament, none current") << int(Banner::TOURNAMENT) << "" << WAIT << 0 << QStringList{};
        QTest::newRow("quests: none held, nothing to open") << int(Banner::QUESTS) << "" << WAIT << 0 << QStringList{};
    }

    void actions()
    {
        QFETCH(int, type);
        QFETCH(QString, hook);
        QFETCH(int, socialState);
        QFETCH(int, tournamentId);
        QFETCH(QStringList, done);
        SLocals* locals = SLocals::getInstance();
        // The dictionary is shared by the whole run, so the two texts are kept here and put back
        // at the end.
        const QString title = locals->text(QStringLiteral("socialInviteFriendsTitle"));
        const QString text = locals->text(QStringLiteral("socialInviteFriendsText"));
        locals->setText(QStringLiteral("socialInviteFriendsTitle"), QStringLiteral("Play _gameName with me, _gameName!"));
        locals->setText(QStringLiteral("socialInviteFriendsText"), QStringLiteral("Join the fleet"));
        // The hook is looked up by the name given in the row. Rows with an empty name leave it
        // unset, which shows that the action then does nothing.
        if (!hook.isEmpty())
            addHook(*hooks().menuEntry(hook));
        _social->setState(socialState);
        setTournament(tournamentId, true);
        Banner record;
        record.setType(type);
        // Set for every type, but only the fan page row expects an address to be opened, so the
        // other actions must leave the info alone.
        record.setInfo(QStringLiteral("http://fans/page"));
        // Runs the action directly. No event type is set on the record, since what is done depends
        // on the type and not on the event.
        record.doEvent();
        QCOMPARE(effects(), done);
        locals->setText(QStringLiteral("socialInviteFriendsTitle"), title);
        locals->setText(QStringLiteral("socialInviteFriendsText"), text);
        setTournament(0, false);
    }

    void theViewShowsTheFirstString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("two strings") << jsonText(QJsonObject{{"ru_RU", lines({"Первая"})}, {"en_US", lines({"Buy VIP now", "and save"})}}) << "Buy VIP now";
        QTest::newRow("an array given as such") << jsonText(QJsonObject{{"en_US", QJsonArray{"Play the lottery", "!"}}}) << "Play the lottery";
        // The text is a bare array with no locale id in it, so it is taken as the line itself
        // instead of being looked up by locale.
        QTest::newRow("neither locale id: read whole") << lines({"Tournament tonight", "at eight"}) << "Tournament tonight";
        QTest::newRow("not JSON: the line stays") << english(QStringLiteral("Just words")) << "before";
        QTest::newRow("not an array: the line stays") << english(jsonText(QJsonObject{{"a", 1}})) << "before";
        QTest::newRow("an empty array: the line stays") << english(lines({})) << "before";
        // "en_US" appears here only as a value, not as a key. The text mentions the locale but has
        // no line for it, so it is not read whole either.
        QTest::newRow("the locale missing: the line stays") << jsonText(QJsonObject{{"ru_RU", lines({"Первая"})}, {"note", "en_US"}}) << "before";
        QTest::newRow("not JSON, no locale: the line stays") << "Plain words" << "before";
    }

    void theViewShowsTheFirstString()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        std::unique_ptr<GroupBanner> view = createView();
        QVERIFY(view);
        putOnStage(view.get());
        // Puts a known line in the view first; without it, a text that cannot be read could not be
        // told from one that was read as empty.
        selectBanner(english(lines({"before"})));
        QCOMPARE(labelOf(view.get()), QStringLiteral("before"));
        selectNothing();
        // Hidden by hand so that the check below shows the selection itself making the view
        // visible, also in the rows where the old line stays.
        view->setVisible(false);
        selectBanner(text);
        QVERIFY(view->isVisible());
        QCOMPARE(view->labelText(), label);
        QCOMPARE(labelOf(view.get()), label);
    }

    void theViewFollowsOnlyWhileOnTheStage()
    {
        selectNothing();
        std::unique_ptr<GroupBanner> view = createView();
        QVERIFY(view);
        // The view exists but has no parent item, so it must neither show itself nor take over the
        // line.
        selectBanner(lines({"Off stage"}));
        QVERIFY(!view->isVisible());
        QCOMPARE(view->labelText(), QString());
        // Added to the stage, it takes the banner selected at once.
        putOnStage(view.get());
        QVERIFY(view->isVisible());
        QCOMPARE(labelOf(view.get()), QStringLiteral("Off stage"));
        // Leaving the stage ends the following: the next selection does not reach the view, and
        // its last line stays.
        view->setParentItem(nullptr);
        selectBanner(lines({"Later"}));
        QCOMPARE(view->labelText(), QStringLiteral("Off stage"));
    }

    void theViewIsHiddenUntilABannerIsSelected()
    {
        selectNothing();
        std::unique_ptr<GroupBanner> view = createView();
        QVERIFY(view);
        putOnStage(view.get());
        QVERIFY(!view->isVisible());
        selectBanner(lines({"Now"}));
        QVERIFY(view->isVisible());
        // A selection of none later leaves the view and its line alone.
        selectNothing();
        QVERIFY(view->isVisible());
        QCOMPARE(labelOf(view.get()), QStringLiteral("Now"));
    }

    // Runs before the clicks below: the offscreen platform delivers no hover leave once a click
    // has put the pointer down in this run.
    void theLineBrightensUnderThePointer()
    {
        // A window of its own keeps the pointer moves apart from the window that the other view
        // tests share.
        QQuickWindow window;
        window.resize(600, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<GroupBanner> view = createView();
        QVERIFY(view);
        view->setParentItem(window.contentItem());
        view->setPosition(QPointF(20, 20));
        selectBanner(lines({"Hover me"}));
        auto* label = view->findChild<QQuickItem*>(QStringLiteral("label"));
        QVERIFY(label);
        const auto colour = [label] { return label->property("color").value<QColor>(); };
        // Turns a distance from the view's left edge into a point of the window at half the view's
        // height. With the view at 20, 20 and unscaled, a distance of 40 is 60 in the window.
        const auto scenePoint = [&view](double x) { return view->mapToScene(QPointF(x, view->height() / 2)).toPoint(); };
        QCOMPARE(colour(), QColor(QStringLiteral("#ffdd00")));
        QTest::mouseMove(&window, scenePoint(40));
        QTRY_COMPARE(colour(), QColor(QStringLiteral("#ffff00")));
        // A move within the view must not end the hover, so the colour is compared directly,
        // without waiting for a change.
        QTest::mouseMove(&window, scenePoint(80));
        QCOMPARE(colour(), QColor(QStringLiteral("#ffff00")));
        // The view starts at 20, 20, so this point is outside it, to the left and above.
        QTest::mouseMove(&window, QPoint(6, 8));
        QTRY_COMPARE(colour(), QColor(QStringLiteral("#ffdd00")));
        view->setParentItem(nullptr);
    }

    // A click runs the banner selected at the moment of the click, then tells the host.
    void aClickRunsTheBannerSelectedThen()
    {
        addHook(hooks().showLottery);
        std::unique_ptr<GroupBanner> view = createView();
        QVERIFY(view);
        putOnStage(view.get());
        QSignalSpy clicked(view.get(), &GroupBanner::clicked);
        selectBanner(lines({"Lottery"}), Banner::LOTTERY);
        // The second selection replaces the first while the view is on stage. If the view held on
        // to an earlier banner, the click below would run the lottery hook.
        selectBanner(lines({"Invite"}), Banner::INVITE_FRIENDS);
        QCOMPARE(labelOf(view.get()), QStringLiteral("Invite"));
        const QPoint centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
        QTest::mouseClick(_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(effects(), QStringList{"social init with the start-up parameters 1"});
        selectBanner(lines({"Lottery"}), Banner::LOTTERY);
        QTest::mouseClick(_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicked.count(), 2);
        // The start of the network is left from the first click, since nothing clears the records
        // within a test. It is listed second because effects() puts hooks first.
        QCOMPARE(effects(), (QStringList{"showLottery", "social init with the start-up parameters 1"}));
    }

    void aClickWithNoBannerRunsNothing()
    {
        addHook(hooks().showLottery);
        std::unique_ptr<GroupBanner> view = createView();
        QVERIFY(view);
        putOnStage(view.get());
        selectBanner(lines({"Lottery"}), Banner::LOTTERY);
        // The view stays visible with its old line after this, so it can still be clicked although
        // no banner is selected.
        selectNothing();
        QSignalSpy clicked(view.get(), &GroupBanner::clicked);
        view->click();
        // The host is told about the click even when there is no banner to run.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(effects(), QStringList());
    }

};

// The classes marked Q_OBJECT are defined in a .cpp, so their generated code has to be included at
// its end; without it the program would not link.
QTEST_MAIN(TestBanners)
#include "tst_banners.moc"
