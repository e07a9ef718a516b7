#include "EpollEventDispatcher.h"
#include "GameServer.h"
#include "ServerOptions.h"

#include <QDir>
#include <QCoreApplication>
#include <QDebug>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Qt's own loops look at every socket's notifier at every turn (GLib's as a source of its own,
    // the plain one in one poll() of them all), which with thousands of players on line costs more
    // than the requests; an epoll set hands over only the sockets that are ready.
    QCoreApplication::setEventDispatcher(new EpollEventDispatcher);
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
