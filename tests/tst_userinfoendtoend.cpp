// The player profile against the real local server, with a second client in a process of its
// own (this executable again, run with the name of its part).
// ctest-separate: theProfileShowsAnotherPlayersGiftsAndAchievementsAndChallengesThem

#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "SecondClient.h"
#include "achiev/Achievement.h"
#include "components/lobby/bonuses/GroupVisitBonus.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/lobby/duels/GroupDuelRequest.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupGiftPurchased.h"
#include "components/shop/GroupGiftReceived.h"
#include "components/userinfo/GroupUserInfo.h"
#include "connections/servers/Gift.h"
#include "game/SGame.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "sockets/Requests.h"
#include "userinfo/UserInfoGorm.h"

#include <QPointer>
#include <QProcess>
#include <QtTest>
#include <cstdio>

namespace {
// No bot at the tables; the achievement of the first win.
const QStringList OPTIONS{"--bot-delay-ms", "600000", "--ping-ms", "500", "--bonuses"};
// The server's shell, a gift.
constexpr int SHELL = 21;
// This and the next two prefixes start the lines that the second process tells and the first one
// looks up with lineAfter. Both ends run from this executable, so sharing the constants keeps them
// equal.
const QByteArray UID_LINE = "e2e uid:";
const QByteArray GIFT_LINE = "e2e gift closed";
const QByteArray CHALLENGE_LINE = "e2e challenged by:";
// Its presence in the environment marks a process as the second client. The first process sets it
// to its own uid, but the second one tests only whether it is set.
const char* const VIEWER_VARIABLE = "TW_E2E_VIEWER";

// Null when nothing is selected or the selected pop-up is of another class, because qobject_cast
// passes null through. That lets the waits below poll it before the wanted pop-up has come up.
template <class T>
T* shown()
{
    return qobject_cast<T*>(SPopUps::getInstance()->selectedItem());
}
}

// The first slot plays the viewer and starts this executable again with the name of the second
// slot. The two processes then take turns: the child reports uid, gift and challenge on its
// output, and the viewer waits for each line before its next action. Each process has its own
// instance of this class, and in the child _server is never started.
class TestUserInfoEndToEnd : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;
    PlayingClient _client;

    // Signed in, and the day's visit bonus, which the server gives every new player, put away.
    bool reachLobby(quint16 httpPort, quint16 tcpPort)
    {
        _client.start(PlayingClient::settingsFor(httpPort, tcpPort));
        if (!_client.reachLobby())
            return false;
        GroupVisitBonus* bonus = nullptr;
        // The pointer is assigned inside the condition, so after a successful wait it refers to
        // the pop-up seen at the last poll.
        if (!_client.waitFor([&] { return (bonus = shown<GroupVisitBonus>()) && bonus->onScreen(); }))
            return false;
        bonus->close();
        // Waits until no pop-up is selected, so that the steps that follow begin with an empty
        // screen.
        return _client.waitFor([] { return !SPopUps::getInstance()->selectedItem(); });
    }

    // The other player's profile as the server tells it.
    GroupUserInfo* openProfile(double uid)
    {
        SGlobal::getInstance()->showUserInfo(new UserInfoGorm(uid));
        GroupUserInfo* profile = nullptr;
        // The result of the wait is not returned; callers get the pointer of the last poll and
        // check it for null.
        _client.waitFor([&] { return (profile = shown<GroupUserInfo>()) && profile->visible(); });
        return profile;
    }

private slots:
    void theProfileShowsAnotherPlayersGiftsAndAchievementsAndChallengesThem()
    {
        // The ports are read from the server only after it has started, so this must come before
        // reachLobby.
        QVERIFY2(_server.start(OPTIONS), qPrintable(_server.error()));
        QVERIFY2(reachLobby(_server.httpPort(), _server.tcpPort()), qPrintable(_client.failure()));
        SecondClient secondClient;
        // The uid is a double, and QString::number would by default shorten it to six significant
        // digits: 1234567 would become 1.23457e+06. Format 'f' with precision 0 keeps all its
        // digits.
        QVERIFY(secondClient.start(QStringLiteral("secondClientIsShownAndChallenged"), _server.tcpPort(), _server.httpPort(),
                                   VIEWER_VARIABLE, QString::number(_client.uid(), 'f', 0)));
        const QByteArray& output = secondClient.output();
        // The wait also stops when the child has finished, so a child that failed early does not
        // use up the whole timeout. The line is then looked up once more, because the end of the
        // child alone is no success.
        const auto told = [&](const QByteArray& line) {
            return _client.waitFor([&] { return !lineAfter(output, line).isEmpty() || secondClient.finished(); })
                   && !lineAfter(output, line).isEmpty();
        };
        QVERIFY2(told(UID_LINE), output.constData());
        const double theirUid = lineAfter(output, UID_LINE).toDouble();

        // A gift for them, which they look at and close, as this player does its own pop-up.
        QVERIFY(Requests::makeFreeGift(SHELL, theirUid));
        GroupGiftPurchased* sent = nullptr;
        QVERIFY(_client.waitFor([&] { return (sent = shown<GroupGiftPurchased>()); }));
        sent->clickClose();
        QVERIFY2(told(GIFT_LINE), output.constData());

        GroupUserInfo* profile = openProfile(theirUid);
        QVERIFY(profile);
        // Exactly one gift is expected, which holds only because the gift line was awaited before
        // the profile was opened.
        QCOMPARE(profile->gifts(), 1);
        const auto* gift = profile->acGifts()->at<Gift>(0);
        QVERIFY(gift);
        QCOMPARE(gift->fromUserId(), _client.uid());
        QCOMPARE(SLocals::getInstance()->getFromJSON(gift->description()).toString(), QStringLiteral("Shell"));
        QCOMPARE(profile->achievements(), 0);
        // Their chips, as they see them.
        QCOMPARE(profile->chips(), lineAfter(output, GIFT_LINE).split(' ').value(1).toDouble());
        QCOMPARE(profile->userInfo()->uid(), theirUid);

        // Duel: the invitation at the first bet, which they receive and accept.
        profile->clickDuel();
        GroupDuelInvite* invite = nullptr;
        QVERIFY(_client.waitFor([&] { return (invite = shown<GroupDuelInvite>()); }));
        QCOMPARE(invite->userInfo()->uid(), theirUid);
        invite->clickInvite();
        QVERIFY2(told(CHALLENGE_LINE), output.constData());
        QCOMPARE(lineAfter(output, CHALLENGE_LINE).toDouble(), _client.uid());
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));

        // Giving the game up makes their first win, and its achievement.
        QVERIFY2(_client.surrender(), qPrintable(_client.failure()));
        // The child ends only after it has seen the result of the game, so waiting for it puts the
        // second look at the profile after the game is over.
        QVERIFY2(_client.waitFor([&] { return secondClient.finished(); }), output.constData());
        // A Qt Test program exits with 0 only when none of its checks failed, so this carries the
        // child's checks over into this test.
        QVERIFY2(secondClient.process().exitCode() == 0, output.constData());
        // Clears whatever the end of the game has put up, so that the profile opened next becomes
        // the selected pop-up.
        SPopUps::getInstance()->removeAll();
        profile = openProfile(theirUid);
        QVERIFY(profile);
        QCOMPARE(profile->achievements(), 1);
        const auto* achievement = profile->acAchievements()->at<Achievement>(0);
        QVERIFY(achievement);
        // Compares only the beginning, since the description goes on after the title.
        QVERIFY(SLocals::getInstance()->getFromJSON(achievement->description()).toString().startsWith("First victory?"));
        QCOMPARE(profile->gifts(), 1);
        QVERIFY(profile->lastPlayTime() != QStringLiteral("-"));
    }

    // The player shown of the test above, which runs it.
    void secondClientIsShownAndChallenged()
    {
        // In an ordinary run of the whole executable this slot has no viewer to talk to and skips
        // itself.
        if (!qEnvironmentVariableIsSet(VIEWER_VARIABLE))
            QSKIP("the second client of theProfileShowsAnotherPlayersGiftsAndAchievementsAndChallengesThem, which runs it");
        QVERIFY2(reachLobby(quint16(qEnvironmentVariableIntValue(SecondClient::HTTP_PORT_VARIABLE)),
                            quint16(qEnvironmentVariableIntValue(SecondClient::TCP_PORT_VARIABLE))),
                 qPrintable(_client.failure()));
        // The cast to a whole number matters here as well: a double written with the default
        // format would lose digits beyond the sixth.
        tell(UID_LINE + ' ' + QByteArray::number(qint64(_client.uid())));
        GroupGiftReceived* gift = nullptr;
        QVERIFY(_client.waitFor([&] { return (gift = shown<GroupGiftReceived>()); }));
        const qint64 giver = gift->userInfo() ? qint64(gift->userInfo()->uid()) : 0;
        gift->clickClose();
        // Two numbers follow the prefix, the giver (0 when the gift names none) and the money. The
        // viewer compares the second with the chips in the profile. The line goes out after the
        // close, so it also says that the gift is put away.
        tell(GIFT_LINE + ' ' + QByteArray::number(giver) + ' ' + QByteArray::number(qint64(_client.money())));

        // A QPointer turns null if the request is destroyed, where a plain pointer would dangle.
        QPointer<GroupDuelRequest> request;
        QVERIFY(_client.waitFor([&] { return (request = shown<GroupDuelRequest>()); }));
        tell(CHALLENGE_LINE + ' ' + QByteArray::number(qint64(request->userInfo()->uid())));
        request->clickAccept();
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        // The viewer gives the game up, which brings the result. Leaving before it would end this
        // process in the middle of the game.
        QVERIFY2(_client.waitForResult(), qPrintable(_client.failure()));
    }
};

QTEST_MAIN(TestUserInfoEndToEnd)
#include "tst_userinfoendtoend.moc"
