/*
 * Runs this executable again as a child process and gathers its output as it arrives. Values go to
 * the child through its environment and come back as named lines, written by tell() and found by
 * lineAfter().
 */
#include "SecondClient.h"

#include <cstdio>

#include <QCoreApplication>
#include <QProcessEnvironment>

SecondClient::SecondClient()
{
    _process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&_process, &QProcess::readyRead, this, [this] { _output += _process.readAll(); });
}

bool SecondClient::start(const QString& part, quint16 tcpPort, quint16 httpPort, const char* variable,
                         const QString& value)
{
    if (!_settings.isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(TCP_PORT_VARIABLE, QString::number(tcpPort));
    environment.insert(HTTP_PORT_VARIABLE, QString::number(httpPort));
    environment.insert(variable, value);
    // Two clients of one user keep their settings stores apart.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), _settings.path());
    _process.setProcessEnvironment(environment);
    // Starting is asynchronous, so true does not mean that the child is running yet.
    _process.start(QCoreApplication::applicationFilePath(), {part});
    return true;
}

void tell(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    // Standard output into a pipe is buffered in blocks; without the flush the line could wait
    // until the child exits.
    std::fflush(stdout);
}

QByteArray lineAfter(const QByteArray& output, const QByteArray& name)
{
    // A line still arriving is cut off: "a 1\na 2" gives only "a 1", and output without a newline
    // gives nothing.
    for (const QByteArray& line : output.left(output.lastIndexOf('\n') + 1).split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed();
    }
    return {};
}
