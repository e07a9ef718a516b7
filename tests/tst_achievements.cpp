/*
 * Follows an achievement from the server's push to the player's profile: the client acknowledges
 * it, queues a toast, and a tap on the toast opens the profile unless a game or the shop is in the
 * way. LobbyWire holds the connection and a log of the client's requests, in which mark() and
 * sentSince() bound one step. Ids count up through the run, because an id that was already shown
 * brings no second toast.
 */
#include "LobbyWire.h"

#include "achiev/Achievement.h"
#include "achiev/SAchievements.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/userinfo/GroupUserInfo.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"

#include <QJsonArray>
#include <QtTest>

namespace {
// Two addresses joined by a question mark. Record and toast must both hand the text on whole,
// without splitting it.
const QString ICON = QStringLiteral("http://127.0.0.1:1/medal.png?http://127.0.0.1:1/post.png");
const QString DESCRIPTION = QStringLiteral(R"({"en_US":"First victory?I won!?Tell them"})");

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

QList<GroupPopUpSmall*> toasts()
{
    return SPopUpsSmall::getInstance()->queued();
}
}

// The achievement push, its toast and the way from the toast to the player's own profile.
class TestAchievements : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    int _nextId = 300;

    // Drops the client's log requests, which would otherwise upset the exact comparisons of what
    // was sent.
    QStringList sentSince(int mark)
    {
        QStringList sent = _wire.sentSince(mark);
        sent.removeIf([](const QString& request) { return request.startsWith(QStringLiteral("log ")); });
        return sent;
    }

private slots:
    void initTestCase()
    {
        // Created before the connection, so that it is there when the first push arrives.
        SAchievements::getInstance();
        _wire.start();
    }

    void init()
    {
        _wire.emptyPopUps();
        SPopUpsSmall::getInstance()->removeAll();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
    }

    void theRecordReadsItsKeys()
    {
        const Achievement full(QJsonObject{{"id", 4}, {"description", DESCRIPTION}, {"iconURI", ICON}, {"count", 3}});
        QCOMPARE(full.id(), 4);
        QCOMPARE(full.description(), DESCRIPTION);
        QCOMPARE(full.iconURI(), ICON);
        QCOMPARE(full.count(), 3);
        // Braces are needed: with round brackets this line would declare a function. Missing keys
        // give 0 and empty texts.
        const Achievement empty{QJsonObject()};
        QCOMPARE(empty.id(), 0);
        QVERIFY(empty.description().isEmpty());
        QVERIFY(empty.iconURI().isEmpty());
        QCOMPARE(empty.count(), 0);
    }

    // Acknowledged at once, without waiting for the toast; the same id again shows nothing.
    void aNewAchievementIsToldWithAToast()
    {
        const int id = ++_nextId;
        const int mark = _wire.mark();
        _wire.push(QStringLiteral("newAchievement"), QJsonArray{id, 0, DESCRIPTION, ICON});
        QCOMPARE(sentSince(mark), QStringList{QStringLiteral("notificationReceived [%1]").arg(id)});
        QCOMPARE(toasts().size(), 1);
        GroupPopUpSmall* toast = toasts().first();
        QCOMPARE(toast->imageUrl(), ICON);
        QVERIFY(toast->label().isEmpty());
        QCOMPARE(toast->sound(), SAchievements::_new_quest);
        _wire.push(QStringLiteral("newAchievement"), QJsonArray{id, 0, DESCRIPTION, ICON});
        QCOMPARE(toasts().size(), 1);
        // Still measured from the first mark, so this also shows that the repeated push is not
        // acknowledged again.
        QCOMPARE(sentSince(mark), QStringList{QStringLiteral("notificationReceived [%1]").arg(id)});
    }

    void aCountShowsOnTheToast()
    {
        const Achievement achievement(QJsonObject{{"id", ++_nextId}, {"iconURI", ICON}, {"count", 12}});
        // Goes past the wire and the check for known ids, straight to the toast, whose label is
        // the count as text.
        SAchievements::getInstance()->showSmall(achievement);
        QCOMPARE(toasts().first()->label(), QStringLiteral("12"));
    }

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
        SLobby::getInstance()->userInfo()->setName(QStringLiteral("Captain"));
        _wire.push(QStringLiteral("newAchievement"), QJsonArray{++_nextId, 0, DESCRIPTION, ICON});
        // Changed only after the toast is queued, so what counts is the state at the tap and not
        // at the push.
        SGlobal::getInstance()->setState(state);
        if (shop) {
            popUps()->push(new GroupShop());
            Clock::get()->advance(0);
        }
        toasts().first()->tap();
        // The tap removes the toast in every row, also where no profile opens.
        QVERIFY(toasts().isEmpty());
        QCOMPARE(popUps()->hasClass(CC::GroupUserInfo), opens);
        QCOMPARE(popUps()->hasClass(CC::GroupShop), shop);
        if (opens) {
            QObject* profile = popUps()->queued().last();
            // Compares addresses: the profile must show the lobby's own player record, not another
            // with the same name.
            QCOMPARE(profile->property("userInfo").value<QObject*>(), SLobby::getInstance()->userInfo());
        }
    }
};

QTEST_MAIN(TestAchievements)
#include "tst_achievements.moc"
