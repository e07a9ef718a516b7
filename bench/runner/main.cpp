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
    QList<int> figures{1, 2, 3, 4, 5};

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
        if (_options.measures(1) || _options.measures(5))
            startUp(server);
        if (_options.measures(4))
            idle(server);
        if (_options.measures(2) || _options.measures(5))
            battle();
        if (_options.measures(3))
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
        table.add(QStringLiteral("4. idle CPU in the lobby, %1 s").arg(_options.idleSeconds), _lobbyIdle.text(" % of a core"),
                  "minimal window: " + _minimalIdle.text(" %"), "goal < 1 %");
        table.add(QStringLiteral("4. idle CPU in a game waiting for the opponent, %1 s").arg(_options.idleSeconds),
                  _battleBuilt ? _gameIdle.text(" % of a core") : notBuilt,
                  "minimal window animating at 12 frames a second: " + _animatedIdle.text(" %"), "goal < 1 %");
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
    IdleFigure _lobbyIdle, _minimalIdle, _animatedIdle, _gameIdle;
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
    parser.addOption({"only", "Measure only these figures (comma-separated numbers); the others read n/a and no README is written.", "figures"});
    parser.process(application);
    Options options;
    options.bin = QDir(parser.value("bin")).absolutePath();
    options.content = QDir(parser.value("content")).absolutePath();
    options.readme = parser.value("readme");
    options.runs = std::max(1, parser.value("runs").toInt());
    options.idleSeconds = std::max(1, parser.value("idle-s").toInt());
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
