/*
 * Runs the server executable as a child process and learns its ports from the first line of its
 * standard output. start() and restart() both stop a running process and go through launch(),
 * which ends every failure in fail().
 */
#include "LocalServerProcess.h"
#include "TimeScale.h"

#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {
const int START_TIMEOUT_MS = TimeScale::ms(10000);
}

LocalServerProcess::~LocalServerProcess()
{
    stop();
}

bool LocalServerProcess::start(const QStringList& options)
{
    stop();
    _options = options;
    return launch(0, 0);
}

bool LocalServerProcess::restart()
{
    // The ports of the last launch are passed on; while none are known they are 0, as in start().
    stop();
    return launch(_tcpPort, _httpPort);
}

void LocalServerProcess::stop()
{
    if (!isRunning())
        return;
    _process.kill();
    // Waiting for the end lets the next launch reuse the process object and the ports.
    _process.waitForFinished(START_TIMEOUT_MS);
}

QByteArray LocalServerProcess::readLog()
{
    return _process.readAllStandardError();
}

void LocalServerProcess::setEnvironmentVariable(const QString& name, const QString& value)
{
    QProcessEnvironment environment = _process.processEnvironment();
    // An empty environment means that the child inherits ours, but a set one replaces it, so the
    // first variable is added to a copy of the system's.
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    environment.insert(name, value);
    _process.setProcessEnvironment(environment);
}

bool LocalServerProcess::launch(quint16 tcpPort, quint16 httpPort)
{
    _error.clear();
    const QString program = qEnvironmentVariable("TW_SERVER");
    if (program.isEmpty())
        return fail(QStringLiteral("TW_SERVER does not name the server executable"));
    const QStringList ports{QStringLiteral("--port"), QString::number(tcpPort), QStringLiteral("--http-port"),
                            QString::number(httpPort)};
    // A test that aborts (a failed sanitizer check) runs no destructor: the server goes with it.
    _process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(program, ports + _options);
    if (!_process.waitForStarted(START_TIMEOUT_MS))
        return fail(QStringLiteral("it did not start: ") + _process.errorString());
    // The exit of the process also ends the wait, so a crash at start-up is reported without
    // sitting out the timeout.
    const bool announced = QTest::qWaitFor(
        [this] { return _process.canReadLine() || _process.state() == QProcess::NotRunning; }, START_TIMEOUT_MS);
    if (!announced || !_process.canReadLine())
        return fail(QStringLiteral("no \"ports\" line"));
    const QList<QByteArray> words = _process.readLine().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "ports")
        return fail(QStringLiteral("a wrong \"ports\" line"));
    // toUShort() gives 0 for text that is no number or exceeds 65535, which the check below
    // rejects along with ports that differ from the requested ones.
    _tcpPort = words[1].toUShort();
    _httpPort = words[2].toUShort();
    if (_tcpPort == 0 || _httpPort == 0 || (tcpPort != 0 && (_tcpPort != tcpPort || _httpPort != httpPort)))
        return fail(QStringLiteral("wrong ports"));
    return true;
}

bool LocalServerProcess::fail(const QString& reason)
{
    // The log is read before the kill and consumed by it: a later readLog() returns only what came
    // after.
    _error = QStringLiteral("the local server: ") + reason + QStringLiteral("; its log: ") + QString::fromUtf8(readLog());
    _process.kill();
    _process.waitForFinished(START_TIMEOUT_MS);
    return false;
}
