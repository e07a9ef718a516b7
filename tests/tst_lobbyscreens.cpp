#include "ClientSync.h"
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"

#include "CustomPreloader.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "global/SGlobal.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "platform/Clock.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
constexpr double SELF = 1234567;
// The halls of the local server: three open ones and one for VIP players.
const char* const HALLS = R"([{"id": 1, "bet": 100}, {"id": 2, "bet": 500}, {"id": 3, "bet": 2000},
                              {"id": 4, "bet": 10000, "forVipOnly": true}])";

QJsonObject table(double id, const QString& name, bool vip)
{
    return {{"id", id}, {"name", name}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", vip}};
}

// Each hall's open tables, as the server lists them.
QJsonArray tablesOfHall(int hallId)
{
    switch (hallId) {
    case 1:
        return {table(5001, "Brask", false), table(5002, "Corvina Salt", true), table(5003, "Old Ironsides", false),
                table(5004, "Мария Волна", false), table(5005, "Admiral Kestrel of the Northern Reach", true)};
    case 2:
        return {table(6001, "Tern", true), table(6002, "Haddock", false)};
    default:
        return {};
    }
}
}

// The lobby and the rooms pop-up in the client's real window, against a peer that serves the real
// dictionary files and lists halls and tables: the progress screen at the start, the lobby with
// its menu, each hall's tab with its tables, the VIP hall closed to a player who is not one, and the
// own table waiting for an opponent. With TW_SCREENSHOTS set to a folder, each step is saved there
// as well (run under Xvfb with QT_QPA_PLATFORM=xcb to see the real window).
class TestLobbyScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;

    static tidewarden* application() { return tidewarden::getInstance(); }
    static SPopUps* popUps() { return SPopUps::getInstance(); }
    void save(const QString& name) { QVERIFY(saveScreenshot(application()->window(), name)); }
    void push(const QString& method, const QJsonValue& params) { QVERIFY(pushAndSync(_server, method, params)); }

    // The first visible item of the tree that has the property with this value.
    static QQuickItem* findVisible(QQuickItem* item, const char* property, const QString& value)
    {
        if (item->property(property).toString() == value && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findVisible(child, property, value))
                return found;
        }
        return nullptr;
    }

    static GroupRooms* rooms() { return qobject_cast<GroupRooms*>(popUps()->selectedItem()); }

    // Steps the clock until the rooms pop-up has taken the list it was given and drawn its rows.
    static void waitForTheRows()
    {
        QVERIFY(QTest::qWaitFor(
            [] {
                Clock::get()->advance(100);
                return !rooms()->isGuardRunning();
            },
            5000));
        Clock::get()->advance(1000);
    }

    // Steps the clock until the player is in the hall, lists its tables as the server does after
    // the answer, and waits until the pop-up has drawn them.
    void waitForTablesOf(int hallId)
    {
        QVERIFY(QTest::qWaitFor(
            [hallId] {
                Clock::get()->advance(100);
                return rooms() && SHalls::getInstance()->state() == SHalls::ENTERED && SHalls::getInstance()->hallId() == hallId;
            },
            5000));
        push(QStringLiteral("setTables"), tablesOfHall(hallId));
        waitForTheRows();
    }

private slots:
    void initTestCase()
    {
        _server.onRequest(QStringLiteral("enterHall"), [](const QJsonObject&) { return QJsonValue(true); });
        _server.onRequest(QStringLiteral("createTable"), [](const QJsonObject&) { return QJsonValue(SELF); });
        startClient(_server, QSize(960, 640));
    }

    // The progress screen stands over the screens while they are built, and leaves once they are.
    void theProgressScreenAtTheStart()
    {
        QVERIFY(application()->preloader()->shown());
        // Its picture shows once its drawings are ready.
        QVERIFY(QTest::qWaitFor(
            [] { return findVisible(application()->window()->contentItem(), "className", QStringLiteral("MCPreloaderTW")); },
            5000));
        QVERIFY(application()->preloader()->shown());
        save(QStringLiteral("progress"));
        signIn(_server, SELF);
        QVERIFY(application()->screensReady());
    }

    void theLobbyWithItsMenu()
    {
        push(QStringLiteral("setHalls"), QJsonDocument::fromJson(HALLS).array());
        push(QStringLiteral("setOnlineUsers"), QJsonArray{1287});
        push(QStringLiteral("updateMoney"), QJsonArray{QJsonObject{{"money", 12500}, {"entry_count", 42}}});
        Clock::get()->advance(3000);
        save(QStringLiteral("lobby"));
        QQuickItem* play = findVisible(application()->window()->contentItem(), "objectName", QStringLiteral("buttonPlay"));
        QVERIFY(play);
        QTest::mouseMove(application()->window(), play->mapToScene(QPointF(play->width() / 2, play->height() / 2)).toPoint());
        Clock::get()->advance(500);
        save(QStringLiteral("lobby-menu"));
    }

    void eachHallsTabWithItsTables_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("hallId");
        QTest::newRow("100") << 0 << 1;
        QTest::newRow("500") << 1 << 2;
        QTest::newRow("2000") << 2 << 3;
    }

    void eachHallsTabWithItsTables()
    {
        QFETCH(int, tab);
        QFETCH(int, hallId);
        if (!rooms()) {
            popUps()->pushGroupRooms();
            Clock::get()->advance(0);
        }
        QVERIFY(rooms());
        rooms()->selectHall(tab);
        waitForTablesOf(hallId);
        QCOMPARE(rooms()->selectedHallIndex(), tab);
        QCOMPARE(STables::getInstance()->acTables()->count() > tablesOfHall(hallId).size(), true);
        save(QStringLiteral("rooms-hall-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    void theVipHallIsClosedToOthers()
    {
        QVERIFY(rooms());
        rooms()->selectHall(3);
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        auto* dialog = qobject_cast<GroupPopUp*>(popUps()->selectedItem());
        QVERIFY(dialog);
        Clock::get()->advance(1000);
        save(QStringLiteral("rooms-hall-vip"));
        dialog->cancel();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QVERIFY(rooms());
    }

    void theOwnTableWaits()
    {
        rooms()->selectHall(0);
        waitForTablesOf(1);
        rooms()->clickMainButton();
        QVERIFY(QTest::qWaitFor(
            [] {
                Clock::get()->advance(100);
                return STables::getInstance()->state() == STables::CREATED;
            },
            5000));
        QJsonArray list = tablesOfHall(1);
        list.prepend(table(SELF, SLobby::getInstance()->userInfo()->name(), false));
        push(QStringLiteral("setTables"), list);
        waitForTheRows();
        save(QStringLiteral("rooms-own-table"));
    }
};

QTEST_MAIN(TestLobbyScreens)
#include "tst_lobbyscreens.moc"
