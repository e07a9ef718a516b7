/*
 * Feeds the client's single-game model with server messages through LobbyWire and checks the
 * ladder, the dialogs, the turn and the requests sent back. SGame, SSingleGame, SGlobal and
 * SPopUps are singletons that keep their state between cases, so init empties the pop-ups and the
 * error log, and each case sets the game values it depends on. Dialog cases push a message, fetch
 * the pop-up with shownDialog, mark the wire, press a button and compare what was sent since the
 * mark.
 */
#include "EnglishTexts.h"
#include "ErrorLines.h"
#include "LobbyWire.h"

#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "game/SGame.h"
#include "game/SSingleGame.h"
#include "global/SGlobal.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
constexpr double SELF = LobbyWire::PLAYER_UID;

// One table of setSingleGame. The two lists run in parallel, the multiplier at an index belonging
// to the target at the same index; the malformed cases break that on purpose.
QJsonObject entry(int bet, const QJsonArray& winPoints, const QJsonArray& multipliers)
{
    return {{"bet", bet}, {"winPoints", winPoints}, {"multipliers", multipliers}};
}

SSingleGame* singleGame()
{
    return SSingleGame::getInstance();
}

SGame* game()
{
    return SGame::getInstance();
}

// Collects one value per step as whole numbers, so it does not suit the multipliers, whose
// fractions would be lost. A step without the key gives 0.
QList<int> field(const QVariantList& steps, const char* name)
{
    QList<int> values;
    for (const QVariant& step : steps)
        values.append(step.toMap().value(QString::fromLatin1(name)).toInt());
    return values;
}

// An empty string stands for a dialog without a clip, so a missing picture shows up as a plain
// mismatch.
QString pictureOf(const GroupPopUp* dialog)
{
    const auto* clip = qobject_cast<const MovieClip*>(dialog->imageLeft());
    return clip ? clip->className() : QString();
}
}

// The single game on the wire: its tables and ladders, the offer to go on with its two answers,
// the result dialogs, and a single game restored from the authentication answer.
class TestSingleGame : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    ErrorLines _errors;

    // The clock first steps past the pause that follows a removal, or a queued dialog would not be
    // up yet. Null means that no GroupPopUp is shown, which aRestoredSingleGame reads as no offer.
    GroupPopUp* shownDialog()
    {
        _wire.advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        return qobject_cast<GroupPopUp*>(SPopUps::getInstance()->selectedItem());
    }

    // The id matters for results: singleGameResult names a game, and its dialog behaves
    // differently when that is the current one.
    void playCurrentGame(int id)
    {
        SGlobal::getInstance()->setState(SGlobal::GAME);
        game()->setId(id);
    }

    // What the client sent since the mark, without its log lines.
    QStringList sentSince(int mark)
    {
        // Log lines are dropped so that whole request lists can be compared exactly, whatever was
        // logged in between.
        QStringList sent = _wire.sentSince(mark);
        sent.removeIf([](const QString& request) { return request.startsWith(QStringLiteral("log ")); });
        return sent;
    }


private slots:
    void initTestCase()
    {
        _wire.start();
        QVERIFY(chooseEnglish(_wire.server));
        // As the game model does at its first single-game message.
        singleGame();
        // This is the hall that the client enters when a closed result leads back to the lobby.
        _wire.push(QStringLiteral("setHalls"), QJsonArray{QJsonObject{{"id", 1}, {"bet", 100}, {"forVipOnly", false}}});
        _errors.listen();
    }

    void init()
    {
        _wire.emptyPopUps();
        _errors.clear();
    }

    // A step's height is its share of 450, the rise from the previous target divided by the last
    // target. For 1, 2, 4 the shares are 112.5, 112.5 and 225: the first is cut to 112, its half
    // is carried into the second to make 113, and the sum stays 450.
    void theLadderOfTheFirstBetIsLaidOutOnTheScale_data()
    {
        QTest::addColumn<QJsonArray>("winPoints");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("maxPoints");
        QTest::newRow("1, 2, 3") << QJsonArray{1, 2, 3} << QList<int>{150, 150, 150} << 3;
        QTest::newRow("1, 3") << QJsonArray{1, 3} << QList<int>{150, 300} << 3;
        // The cut parts are carried on, so the steps still fill the scale.
        QTest::newRow("1, 2, 4") << QJsonArray{1, 2, 4} << QList<int>{112, 113, 225} << 4;
        QTest::newRow("one target") << QJsonArray{5} << QList<int>{450} << 5;
    }

    void theLadderOfTheFirstBetIsLaidOutOnTheScale()
    {
        QFETCH(QJsonArray, winPoints);
        QFETCH(QList<int>, heights);
        QJsonArray multipliers;
        // The multipliers are 1.5, 2.5 and so on, as many as there are targets, because lists of
        // unequal length are refused.
        for (int i = 0; i < winPoints.size(); ++i)
            multipliers.append(1.5 + i);
        _wire.push(QStringLiteral("setSingleGame"),
                   QJsonArray{entry(100, winPoints, multipliers), entry(500, {10}, {2})});
        // Both bets are listed, but the ladder checked next belongs to the first table, without a
        // bet having been chosen.
        QCOMPARE(singleGame()->acBets(), (QVariantList{100, 500}));
        QTEST(singleGame()->maxPoints(), "maxPoints");
        QCOMPARE(field(singleGame()->acPoints(), "height"), heights);
        QList<int> targets;
        for (const QJsonValue& target : winPoints)
            targets.append(target.toInt());
        QCOMPARE(field(singleGame()->acPoints(), "points"), targets);
        QCOMPARE(singleGame()->acPoints().first().toMap().value("mul").toDouble(), 1.5);
        std::reverse(targets.begin(), targets.end());
        QCOMPARE(field(singleGame()->acPointsReversed(), "points"), targets);
        QCOMPARE(singleGame()->firstPointsToWin(), winPoints.first().toInt());

        // Choosing the other bet replaces the whole ladder: its single target of 10 takes the full
        // 450 and becomes the maximum.
        singleGame()->sigleGameBet(500);
        QCOMPARE(field(singleGame()->acPoints(), "height"), QList<int>{450});
        QCOMPARE(singleGame()->maxPoints(), 10);
        QVERIFY(_errors.lines().isEmpty());
    }

    // A malformed table leaves the ladder empty and is logged; the connection and the next table
    // go on as before.
    void aMalformedTableIsLoggedAndLeavesNoLadder_data()
    {
        QTest::addColumn<QJsonObject>("broken");
        QTest::addColumn<QString>("error");
        // The logged line has to contain this condition; the same one covers a missing list, lists
        // of unequal length and plain numbers in place of lists.
        const QString lists = QStringLiteral("!arPoints || !arMul || arPoints.length != arMul.length");
        QTest::newRow("no multipliers") << QJsonObject{{"bet", 100}, {"winPoints", QJsonArray{1, 2}}} << lists;
        QTest::newRow("no targets") << QJsonObject{{"bet", 100}, {"multipliers", QJsonArray{1, 2}}} << lists;
        QTest::newRow("lists of two lengths") << entry(100, {1, 2, 3}, {1, 2}) << lists;
        QTest::newRow("not a list") << QJsonObject{{"bet", 100}, {"winPoints", 3}, {"multipliers", 2}} << lists;
    }

    void aMalformedTableIsLoggedAndLeavesNoLadder()
    {
        QFETCH(QJsonObject, broken);
        QFETCH(QString, error);
        _wire.push(QStringLiteral("setSingleGame"), QJsonArray{broken});
        QVERIFY(singleGame()->acPoints().isEmpty());
        QVERIFY(singleGame()->acPointsReversed().isEmpty());
        // The bet is still offered although its ladder could not be built.
        QCOMPARE(singleGame()->acBets(), QVariantList{100});
        QCOMPARE(_errors.lines().size(), 1);
        QVERIFY2(_errors.lines().first().contains(error), qPrintable(_errors.lines().first()));
        QVERIFY(SSocketHTTP::getInstance()->connectedAndAuth());

        // A good table straight after the broken one is laid out as usual: targets 1 and 2 share
        // the 450 equally.
        _wire.push(QStringLiteral("setSingleGame"), QJsonArray{entry(200, {1, 2}, {2, 3})});
        QCOMPARE(field(singleGame()->acPoints(), "height"), (QList<int>{225, 225}));
    }

    void aBetTheTableLacksIsRefused()
    {
        _wire.push(QStringLiteral("setSingleGame"), QJsonArray{entry(100, {1, 2}, {2, 3})});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, singleGame()->sigleGameBet(300));
        // The refused bet also clears the ladder that the table for 100 had just filled.
        QVERIFY(singleGame()->acPoints().isEmpty());
        try {
            // The macro above swallows the exception, so the call is repeated to read its message.
            singleGame()->sigleGameBet(300);
        } catch (const std::logic_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("SSingleGame.set sigleGameBet; !objGame"));
        }
    }

    void theOfferNamesBetTargetAndPrizeEachWithItsWord()
    {
        // The arguments are bet, target and prize, while the sentence names the target first; the
        // three different numbers would reveal a swap.
        QCOMPARE(SSingleGame::continueText(100, 4, 250),
                 QStringLiteral("Let's continue single game. New game win points is 4 points, bet is 100 chips and "
                                "prize is 250 chips"));
        QCOMPARE(SSingleGame::continueText(1, 1, 1),
                 QStringLiteral("Let's continue single game. New game win points is 1 point, bet is 1 chip and "
                                "prize is 1 chip"));
    }

    // Play goes on at the offered target; Take the money, the close button and Escape end the game.
    void theOfferIsAnsweredByItsButtons_data()
    {
        QTest::addColumn<bool>("play");
        QTest::addColumn<QString>("sent");
        QTest::newRow("Play") << true << "continueSingleGame []";
        QTest::newRow("Take the money") << false << "finishSingleGame []";
    }

    void theOfferIsAnsweredByItsButtons()
    {
        QFETCH(bool, play);
        playCurrentGame(3001);
        // Starts at a target other than the offered 4, so the check below can tell Play, which
        // takes over the new target, from the other button, which leaves 2.
        singleGame()->setPointsToWin(2);
        // Bet, new target and prize, in that order.
        _wire.push(QStringLiteral("letsContinueSingleGame"), QJsonArray{500, 4, 1250});
        GroupPopUp* dialog = shownDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("You win"));
        QCOMPARE(dialog->text(), SSingleGame::continueText(500, 4, 1250));
        QCOMPARE(dialog->labelOk(), QStringLiteral("Play"));
        QCOMPARE(dialog->labelCancel(), QStringLiteral("Take the money"));
        QCOMPARE(pictureOf(dialog), QStringLiteral("MCIconQuestion"));
        const int mark = _wire.mark();
        play ? dialog->ok() : dialog->cancel();
        // The requests are joined into one string, so a second or unexpected request fails the
        // comparison as well.
        QTEST(sentSince(mark).join(QLatin1Char(';')), "sent");
        QCOMPARE(game()->bet(), play ? 500.0 : game()->bet());
        QCOMPARE(singleGame()->pointsToWin(), play ? 4 : 2);
        QCOMPARE(SGlobal::getInstance()->state(), SGlobal::GAME);
    }

    void theContinuationGivesTheTurnBackToThePlayer()
    {
        playCurrentGame(3003);
        game()->setUserInfo0(SLobby::getInstance()->userInfo());
        // Turn and points start from values the continuation must change: nobody's turn and 3
        // points. Otherwise the checks would pass without the answer being handled.
        game()->setTurnPositionUID(0);
        singleGame()->setPoints(3);
        // The request goes out first, so that the answer has a pending call to belong to.
        SSocketHTTP::getInstance()->call(QStringLiteral("continueSingleGame"));
        _wire.answer(QStringLiteral("continueSingleGame"), true);
        QCOMPARE(singleGame()->points(), 0);
        QCOMPARE(game()->turns(), 0);
        QVERIFY(game()->selfTurn());
    }

    void theResultTellsTheOutcome_data()
    {
        // Status 1 is a win, and the chips appear only in its text, with 1 chip in the singular.
        // The other values are losses, where -1 and -3 add a reason and 0 adds none.
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("chips");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        QTest::newRow("a win") << 1 << 500.0 << "You win" << "You win single game and get 500 chips" << "MCIconMoney";
        QTest::newRow("a win of 1 chip") << 1 << 1.0 << "You win" << "You win single game and get 1 chip" << "MCIconMoney";
        QTest::newRow("lost, reason 0") << 0 << 0.0 << "You lost" << "You lose single game" << "McIconLoose";
        QTest::newRow("surrender") << -1 << 0.0 << "You lost" << "You lose single game, you surrender" << "McIconLoose";
        QTest::newRow("out of time") << -3 << 0.0 << "You lost" << "You lose single game, out of time" << "McIconLoose";
    }

    void theResultTellsTheOutcome()
    {
        QFETCH(int, status);
        QFETCH(double, chips);
        // Static, so the number keeps rising from row to row. A repeated id would count as already
        // shown, and the later rows would get no dialog.
        static int notification = 7000;
        playCurrentGame(3004);
        _wire.push(QStringLiteral("singleGameResult"), QJsonArray{++notification, 3004, 0, status, chips});
        GroupPopUp* dialog = shownDialog();
        QVERIFY(dialog);
        QTEST(dialog->title(), "title");
        QTEST(dialog->text(), "text");
        QTEST(pictureOf(dialog), "picture");
        // The result is for game 3004, which is the current one, hence this label rather than Ok.
        QCOMPARE(dialog->labelOk(), QStringLiteral("Play again"));
        QVERIFY(dialog->labelCancel().isEmpty());
        QCOMPARE(dialog->notificationId(), notification);
        // Shown once: the same notification again is only acknowledged.
        _wire.push(QStringLiteral("singleGameResult"), QJsonArray{notification, 3004, 0, status, chips});
        QCOMPARE(SPopUps::getInstance()->length(), 1);
    }

    // The result of the current game leads back to the lobby's default hall, by OK as by the
    // close button; the result of another game leaves the game as it is.
    void closingTheResult_data()
    {
        QTest::addColumn<int>("gameId");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("labelOk");
        QTest::addColumn<bool>("toLobby");
        QTest::newRow("this game, closed") << 3005 << false << "Play again" << true;
        QTest::newRow("this game, OK") << 3005 << true << "Play again" << true;
        QTest::newRow("another game, closed") << 2999 << false << "Ok" << false;
        QTest::newRow("another game, OK") << 2999 << true << "Ok" << false;
    }

    void closingTheResult()
    {
        QFETCH(int, gameId);
        QFETCH(bool, ok);
        QFETCH(bool, toLobby);
        // Starts in another range than the case above, since ids already shown there would be
        // acknowledged without a dialog.
        static int notification = 8000;
        playCurrentGame(3005);
        _wire.push(QStringLiteral("singleGameResult"), QJsonArray{++notification, gameId, 0, 1, 100});
        GroupPopUp* dialog = shownDialog();
        QVERIFY(dialog);
        QTEST(dialog->labelOk(), "labelOk");
        const int mark = _wire.mark();
        ok ? dialog->ok() : dialog->cancel();
        QCOMPARE(SGlobal::getInstance()->state(), toLobby ? SGlobal::LOBBY : SGlobal::GAME);
        const QStringList sent = sentSince(mark);
        // Either button acknowledges the notification. For the current game the client also enters
        // hall 1, and that request must come before the acknowledgement.
        QStringList expected{QStringLiteral("notificationReceived [%1]").arg(notification)};
        if (toLobby)
            expected.prepend(QStringLiteral("enterHall [1]"));
        QCOMPARE(sent, expected);
        // Entering the hall leaves its mark on a singleton, which is cleared before the next row.
        SHalls::getInstance()->reset();
    }

    // A restored single game between two targets offers the next one at once.
    void aRestoredSingleGame_data()
    {
        QTest::addColumn<double>("prize");
        QTest::addColumn<int>("history");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("offer");
        // A prize makes the game single, and without a saved state the offer comes at once. With
        // no prize the history decides: one game played is still single, two make it a duel.
        QTest::newRow("prize and target, no state") << 250.0 << 0 << false << true << true;
        QTest::newRow("prize and target, a state") << 250.0 << 0 << true << true << false;
        QTest::newRow("no prize, one game played") << 0.0 << 1 << true << true << false;
        QTest::newRow("no prize, two games played: a duel") << 0.0 << 2 << true << false << false;
    }

    void aRestoredSingleGame()
    {
        QFETCH(double, prize);
        QFETCH(int, history);
        QFETCH(bool, saved);
        QFETCH(bool, single);
        QFETCH(bool, offer);
        QJsonArray games;
        for (int i = 0; i < history; ++i)
            games.append(QJsonObject{{"points", i}});
        // Two players are listed in each row, yet a single game must end up without an opponent.
        const QJsonObject self{{"id", SELF}, {"name", "Corvina"}};
        QJsonObject restored{{"id", 3100}, {"bet", 500}, {"prize", prize}, {"winPoints", prize > 0 ? 4 : 0},
                             {"history", games}, {"players", QJsonArray{self, QJsonObject{{"id", 77001}, {"name", "Brask"}}}},
                             {"turnTimeout", 30000}};
        // The saved state names player 0 as the one to move, and in a single game the turn must
        // still go to the signed-in player.
        if (saved)
            restored.insert("state", QJsonObject{{"currentPlayer", 0}});
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", restored}});
        QCOMPARE(game()->single(), single);
        QCOMPARE(game()->id(), 3100);
        if (single) {
            QCOMPARE(game()->userInfo0(), SLobby::getInstance()->userInfo());
            QCOMPARE(game()->userInfo1(), nullptr);
            QCOMPARE(game()->userInfoOpponent(), nullptr);
            QVERIFY(game()->selfTurn());
            QCOMPARE(singleGame()->pointsToWin(), prize > 0 ? 4 : 0);
            QCOMPARE(singleGame()->selectedBet(), 500);
        }
        // With a prize of 250 and no state this is the offer for target 4 at bet 500; in the other
        // rows it must be null.
        GroupPopUp* dialog = shownDialog();
        QCOMPARE(dialog != nullptr, offer);
        if (offer)
            QCOMPARE(dialog->text(), SSingleGame::continueText(500, 4, 250));
    }

    // Alone against the server, water does not pass the turn.
    void aShotAtWaterKeepsTheTurnWithThePlayer()
    {
        const QJsonObject self{{"id", SELF}, {"name", "Corvina"}};
        // Prize and target make this a single game, and the state keeps the offer to go on from
        // appearing.
        _wire.authAgain(QJsonObject{{"userId", SELF}, {"game", QJsonObject{{"id", 3200}, {"bet", 100}, {"prize", 150},
                                                                          {"winPoints", 2}, {"players", QJsonArray{self}},
                                                                          {"state", QJsonObject{{"currentPlayer", SELF}}}}}});
        QVERIFY(game()->single());
        // Each answer code is tried in turn. The turn is taken away before each shot, so that
        // selfTurn can only come from handling the answer, and fireIndex is set to the cell that
        // is fired at.
        for (const QJsonValue& code : {QJsonValue(1), QJsonValue(2), QJsonValue(0)}) {
            game()->setTurnPositionUID(0);
            game()->setFireIndex(12);
            SSocketHTTP::getInstance()->call(QStringLiteral("fire"), QJsonArray{12});
            _wire.answer(QStringLiteral("fire"), code);
            QVERIFY(game()->selfTurn());
        }
    }
};

QTEST_MAIN(TestSingleGame)
#include "tst_singlegame.moc"
