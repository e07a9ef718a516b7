// Two clients of the real local server chat in the game between them, with text and smileys,
// through the chat panel of each: the second client is this executable again, run with the name
// of its part.
// ctest-separate: twoPlayersChatInTheirGame

#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "SecondClient.h"
#include "components/chat/GroupChat.h"
#include "components/chat/GroupSmiles.h"
#include "components/chat/ItemRendererListChat.h"
#include "components/chat/TextInputChat.h"
#include "components/tops/GroupTops.h"
#include "game/ChatLine.h"
#include "game/SChat.h"
#include "game/SGame.h"
#include "locals/SLocals.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <cstdio>

namespace {
// 600000 ms are ten minutes, meant to outlast the test, so that the seat at the table stays free
// for the second client.
const QStringList NO_BOT{"--bot-delay-ms", "600000", "--ping-ms", "500"};
// Carries the uid of the table's creator to the second process. That it is set at all also tells
// secondPlayerAnswersWithASmiley() that it runs as the second client.
const char* const CREATOR_VARIABLE = "TW_E2E_CHAT_CREATOR";
// The markup is deliberate: the second client checks that its row shows the tags as text.
const QString GREETING = QStringLiteral("Ahoy, <b>captain</b>!");
const QString SMILEY = QStringLiteral(":)");
const QString SMILEY_ICON = QStringLiteral("MCSmileSmile");
// Printed by the second client as its very last step. The exit code alone would not do, since a
// skipped test also ends with 0.
const QByteArray DONE_LINE = "e2e chat done";

GroupChat* panel()
{
    return tidewarden::getInstance()->groupMain()->groupTops()->groupChat();
}

// Whether the history holds the line from that player.
bool hasLine(double uid, const QString& text)
{
    // Both players' lines share one history, so the uid has to match as well as the text.
    for (QObject* item : SChat::getInstance()->acChat()->items()) {
        const auto* line = qobject_cast<ChatLine*>(item);
        if (line->uid() == uid && line->text() == text)
            return true;
    }
    return false;
}

// The row on screen that draws a line of that text, if any.
ItemRendererListChat* rowOf(QQuickItem* root, const QString& text)
{
    // Searches depth first and returns the first match. It compares the text of the line, not the
    // label, because a smiley's row has an empty label; a row without a line is passed over.
    if (auto* row = qobject_cast<ItemRendererListChat*>(root); row && row->line() && row->line()->text() == text)
        return row;
    for (QQuickItem* child : root->childItems()) {
        if (ItemRendererListChat* found = rowOf(child, text))
            return found;
    }
    return nullptr;
}
}

// The first test starts the server, opens a table and launches this executable again for the
// second test, which joins that table. From then on the two processes meet only through the
// server: greeting one way, smiley back, then a surrender that ends the game for both. In an
// ordinary run the second test skips itself.
class TestChatEndToEnd : public QObject
{
    Q_OBJECT

    LocalServerProcess _server;
    PlayingClient _client;

    // The duel has begun for this client: the chat shows, addressed to the opponent.
    void waitForTheChat()
    {
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        const double opponent = SGame::getInstance()->userInfoOpponent()->uid();
        // The game may be up before the chat has followed, so both its visibility and its opponent
        // are waited for.
        QVERIFY2(_client.waitFor([opponent] { return SChat::getInstance()->visible() && SChat::getInstance()->opponentUid() == opponent; }),
                 "the chat addressed to the opponent");
        QCOMPARE(panel()->textInput()->text(), SLocals::getInstance()->text(QStringLiteral("textInputChatWriteHere")));
    }

private slots:
    void twoPlayersChatInTheirGame()
    {
        QVERIFY2(_server.start(NO_BOT), qPrintable(_server.error()));
        _client.start(PlayingClient::settingsFor(_server.httpPort(), _server.tcpPort()));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
        SecondClient second;
        // The table has to exist by now, because the second client looks for it by its creator.
        // The uid is written with 'f' and no decimals, as the default format would shorten 1234567
        // to 1.23457e+06.
        QVERIFY(second.start(QStringLiteral("secondPlayerAnswersWithASmiley"), _server.tcpPort(), _server.httpPort(), CREATOR_VARIABLE,
                             QString::number(_client.uid(), 'f', 0)));
        waitForTheChat();
        // A failed check inside waitForTheChat() returns only from that helper, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;
        const double opponent = SChat::getInstance()->opponentUid();

        // Typed into the input and sent with Enter: the line is in the history once the server has
        // taken it, as it was typed.
        TextInputChat* input = panel()->textInput();
        input->focusIn();
        input->edit(QStringLiteral("  ") + GREETING + QStringLiteral(" "));
        input->enter();
        QCOMPARE(input->text(), QString());
        QVERIFY2(_client.waitFor([&] { return hasLine(_client.uid(), GREETING); }), "the own line back from the server");

        // The wait also ends when the second client exits, so its failure shows at once, with its
        // output, instead of after the full timeout. The check that follows then decides which of
        // the two happened.
        QVERIFY2(_client.waitFor([&] { return hasLine(opponent, SMILEY) || second.finished(); }), second.output().constData());
        QVERIFY2(hasLine(opponent, SMILEY), second.output().constData());
        ItemRendererListChat* row = nullptr;
        // The history can hold the line before its row is drawn, so the row is waited for
        // separately.
        QVERIFY2(_client.waitFor([&] { return (row = rowOf(_client.window()->contentItem(), SMILEY)) != nullptr; }), "the smiley's row");
        QCOMPARE(row->smileIcon(), SMILEY_ICON);
        QCOMPARE(row->labelText(), QString());
        QCOMPARE(row->dateColor(), ItemRendererListChat::OTHER_COLOR);
        QCOMPARE(SChat::getInstance()->acChat()->count(), 2);

        // The second client stays in the game until there is a result; surrendering gives it one
        // and lets it finish.
        QVERIFY2(_client.surrender(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([&] { return second.finished(); }), second.output().constData());
        QVERIFY2(second.output().contains(DONE_LINE), second.output().constData());
        QCOMPARE(second.process().exitCode(), 0);
    }

    // The second player of twoPlayersChatInTheirGame, which runs it.
    void secondPlayerAnswersWithASmiley()
    {
        if (!qEnvironmentVariableIsSet(CREATOR_VARIABLE))
            QSKIP("the second client of twoPlayersChatInTheirGame, which runs it");
        const double creator = qEnvironmentVariable(CREATOR_VARIABLE).toDouble();
        _client.start(PlayingClient::settingsFor(quint16(qEnvironmentVariableIntValue(SecondClient::HTTP_PORT_VARIABLE)),
                                                 quint16(qEnvironmentVariableIntValue(SecondClient::TCP_PORT_VARIABLE))));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        QVERIFY2(_client.joinTable(creator), qPrintable(_client.failure()));
        waitForTheChat();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(_client.waitFor([&] { return hasLine(creator, GREETING); }), "the opponent's line");
        // Takes the row if it is already there and otherwise waits for it, since drawing follows
        // the history.
        QVERIFY(rowOf(_client.window()->contentItem(), GREETING) || _client.waitFor([&] {
            return rowOf(_client.window()->contentItem(), GREETING) != nullptr;
        }));
        QCOMPARE(rowOf(_client.window()->contentItem(), GREETING)->labelText(), GREETING);

        GroupSmiles* smiles = panel()->groupSmiles();
        // The picker has to be open first, because a pick from a closed list is ignored.
        smiles->pointerOverOpener();
        smiles->select(11);
        QVERIFY(!smiles->listVisible());
        QVERIFY2(_client.waitFor([&] { return hasLine(_client.uid(), SMILEY); }), "the own smiley back from the server");
        // Stays until the first client surrenders; leaving earlier could end the game while that
        // client is still checking the smiley's row.
        QVERIFY2(_client.waitForResult(), qPrintable(_client.failure()));
        tell(DONE_LINE);
    }
};

QTEST_MAIN(TestChatEndToEnd)
#include "tst_chatendtoend.moc"
