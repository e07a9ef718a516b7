// The receive path against bare parsing: a recorded stream of server messages goes through a real
// loopback socket into the client's connection (framing, JSON parsing, dispatch to the listeners of
// the client's services, created by the client's own start-up phases), against
// QJsonDocument::fromJson alone over the same messages. Rates are per CPU second of the main thread.
#include "RecordedStream.h"
#include "StreamWriter.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {
// The push registration never completes, so the start-up loads no dictionary during the bench.
const QString pushNeverRegisters = QStringLiteral("later:bench:2000000000");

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
    void receiveRound(benchmark::State& state)
    {
        state.PauseTiming();
        const QByteArray bytes = _stream.openRound();
        const int expected = _roundsSeen + 1;
        _writer.send(bytes);
        state.ResumeTiming();
        while (_roundsSeen < expected)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    qsizetype roundBytes() const { return _roundBytes; }

private:
    ReceiveFixture()
    {
        tidewarden* profile = tidewarden::getInstance();
        ProfileSettings settings = ProfileSettings::defaults();
        settings.pushMode = pushNeverRegisters;
        profile->configure(settings);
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

void BM_ReceivePath(benchmark::State& state)
{
    ReceiveFixture& fixture = ReceiveFixture::get();
    for (auto _ : state)
        fixture.receiveRound(state);
    state.SetItemsProcessed(state.iterations() * fixture.stream().messageCount());
    state.SetBytesProcessed(state.iterations() * fixture.roundBytes());
}

void BM_BareParsing(benchmark::State& state)
{
    const QList<QByteArray> messages = ReceiveFixture::get().stream().messages();
    for (auto _ : state) {
        for (const QByteArray& message : messages)
            benchmark::DoNotOptimize(QJsonDocument::fromJson(message));
    }
    state.SetItemsProcessed(state.iterations() * messages.size());
    state.SetBytesProcessed(state.iterations() * ReceiveFixture::get().roundBytes());
}
}

// The receive path first: while the reference runs no event is handled, so the connection's
// watchdog must not have to wait through it.
BENCHMARK(BM_ReceivePath);
BENCHMARK(BM_BareParsing);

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
