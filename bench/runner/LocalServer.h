#pragma once

#include <QObject>
#include <QProcess>

// The project's local game server, started on free ports for the start-up and lobby runs, and
// for the guests' runs with options of their own and its log thrown away (a line a connection).
class LocalServer : public QObject
{
    Q_OBJECT
public:
    LocalServer(const QString& program, const QString& contentDir, const QStringList& options = {}, QObject* parent = nullptr);
    ~LocalServer() override;

    // Starts it and waits for its "ports <tcp> <http>" line.
    bool start(QString& error);
    quint16 tcpPort() const { return _tcpPort; }
    quint16 httpPort() const { return _httpPort; }
    qint64 processId() const { return _process.processId(); }
    // Its log lines go nowhere (before start()).
    void discardLog() { _process.setStandardErrorFile(QProcess::nullDevice()); }
    // The client's options that point it at this server.
    QStringList clientArguments() const;

private:
    QString _program;
    QString _contentDir;
    QStringList _options;
    QProcess _process;
    quint16 _tcpPort = 0;
    quint16 _httpPort = 0;
};
