#include "SecondClient.h"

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
    _process.start(QCoreApplication::applicationFilePath(), {part});
    return true;
}
