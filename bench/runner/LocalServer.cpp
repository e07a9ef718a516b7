/*
 * Runs the server program as a child process, learns its ports from its standard output and hands
 * them to clients as arguments. start() must have returned true before clientArguments() is of
 * use, since the ports are set only there. The destructor kills a server that is still running.
 */
#include "LocalServer.h"

namespace {
constexpr int START_TIMEOUT_MS = 10000;
}

LocalServer::LocalServer(const QString& program, const QString& contentDir, const QStringList& options, QObject* parent)
    : QObject(parent), _program(program), _contentDir(contentDir), _options(options)
{
}

LocalServer::~LocalServer()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(START_TIMEOUT_MS);
    }
}

bool LocalServer::start(QString& error)
{
    // Port 0 leaves the choice of both ports to the system, so the server has to print the ones it
    // got.
    _process.start(_program, QStringList{"--port", "0", "--http-port", "0", "--content", _contentDir} + _options);
    if (!_process.waitForStarted(START_TIMEOUT_MS)) {
        error = "cannot start " + _program;
        return false;
    }
    // The timeout applies to each wait for new output, not to the whole start. A line such as
    // "ports 40001 40002" sets the TCP port, then the HTTP port. Other lines are skipped, and half
    // a line stays buffered until its end arrives.
    while (_process.waitForReadyRead(START_TIMEOUT_MS)) {
        while (_process.canReadLine()) {
            const QList<QByteArray> words = _process.readLine().trimmed().split(' ');
            if (words.size() == 3 && words[0] == "ports") {
                _tcpPort = quint16(words[1].toUInt());
                _httpPort = quint16(words[2].toUInt());
                return true;
            }
        }
    }
    // Reached when the server exits or stays silent for a whole timeout without having printed its
    // ports.
    error = _program + " printed no ports: " + QString::fromLocal8Bit(_process.readAllStandardError());
    return false;
}

QStringList LocalServer::clientArguments() const
{
    const QString http = QStringLiteral("http://127.0.0.1:%1").arg(_httpPort);
    return {"--host", "127.0.0.1", "--port", QString::number(_tcpPort), "--static-url", http, "--http-url", http + "/tw/vorn"};
}
