#include "GameServer.h"
#include "ServerOptions.h"

#include <QDir>
#include <QCoreApplication>
#include <QDebug>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The GLib event loop checks each socket's notifier as a source of its own at every turn, which
    // with thousands of players on line costs more than the requests; the plain loop polls them
    // all in one call.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tidewarden-server");
    QString error;
    const std::optional<ServerOptions> options = ServerOptions::parse(app.arguments(), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    GameServer server(*options);
    if (!server.start(error)) {
        std::fprintf(stderr, "tidewarden-server: %s\n", qPrintable(error));
        return 1;
    }
    qInfo().noquote() << "serving static content from" << QDir(options->contentDir).absolutePath();
    std::printf("ports %u %u\n", unsigned(server.tcpPort()), unsigned(server.httpPort()));
    std::fflush(stdout);
    return app.exec();
}
