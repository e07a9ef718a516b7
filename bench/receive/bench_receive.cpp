// The receive path against bare parsing: a recorded stream of server messages goes through a real
// loopback socket into the client's connection (framing, JSON parsing, dispatch to the listeners of
// the client's services, created by the client's own start-up phases), against
// QJsonDocument::fromJson alone over the same messages. Rates are per CPU second of the main thread.
// The two are measured in alternating blocks of a few milliseconds each, so that a change in the
// load of the machine moves both alike; within a block each runs as it would alone.
#include "BenchClock.h"
#include "RecordedStream.h"
#include "StreamWriter.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {
// The push registration never completes, so the start-up loads no dictionary during the bench.
const QString pushNeverRegisters = QStringLiteral("later:bench:2000000000");
constexpr int ROUNDS_PER_BLOCK = 20;


class ReceiveFixture
{
public:
    static ReceiveFixture& get()
    {
        static ReceiveFixture fixture;
        return fixture;
    }

    const RecordedStream& stream() const { return _stream; }

    // Sends one round and runs the event loop until the connection has dispatched all of it.
    // Returns the CPU time that took, from the moment the round was handed to the sender.
    qint64 receiveRound()
    {
        const QByteArray bytes = _stream.openRound();
        const int expected = _roundsSeen + 1;
        _writer.send(bytes);
        const qint64 start = BenchClock::threadCpuNs();
        while (_roundsSeen < expected)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return BenchClock::threadCpuNs() - start;
    }

    qsizetype roundBytes() const { return _roundBytes; }

private:
    ReceiveFixture()
    {
        ProfileSettings settings = ProfileSettings::defaults();
        settings.pushMode = pushNeverRegisters;
        TidewardenProfile::getInstance()->configure(settings);
        tidewarden* profile = tidewarden::getInstance();
        profile->preinitialize();
        profile->buildScreens();
        profile->initialize();
        profile->groupMain()->creationComplete();
        profile->creationComplete();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->addListener(QStringLiteral("ping"), &_owner, [this](const SocketEvent&) { ++_roundsSeen; },
                            SSocketHTTP::LOWEST_PRIORITY);
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _writer.port());
        while (!socket->connected())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (const QByteArray& message : _stream.messages())
            _roundBytes += message.size() + 1;
    }

    RecordedStream _stream;
    StreamWriter _writer;
    QObject _owner;
    int _roundsSeen = 0;
    qsizetype _roundBytes = 0;
};

qint64 parseRound(const QList<QByteArray>& messages)
{
    const qint64 start = BenchClock::threadCpuNs();
    for (const QByteArray& message : messages)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(message));
    return BenchClock::threadCpuNs() - start;
}

void BM_ReceivePathAgainstBareParsing(benchmark::State& state)
{
    ReceiveFixture& fixture = ReceiveFixture::get();
    const QList<QByteArray> messages = fixture.stream().messages();
    qint64 receiveNs = 0;
    qint64 parseNs = 0;
    for (auto _ : state) {
        qint64 block = 0;
        for (int round = 0; round < ROUNDS_PER_BLOCK; ++round)
            block += fixture.receiveRound();
        receiveNs += block;
        for (int round = 0; round < ROUNDS_PER_BLOCK; ++round)
            parseNs += parseRound(messages);
        state.SetIterationTime(double(block) / 1e9);
    }
    const double rounds = double(state.iterations()) * ROUNDS_PER_BLOCK;
    const double mebibytes = rounds * double(fixture.roundBytes()) / (1024 * 1024);
    const double messageCount = rounds * double(messages.size());
    state.counters["receive_msg_per_s"] = messageCount / (double(receiveNs) / 1e9);
    state.counters["receive_mib_per_s"] = mebibytes / (double(receiveNs) / 1e9);
    state.counters["parse_msg_per_s"] = messageCount / (double(parseNs) / 1e9);
    state.counters["parse_mib_per_s"] = mebibytes / (double(parseNs) / 1e9);
}
}

BENCHMARK(BM_ReceivePathAgainstBareParsing)->UseManualTime();

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
