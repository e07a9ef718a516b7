#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The second player of a two-client test: this test executable run again with the name of its
// part, told the local server's ports and one value of the first client's in its environment, with
// a settings store of its own. Everything it prints is collected.
class SecondClient : public QObject
{
public:
    static constexpr const char* TCP_PORT_VARIABLE = "TW_E2E_TCP_PORT";
    static constexpr const char* HTTP_PORT_VARIABLE = "TW_E2E_HTTP_PORT";

    SecondClient();
    // False when its settings folder could not be made.
    bool start(const QString& part, quint16 tcpPort, quint16 httpPort, const char* variable, const QString& value);
    QProcess& process() { return _process; }
    const QByteArray& output() const { return _output; }
    bool finished() const { return _process.state() == QProcess::NotRunning; }

private:
    QTemporaryDir _settings;
    QProcess _process;
    QByteArray _output;
};

// The second client's way of telling the first: one line on its standard output, at once.
void tell(const QByteArray& line);
// The text after the name on the first complete line of the output that begins with it.
QByteArray lineAfter(const QByteArray& output, const QByteArray& name);
