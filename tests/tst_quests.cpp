/*
 * Drives the quests model, its window, its rows and its toasts from both ends: server records are
 * pushed through a fake wire, and clicks and keys are called directly on the objects. A test
 * typically builds records with quest(), pushes them, then reads the shared list, the queued
 * toasts, the open pop-ups or the requests sent back. The singletons and the wire outlive each
 * test, so init() puts them back to an empty lobby before every test function and data row. Time
 * moves only where a test steps the clock, so countdowns and delayed posts can be checked to the
 * millisecond.
 */
#include "LobbyWire.h"

#include "SocState.h"
#include "components/CC.h"
#include "components/Filters.h"
#include "components/lobby/GroupLobbyMenu.h"
#include "components/popups/PopUp.h"
#include "components/popups/SPopUps.h"
#include "components/quests/GroupQuests.h"
#include "components/quests/ItemRendererQuest.h"
#include "components/shop/GroupShop.h"
#include "connections/servers/Banner.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "locals/SDate.h"
#include "locals/SLocals.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/Tweens.h"
#include "platform/art/MovieClip.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "quests/Quest.h"
#include "quests/SQuests.h"
#include "TidewardenProfile.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// The rooms pop-up as a toast click puts it aside and the quests window brings it back.
class Rooms : public PopUp
{
    Q_OBJECT
};

// The three picture classes are empty because the tests tell them apart only by
// metaObject()->className(). Each needs Q_OBJECT for a name of its own, and they stay outside the
// unnamed namespace so that the name has no prefix.
class NewPicture : public MovieClip
{
    Q_OBJECT
};

class EndPicture : public MovieClip
{
    Q_OBJECT
};

class CheckPicture : public MovieClip
{
    Q_OBJECT
};

namespace {
SQuests* quests()
{
    return SQuests::getInstance();
}

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

// Has no question mark, so the whole string is the row and toast picture. An icon with two parts
// is tried in collectingThePrize.
const QString ICON = QStringLiteral("http://127.0.0.1:1/quest.png");
// One text per locale, each holding three parts split at question marks: the quest's name, the
// text of the wall post and the question asked before posting. The exclamation mark before the
// first separator in the English text belongs to the post text and must survive the split.
const QString DESCRIPTION = QStringLiteral(R"({"en_US":"Win 2 battles?I won in _gameName!?Tell them","ru_RU":"Победа?Пост?Да"})");

// Builds a full server record for a started quest at 1 of 5 with a prize of 100 chips. It sets no
// endTime, vipPrize or info, so a test that needs a time limit, a VIP prize or a link passes it in
// more.
QJsonObject quest(int id, const QJsonObject& more = {})
{
    QJsonObject record{{"id", id}, {"iconUri", ICON}, {"description", DESCRIPTION}, {"status", int(Quest::STARTED)},
                       {"winCount", 5}, {"count", 1}, {"moneyPrize", 100}};
    // Inserting an existing key overwrites it, so {"count", 3} replaces the default 1 and leaves
    // the other defaults alone.
    for (auto it = more.begin(); it != more.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// Keeps the order of the list, which lets one comparison check both membership and sorting. The
// items must all be Quest objects, since the cast is used without a check.
QList<int> idsOf(const ObjectListModel* list)
{
    QList<int> ids;
    for (QObject* item : list->items())
        ids.append(qobject_cast<Quest*>(item)->id());
    return ids;
}

QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

// Formats the expected time with the formatter of the locals, so a test that uses it does not
// depend on the words in the loaded dictionary.
QString SDateText(qint64 ms)
{
    return SDate::getInstance()->getTotalTimeString(ms, true, true, true);
}
}

// The quests model on the wire, the quests window and its rows, driven as the player drives
// them, with the clock stepped by hand.
class TestQuests : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests: it pushes messages as the server, records requests, and holds the fake
    // HTTP server and social network.
    LobbyWire _wire;
    // Created in initTestCase and owned by this object. Rows live in its root context, so a row
    // must be destroyed before the engine.
    QQmlEngine* _engine = nullptr;

    // Replaces the whole list rather than adding to it, and raises the new-quests mark when the
    // records are not empty.
    void setQuests(const QJsonArray& records) { _wire.push(QStringLiteral("setQuests"), records); }

    // Gives null when no pop-up is selected or when the selected one is of another class.
    GroupQuests* window() { return qobject_cast<GroupQuests*>(popUps()->selectedItem()); }

    // Opens the window the way the model does and steps the clock by 0 ms, so no quest time passes
    // while it opens. The result is null when show() refuses, for example on an empty list.
    GroupQuests* openWindow()
    {
        auto* opened = qobject_cast<GroupQuests*>(quests()->show(SQuests::TYPE_SET, quests()->acQuests()));
        Clock::get()->advance(0);
        return opened;
    }

    QList<GroupPopUpSmall*> toasts() { return SPopUpsSmall::getInstance()->queued(); }

    // Creates a row from inline QML and hands its ownership to the caller. The result is null,
    // with the QML error logged, when creation fails, so callers that may meet this check it
    // first.
    std::unique_ptr<ItemRendererQuest> row(Quest* quest)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\nItemRendererQuest { width: 560 }", QUrl());
        std::unique_ptr<ItemRendererQuest> item(qobject_cast<ItemRendererQuest*>(component.beginCreate(_engine->rootContext())));
        if (!item) {
            qWarning() << component.errorString();
            return item;
        }
        // The quest is set between beginCreate and completeCreate, so the row already has its
        // quest when its bindings are first evaluated and its completion code runs.
        item->setQuest(quest);
        component.completeCreate();
        return item;
    }

    // The dictionary with English chosen, so that server texts are read for "en_US".
    void chooseEnglish()
    {
        // Both files must be served before loadLocals asks for them: the list names the locale,
        // and the second file holds its texts.
        _wire.server.serve(QStringLiteral("/locale/locals.xml"), "<list><locale id=\"en_US\" xml=\"en_US.xml\"/></list>");
        _wire.server.serve(QStringLiteral("/locale/en_US.xml"), "<texts><guest>Guest</guest></texts>");
        SLocals* locals = SLocals::getInstance();
        // The spy is attached before the load starts, so the signal cannot slip by unseen.
        QSignalSpy complete(locals, &SLocals::complete);
        locals->loadLocals(_wire.server.httpBase() + QStringLiteral("/locale/locals.xml"));
        QVERIFY(complete.wait());
        QSignalSpy change(locals, &SLocals::change);
        locals->setSelectedId(QStringLiteral("en_US"));
        // The change may be signalled inside setSelectedId or later from the event loop. Waiting
        // alone would time out in the first case, so the count is looked at first.
        QVERIFY(change.count() == 1 || change.wait());
    }

    // Returns the requests made after the mark, each as the method name and its parameters, such
    // as "startQuest [1]". Log requests are dropped so that added logging cannot break exact
    // comparisons.
    QStringList sentSince(int mark)
    {
        QStringList sent = _wire.sentSince(mark);
        sent.removeIf([](const QString& request) { return request.startsWith(QStringLiteral("log ")); });
        return sent;
    }

private slots:
    // Runs once before all tests, and its order matters: animations are made manual first, and the
    // wire has to run before chooseEnglish can load from its server.
    void initTestCase()
    {
        AnimationDriver::useManual();
        // The returned pointer is dropped; the call makes sure that the quests model exists before
        // the wire starts.
        quests();
        _wire.start();
        chooseEnglish();
        // The picture and rooms classes are replaced here, before any toast or pop-up is made, so
        // that what the tests create through CC are the local classes declared above.
        CC::MCQuestNew.setClass<NewPicture>();
        CC::MCQuestEnd.setClass<EndPicture>();
        CC::check.setClass<CheckPicture>();
        CC::GroupRooms.setClass<Rooms>();
        _engine = new QQmlEngine(this);
        // Lets the import of the Tidewarden module in row() be found among the compiled-in
        // resources.
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
    }

    // QtTest calls this before each test function and again before each of its data rows, so rows
    // cannot depend on one another through pop-ups, toasts, quests or social records.
    void init()
    {
        _wire.emptyPopUps();
        SPopUpsSmall::getInstance()->removeAll();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        setQuests({});
        // Objects released with deleteLater go only when their deferred event is handled. Sending
        // those events here frees what the previous test left behind before the next one begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // collectingThePrize logs the network in, so the state is put back here. The recorded
        // posts and links are cleared too, because tests compare them from empty.
        _wire.social->setState(SocState::WAIT);
        _wire.social->wallPosts.clear();
        _wire.social->openedUrls.clear();
    }

    void setQuestsReplacesTheList_data()
    {
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("none") << QJsonArray() << QList<int>() << false;
        QTest::newRow("two") << QJsonArray{quest(4), quest(2)} << QList<int>{4, 2} << true;
        // Two records with the same id make one entry, so the list holds a single 4.
        QTest::newRow("one id twice") << QJsonArray{quest(4), quest(4, {{"count", 3}})} << QList<int>{4} << true;
    }

    // Starts from a list holding quest 9, which must be gone afterwards, even when the new records
    // are empty. Setting the list shows no toasts.
    void setQuestsReplacesTheList()
    {
        QFETCH(QJsonArray, records);
        setQuests({quest(9)});
        // The first push raised the mark, so it is lowered to make the later value come from the
        // second push alone.
        quests()->setIsNew(false);
        setQuests(records);
        QTEST(idsOf(quests()->acQuests()), "ids");
        QTEST(quests()->isNew(), "isNew");
        QCOMPARE(toasts().size(), 0);
    }

    // The update carries only an id, a count and a key the model does not know. The count moves
    // from 1 to 3, the unknown key is ignored, and every other value checked stays as first sent.
    // The clock is not stepped, so the time left is still 5000.
    void aRecordChangesOnlyTheKeysItCarries()
    {
        setQuests({quest(1, {{"endTime", 5000}, {"vipPrize", 86400000}, {"info", "http://quest/1"}})});
        _wire.push(QStringLiteral("changedQuests"), QJsonArray{QJsonObject{{"id", 1}, {"count", 3}, {"unknown", 8}}});
        QCOMPARE(quests()->acQuests()->count(), 1);
        Quest* changed = quests()->getQuest(1);
        QCOMPARE(changed->count(), 3);
        QCOMPARE(changed->winCount(), 5);
        QCOMPARE(changed->iconUri(), ICON);
        QCOMPARE(changed->status(), Quest::STARTED);
        QCOMPARE(changed->moneyPrize(), 100);
        QCOMPARE(changed->vipDate(), qint64(86400000));
        QCOMPARE(changed->info(), QStringLiteral("http://quest/1"));
        QCOMPARE(changed->endDate(), qint64(5000));
        QCOMPARE(changed->name(), QStringLiteral("Win 2 battles"));
        QCOMPARE(changed->postText(), QStringLiteral("I won in _gameName!"));
        QCOMPARE(changed->postConfirmation(), QStringLiteral("Tell them"));
    }

    // Changes, cancellations and progress close the open window, while ended and started quests
    // leave it open. Each of the first five rows leaves at least quest 1 in the list, so their
    // results do not come from the list running empty.
    void pushesThatCloseTheWindow_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonArray>("params");
        QTest::addColumn<bool>("closes");
        QTest::newRow("changed") << "changedQuests" << QJsonArray{QJsonObject{{"id", 1}, {"count", 2}}} << true;
        QTest::newRow("canceled") << "canceledQuests" << QJsonArray{QJsonObject{{"id", 2}}} << true;
        QTest::newRow("progressed") << "progressedQuests" << QJsonArray{QJsonObject{{"id", 1}, {"count", 2}}} << true;
        QTest::newRow("ended") << "endedQuests" << QJsonArray{2} << false;
        QTest::newRow("started") << "startedQuests" << QJsonArray{quest(3)} << false;
        // It empties the list before it adds, and an emptied list closes its window.
        QTest::newRow("set") << "setQuests" << QJsonArray{quest(1), quest(2)} << true;
    }

    void pushesThatCloseTheWindow()
    {
        QFETCH(QString, method);
        QFETCH(QJsonArray, params);
        QFETCH(bool, closes);
        setQuests({quest(1), quest(2)});
        QVERIFY(openWindow());
        _wire.push(method, params);
        // Looks for the class among the pop-ups rather than at the selected one, so the result
        // does not depend on which pop-up is on top.
        QCOMPARE(popUps()->hasClass(CC::GroupQuests), !closes);
    }

    // Every row starts from quest 1, started at 1 of 5, and quest 2, at 0 of 5 and waiting for its
    // prize. The columns give the sound, one label per expected toast, the class of the toast's
    // picture and the ids left in the list.
    void toastsOfThePushes_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonArray>("params");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QList<int>>("left");
        // Quest 7 is not in the list yet, so a change adds it as well as announcing it: three
        // records give three toasts and the list 1, 2, 7.
        QTest::newRow("three changed") << "changedQuests"
                                       << QJsonArray{quest(1, {{"count", 2}}), quest(2), quest(7)} << SQuests::new_quest
                                       << QStringList{"", "", ""} << "NewPicture" << QList<int>{1, 2, 7};
        QTest::newRow("a new one started") << "startedQuests" << QJsonArray{quest(7)} << SQuests::new_quest
                                           << QStringList{""} << "NewPicture" << QList<int>{1, 2, 7};
        // A count short of the target becomes the toast's label, here 3. A count of 0 gives an
        // empty label, and reaching 5 of 5 gives an empty label with the check picture.
        QTest::newRow("progress") << "progressedQuests" << QJsonArray{QJsonObject{{"id", 1}, {"count", 3}}}
                                  << SQuests::progres_quest << QStringList{"3"} << "" << QList<int>{1, 2};
        QTest::newRow("progress to none") << "progressedQuests" << QJsonArray{QJsonObject{{"id", 1}, {"count", 0}}}
                                          << SQuests::progres_quest << QStringList{""} << "" << QList<int>{1, 2};
        QTest::newRow("completed") << "progressedQuests" << QJsonArray{QJsonObject{{"id", 2}, {"count", 5}}}
                                   << SQuests::progres_quest << QStringList{""} << "CheckPicture" << QList<int>{1, 2};
        // Quest 1 had progress, so its end is announced. Id 99 is not in the list and yields
        // neither a toast nor a change.
        QTest::newRow("time over with progress") << "endedQuests" << QJsonArray{1, 99} << SQuests::end_of_time_quest
                                                 << QStringList{""} << "EndPicture" << QList<int>{2};
        // Quest 2 has a count of 0, so it leaves the list silently.
        QTest::newRow("time over without progress") << "endedQuests" << QJsonArray{2} << "" << QStringList{} << ""
                                                    << QList<int>{1};
        // The record itself says started, but the quest already in the list waits for its prize,
        // so no toast is shown and nothing is added.
        QTest::newRow("started, waiting for its prize") << "startedQuests" << QJsonArray{quest(2, {{"count", 0}})} << ""
                                                        << QStringList{} << "" << QList<int>{1, 2};
    }

    void toastsOfThePushes()
    {
        QFETCH(QString, method);
        QFETCH(QJsonArray, params);
        QFETCH(QString, sound);
        QFETCH(QStringList, labels);
        QFETCH(QString, picture);
        setQuests({quest(1), quest(2, {{"count", 0}, {"status", int(Quest::PRIZE_NOT_COLLECTED)}})});
        _wire.push(method, params);
        QTEST(idsOf(quests()->acQuests()), "left");
        // Labels are gathered and compared after the loop, which also checks the number of toasts.
        // Without that, a row whose toasts are missing would pass, because the loop body would
        // never run.
        QStringList shown;
        for (GroupPopUpSmall* toast : toasts()) {
            shown.append(toast->label());
            QCOMPARE(toast->imageUrl(), ICON);
            QCOMPARE(toast->sound(), sound);
            QVERIFY(toast->onClick());
            QCOMPARE(toast->groupContent() ? QString::fromLatin1(toast->groupContent()->metaObject()->className()) : QString(),
                     picture);
            if (picture == "CheckPicture")
                QCOMPARE(toast->groupContent()->scale(), SQuests::CHECK_SCALE);
        }
        QCOMPARE(shown, labels);
        // Each toast has a picture of its own.
        if (toasts().size() == 3)
            QVERIFY(toasts().at(0)->groupContent() != toasts().at(1)->groupContent());
    }

    // A record without a status that reaches the target: a started quest awaits its prize.
    void reachingTheTargetWithoutAStatus_data()
    {
        // The target is 5 unless a row changes it. A quest that is not started keeps its status at
        // the target but still raises the mark. A record that carries its own status wins over the
        // rule, and a target of 0 is never counted as reached, although 5 is above it.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("started, target reached") << int(Quest::STARTED) << QJsonObject{{"id", 1}, {"count", 5}}
                                                 << int(Quest::PRIZE_NOT_COLLECTED) << true;
        QTest::newRow("started, beyond the target") << int(Quest::STARTED) << QJsonObject{{"id", 1}, {"count", 9}}
                                                    << int(Quest::PRIZE_NOT_COLLECTED) << true;
        QTest::newRow("started, short of it") << int(Quest::STARTED) << QJsonObject{{"id", 1}, {"count", 4}}
                                              << int(Quest::STARTED) << false;
        QTest::newRow("not started, target reached") << int(Quest::NOT_STARTED) << QJsonObject{{"id", 1}, {"count", 5}}
                                                     << int(Quest::NOT_STARTED) << true;
        QTest::newRow("with its status") << int(Quest::STARTED)
                                         << QJsonObject{{"id", 1}, {"count", 5}, {"status", int(Quest::STARTED)}}
                                         << int(Quest::STARTED) << false;
        QTest::newRow("no target") << int(Quest::STARTED) << QJsonObject{{"id", 1}, {"count", 5}, {"winCount", 0}}
                                   << int(Quest::STARTED) << false;
    }

    void reachingTheTargetWithoutAStatus()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, record);
        QFETCH(int, after);
        setQuests({quest(1, {{"status", status}})});
        // setQuests has raised the mark, so it is lowered here to show what the progress push
        // alone does.
        quests()->setIsNew(false);
        _wire.push(QStringLiteral("progressedQuests"), QJsonArray{record});
        QCOMPARE(int(quests()->getQuest(1)->status()), after);
        QTEST(quests()->isNew(), "isNew");
    }

    // Whole seconds are counted off while a whole second is left.
    void theTimeLeftTicksOnceASecond_data()
    {
        QTest::addColumn<double>("endTime");
        QTest::addColumn<QList<qint64>>("left");
        // Each tick takes 1000 off while at least 1000 is left: 2500, 1500, 500, then it stops, as
        // 500 is less than a second. An exact 3000 reaches 0, and values that start below 1000,
        // negative ones included, never move.
        QTest::newRow("2.5 s") << 2500.0 << QList<qint64>{2500, 1500, 500, 500, 500};
        QTest::newRow("3 s") << 3000.0 << QList<qint64>{3000, 2000, 1000, 0, 0};
        QTest::newRow("half a second") << 500.0 << QList<qint64>{500, 500, 500, 500, 500};
        QTest::newRow("no time limit") << 0.0 << QList<qint64>{0, 0, 0, 0, 0};
        QTest::newRow("below 0") << -4000.0 << QList<qint64>{-4000, -4000, -4000, -4000, -4000};
    }

    void theTimeLeftTicksOnceASecond()
    {
        QFETCH(double, endTime);
        QFETCH(QList<qint64>, left);
        setQuests({quest(1, {{"endTime", endTime}})});
        Quest* counting = quests()->getQuest(1);
        QList<qint64> seen{counting->endDate()};
        // The first value is read before any tick, so five expected values need four ticks.
        for (int second = 1; second < left.size(); ++second) {
            Clock::get()->advance(Quest::TICK_MS);
            seen.append(counting->endDate());
        }
        QCOMPARE(seen, left);
        QVERIFY(!counting->isCountingDown());
        // A new time restarts the count.
        _wire.push(QStringLiteral("changedQuests"), QJsonArray{QJsonObject{{"id", 1}, {"endTime", 2000}}});
        Clock::get()->advance(Quest::TICK_MS);
        QCOMPARE(counting->endDate(), qint64(1000));
    }

    void theVipTimeOfThePrize_data()
    {
        QTest::addColumn<double>("vipPrize");
        QTest::addColumn<qint64>("vipDate");
        QTest::newRow("a day") << 86400000.0 << qint64(86400000);
        QTest::newRow("none") << 0.0 << qint64(0);
        // A negative VIP time is read as 0, unlike a negative endTime, which is kept as sent.
        QTest::newRow("below 0") << -5.0 << qint64(0);
    }

    void theVipTimeOfThePrize()
    {
        QFETCH(double, vipPrize);
        setQuests({quest(1, {{"vipPrize", vipPrize}})});
        QTEST(quests()->getQuest(1)->vipDate(), "vipDate");
    }

    void thePrizeAnswer_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("the quest as it is now") << false << QList<int>{1, 2};
        QTest::newRow("refused: the quest goes") << true << QList<int>{2};
    }

    // A success merges the answer's record into the quest, which stays in the list as completed.
    // An error removes the quest instead. The request is checked before the answer is given, so
    // exactly one must have gone out by then.
    void thePrizeAnswer()
    {
        QFETCH(bool, refused);
        setQuests({quest(1, {{"count", 5}, {"status", int(Quest::PRIZE_NOT_COLLECTED)}}), quest(2)});
        const int mark = _wire.mark();
        quests()->collectQuestPrize(1);
        QCOMPARE(sentSince(mark), QStringList{"collectQuestPrize [1]"});
        if (refused)
            _wire.answerError(QStringLiteral("collectQuestPrize"), 404);
        else
            _wire.answer(QStringLiteral("collectQuestPrize"), QJsonObject{{"id", 1}, {"status", int(Quest::COMPLETED)}});
        QTEST(idsOf(quests()->acQuests()), "left");
        if (!refused)
            QCOMPARE(quests()->getQuest(1)->status(), Quest::COMPLETED);
    }

    // Removing the only quest lowers the mark, since no news is left to see. A cancellation shows
    // no toast.
    void theMarkFallsWithTheLastQuest()
    {
        setQuests({quest(1)});
        QVERIFY(quests()->isNew());
        _wire.push(QStringLiteral("canceledQuests"), QJsonArray{QJsonObject{{"id", 1}}});
        QCOMPARE(quests()->acQuests()->count(), 0);
        QVERIFY(!quests()->isNew());
        QCOMPARE(toasts().size(), 0);
    }

    // By the link as text (none is "null"), case-sensitive, then by the chips prize, descending;
    // a quest that comes later takes its place in that order.
    void showSortsTheList()
    {
        // Quest 6 has an empty link, which sorts first, while quest 2 has none and sorts as the
        // text null, before nulm. The capital Z comes before a and b. Quests 4 and 3 share link a,
        // so 90 chips go before 10.
        setQuests({quest(1, {{"info", "b"}, {"moneyPrize", 10}}), quest(2, {{"moneyPrize", 50}}),
                   quest(3, {{"info", "a"}, {"moneyPrize", 10}}), quest(4, {{"info", "a"}, {"moneyPrize", 90}}),
                   quest(5, {{"info", "Z"}}), quest(6, {{"info", ""}}), quest(7, {{"info", "nulm"}})});
        QVERIFY(openWindow());
        QCOMPARE(idsOf(quests()->acQuests()), (QList<int>{6, 5, 4, 3, 1, 2, 7}));
        // The window shows the model's own list object, not a copy, so a quest that starts later
        // reaches the open window.
        QCOMPARE(window()->dataProvider(), quests()->acQuests());
        QCOMPARE(window()->questType(), SQuests::TYPE_SET);
        _wire.push(QStringLiteral("startedQuests"), QJsonArray{quest(8, {{"info", "a"}, {"moneyPrize", 40}})});
        // Quest 8 has link a and 40 chips, so it lands between quest 4 with 90 and quest 3 with
        // 10.
        QCOMPARE(idsOf(quests()->acQuests()), (QList<int>{6, 5, 4, 8, 3, 1, 2, 7}));
    }

    // An empty list, as init() leaves it, and a null list are both refused: show() returns null
    // and no pop-up is added.
    void showNeedsAList()
    {
        QCOMPARE(quests()->show(SQuests::TYPE_SET, quests()->acQuests()), nullptr);
        QCOMPARE(quests()->show(SQuests::TYPE_SET, nullptr), nullptr);
        QCOMPARE(popUps()->length(), 0);
    }

    void showReplacesTheWindow()
    {
        setQuests({quest(1)});
        GroupQuests* first = openWindow();
        QVERIFY(first);
        QPointer<GroupQuests> gone(first);
        GroupQuests* second = openWindow();
        // Showing again makes a new window, and the length below proves that the old one did not
        // stay beneath it.
        QVERIFY(second && second != first);
        QCOMPARE(popUps()->length(), 1);
    }

    // A tap opens the window only in the lobby and with no shop open. The shop must survive the
    // tap.
    void aToastClick_data()
    {
        QTest::addColumn<SGlobal::State>("state");
        QTest::addColumn<bool>("shop");
        QTest::addColumn<bool>("opens");
        QTest::newRow("in the lobby") << SGlobal::LOBBY << false << true;
        QTest::newRow("in a game") << SGlobal::GAME << false << false;
        QTest::newRow("over the shop") << SGlobal::LOBBY << true << false;
    }

    void aToastClick()
    {
        QFETCH(SGlobal::State, state);
        QFETCH(bool, shop);
        QFETCH(bool, opens);
        setQuests({quest(1)});
        // Lowered so that the mark found at the end cannot stem from the first push.
        quests()->setIsNew(false);
        _wire.push(QStringLiteral("startedQuests"), QJsonArray{quest(2)});
        // The state changes only after the push, so the toast is queued in the lobby and just the
        // tap meets the game.
        SGlobal::getInstance()->setState(state);
        if (shop) {
            popUps()->push(new GroupShop());
            Clock::get()->advance(0);
        }
        GroupPopUpSmall* toast = toasts().first();
        toast->tap();
        QCOMPARE(popUps()->hasClass(CC::GroupQuests), opens);
        QCOMPARE(popUps()->hasClass(CC::GroupShop), shop);
        // The mark stays up in all three cases, even when the tap opens the window. Opening from
        // the lobby menu or the banner does lower it.
        QVERIFY(quests()->isNew());
    }

    void theLobbyMenuAndTheBannerSeeTheNews_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::newRow("the menu's Quests") << false;
        QTest::newRow("the quests banner") << true;
    }

    // The banner is required only while there is news: not with an empty list, then after the
    // push, and no longer once the window was opened by either way.
    void theLobbyMenuAndTheBannerSeeTheNews()
    {
        QFETCH(bool, banner);
        Banner record;
        record.setType(Banner::QUESTS);
        record.setEventType(Banner::EVENT_GAME_OVER);
        QVERIFY(!record.isRequired(Banner::EVENT_GAME_OVER));
        setQuests({quest(1)});
        QVERIFY(record.isRequired(Banner::EVENT_GAME_OVER));
        QVERIFY(quests()->isNew());
        GroupLobbyMenu menu;
        if (banner)
            record.doEvent();
        else
            menu.clickQuests();
        QVERIFY(!quests()->isNew());
        QVERIFY(popUps()->hasClass(CC::GroupQuests));
        QVERIFY(!record.isRequired(Banner::EVENT_GAME_OVER));
        // With the window already open, a second banner event does nothing: the mark raised here
        // stays up and there is still one pop-up.
        quests()->setIsNew(true);
        record.doEvent();
        QVERIFY(quests()->isNew());
        QCOMPARE(popUps()->length(), 1);
    }

    void theWindowsTitle_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("set") << "set" << "popUpQuestsTitle";
        QTest::newRow("new") << "new" << "popUpNewQuestsTitle";
        QTest::newRow("changed") << "changed" << "popUpChangedQuestsTitle";
        QTest::newRow("canceled") << "canceled" << "popUpCanceledQuestsTitle";
        QTest::newRow("progressed") << "progressed" << "popUpProgressedQuestsTitle";
        QTest::newRow("failed") << "failed" << "popUpQuestFailedTitle";
        QTest::newRow("another type keeps the title") << "other" << "popUpNewQuestsTitle";
    }

    void theWindowsTitle()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        GroupQuests window;
        // Gives the window a known title first, so that the row with an unknown type can show that
        // the earlier title is kept.
        window.setQuestType(QStringLiteral("new"));
        window.setQuestType(type);
        QCOMPARE(window.title(), SLocals::getInstance()->text(key));
        // The new text stays in the dictionary after this row. Later rows are not upset, because
        // they read the expected title from the dictionary at the moment of comparing.
        SLocals::getInstance()->setText(key, QStringLiteral("Voyages"));
        emit SLocals::getInstance()->change();
        if (type != "other")
            QCOMPARE(window.title(), QStringLiteral("Voyages"));
    }

    // The close button and Escape bring back the rooms pop-up that a toast click put aside.
    void closingTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("restores");
        QTest::newRow("close button") << "close" << true;
        QTest::newRow("Escape") << "escape" << true;
        QTest::newRow("Enter") << "enter" << false;
    }

    // Puts the rooms pop-up up first, then taps a toast, which removes it at once in favour of the
    // quests window. Closing by button or Escape brings the rooms back, while Enter closes the
    // window without them.
    void closingTheWindow()
    {
        QFETCH(QString, how);
        QFETCH(bool, restores);
        setQuests({quest(1)});
        popUps()->push(CC::GroupRooms.create());
        Clock::get()->advance(0);
        _wire.push(QStringLiteral("startedQuests"), QJsonArray{quest(2)});
        toasts().first()->tap();
        QVERIFY(!popUps()->hasClass(CC::GroupRooms));
        // The quests window appears only after the pause that follows a removal, so the clock must
        // pass it before window() can find anything.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(window());
        if (how == "close")
            window()->clickClose();
        else if (how == "escape")
            window()->keyEscape();
        else
            window()->keyEnter();
        QVERIFY(!popUps()->hasClass(CC::GroupQuests));
        QCOMPARE(popUps()->hasClass(CC::GroupRooms), restores);
    }

    // The refused prize removes the only quest, and the emptied list takes the window with it.
    void anEmptiedListClosesTheWindow()
    {
        setQuests({quest(1, {{"status", int(Quest::PRIZE_NOT_COLLECTED)}})});
        QVERIFY(openWindow());
        quests()->collectQuestPrize(1);
        _wire.answerError(QStringLiteral("collectQuestPrize"), 404);
        QVERIFY(!popUps()->hasClass(CC::GroupQuests));
    }

    void theRowsTexts_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<double>("bar");
        // Without a time limit the progress is the short form, and the bar is count over target: 3
        // of 5 gives 0.6.
        QTest::newRow("no time limit") << QJsonObject{{"count", 3}} << "Win 2 battles" << "3/5" << 0.6;
        QTest::newRow("none done") << QJsonObject{{"count", 0}} << "Win 2 battles" << "0/5" << 0.0;
        // 7200000 ms is two hours. With a time limit the long template is used, and the marker
        // after each number shows which word form was picked: h3 for 2, h1 for 1.
        QTest::newRow("two hours left") << QJsonObject{{"count", 1}, {"endTime", 7200000}} << "Win 2 battles"
                                        << "1 of 5, 2 h3 left" << 0.2;
        QTest::newRow("an hour and a half") << QJsonObject{{"count", 1}, {"endTime", 5400000}} << "Win 2 battles"
                                            << "1 of 5, 1 h1 30 m3 left" << 0.2;
        QTest::newRow("59 seconds") << QJsonObject{{"count", 1}, {"endTime", 59000}} << "Win 2 battles"
                                    << "1 of 5, 59 s3 left" << 0.2;
        // Less than a second gives an empty time text, which leaves two spaces in the template.
        QTest::newRow("half a second") << QJsonObject{{"count", 1}, {"endTime", 500}} << "Win 2 battles"
                                       << "1 of 5,  left" << 0.2;
        // The text keeps the real count, 7/5, while the bar stops at 1.0. With 0 of 0 the reminder
        // also replaces the name, but the bar is 0.0 instead of a division by zero.
        QTest::newRow("target reached") << QJsonObject{{"count", 7}} << "Collect!" << "7/5" << 1.0;
        QTest::newRow("no target") << QJsonObject{{"count", 0}, {"winCount", 0}} << "Collect!" << "0/0" << 0.0;
        // An ended quest uses the short form even though 9000 ms are left.
        QTest::newRow("ended with time left") << QJsonObject{{"count", 1}, {"endTime", 9000}, {"status", int(Quest::ENDED)}}
                                              << "Win 2 battles" << "1/5" << 0.2;
    }

    void theRowsTexts()
    {
        QFETCH(QJsonObject, record);
        SLocals* locals = SLocals::getInstance();
        // These texts are swapped for short markers, so the expected strings do not depend on the
        // loaded dictionary and show which key was used.
        const QStringList keys{"labelQuestProgress", "popUpQuestsCollectQuestPrize", "hour1", "hour2", "hour3", "minute3", "second3"};
        const QStringList values{"_count of _win_count, _time left", "Collect!", "h1", "h2", "h3", "m3", "s3"};
        QStringList kept;
        for (int i = 0; i < keys.size(); ++i) {
            kept.append(locals->text(keys[i]));
            locals->setText(keys[i], values[i]);
        }
        setQuests({quest(1, record)});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        QVERIFY(item);
        const QString name = item->labelName();
        const QString progress = item->labelProgress();
        const double bar = item->progress();
        // The old texts go back before the comparisons, because a failed QTEST leaves the function
        // at once and would pass the markers on to later tests.
        for (int i = 0; i < keys.size(); ++i)
            locals->setText(keys[i], kept[i]);
        QTEST(name, "name");
        QTEST(progress, "progress");
        QTEST(bar, "bar");
    }

    // One tick takes the time from 61000 to 60000, and the row's text must follow without being
    // given the quest again.
    void theRowFollowsTheTimeLeft()
    {
        setQuests({quest(1, {{"endTime", 61000}})});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        const QString before = item->labelProgress();
        QVERIFY(before.contains(SDateText(61000)));
        Clock::get()->advance(ItemRendererQuest::TICK_MS);
        QVERIFY(item->labelProgress().contains(SDateText(60000)));
    }

    // A tick changes the row only when the text shown or the bar would change.
    void theRowNotifiesOnlyWhatChanges_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<int>("notices");
        QTest::newRow("no time limit") << QJsonObject{{"count", 3}} << 0;
        // 9030000 ms is 2 h 30 min 30 s. Three ticks only bring it to 27 s, which does not alter
        // the text, so nothing is signalled. From 61000 each of the three ticks changes the text.
        QTest::newRow("two and a half hours left") << QJsonObject{{"count", 1}, {"endTime", 9030000}} << 0;
        QTest::newRow("a minute left") << QJsonObject{{"count", 1}, {"endTime", 61000}} << 3;
    }

    void theRowNotifiesOnlyWhatChanges()
    {
        QFETCH(QJsonObject, record);
        setQuests({quest(1, record)});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        QSignalSpy notices(item.get(), &ItemRendererQuest::progressChanged);
        for (int tick = 0; tick < 3; ++tick)
            Clock::get()->advance(ItemRendererQuest::TICK_MS);
        QTEST(int(notices.count()), "notices");
    }

    // A prize of 0 chips and a missing VIP prize give empty labels rather than a zero.
    void thePrizeLabels()
    {
        setQuests({quest(1, {{"vipPrize", 86400000}, {"moneyPrize", 250}}), quest(2, {{"moneyPrize", 0}})});
        const std::unique_ptr<ItemRendererQuest> withVip = row(quests()->getQuest(1));
        QCOMPARE(withVip->labelChips(), QStringLiteral("250"));
        QCOMPARE(withVip->labelVIP(), SDateText(86400000));
        const std::unique_ptr<ItemRendererQuest> bare = row(quests()->getQuest(2));
        QVERIFY(bare->labelChips().isEmpty());
        QVERIFY(bare->labelVIP().isEmpty());
    }

    // A quest at its target makes the row's prize parts blink.
    void aRowAtItsTargetBlinks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("at the target") << 5 << true;
        QTest::newRow("short of it") << 4 << false;
    }

    // Finds the label by its object name, so renaming labelChips in the QML breaks this test.
    void aRowAtItsTargetBlinks()
    {
        QFETCH(int, count);
        QFETCH(bool, blinks);
        setQuests({quest(1, {{"count", count}, {"vipPrize", 3600000}})});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        QQuickItem* chips = item->findChild<QQuickItem*>(QStringLiteral("labelChips"));
        QVERIFY(chips);
        // Stops halfway through a step, so the reading does not fall on the boundary between two
        // tweens.
        Clock::get()->advance(Filters::STEP_MS + Filters::STEP_MS / 2);
        QCOMPARE(Tweens::isTweening(chips), blinks);
    }

    void theStartButtonFlashesOnlyWhenShown_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("flashes");
        QTest::newRow("not started") << int(Quest::NOT_STARTED) << true;
        QTest::newRow("started") << int(Quest::STARTED) << false;
    }

    void theStartButtonFlashesOnlyWhenShown()
    {
        QFETCH(int, status);
        setQuests({quest(1, {{"status", status}})});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        // Past the flash's first wait.
        Clock::get()->advance(Filters::STEP_MS * 10);
        QTEST(Tweens::isTweening(item->findChild<QQuickItem*>(QStringLiteral("buttonStart"))), "flashes");
    }

    void theStartButton_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("with a link") << "http://quest/page" << QStringList{"http://quest/page"};
        QTest::newRow("without a link") << "" << QStringList{};
    }

    // The click starts the quest at once: the status changes and the button hides before any
    // server answer, and one request is sent. The link is opened only when it is not empty.
    void theStartButton()
    {
        QFETCH(QString, info);
        setQuests({quest(1, {{"status", int(Quest::NOT_STARTED)}, {"info", info}})});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        QVERIFY(item->startVisible());
        const int mark = _wire.mark();
        item->clickStart();
        QCOMPARE(quests()->getQuest(1)->status(), Quest::STARTED);
        QVERIFY(!item->startVisible());
        QCOMPARE(sentSince(mark), QStringList{"startQuest [1]"});
        QTEST(_wire.social->openedUrls, "opened");
    }

    // Outside a game the prize is posted a second later, after leaving full screen.
    void collectingThePrize_data()
    {
        QTest::addColumn<SGlobal::State>("state");
        QTest::addColumn<SGlobal::State>("stateAfter");
        QTest::addColumn<bool>("posts");
        QTest::newRow("in the lobby") << SGlobal::LOBBY << SGlobal::LOBBY << true;
        QTest::newRow("in a game") << SGlobal::GAME << SGlobal::GAME << false;
        // The game starts between the click and the delayed post, so this row shows that the state
        // at posting time counts, not just the one at the click.
        QTest::newRow("a game begins meanwhile") << SGlobal::LOBBY << SGlobal::GAME << false;
    }

    // One click completes the quest, closes the window and sends the request without waiting for
    // an answer. The wall post follows only after the delay.
    void collectingThePrize()
    {
        QFETCH(SGlobal::State, state);
        QFETCH(SGlobal::State, stateAfter);
        QFETCH(bool, posts);
        _wire.social->setState(SocState::LOGGED);
        // This icon has two parts split at a question mark, and the post below must use the second
        // one as its image.
        setQuests({quest(1, {{"count", 5}, {"status", int(Quest::PRIZE_NOT_COLLECTED)},
                             {"iconUri", "http://pic/quest.png?http://pic/post.png"}})});
        QVERIFY(openWindow());
        SGlobal::getInstance()->setState(state);
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        const int mark = _wire.mark();
        item->clickRow();
        QCOMPARE(quests()->getQuest(1)->status(), Quest::COMPLETED);
        QVERIFY(!popUps()->hasClass(CC::GroupQuests));
        QCOMPARE(sentSince(mark), QStringList{"collectQuestPrize [1]"});
        SGlobal::getInstance()->setState(stateAfter);
        // Stops 1 ms short of the delay, where nothing may be posted yet. The next 1 ms completes
        // it, which pins the exact moment.
        Clock::get()->advance(ItemRendererQuest::POST_DELAY_MS - 1);
        QCOMPARE(_wire.social->wallPosts.size(), 0);
        Clock::get()->advance(1);
        QCOMPARE(_wire.social->wallPosts.size(), posts ? 1 : 0);
        if (!posts)
            return;
        const FakeSocialNetwork::WallPost post = _wire.social->wallPosts.first();
        // The placeholder _gameName in the quest's own text is filled in for the post.
        QCOMPARE(post.message, QStringLiteral("I won in Tidewarden!"));
        QCOMPARE(post.image, QStringLiteral("http://pic/post.png"));
        QCOMPARE(post.confirmMessage, QStringLiteral("Tell them"));
        QCOMPARE(post.link, TidewardenProfile::getInstance()->appURL());
        QCOMPARE(post.name, QStringLiteral("Tidewarden"));
        QCOMPARE(post.description, SLocals::replacePlaceholders(text("wallPostDescription"), {{"_gameName", "Tidewarden"}}));
        // A second click finds nothing more to collect.
        item->clickRow();
        QCOMPARE(sentSince(mark), QStringList{"collectQuestPrize [1]"});
    }

    // Without a target a quest shows the reminder, but only a waiting prize is collected.
    void aQuestWithoutATargetCollectsNothing()
    {
        setQuests({quest(1, {{"count", 0}, {"winCount", 0}, {"status", int(Quest::STARTED)}})});
        const std::unique_ptr<ItemRendererQuest> item = row(quests()->getQuest(1));
        QCOMPARE(item->labelName(), text("popUpQuestsCollectQuestPrize"));
        const int mark = _wire.mark();
        item->clickRow();
        QCOMPARE(sentSince(mark), QStringList());
        QCOMPARE(quests()->getQuest(1)->status(), Quest::STARTED);
    }
};

// Supplies main() and runs the private slots as tests. The generated moc code is included after it
// because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestQuests)
#include "tst_quests.moc"
