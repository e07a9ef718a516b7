// tw-bench: runs every figure of the bench and prints one table, each figure beside its reference
// measured in the same run on the same machine. The whole-process figures need a display (Xvfb).
#include "BattleScript.h"
#include "BenchGameServer.h"
#include "BenchTable.h"
#include "GuestsRun.h"
#include "LocalServer.h"
#include "ProbeRun.h"
#include "ReceiveBench.h"
#include "Stats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int STARTUP_TIMEOUT_MS = 30000;
constexpr int IDLE_MARGIN_MS = 30000;
// The tournament window's join button and the quests' start buttons flash for attention for 5 s
// after the window opens; the other screens' openings are over within the probe's usual 3 s.
constexpr int FLASHING_OPENING_SETTLE_MS = 6000;
constexpr int BATTLE_TIMEOUT_MS = 150000;
constexpr int GAMES_TIMEOUT_MS = 660000;
// As many as the probe's GamesDriver plays.
constexpr int GAMES_IN_A_ROW = 20;
constexpr double MEMORY_GROWTH_GOAL = 1.10;
constexpr double FRAME_BUDGET_MS = 16.7;
constexpr double LONG_FRAME_MS = 700;
// Twice the background animation's frame: a longer interval is a stall the player sees.
constexpr double STALL_MS = 170;
constexpr double STALL_GOAL_MS = 100;
constexpr double MESSAGE_MEDIAN_GOAL_MS = 1;
constexpr double MESSAGE_LONGEST_GOAL_MS = 8;
constexpr int GUESTS_REFERENCE = 2000;
constexpr int GUESTS_LIMIT_S = 120;
constexpr double GUESTS_P99_GOAL_MS = 100;
constexpr double GUESTS_IDLE_GOAL_PERCENT = 3;
const QString notBuilt = QStringLiteral("n/a (battle not built yet)");

struct Options
{
    QString bin;
    QString content;
    QString readme;
    int runs = 5;
    int idleSeconds = 30;
    QString guestScript;
    int guests = 10000;
    QList<int> figures{1, 2, 3, 4, 5, 6};

    bool measures(int figure) const { return figures.contains(figure); }
};

QString number(std::optional<double> value, const char* unit, int decimals = 0)
{
    return value ? QString::number(*value, 'f', decimals) + QLatin1String(unit) : QStringLiteral("n/a");
}

struct IdleFigure
{
    std::optional<double> percent;
    std::optional<qint64> frames;
    std::optional<double> msPerFrame;

    static IdleFigure of(const ProbeRun& run) { return {run.idlePercent(), run.idleFrames(), run.idleCpuMsPerFrame()}; }

    QString text(const char* unit) const
    {
        if (!percent)
            return QStringLiteral("n/a");
        QString result = QString::number(*percent, 'f', 2) + QLatin1String(unit);
        if (frames && *frames > 0 && msPerFrame)
            return result + QStringLiteral(" (%1 frames, %2 ms of CPU a frame)").arg(*frames).arg(*msPerFrame, 0, 'f', 1);
        return result + QStringLiteral(" (%1 frames)").arg(frames.value_or(0));
    }
};

// The medians of a kind of start-up, each program's figures from its own runs.
struct StartUps
{
    std::optional<double> minimalFrame, clientFrame, clientPicture, clientLobby, minimalPeak, clientPeak;
};

struct StartUpRuns
{
    QList<std::optional<double>> minimalFrame, clientFrame, clientPicture, clientLobby, minimalPeak, clientPeak;

    void add(const ProbeRun& reference, const ProbeRun& measured)
    {
        minimalFrame.append(reference.firstFrameMs());
        minimalPeak.append(reference.peakMiB());
        clientFrame.append(measured.firstFrameMs());
        clientPicture.append(measured.pictureMs());
        clientLobby.append(measured.readyMs());
        clientPeak.append(measured.peakMiB());
    }

    StartUps medians() const
    {
        const auto of = [](const QList<std::optional<double>>& values) { return Stats::median(Stats::present(values)); };
        return {of(minimalFrame), of(clientFrame), of(clientPicture), of(clientLobby), of(minimalPeak), of(clientPeak)};
    }
};

QString ratio(std::optional<double> measured, std::optional<double> reference, const QString& goal)
{
    if (!measured || !reference || *reference <= 0)
        return goal;
    return QString::number(*measured / *reference, 'f', 2) + QStringLiteral("× (") + goal + QLatin1Char(')');
}

// The one-minute load average of the machine, which other work moves.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').value(0)) : QStringLiteral("n/a");
}

void say(const QString& text)
{
    std::fprintf(stderr, "tw-bench: %s\n", qPrintable(text));
}

class Bench
{
public:
    explicit Bench(const Options& options) : _options(options) {}

    int run()
    {
        _loadAtStart = loadAverage();
        LocalServer server(_options.bin + "/server/tidewarden-server", _options.content);
        QString error;
        if (!server.start(error)) {
            say(error);
            return 1;
        }
        if (_options.measures(1) || _options.measures(5))
            startUp(server);
        if (_options.measures(4)) {
            idle(server);
            idleScreens();
        }
        if (_options.measures(2) || _options.measures(5))
            battle();
        if (_options.measures(5))
            games();
        if (_options.measures(3))
            receive();
        if (_options.measures(6))
            guests();
        print();
        return 0;
    }

private:
    QString client() const { return _options.bin + "/bench/tidewarden-probe"; }
    QString minimal() const { return _options.bin + "/bench/minimal-window"; }

    std::unique_ptr<ProbeRun> runOnce(const QString& program, const QStringList& arguments, const QString& mode, int timeoutMs,
                                      const QString& cacheDir = QString())
    {
        auto run = std::make_unique<ProbeRun>(program, arguments, mode);
        if (!cacheDir.isEmpty())
            run->setEnvironment("XDG_CACHE_HOME", cacheDir);
        run->start();
        if (!run->wait(timeoutMs) || (!run->readyMs() && !run->battleAbsent()))
            say(run->failure());
        return run;
    }

    // Warm start-ups share cache folders filled by a warm-up run; each cold one has empty ones.
    // The four kinds alternate, so that a change in the machine's load moves them alike.
    void startUp(const LocalServer& server)
    {
        say(QStringLiteral("start-up, %1 runs each warm (after a warm-up) and cold (empty cache folders)").arg(_options.runs));
        QTemporaryDir warmCache;
        QDir().mkpath(warmCache.path() + "/minimal");
        QDir().mkpath(warmCache.path() + "/client");
        runOnce(minimal(), {}, "startup", STARTUP_TIMEOUT_MS, warmCache.path() + "/minimal");
        runOnce(client(), server.clientArguments(), "startup", STARTUP_TIMEOUT_MS, warmCache.path() + "/client");
        StartUpRuns warm, cold;
        for (int run = 0; run < _options.runs; ++run) {
            warm.add(*runOnce(minimal(), {}, "startup", STARTUP_TIMEOUT_MS, warmCache.path() + "/minimal"),
                     *runOnce(client(), server.clientArguments(), "startup", STARTUP_TIMEOUT_MS, warmCache.path() + "/client"));
            QTemporaryDir coldMinimal, coldClient;
            cold.add(*runOnce(minimal(), {}, "startup", STARTUP_TIMEOUT_MS, coldMinimal.path()),
                     *runOnce(client(), server.clientArguments(), "startup", STARTUP_TIMEOUT_MS, coldClient.path()));
        }
        _warm = warm.medians();
        _cold = cold.medians();
    }

    void idle(const LocalServer& server)
    {
        say(QStringLiteral("idle, %1 s in the lobby, in a game and in the minimal window, side by side").arg(_options.idleSeconds));
        BenchGameServer gameServer(_options.content, BattleScript::OPPONENT_UID);
        ProbeRun lobby(client(), server.clientArguments(), "idle");
        ProbeRun reference(minimal(), {}, "idle");
        ProbeRun animatedReference(minimal(), {}, "animidle");
        ProbeRun game(client(), gameArguments(gameServer), "gameidle");
        const QList<ProbeRun*> runs{&lobby, &reference, &animatedReference, &game};
        for (ProbeRun* run : runs) {
            run->setEnvironment("TW_PROBE_IDLE_S", QString::number(_options.idleSeconds));
            run->start();
        }
        ProbeRun::waitAll(runs, _options.idleSeconds * 1000 + IDLE_MARGIN_MS);
        for (ProbeRun* run : runs) {
            if (!run->idlePercent() && !run->battleAbsent())
                say(run->failure());
        }
        _lobbyIdle = IdleFigure::of(lobby);
        _minimalIdle = IdleFigure::of(reference);
        _animatedIdle = IdleFigure::of(animatedReference);
        _gameIdle = IdleFigure::of(game);
        _lobbyRunning = lobby.running();
        _gameRunning = game.running();
        _battleBuilt = !game.battleAbsent();
    }

    // The other screens a player leaves open, in two rounds of four side by side: the game screen
    // in its other states, each against a bench game server of its own, and the pop-ups and
    // windows over the lobby, against local servers with a tournament running, and with the
    // bonuses and quests.
    void idleScreens()
    {
        say(QStringLiteral("idle, %1 s on each other screen a player leaves open, four at a time").arg(_options.idleSeconds));
        BenchGameServer ownTurn(_options.content, BattleScript::PLAYER_UID);
        BenchGameServer placing(_options.content, BattleScript::OPPONENT_UID, BenchGameServer::Opening::Placing);
        BenchGameServer ending(_options.content, BattleScript::OPPONENT_UID, BenchGameServer::Opening::Ending);
        LocalServer screens(_options.bin + "/server/tidewarden-server", _options.content,
                            {"--tournament-begin-ms", "0", "--tournament-ms", "3600000"});
        LocalServer bonusScreens(_options.bin + "/server/tidewarden-server", _options.content, {"--bonuses"});
        for (LocalServer* server : {&screens, &bonusScreens}) {
            server->discardLog();
            QString error;
            if (!server->start(error))
                say(error);
        }
        measureIdle({{"own turn", "ownturnidle", gameArguments(ownTurn), true},
                     {"placing the fleet", "placingidle", gameArguments(placing), true},
                     {"the game-over pop-up left open", "resultidle", gameArguments(ending), true},
                     {"the rooms pop-up", "roomsidle", screens.clientArguments(), false}});
        measureIdle({{"the shop", "shopidle", screens.clientArguments(), false},
                     {"the tournament window", "tournamentidle", screens.clientArguments(), false, FLASHING_OPENING_SETTLE_MS},
                     {"the quests", "questsidle", bonusScreens.clientArguments(), false, FLASHING_OPENING_SETTLE_MS}});
    }

    struct ScreenRun
    {
        QString screen;
        QString mode;
        QStringList arguments;
        bool inGame;
        // How long the probe waits after opening the screen before it measures; 0: its default.
        int settleMs = 0;
    };

    void measureIdle(const QList<ScreenRun>& screens)
    {
        std::vector<std::unique_ptr<ProbeRun>> runs;
        QList<ProbeRun*> started;
        for (const ScreenRun& screen : screens) {
            runs.push_back(std::make_unique<ProbeRun>(client(), screen.arguments, screen.mode));
            runs.back()->setEnvironment("TW_PROBE_IDLE_S", QString::number(_options.idleSeconds));
            if (screen.settleMs > 0)
                runs.back()->setEnvironment("TW_PROBE_SETTLE_MS", QString::number(screen.settleMs));
            runs.back()->start();
            started.append(runs.back().get());
        }
        ProbeRun::waitAll(started, _options.idleSeconds * 1000 + IDLE_MARGIN_MS);
        for (qsizetype index = 0; index < screens.size(); ++index) {
            const ProbeRun& run = *runs[size_t(index)];
            if (!run.idlePercent())
                say(run.failure());
            _screenIdles.append({screens[index].screen, screens[index].inGame, IdleFigure::of(run), run.running()});
        }
    }

    QStringList gameArguments(const BenchGameServer& gameServer) const
    {
        return {"--host", "127.0.0.1", "--port", QString::number(gameServer.tcpPort()), "--static-url", gameServer.httpBase(),
                "--http-url", gameServer.httpBase() + "/tw/vorn"};
    }

    void battle()
    {
        if (_options.measures(4) && !_battleBuilt)
            return;
        say(QStringLiteral("scripted battle"));
        BenchGameServer gameServer(_options.content, BattleScript::PLAYER_UID);
        const auto run = runOnce(client(), gameArguments(gameServer), "battle", BATTLE_TIMEOUT_MS);
        _battleBuilt = !run->battleAbsent();
        _battleOutcome = QString::fromLatin1(run->battle());
        if (!_battleOutcome.startsWith(QLatin1String("played")))
            say(run->failure());
        _frames = run->frameIntervalsMs();
        _messageTimes = run->messageTimesMs();
        _taps = run->millisecondsOf("taps");
        _answers = run->millisecondsOf("answers");
        _gamePeakMiB = run->peakMiB();
    }

    // The same game played 20 times in one process: the resident memory after the first and the last.
    void games()
    {
        if (!_battleBuilt)
            return;
        say(QStringLiteral("20 games in a row"));
        BenchGameServer gameServer(_options.content, BattleScript::PLAYER_UID, BenchGameServer::Opening::Replaying);
        const auto run = runOnce(client(), gameArguments(gameServer), "games", GAMES_TIMEOUT_MS);
        say("games: resident kB after each game " + QString::fromLatin1(run->line("gameskb")));
        QList<QByteArray> words = run->line("games").split(' ');
        // Past its limit the probe still tells the games played by then and the memory after them.
        if (words.size() == 4 && words[0] == "timeout") {
            say("games: the series ran out of time after " + QString::fromLatin1(words[1]) + " games");
            words.removeFirst();
        }
        if (words.size() == 3 && words[1].toDouble() > 0) {
            _gamesPlayed = words[0].toInt();
            _firstGameMiB = words[1].toDouble() / 1024;
            _lastGameMiB = words[2].toDouble() / 1024;
        } else {
            say("games: " + QString::fromLatin1(run->line("games")) + " " + run->failure());
        }
    }

    void receive()
    {
        say(QStringLiteral("receive path"));
        ReceiveBench bench(_options.bin + "/bench/bench_receive", _options.runs);
        QString error;
        if (!bench.run(error))
            say(error);
        _receive = bench.receivePath();
        _parse = bench.bareParsing();
        _receiveRatio = bench.ratio();
    }

    // The count pushed at most once a second, against the same server pushing it at every change
    // (as it did before), each on a server of its own.
    void guests()
    {
        const GuestsRun run(_options.bin + "/server/tidewarden-server", _options.content, _options.guestScript);
        const int reference = std::min(_options.guests, GUESTS_REFERENCE);
        say(QStringLiteral("local server: %1 and %2 guests, then %2 with the count pushed at every change").arg(_options.guests).arg(reference));
        QString error;
        _guests = run.run(_options.guests, {}, _options.idleSeconds, GUESTS_LIMIT_S, error);
        if (!_guests)
            say(error);
        _guestsReference = run.run(reference, {}, _options.idleSeconds, GUESTS_LIMIT_S, error);
        if (!_guestsReference)
            say(error);
        _guestsEveryChange = run.run(reference, {"--online-push-ms", "0"}, _options.idleSeconds, GUESTS_LIMIT_S, error);
        if (!_guestsEveryChange)
            say(error);
    }

    static QString signInText(const std::optional<GuestsRun::Figures>& figures)
    {
        if (!figures)
            return QStringLiteral("n/a");
        return QStringLiteral("%1 of %2 guests: %3 / %4 ms (%5 s, server CPU %6 s, guests' CPU %7 s)")
            .arg(figures->signedIn)
            .arg(figures->wanted)
            .arg(number(figures->medianMs, "", 1), number(figures->p99Ms, "", 1))
            .arg(figures->signInS, 0, 'f', 1)
            .arg(figures->signInCpuS, 0, 'f', 1)
            .arg(figures->signInClientCpuS, 0, 'f', 1);
    }

    static QString idleText(const std::optional<GuestsRun::Figures>& figures)
    {
        if (!figures)
            return QStringLiteral("n/a");
        return QStringLiteral("%1 % of a core with %2 guests (%3 % per 1,000)")
            .arg(figures->idlePercent, 0, 'f', 2)
            .arg(figures->signedIn)
            .arg(number(figures->idlePercentPer1000, "", 2));
    }

    void addGuestRows(BenchTable& table) const
    {
        const bool signInMet = _guests && _guests->signedIn == _guests->wanted && _guests->p99Ms && *_guests->p99Ms <= GUESTS_P99_GOAL_MS;
        table.add("6. guests signing in to the local server: sign-in median / p99", signInText(_guests),
                  signInText(_guestsReference) + "; pushing the count at every change: " + signInText(_guestsEveryChange),
                  QStringLiteral("%1 (goal: 10,000 guests, p99 ≤ 100 ms)").arg(_guests ? signInMet ? "met" : "missed" : "n/a"));
        const bool idleMet = _guests && _guests->idlePercent <= GUESTS_IDLE_GOAL_PERCENT && _guests->signedIn == _guests->wanted;
        table.add(QStringLiteral("6. the local server idle with the guests on line, %1 s").arg(_options.idleSeconds), idleText(_guests),
                  idleText(_guestsReference),
                  QStringLiteral("%1 (goal: ≤ 3 % of a core with 10,000)").arg(_guests ? idleMet ? "met" : "missed" : "n/a"));
    }

    void addBattleRows(BenchTable& table) const
    {
        const QString figure = QStringLiteral("2. frame intervals in a scripted battle: median / p95 / longest");
        const QString counts = QStringLiteral("2. frames over 16.7 ms / over 700 ms");
        if (!_battleBuilt || _frames.isEmpty()) {
            const QString reason = _battleBuilt ? QStringLiteral("n/a (battle %1)").arg(_battleOutcome) : notBuilt;
            table.add(figure, reason, "—", "none over 700 ms after the first");
            table.add(counts, reason, "—", "");
            return;
        }
        const QList<double> afterFirst = _frames.mid(1);
        table.add(figure,
                  QStringLiteral("%1 / %2 / %3 ms").arg(number(Stats::median(_frames), "", 1), number(Stats::percentile(_frames, 95), "", 1),
                                                         number(Stats::percentile(_frames, 100), "", 1)),
                  QStringLiteral("%1 frames (%2)").arg(_frames.size() + 1).arg(_battleOutcome), "none over 700 ms after the first");
        table.add(counts, QStringLiteral("%1 / %2").arg(Stats::countAbove(_frames, FRAME_BUDGET_MS)).arg(Stats::countAbove(afterFirst, LONG_FRAME_MS)),
                  "—", Stats::countAbove(afterFirst, LONG_FRAME_MS) == 0 ? "met" : "missed");
        const int overGoal = Stats::countAbove(_frames, STALL_GOAL_MS);
        table.add("2. stalls: intervals over 100 ms / over 170 ms (twice the background animation's frame)",
                  QStringLiteral("%1 / %2").arg(overGoal).arg(Stats::countAbove(_frames, STALL_MS)), "0 / 0",
                  overGoal == 0 ? "met (goal: none over 100 ms)" : "missed (goal: none over 100 ms)");
        addMessageRow(table);
        const auto spread = [](const QList<double>& values) {
            return QStringLiteral("%1 / %2 / %3 ms (%4)")
                .arg(number(Stats::median(values), "", 1), number(Stats::percentile(values, 95), "", 1),
                     number(Stats::percentile(values, 100), "", 1))
                .arg(values.size());
        };
        const QString frameMedian = number(Stats::median(_frames), " ms", 1) + " (median frame interval of the battle)";
        table.add("2. input: tap on a cell → first frame made after it, median / p95 / longest", spread(_taps), frameMedian, "for the record");
        table.add("6. input: \"fire\" answer → first frame with its marker, median / p95 / longest", spread(_answers), frameMedian,
                  "for the record");
    }

    // The main thread's time in each battle message with the real game screen attached.
    // A game screen draws what its background animation draws: 12 frames a second, each within
    // twice the CPU of the animated minimal window's.
    QString gameIdleVerdict(const IdleFigure& figure) const
    {
        if (!figure.frames || !figure.percent)
            return QStringLiteral("goal ≤ 12 frames a second, ≤ 2× the CPU a frame");
        const double perSecond = double(*figure.frames) / _options.idleSeconds;
        const QString perFrame = figure.msPerFrame && _animatedIdle.msPerFrame && *_animatedIdle.msPerFrame > 0
                                     ? QString::number(*figure.msPerFrame / *_animatedIdle.msPerFrame, 'f', 2) + "×"
                                     : QStringLiteral("n/a");
        return QStringLiteral("%1 frames a second (goal ≤ 12), %2 the CPU a frame (goal ≤ 2×)").arg(perSecond, 0, 'f', 1).arg(perFrame);
    }

    void addMessageRow(BenchTable& table) const
    {
        QList<double> times;
        QPair<QString, double> longest{QStringLiteral("none"), 0};
        for (const auto& [method, ms] : _messageTimes) {
            times.append(ms);
            if (ms > longest.second)
                longest = {method, ms};
        }
        const std::optional<double> median = Stats::median(times);
        const bool met = median && *median <= MESSAGE_MEDIAN_GOAL_MS && longest.second <= MESSAGE_LONGEST_GOAL_MS;
        table.add("2. battle messages on the main thread, real game screen: median / longest",
                  QStringLiteral("%1 / %2 ms (%3 messages; longest: \"%4\")")
                      .arg(number(median, "", 2), QString::number(longest.second, 'f', 2))
                      .arg(times.size())
                      .arg(longest.first),
                  "goal ≤ 1 / ≤ 8 ms", times.isEmpty() ? "n/a" : met ? "met" : "missed");
    }

    void print() const
    {
        BenchTable table;
        const auto warmCold = [](std::optional<double> warm, std::optional<double> cold) {
            return number(warm, " ms") + " / " + number(cold, " ms");
        };
        const auto ratios = [](std::optional<double> warm, std::optional<double> warmReference, std::optional<double> cold,
                               std::optional<double> coldReference, const QString& goal) {
            const auto one = [](std::optional<double> value, std::optional<double> reference) {
                return value && reference && *reference > 0 ? QString::number(*value / *reference, 'f', 2) + "×" : QStringLiteral("n/a");
            };
            return one(warm, warmReference) + " / " + one(cold, coldReference) + " (" + goal + ")";
        };
        const QString minimalFrames = warmCold(_warm.minimalFrame, _cold.minimalFrame) + " (minimal window, first frame)";
        table.add("1. start-up to the first frame (the progress screen), warm / cold", warmCold(_warm.clientFrame, _cold.clientFrame),
                  minimalFrames, ratios(_warm.clientFrame, _warm.minimalFrame, _cold.clientFrame, _cold.minimalFrame, "for the record"));
        table.add("1. start-up to the progress screen's picture on screen, warm / cold", warmCold(_warm.clientPicture, _cold.clientPicture),
                  minimalFrames,
                  ratios(_warm.clientPicture, _warm.minimalFrame, _cold.clientPicture, _cold.minimalFrame, "goal ≤ 1.5× warm, ≤ 2× cold"));
        table.add("1. start-up to the lobby (on show, texts applied, authenticated), warm / cold", warmCold(_warm.clientLobby, _cold.clientLobby),
                  minimalFrames, ratios(_warm.clientLobby, _warm.minimalFrame, _cold.clientLobby, _cold.minimalFrame, "includes the 2 s progress screen"));
        addBattleRows(table);
        const auto receiveRate = _receive ? std::optional<double>(_receive->messagesPerSecond) : std::nullopt;
        const auto parseRate = _parse ? std::optional<double>(_parse->messagesPerSecond) : std::nullopt;
        table.add("3. receive path: framing, parsing, dispatch (msg/s of CPU)",
                  number(receiveRate, " msg/s") + (_receive ? QStringLiteral(" (%1 MiB/s)").arg(_receive->megabytesPerSecond, 0, 'f', 1) : QString()),
                  number(parseRate, " msg/s") + (_parse ? QStringLiteral(" (%1 MiB/s)").arg(_parse->megabytesPerSecond, 0, 'f', 1) : QString())
                      + " (QJsonDocument::fromJson alone)",
                  (_receiveRatio ? QString::number(*_receiveRatio, 'f', 2) + QStringLiteral("× (") : QStringLiteral("("))
                      + QStringLiteral("time per message, median of the runs' ratios; goal ≤ 1.5×)"));
        table.add(QStringLiteral("4. idle CPU in the lobby, %1 s").arg(_options.idleSeconds), _lobbyIdle.text(" % of a core"),
                  "minimal window: " + _minimalIdle.text(" %"), "goal < 1 %");
        table.add(QStringLiteral("4. idle CPU in a game waiting for the opponent, %1 s").arg(_options.idleSeconds),
                  _battleBuilt ? _gameIdle.text(" % of a core") : notBuilt,
                  "minimal window animating at 12 frames a second: " + _animatedIdle.text(" %"), gameIdleVerdict(_gameIdle));
        for (const ScreenIdle& idle : _screenIdles) {
            table.add(QStringLiteral("4. idle CPU, %1, %2 s").arg(idle.screen).arg(_options.idleSeconds), idle.figure.text(" % of a core"),
                      idle.inGame ? "minimal window animating at 12 frames a second: " + _animatedIdle.text(" %")
                                  : "minimal window: " + _minimalIdle.text(" %"),
                      idle.inGame ? gameIdleVerdict(idle.figure) : QStringLiteral("goal < 1 %"));
        }
        addGuestRows(table);
        table.add("5. peak resident memory after start-up to the lobby (warm)", number(_warm.clientPeak, " MiB", 1),
                  number(_warm.minimalPeak, " MiB", 1) + " (minimal window)", ratio(_warm.clientPeak, _warm.minimalPeak, "for the record"));
        table.add("5. peak resident memory after a full game", _battleBuilt ? number(_gamePeakMiB, " MiB", 1) : notBuilt,
                  number(_warm.minimalPeak, " MiB", 1) + " (minimal window)",
                  _battleBuilt ? ratio(_gamePeakMiB, _warm.minimalPeak, "for the record") : QString());
        const bool flat = _gamesPlayed == GAMES_IN_A_ROW && _firstGameMiB && _lastGameMiB && *_lastGameMiB <= *_firstGameMiB * MEMORY_GROWTH_GOAL;
        table.add("5. resident memory after the last of 20 games in a row", number(_lastGameMiB, " MiB", 1) + QStringLiteral(" (%1 played)").arg(_gamesPlayed),
                  number(_firstGameMiB, " MiB", 1) + " (after the first)",
                  ratio(_lastGameMiB, _firstGameMiB, _lastGameMiB ? flat ? "met, goal ≤ 1.10×" : "missed, goal ≤ 1.10×" : "goal ≤ 1.10×"));
        const QString heading = QStringLiteral("Run of %1 on %2 (%3 cores, load average %4 at the start, %5 at the end), median of %6 start-ups:")
                                    .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm"), QSysInfo::prettyProductName())
                                    .arg(QThread::idealThreadCount())
                                    .arg(_loadAtStart, loadAverage())
                                    .arg(_options.runs);
        const QString notes = QStringLiteral("\nPlaying while idle: in the lobby %1; in a game %2.\n")
                                  .arg(QString::fromLatin1(_lobbyRunning.isEmpty() ? "n/a" : _lobbyRunning),
                                       QString::fromLatin1(_gameRunning.isEmpty() ? "n/a" : _gameRunning));
        std::printf("%s\n\n%s%s", qPrintable(heading), qPrintable(table.markdown()), qPrintable(notes));
        std::fflush(stdout);
        if (!_options.readme.isEmpty() && !table.writeInto(_options.readme, heading, notes))
            say("no last-run markers in " + _options.readme);
    }

    Options _options;
    QString _loadAtStart;
    StartUps _warm, _cold;
    std::optional<double> _gamePeakMiB, _firstGameMiB, _lastGameMiB;
    int _gamesPlayed = 0;
    IdleFigure _lobbyIdle, _minimalIdle, _animatedIdle, _gameIdle;
    struct ScreenIdle
    {
        QString screen;
        bool inGame;
        IdleFigure figure;
        QByteArray running;
    };
    QList<ScreenIdle> _screenIdles;
    bool _battleBuilt = false;
    QString _battleOutcome;
    QList<double> _frames;
    QList<QPair<QString, double>> _messageTimes;
    QList<double> _taps, _answers;
    std::optional<ReceiveBench::Rates> _receive, _parse;
    std::optional<double> _receiveRatio;
    std::optional<GuestsRun::Figures> _guests, _guestsReference, _guestsEveryChange;
    QByteArray _lobbyRunning, _gameRunning;
};

Options parse(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the bench and prints its table.");
    parser.addHelpOption();
    parser.addOption({"bin", "The release build folder.", "dir"});
    parser.addOption({"content", "The static content folder.", "dir"});
    parser.addOption({"readme", "Write the table into this README between its last-run markers.", "file"});
    parser.addOption({"runs", "Start-ups of each program.", "n", "5"});
    parser.addOption({"idle-s", "Seconds of each idle measurement.", "s", "30"});
    parser.addOption({"guest-script", "The guests' client (bench/guests/guests.py).", "file"});
    parser.addOption({"guests", "Guests signed in to the local server (at most 20,000).", "n", "10000"});
    parser.addOption({"only", "Measure only these figures (comma-separated numbers); the others read n/a and no README is written.", "figures"});
    parser.process(application);
    Options options;
    options.bin = QDir(parser.value("bin")).absolutePath();
    options.content = QDir(parser.value("content")).absolutePath();
    options.readme = parser.value("readme");
    options.runs = std::max(1, parser.value("runs").toInt());
    options.idleSeconds = std::max(1, parser.value("idle-s").toInt());
    options.guestScript = parser.value("guest-script");
    options.guests = std::clamp(parser.value("guests").toInt(), 1, 20000);
    if (parser.isSet("only")) {
        options.figures.clear();
        for (const QString& figure : parser.value("only").split(QLatin1Char(','), Qt::SkipEmptyParts))
            options.figures.append(figure.trimmed().toInt());
        options.readme.clear();
    }
    return options;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return Bench(parse(application)).run();
}
