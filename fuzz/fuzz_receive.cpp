// The receive path under fuzzing: the whole client, as main() starts it (window, screens,
// services), signed in to a fake server and in the lobby; each input reaches the connection's
// framing as socket data, or as one message of a method the client listens to, and then the
// client's clock runs on so that its timers, tweens and pop-ups follow. See ReceiveFuzzInput for
// the form of an input.
#include "FakeServer.h"
#include "PlayingClient.h"
#include "ReceiveFuzzInput.h"
#include "platform/Clock.h"
#include "sockets/Call.h"
#include "sockets/SSocketHTTP.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int CLOCK_STEP_MS = 25;

struct Client
{
    FakeServer server;
    PlayingClient playing;
};

Client* client = nullptr;

[[noreturn]] void giveUp(const char* why)
{
    std::fprintf(stderr, "fuzz_receive: %s\n", why);
    std::abort();
}

void startClient()
{
    client = new Client();
    if (!client->server.serveContentLocales())
        giveUp("the content's locales are missing (run from the project's root)");
    client->server.onRequest(QStringLiteral("auth"), [](const QJsonObject&) {
        client->server.push(QStringLiteral("setHalls"), QJsonArray{QJsonObject{{"id", 1}, {"bet", 100}, {"timer", 30000}}});
        return QJsonValue(QJsonObject{{"userId", 1234567}, {"authToken", "fuzz"}});
    });
    client->playing.start(PlayingClient::settingsFor(client->server.httpPort(), client->server.tcpPort()));
    if (!client->playing.reachLobby())
        giveUp(qPrintable(client->playing.failure()));
}

QJsonValue valueOf(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error == QJsonParseError::NoError && document.array().size() == 1)
        return document.array().at(0);
    return QString::fromUtf8(text);
}

QJsonObject messageOf(const ReceiveFuzzInput& input)
{
    const QJsonValue value = valueOf(input.value);
    if (input.kind == ReceiveFuzzInput::Push)
        return {{"method", input.method}, {"params", value}};
    const int id = Call::create(input.method, {}, {})->id;
    if (input.kind == ReceiveFuzzInput::Result)
        return {{"id", id}, {"result", value}};
    return {{"id", id}, {"error", value}};
}

void receive(const ReceiveFuzzInput& input)
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    if (input.typed) {
        socket->handleMessage(messageOf(input));
        return;
    }
    for (const QByteArray& arrival : input.arrivals) {
        socket->receiveArrival(arrival);
        QCoreApplication::processEvents();
    }
}

void runClock(int ms)
{
    for (int elapsed = 0; elapsed <= ms; elapsed += CLOCK_STEP_MS) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::get()->advance(CLOCK_STEP_MS);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("QT_LOGGING_RULES", "*.debug=false;tidewarden.*=false;qt.*=false");
    // Never destroyed: the fuzzer ends the process with exit(), where the window and its engine
    // would go after the statics they rely on.
    new QGuiApplication(*argc, *argv);
    Clock::get()->useManual();
    startClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReceiveFuzzInput input = ReceiveFuzzInput::read(bytes, SSocketHTTP::getInstance()->listenedMethods());
    receive(input);
    runClock(input.clockMs);
    return 0;
}
