#pragma once

#include <QObject>
#include <QProcess>

// The project's local game server, started on free ports for the start-up and lobby runs.
class LocalServer : public QObject
{
    Q_OBJECT
public:
    LocalServer(const QString& program, const QString& contentDir, QObject* parent = nullptr);
    ~LocalServer() override;

    // Starts it and waits for its "ports <tcp> <http>" line.
    bool start(QString& error);
    quint16 tcpPort() const { return _tcpPort; }
    quint16 httpPort() const { return _httpPort; }
    // The client's options that point it at this server.
    QStringList clientArguments() const;

private:
    QString _program;
    QString _contentDir;
    QProcess _process;
    quint16 _tcpPort = 0;
    quint16 _httpPort = 0;
};
