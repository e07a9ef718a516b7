#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The real local game server (the executable named by TW_SERVER) as a child process of a test:
// on free ports at its first start, on the same ports again after stop(), so that a client finds
// it where it was. It is killed at the latest when the fixture goes.
class LocalServerProcess
{
public:
    LocalServerProcess() = default;
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;
    ~LocalServerProcess();

    // A variable of the server's environment, for the processes started from now on.
    void setEnvironmentVariable(const QString& name, const QString& value);
    // Starts the server with these options (its ports aside) and waits for its "ports" line.
    // False, with the reason in error(), when it does not come up.
    bool start(const QStringList& options = {});
    // The same options on the same ports; the new process knows nothing of the old one's players.
    bool restart();
    void stop();
    bool isRunning() const { return _process.state() != QProcess::NotRunning; }
    qint64 processId() const { return _process.processId(); }

    quint16 tcpPort() const { return _tcpPort; }
    quint16 httpPort() const { return _httpPort; }
    QString error() const { return _error; }
    // What the server has logged (on its standard error) since the last call.
    QByteArray readLog();

private:
    bool launch(quint16 tcpPort, quint16 httpPort);
    bool fail(const QString& reason);

    QProcess _process;
    QStringList _options;
    quint16 _tcpPort = 0;
    quint16 _httpPort = 0;
    QString _error;
};
