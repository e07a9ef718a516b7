#include "ServerOptions.h"

#include "Game.h"

#include <QCommandLineParser>
#include <limits>

namespace {

constexpr qint64 INT_MOST = std::numeric_limits<int>::max();

std::optional<quint16> portValue(const QString& text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return quint16(port);
}

std::optional<qint64> numberValue(const QString& text, qint64 least, qint64 most)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < least || number > most)
        return std::nullopt;
    return number;
}

}

std::optional<ServerOptions> ServerOptions::parse(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("The local game server: static content, the socket protocol and HTTP polling.");
    parser.addHelpOption();
    const QCommandLineOption port("port", "Socket port (0: any free port).", "port", "8180");
    const QCommandLineOption httpPort("http-port", "HTTP port for content and polling (0: any free port).", "port", "8181");
    const QCommandLineOption content("content", "Folder of the static content.", "dir", TW_CONTENT_DIR);
    const QCommandLineOption bind("bind", "Address to listen on.", "address", "127.0.0.1");
    const QCommandLineOption pingMs("ping-ms", "Interval of the \"ping\" pushes on sockets.", "ms", "10000");
    const QCommandLineOption onlinePushMs("online-push-ms", "Least interval between two pushes of the count of players "
                                                            "on line to the players already on line (0: at every change).",
                                          "ms", "1000");
    const QCommandLineOption startMoney("start-money", "Balance of a new player.", "chips", "10000");
    const QCommandLineOption pollTimeoutMs("poll-timeout-ms", "Silence after which a polling player is off line.", "ms",
                                           "30000");
    const QCommandLineOption turnMs("turn-ms", "Time of a turn, and of placing the fleet once the opponent has.", "ms",
                                    "30000");
    const QCommandLineOption botDelayMs("bot-delay-ms", "Wait of a table alone before a bot joins it.", "ms", "3000");
    const QCommandLineOption botThinkMs("bot-think-ms", "Think time of a bot before each move.", "ms", "800");
    const QCommandLineOption seed("seed", "Seed of the bots' and the single games' random sources (default: a new "
                                          "one every run).", "number");
    const QCommandLineOption notice("notice", "Notice told to every player who signs in.", "text");
    const QCommandLineOption storeKey("store-key", "Key with which the store signs purchase receipts.", "key",
                                      TW_STORE_KEY);
    const QCommandLineOption freeGifts("free-gifts", "Free gifts of a new player.", "count", "1");
    const QCommandLineOption lotteryBet("lottery-bet", "Price of a lottery play (0: no lottery).", "chips", "100");
    const QCommandLineOption freeLotteries("free-lotteries", "Free lottery plays of a new player.", "count", "1");
    const QCommandLineOption tournamentBeginMs("tournament-begin-ms", "Wait from the start to the tournament's begin.",
                                               "ms", "0");
    const QCommandLineOption tournamentMs("tournament-ms", "Length of the tournament (0: no tournament).", "ms", "0");
    const QCommandLineOption tournamentFee("tournament-fee", "Entry fee of the tournament.", "chips", "500");
    const QCommandLineOption tournamentChips("tournament-chips", "Tournament chips of an entry.", "chips", "1000");
    const QCommandLineOption singleGame("single-game", "Single games: their table, and one at the lowest bet for "
                                                       "each player at its first sign-in.");
    const QCommandLineOption bonuses("bonuses", "The daily visit bonus, quests that progress with games and the "
                                                "achievement of the first win.");
    const QCommandLineOption date("date", "The server's day at its start (default: today).", "yyyy-mm-dd");
    const QCommandLineOption dayMs("day-ms", "Length of the server's day (default: the real days).", "ms");
    const QCommandLineOption social("social", "The social network's players: a script of the client's social stand-in.",
                                    "file");
    const QCommandLineOption idleMs("idle-ms", "Silence after which a socket that has not signed in is closed.", "ms",
                                    "60000");
    const QCommandLineOption maxUnsentBytes("max-unsent-bytes",
                                            "Output waiting for a slow reader after which it is dropped.", "bytes",
                                            QString::number(SocketLimits().maxUnsentBytes));
    parser.addOptions({port, httpPort, content, bind, pingMs, onlinePushMs, startMoney, pollTimeoutMs, turnMs, botDelayMs,
                       botThinkMs, seed, notice, storeKey, freeGifts, lotteryBet, freeLotteries, tournamentBeginMs,
                       tournamentMs, tournamentFee, tournamentChips, bonuses, singleGame, date, dayMs, social, idleMs,
                       maxUnsentBytes});
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        error = parser.helpText();
        return std::nullopt;
    }
    ServerOptions options;
    const std::optional<quint16> tcp = portValue(parser.value(port));
    const std::optional<quint16> http = portValue(parser.value(httpPort));
    if (!tcp || !http) {
        error = "wrong port";
        return std::nullopt;
    }
    options.tcpPort = *tcp;
    options.httpPort = *http;
    if (!options.bind.setAddress(parser.value(bind))) {
        error = "wrong bind address: " + parser.value(bind);
        return std::nullopt;
    }
    options.contentDir = parser.value(content);
    const std::optional<qint64> ping = numberValue(parser.value(pingMs), 1, INT_MOST);
    const std::optional<qint64> money = numberValue(parser.value(startMoney), 0, std::numeric_limits<qint64>::max());
    const std::optional<qint64> pollTimeout = numberValue(parser.value(pollTimeoutMs), 1, INT_MOST);
    const std::optional<qint64> onlinePush = numberValue(parser.value(onlinePushMs), 0, INT_MOST);
    if (!ping || !money || !pollTimeout || !onlinePush) {
        error = "wrong --ping-ms, --start-money, --poll-timeout-ms or --online-push-ms";
        return std::nullopt;
    }
    options.pingMs = int(*ping);
    options.onlinePushMs = int(*onlinePush);
    options.startMoney = *money;
    options.pollTimeoutMs = int(*pollTimeout);

    // The placing time is a few turn times, which must fit an int too.
    const std::optional<qint64> turn = numberValue(parser.value(turnMs), 1, INT_MOST / Game::PLACING_TURNS);
    const std::optional<qint64> delay = numberValue(parser.value(botDelayMs), 0, INT_MOST);
    const std::optional<qint64> think = numberValue(parser.value(botThinkMs), 0, INT_MOST);
    const std::optional<qint64> seedValue = parser.isSet(seed)
                                                ? numberValue(parser.value(seed), 0, std::numeric_limits<quint32>::max())
                                                : std::optional<qint64>(0);
    if (!turn || !delay || !think || !seedValue) {
        error = "wrong --turn-ms, --bot-delay-ms, --bot-think-ms or --seed";
        return std::nullopt;
    }
    options.turnMs = int(*turn);
    options.botDelayMs = int(*delay);
    options.botThinkMs = int(*think);
    if (parser.isSet(seed))
        options.seed = quint32(*seedValue);
    options.notice = parser.value(notice);
    options.storeKey = parser.value(storeKey);
    const std::optional<qint64> gifts = numberValue(parser.value(freeGifts), 0, INT_MOST);
    if (!gifts) {
        error = "wrong --free-gifts";
        return std::nullopt;
    }
    options.freeGifts = int(*gifts);
    const std::optional<qint64> bet = numberValue(parser.value(lotteryBet), 0, INT_MOST);
    const std::optional<qint64> freePlays = numberValue(parser.value(freeLotteries), 0, INT_MOST);
    if (!bet || !freePlays) {
        error = "wrong --lottery-bet or --free-lotteries";
        return std::nullopt;
    }
    options.lotteryBet = int(*bet);
    options.freeLotteries = int(*freePlays);
    // The tournament's end must be a timer's interval away.
    const std::optional<qint64> begin = numberValue(parser.value(tournamentBeginMs), 0, INT_MOST / 2);
    const std::optional<qint64> length = numberValue(parser.value(tournamentMs), 0, INT_MOST / 2);
    const std::optional<qint64> fee = numberValue(parser.value(tournamentFee), 0, INT_MOST);
    const std::optional<qint64> chips = numberValue(parser.value(tournamentChips), 1, INT_MOST);
    if (!begin || !length || !fee || !chips) {
        error = "wrong --tournament-begin-ms, --tournament-ms, --tournament-fee or --tournament-chips";
        return std::nullopt;
    }
    options.tournamentBeginMs = *begin;
    options.tournamentMs = *length;
    options.tournamentFee = *fee;
    options.tournamentChips = *chips;
    options.bonuses = parser.isSet(bonuses);
    options.singleGame = parser.isSet(singleGame);
    if (parser.isSet(date)) {
        options.date = QDate::fromString(parser.value(date), Qt::ISODate);
        if (!options.date.isValid()) {
            error = "wrong --date: " + parser.value(date);
            return std::nullopt;
        }
    }
    if (parser.isSet(dayMs)) {
        const std::optional<qint64> length = numberValue(parser.value(dayMs), 1, std::numeric_limits<qint64>::max());
        if (!length) {
            error = "wrong --day-ms";
            return std::nullopt;
        }
        options.dayMs = *length;
    }
    options.socialFile = parser.value(social);
    const std::optional<qint64> idle = numberValue(parser.value(idleMs), 1, INT_MOST);
    const std::optional<qint64> unsent = numberValue(parser.value(maxUnsentBytes), 1, std::numeric_limits<qint64>::max());
    if (!idle || !unsent) {
        error = "wrong --idle-ms or --max-unsent-bytes";
        return std::nullopt;
    }
    options.socketLimits = {int(*idle), *unsent};
    return options;
}
