// tw-bench: runs every figure of the bench and prints one table, each figure beside its reference
// measured in the same run on the same machine. The whole-process figures need a display (Xvfb).
#include "BattleScript.h"
#include "BenchGameServer.h"
#include "BenchTable.h"
#include "LocalServer.h"
#include "ProbeRun.h"
#include "ReceiveBench.h"
#include "Stats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSysInfo>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {
constexpr int STARTUP_TIMEOUT_MS = 30000;
constexpr int IDLE_MARGIN_MS = 30000;
constexpr int BATTLE_TIMEOUT_MS = 150000;
constexpr double FRAME_BUDGET_MS = 16.7;
constexpr double LONG_FRAME_MS = 700;
const QString notBuilt = QStringLiteral("n/a (battle not built yet)");

struct Options
{
    QString bin;
    QString content;
    QString readme;
    int runs = 5;
    int idleSeconds = 30;
};

QString number(std::optional<double> value, const char* unit, int decimals = 0)
{
    return value ? QString::number(*value, 'f', decimals) + QLatin1String(unit) : QStringLiteral("n/a");
}

QString ratio(std::optional<double> measured, std::optional<double> reference, const QString& goal)
{
    if (!measured || !reference || *reference <= 0)
        return goal;
    return QString::number(*measured / *reference, 'f', 2) + QStringLiteral("× (") + goal + QLatin1Char(')');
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
        LocalServer server(_options.bin + "/server/tidewarden-server", _options.content);
        QString error;
        if (!server.start(error)) {
            say(error);
            return 1;
        }
        startUp(server);
        idle(server);
        battle();
        receive();
        print();
        return 0;
    }

private:
    QString client() const { return _options.bin + "/bench/tidewarden-probe"; }
    QString minimal() const { return _options.bin + "/bench/minimal-window"; }

    std::unique_ptr<ProbeRun> runOnce(const QString& program, const QStringList& arguments, const QString& mode, int timeoutMs)
    {
        auto run = std::make_unique<ProbeRun>(program, arguments, mode);
        run->start();
        if (!run->wait(timeoutMs) || (!run->readyMs() && !run->battleAbsent()))
            say(run->failure());
        return run;
    }

    void startUp(const LocalServer& server)
    {
        say(QStringLiteral("start-up, %1 runs each after a warm-up").arg(_options.runs));
        runOnce(minimal(), {}, "startup", STARTUP_TIMEOUT_MS);
        runOnce(client(), server.clientArguments(), "startup", STARTUP_TIMEOUT_MS);
        QList<std::optional<double>> minimalFrame, clientFrame, clientLobby, minimalPeak, clientPeak;
        for (int run = 0; run < _options.runs; ++run) {
            const auto reference = runOnce(minimal(), {}, "startup", STARTUP_TIMEOUT_MS);
            const auto measured = runOnce(client(), server.clientArguments(), "startup", STARTUP_TIMEOUT_MS);
            minimalFrame.append(reference->firstFrameMs());
            minimalPeak.append(reference->peakMiB());
            clientFrame.append(measured->firstFrameMs());
            clientLobby.append(measured->readyMs());
            clientPeak.append(measured->peakMiB());
        }
        _minimalFrameMs = Stats::median(Stats::present(minimalFrame));
        _clientFrameMs = Stats::median(Stats::present(clientFrame));
        _clientLobbyMs = Stats::median(Stats::present(clientLobby));
        _minimalPeakMiB = Stats::median(Stats::present(minimalPeak));
        _clientPeakMiB = Stats::median(Stats::present(clientPeak));
    }

    void idle(const LocalServer& server)
    {
        say(QStringLiteral("idle, %1 s in the lobby, in a game and in the minimal window, side by side").arg(_options.idleSeconds));
        BenchGameServer gameServer(_options.content, BattleScript::OPPONENT_UID);
        ProbeRun lobby(client(), server.clientArguments(), "idle");
        ProbeRun reference(minimal(), {}, "idle");
        ProbeRun game(client(), gameArguments(gameServer), "gameidle");
        for (ProbeRun* run : {&lobby, &reference, &game}) {
            run->setEnvironment("TW_PROBE_IDLE_S", QString::number(_options.idleSeconds));
            run->start();
        }
        ProbeRun::waitAll({&lobby, &reference, &game}, _options.idleSeconds * 1000 + IDLE_MARGIN_MS);
        for (ProbeRun* run : {&lobby, &reference, &game}) {
            if (!run->idlePercent() && !run->battleAbsent())
                say(run->failure());
        }
        _lobbyIdle = lobby.idlePercent();
        _lobbyIdleFrames = lobby.idleFrames();
        _minimalIdle = reference.idlePercent();
        _gameIdle = game.idlePercent();
        _gameIdleFrames = game.idleFrames();
        _lobbyRunning = lobby.running();
        _gameRunning = game.running();
        _battleBuilt = !game.battleAbsent();
    }

    QStringList gameArguments(const BenchGameServer& gameServer) const
    {
        return {"--host", "127.0.0.1", "--port", QString::number(gameServer.tcpPort()), "--static-url", gameServer.httpBase(),
                "--http-url", gameServer.httpBase() + "/tw/vorn"};
    }

    void battle()
    {
        if (!_battleBuilt)
            return;
        say(QStringLiteral("scripted battle"));
        BenchGameServer gameServer(_options.content, BattleScript::PLAYER_UID);
        const auto run = runOnce(client(), gameArguments(gameServer), "battle", BATTLE_TIMEOUT_MS);
        _battleBuilt = !run->battleAbsent();
        _battleOutcome = QString::fromLatin1(run->battle());
        _frames = run->frameIntervalsMs();
        _gamePeakMiB = run->peakMiB();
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
    }

    void print() const
    {
        BenchTable table;
        table.add("1. start-up to the first frame", number(_clientFrameMs, " ms"), number(_minimalFrameMs, " ms") + " (minimal window)",
                  ratio(_clientFrameMs, _minimalFrameMs, "goal ≤ 1.5×"));
        table.add("1. start-up to the lobby (on show, texts applied, authenticated)", number(_clientLobbyMs, " ms"),
                  number(_minimalFrameMs, " ms") + " (minimal window, first frame)", ratio(_clientLobbyMs, _minimalFrameMs, "includes the 2 s progress screen"));
        addBattleRows(table);
        const auto receiveRate = _receive ? std::optional<double>(_receive->messagesPerSecond) : std::nullopt;
        const auto parseRate = _parse ? std::optional<double>(_parse->messagesPerSecond) : std::nullopt;
        table.add("3. receive path: framing, parsing, dispatch (msg/s of CPU)",
                  number(receiveRate, " msg/s") + (_receive ? QStringLiteral(" (%1 MiB/s)").arg(_receive->megabytesPerSecond, 0, 'f', 1) : QString()),
                  number(parseRate, " msg/s") + (_parse ? QStringLiteral(" (%1 MiB/s)").arg(_parse->megabytesPerSecond, 0, 'f', 1) : QString())
                      + " (QJsonDocument::fromJson alone)",
                  (_receiveRatio ? QString::number(*_receiveRatio, 'f', 2) + QStringLiteral("× (") : QStringLiteral("("))
                      + QStringLiteral("time per message, median of the runs' ratios; goal ≤ 1.5×)"));
        table.add(QStringLiteral("4. idle CPU in the lobby, %1 s (frames drawn)").arg(_options.idleSeconds),
                  number(_lobbyIdle, " % of a core", 2) + (_lobbyIdleFrames ? QStringLiteral(" (%1)").arg(*_lobbyIdleFrames) : QString()),
                  number(_minimalIdle, " %", 2) + " (minimal window)", "goal < 1 %");
        table.add(QStringLiteral("4. idle CPU in a game waiting for the opponent, %1 s (frames drawn)").arg(_options.idleSeconds),
                  _battleBuilt ? number(_gameIdle, " % of a core", 2) + (_gameIdleFrames ? QStringLiteral(" (%1)").arg(*_gameIdleFrames) : QString()) : notBuilt,
                  number(_minimalIdle, " %", 2) + " (minimal window)", "goal < 1 %");
        table.add("5. peak resident memory after start-up to the lobby", number(_clientPeakMiB, " MiB", 1),
                  number(_minimalPeakMiB, " MiB", 1) + " (minimal window)", ratio(_clientPeakMiB, _minimalPeakMiB, "for the record"));
        table.add("5. peak resident memory after a full game", _battleBuilt ? number(_gamePeakMiB, " MiB", 1) : notBuilt,
                  number(_minimalPeakMiB, " MiB", 1) + " (minimal window)",
                  _battleBuilt ? ratio(_gamePeakMiB, _minimalPeakMiB, "for the record") : QString());
        const QString heading = QStringLiteral("Run of %1 on %2 (%3 cores), median of %4 start-ups:")
                                    .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm"), QSysInfo::prettyProductName())
                                    .arg(QThread::idealThreadCount())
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
    std::optional<double> _minimalFrameMs, _clientFrameMs, _clientLobbyMs, _minimalPeakMiB, _clientPeakMiB, _gamePeakMiB;
    std::optional<double> _lobbyIdle, _minimalIdle, _gameIdle;
    std::optional<qint64> _lobbyIdleFrames, _gameIdleFrames;
    bool _battleBuilt = false;
    QString _battleOutcome;
    QList<double> _frames;
    std::optional<ReceiveBench::Rates> _receive, _parse;
    std::optional<double> _receiveRatio;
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
    parser.process(application);
    Options options;
    options.bin = QDir(parser.value("bin")).absolutePath();
    options.content = QDir(parser.value("content")).absolutePath();
    options.readme = parser.value("readme");
    options.runs = std::max(1, parser.value("runs").toInt());
    options.idleSeconds = std::max(1, parser.value("idle-s").toInt());
    return options;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return Bench(parse(application)).run();
}
