// The chat of a duel: the model's history from the server's messages, and the panel's input,
// toggle, smiley picker and rows, against a fake server that records what the client sends.

#include "LobbyWire.h"
#include "components/CC.h"
#include "components/chat/GroupChat.h"
#include "components/chat/GroupSmiles.h"
#include "components/chat/ItemRendererListChat.h"
#include "components/chat/TextInputChat.h"
#include "game/ChatLine.h"
#include "game/SChat.h"
#include "global/SGlobal.h"
#include "lobby/GroupLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <cmath>

namespace {
// The uid is repeated as the literal 4242 in sendIM() below, so the two have to change together.
constexpr double OPPONENT = 4242;
const QJsonObject OPPONENT_RECORD{{"id", OPPONENT}, {"name", "Rival"}, {"avatarUrl", ""}, {"socialId", ""}};

// The chat is a singleton, so its history, opponent and on/off state outlive each test; init()
// sets up what the next test relies on.
SChat* chat()
{
    return SChat::getInstance();
}

QStringList texts()
{
    QStringList lines;
    for (QObject* line : chat()->acChat()->items())
        lines << qobject_cast<ChatLine*>(line)->text();
    return lines;
}

// Looks the text up instead of repeating it, so the tests hold for whatever wording is loaded. The
// _data functions use it too, and QtTest runs those after initTestCase() but before init().
QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

// The "giftReceived" push of a gift with this picture.
QJsonArray giftReceived(const QString& iconURI)
{
    // The message is a plain array, so fields count by position: the picture's address is the
    // ninth of ten, and moving an element would hand the client something else.
    return QJsonArray{7, 1, 555, "Ann", "", 0, 0, "{\"en\":\"Shell\"}", iconURI, 0};
}
}

// Each test drives the client from two sides: _wire pushes or answers as the server would, and the
// panel's methods act as the player. The results are read from the chat singleton, the input, the
// picker, or the calls _wire has recorded since a mark. Tests call _wire.sync() after a push and
// before they check its effect. One panel serves all tests, so what a test leaves behind matters
// to the next one unless init() resets it.
class TestChat : public QObject
{
    Q_OBJECT

    LobbyWire _wire;
    // Null until initTestCase() has run; input() and smiles() go through it, so neither may be
    // called earlier.
    GroupChat* _panel = nullptr;

    TextInputChat* input() const { return _panel->textInput(); }
    GroupSmiles* smiles() const { return _panel->groupSmiles(); }

    // A duel with the opponent has started: the game model has set the opponent.
    void startDuel()
    {
        // The game record lists both players, and the opponent is the one whose id is not the
        // player's own. The same message with the player alone is how
        // thePromptFollowsTheChatsState() makes a game without an opponent.
        _wire.push(QStringLiteral("startGame"),
                   QJsonArray{QJsonObject{{"id", 3}, {"bet", 100}, {"players", QJsonArray{QJsonObject{{"id", LobbyWire::PLAYER_UID}, {"name", "Me"}}, OPPONENT_RECORD}}}});
        SGlobal::getInstance()->setState(SGlobal::GAME);
    }
    void receive(const QString& line, double from = OPPONENT)
    {
        _wire.push(QStringLiteral("imReceived"), QJsonArray{from, line});
    }
    // The lines the client sent since the mark, as "sendIM [uid,text]".
    QStringList sentLines(int mark)
    {
        // The wire records other calls too, so only those named sendIM are kept. The blank at the
        // end of the prefix keeps out any call whose name merely starts the same way.
        QStringList lines;
        for (const QString& sent : _wire.sentSince(mark))
            if (sent.startsWith(QLatin1String("sendIM ")))
                lines << sent;
        return lines;
    }
    static QString sendIM(const QString& line)
    {
        // Builds the recorded form of a call: "ahoy" gives sendIM [4242,"ahoy"]. The line is put
        // between the quotes as it is, without JSON escaping, so it suits only texts without
        // quotes or backslashes.
        return QStringLiteral("sendIM [4242,\"%1\"]").arg(line);
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        _panel = new GroupChat(this);
    }

    // Runs before every test and before every data row, so rows of one table do not see each
    // other's input, open picker or switched-off chat.
    void init()
    {
        // One test replaces the smiley table with two entries, while the picker tests choose index
        // 11, so the table has to be filled again each time.
        GroupLobby::InitCC();
        chat()->setDisabled(false);
        startDuel();
        smiles()->hide();
        input()->setText(QString());
    }

    void theHistoryKeepsTheNewest32Lines()
    {
        // One line more than the history holds: with the 33rd the oldest, "1", has to go, which
        // leaves "2" to "33", 32 lines.
        for (int i = 1; i <= 33; ++i)
            receive(QString::number(i));
        _wire.sync();
        QCOMPARE(chat()->acChat()->count(), SChat::MAX_LINES);
        QCOMPARE(texts().first(), QStringLiteral("2"));
        QCOMPARE(texts().last(), QStringLiteral("33"));
    }

    void linesComeFromTheServer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("lines");

        // Three kinds in two chat states make six rows. The refused line is added only with the
        // chat on, because with it off the expected count would be 0 anyway and the row would
        // prove nothing about the refusal.
        for (const bool disabled : {false, true}) {
            const QByteArray off = disabled ? ", the chat off" : "";
            QTest::addRow("a line received%s", off.constData()) << "received" << disabled << (disabled ? 0 : 1);
            QTest::addRow("the own line answered%s", off.constData()) << "answered" << disabled << (disabled ? 0 : 1);
            QTest::addRow("a gift received%s", off.constData()) << "gift" << disabled << (disabled ? 0 : 1);
        }
        QTest::newRow("the own line refused") << "refused" << false << 0;
    }

    // Each kind of line enters with its author; none while the chat is off, and the player's own
    // only with a successful answer.
    void linesComeFromTheServer()
    {
        QFETCH(QString, kind);
        QFETCH(bool, disabled);
        QFETCH(int, lines);
        // Lets the duel begun in init() be dealt with first. Its startGame empties the history and
        // replaces the input's text, so arriving later it could wipe out what this test sets up.
        _wire.sync();
        QCOMPARE(chat()->acChat()->count(), 0);
        if (kind == QLatin1String("received") || kind == QLatin1String("gift")) {
            // For messages from the server the state has to be set before the push, since it
            // decides whether the arriving line is kept.
            chat()->setDisabled(disabled);
            if (kind == QLatin1String("received"))
                receive(QStringLiteral("hello"));
            else
                _wire.push(QStringLiteral("giftReceived"), giftReceived(QStringLiteral("http://127.0.0.1/shell.png?post")));
        } else {
            // Here the chat is switched off only after the click, because sending a line turns it
            // on again. Switched off earlier, the "chat off" row would get its answer with the
            // chat on, and one line would enter instead of none.
            input()->setText(QStringLiteral("hello"));
            _panel->clickSend();
            chat()->setDisabled(disabled);
            _wire.flush();
            if (kind == QLatin1String("refused"))
                _wire.answerError(QStringLiteral("sendIM"), 403);
            else
                _wire.answer(QStringLiteral("sendIM"), true);
        }
        _wire.sync();
        QCOMPARE(chat()->acChat()->count(), lines);
        if (lines == 0)
            return;
        const auto* line = chat()->acChat()->at<ChatLine>(0);
        // The match is exact to the millisecond, so the client's clock must not be moved between
        // the arrival of the line and this check.
        QCOMPARE(line->date(), QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs()));
        if (kind == QLatin1String("gift")) {
            QVERIFY(line->isGift());
            // The line keeps the address in full, "?post" included; it is the row that drops this
            // ending, as aRowShowsItsLine() checks.
            QCOMPARE(line->iconURI(), QStringLiteral("http://127.0.0.1/shell.png?post"));
            return;
        }
        QCOMPARE(line->text(), QStringLiteral("hello"));
        QCOMPARE(line->uid(), kind == QLatin1String("received") ? OPPONENT : LobbyWire::PLAYER_UID);
    }

    // A gift in the lobby enters the hidden history; the next duel starts with an empty one.
    void aDuelStartsWithAnEmptyHistoryAndTheLobbyHidesIt()
    {
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(!chat()->visible());
        // Leaving for the lobby hides the chat but does not forget the opponent; the uid stays
        // until something sets another.
        QCOMPARE(chat()->opponentUid(), OPPONENT);
        _wire.push(QStringLiteral("giftReceived"), giftReceived(QStringLiteral("shell.png")));
        _wire.sync();
        QCOMPARE(chat()->acChat()->count(), 1);
        startDuel();
        _wire.sync();
        QVERIFY(chat()->visible());
        QCOMPARE(chat()->acChat()->count(), 0);
    }

    // An empty icon stands for "no smiley". The match is exact, so even one blank before the code
    // spoils it; a typed " :)" still goes out as a smiley because the input trims the line before
    // sending.
    void smileysAreFoundByTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("the code") << ":)" << "MCSmileSmile";
        QTest::newRow("a word code") << "(beer)" << "MCSmileBeer";
        QTest::newRow("a blank before it") << " :)" << "";
        QTest::newRow("two codes") << ":):)" << "";
        QTest::newRow("in a sentence") << "hi :)" << "";
        QTest::newRow("no code") << "hello" << "";
    }

    void smileysAreFoundByTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, icon);
        const std::optional<CC::Smile> smile = SChat::getSmileByText(text);
        // No match becomes an empty string, so one comparison covers rows with and without a
        // smiley; a null and an empty QString compare equal.
        QCOMPARE(smile ? smile->icon : QString(), icon);
    }

    void theLaterOfTwoEqualCodesWins()
    {
        // Overwrites the table all tests share. Both entries have the code ":)", and the second
        // one, MCSmileWink, has to be found.
        CC::acSmiles = {{QStringLiteral("MCSmileSmile"), QStringLiteral(":)")}, {QStringLiteral("MCSmileWink"), QStringLiteral(":)")}};
        QCOMPARE(SChat::getSmileByText(QStringLiteral(":)"))->icon, QStringLiteral("MCSmileWink"));
    }

    void theInputSendsOnlyRealLines_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("opponent");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("left");

        // Nine cases, each sent by Enter and by the button, give 18 rows. An empty "sent" means
        // that no call goes out, and "left" is what then stands in the input: a sent line leaves
        // it empty, a line held back stays exactly as typed, so three blanks remain three blanks.
        for (const bool byButton : {false, true}) {
            const QByteArray way = byButton ? " (Send)" : " (Enter)";
            QTest::addRow("a line%s", way.constData()) << "good luck" << byButton << true << "good luck" << "";
            QTest::addRow("a line with blanks around it%s", way.constData()) << "  ahoy  " << byButton << true << "ahoy" << "";
            QTest::addRow("a smiley code after a blank%s", way.constData()) << " :)" << byButton << true << ":)" << "";
            QTest::addRow("blanks%s", way.constData()) << "   " << byButton << true << "" << "   ";
            QTest::addRow("nothing%s", way.constData()) << "" << byButton << true << "" << "";
            // A prompt stands in the input as ordinary text, so Enter or Send on an untouched
            // input must not pass it on to the opponent as a line.
            QTest::addRow("the write-here prompt%s", way.constData()) << text("textInputChatWriteHere") << byButton << true << ""
                                                         << text("textInputChatWriteHere");
            QTest::addRow("the disabled prompt%s", way.constData()) << text("textInputChatDisabled") << byButton << true << ""
                                                       << text("textInputChatDisabled");
            QTest::addRow("the VIP prompt%s", way.constData()) << text("textInputChatVipOnly") << byButton << true << ""
                                                  << text("textInputChatVipOnly");
            QTest::addRow("no opponent%s", way.constData()) << "good luck" << byButton << false << "" << "good luck";
        }
    }

    void theInputSendsOnlyRealLines()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byButton);
        QFETCH(bool, opponent);
        QFETCH(QString, sent);
        QFETCH(QString, left);
        // A uid of 0 counts as no opponent here; thePromptFollowsTheChatsState() uses NaN for the
        // same purpose, so the client has to treat both alike.
        if (!opponent)
            chat()->setOpponentUid(0);
        input()->setText(typed);
        // The chat starts switched off so that the last check can tell the cases apart: a line
        // that goes out turns it on, one held back leaves it off.
        chat()->setDisabled(true);
        const int mark = _wire.mark();
        byButton ? _panel->clickSend() : input()->enter();
        // The call carries the trimmed line: "  ahoy  " is expected as sendIM [4242,"ahoy"].
        // Comparing whole lists also rules out a second call for the same line.
        QCOMPARE(sentLines(mark), sent.isEmpty() ? QStringList() : QStringList{sendIM(sent)});
        QCOMPARE(input()->text(), left);
        // A line that goes out turns the chat on.
        QCOMPARE(chat()->disabled(), sent.isEmpty());
        chat()->setOpponentUid(OPPONENT);
    }

    void theInputHoldsAtMost256Characters()
    {
        // Unlike setText(), edit() stands for the player's typing. Of the 300 characters the first
        // 256 stay, and the formatted text is cut to the same length.
        input()->edit(QString(300, u'x'));
        QCOMPARE(input()->text().size(), TextInputChat::MAX_CHARS);
        QCOMPARE(input()->formattedText(), QString(TextInputChat::MAX_CHARS, u'x'));
    }

    void thePromptFollowsTheChatsState_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("opponent");
        QTest::addColumn<QString>("prompt");
        for (const char* message : {"startGame", "auth"}) {
            const QByteArray name(message);
            QTest::addRow("%s, the chat on", name.constData()) << message << false << true << text("textInputChatWriteHere");
            QTest::addRow("%s, the chat off", name.constData()) << message << true << true << text("textInputChatDisabled");
            QTest::addRow("%s, no opponent", name.constData()) << message << false << false << "";
        }
    }

    void thePromptFollowsTheChatsState()
    {
        QFETCH(QString, message);
        QFETCH(bool, disabled);
        QFETCH(bool, opponent);
        QFETCH(QString, prompt);
        chat()->setDisabled(disabled);
        // Text the message has to replace. Without it, the rows that expect an empty prompt would
        // also pass if the message left the input alone.
        input()->setText(QStringLiteral("half a line"));
        if (message == QLatin1String("startGame")) {
            QJsonObject game{{"id", 4}, {"bet", 100}, {"players", QJsonArray{QJsonObject{{"id", LobbyWire::PLAYER_UID}, {"name", "Me"}}}}};
            if (opponent)
                game["players"] = QJsonArray{game["players"].toArray().first(), OPPONENT_RECORD};
            _wire.push(message, QJsonArray{game});
        } else {
            // A sign-in carries no game record, so the opponent, or NaN for none, is set directly;
            // with startGame it comes from the list of players.
            chat()->setOpponentUid(opponent ? OPPONENT : std::nan(""));
            _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}, {"authToken", "lobby-token"}});
        }
        _wire.sync();
        QCOMPARE(input()->text(), prompt);
        // Focusing the input makes way for typing; an own text stays.
        input()->focusIn();
        QCOMPARE(input()->text(), QString());
    }

    void focusKeepsTheOwnText()
    {
        input()->setText(QStringLiteral("half a line"));
        input()->focusIn();
        QCOMPARE(input()->text(), QStringLiteral("half a line"));
    }

    // Off empties the history and says so; typing turns the chat on again, and the toggle with it.
    void theToggleTurnsTheChatOffUntilThePlayerTypes()
    {
        receive(QStringLiteral("hello"));
        _wire.sync();
        _panel->toggleDisable(true);
        QVERIFY(chat()->disabled());
        QCOMPARE(chat()->acChat()->count(), 0);
        QCOMPARE(input()->text(), text("textInputChatDisabled"));
        // A line that arrives while the chat is off is dropped, not held back for when it is
        // turned on.
        receive(QStringLiteral("unheard"));
        _wire.sync();
        QCOMPARE(chat()->acChat()->count(), 0);

        input()->focusIn();
        input()->edit(QStringLiteral("h"));
        QVERIFY(!chat()->disabled());
        // After typing has turned the chat on, the toggle still has to work in both directions:
        // off, then on again, which also brings back the write-here prompt.
        _panel->toggleDisable(true);
        _panel->toggleDisable(false);
        QVERIFY(!chat()->disabled());
        QCOMPARE(input()->text(), text("textInputChatWriteHere"));
    }

    void thePickerOpensOverItsOpenerAndClosesASecondAfterThePointerLeft()
    {
        QVERIFY(!smiles()->listVisible());
        // With the list closed there is nothing to hide, so leaving schedules nothing.
        smiles()->pointerOut();
        QVERIFY(!smiles()->isHideScheduled());
        smiles()->pointerOverOpener();
        QVERIFY(smiles()->listVisible());
        smiles()->pointerOut();
        // Stops one millisecond short of the hide, so it is still pending for the next two steps.
        _wire.advance(GroupSmiles::HIDE_MS - 1);
        // Back over the opener: the hide stands; into the list: it is called off.
        smiles()->pointerOverOpener();
        QVERIFY(smiles()->isHideScheduled());
        smiles()->pointerOverList();
        // A full delay passes with the list still open, which shows that the hide was called off
        // and not just postponed. The next pointerOut() starts a new delay from zero: open at
        // HIDE_MS - 1, closed one millisecond later.
        _wire.advance(GroupSmiles::HIDE_MS);
        QVERIFY(smiles()->listVisible());
        smiles()->pointerOut();
        _wire.advance(GroupSmiles::HIDE_MS - 1);
        QVERIFY(smiles()->listVisible());
        _wire.advance(1);
        QVERIFY(!smiles()->listVisible());
        // Closed, it no longer watches the pointer.
        smiles()->pointerOverList();
        smiles()->pointerOut();
        QVERIFY(!smiles()->isHideScheduled());
    }

    void aPickSendsTheSmileyAndClosesThePicker()
    {
        const int mark = _wire.mark();
        // A pick counts only while the list is open. The mark was taken before this one, so the
        // final check, which expects a single call, covers it as well.
        smiles()->select(0);
        QCOMPARE(sentLines(mark), QStringList());
        smiles()->pointerOverOpener();
        chat()->setDisabled(true);
        // Index 11 has to be the entry with the code ":)" in the table that InitCC() fills;
        // reordering that table breaks this test and the end-to-end one.
        smiles()->select(11);
        QVERIFY(!smiles()->listVisible());
        QVERIFY(!chat()->disabled());
        QCOMPARE(sentLines(mark), QStringList{sendIM(QStringLiteral(":)"))});
    }

    void aNewGameOrSignInClosesThePicker_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("startGame") << "startGame";
        QTest::newRow("auth") << "auth";
    }

    void aNewGameOrSignInClosesThePicker()
    {
        QFETCH(QString, message);
        smiles()->pointerOverOpener();
        message == QLatin1String("auth") ? _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}, {"authToken", "t"}})
                                         : startDuel();
        _wire.sync();
        QVERIFY(!smiles()->listVisible());
    }

    void aRowShowsItsLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("labelText");
        QTest::addColumn<QString>("smile");
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QString>("dateColor");
        QTest::addColumn<QString>("textColor");

        // The player's own rows have separate colours for date and text, while all other rows,
        // gifts included, use one colour for both.
        const QString own = ItemRendererListChat::OWN_DATE_COLOR;
        const QString ownText = ItemRendererListChat::OWN_TEXT_COLOR;
        const QString other = ItemRendererListChat::OTHER_COLOR;
        QTest::newRow("the player's line") << "own" << "ahoy" << "ahoy" << "" << "" << own << ownText;
        QTest::newRow("the opponent's line") << "opponent" << "ahoy" << "ahoy" << "" << "" << other << other;
        QTest::newRow("a smiley") << "opponent" << ":(" << "" << "MCSmileSad" << "" << other << other;
        QTest::newRow("markup stays text") << "opponent" << "<b>x</b>" << "<b>x</b>" << "" << "" << other << other;
        QTest::newRow("a gift") << "gift" << "" << text("labelChatGiftReceived") << "" << "http://127.0.0.1/shell.png" << other
                                << other;
    }

    void aRowShowsItsLine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, labelText);
        QFETCH(QString, smile);
        QFETCH(QString, gift);
        QFETCH(QString, dateColor);
        QFETCH(QString, textColor);
        // The factories return a plain pointer, which the test takes over. The row is declared
        // after the line and so is destroyed before it, and never outlives the line it shows.
        std::unique_ptr<ChatLine> line(kind == QLatin1String("gift")
                                           ? ChatLine::giftLine(QStringLiteral("http://127.0.0.1/shell.png?post"))
                                           : ChatLine::textLine(kind == QLatin1String("own") ? LobbyWire::PLAYER_UID : OPPONENT, text));
        ItemRendererListChat row;
        row.setLine(line.get());
        QCOMPARE(row.labelText(), labelText);
        QCOMPARE(row.smileIcon(), smile);
        QCOMPARE(row.giftIconURI(), gift);
        QCOMPARE(row.dateColor(), dateColor);
        QCOMPARE(row.textColor(), textColor);
    }

    void aRowShowsItsTimeInTwoDigits_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("label");
        QTest::newRow("morning") << QTime(9, 5, 3) << "09:05:03";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00:00";
        QTest::newRow("evening") << QTime(23, 59, 58) << "23:59:58";
    }

    void aRowShowsItsTimeInTwoDigits()
    {
        QFETCH(QTime, time);
        QFETCH(QString, label);
        std::unique_ptr<ChatLine> line(ChatLine::textLine(OPPONENT, QStringLiteral("hi")));
        // Replaces the line's date with a fixed one. Only the time reaches the label, padded to
        // two digits: 9, 5, 3 becomes "09:05:03".
        line->setDate(QDateTime(QDate(2026, 3, 1), time));
        ItemRendererListChat row;
        row.setLine(line.get());
        QCOMPARE(row.labelDate(), label);
    }
};

QTEST_MAIN(TestChat)
#include "tst_chat.moc"
