/*
 * Measures a server under many guests: it starts a server for this run alone, runs the Python
 * client against it, and turns the JSON object the client prints last into figures. Each failure
 * leaves run() early with a reason in `error`, and the server goes with it, because it is a local
 * whose destructor kills the process.
 */
#include "GuestsRun.h"

#include "LocalServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>

namespace {
constexpr int MARGIN_S = 60;
}

GuestsRun::GuestsRun(const QString& serverProgram, const QString& contentDir, const QString& script)
    : _serverProgram(serverProgram), _contentDir(contentDir), _script(script)
{
}

std::optional<GuestsRun::Figures> GuestsRun::run(int guests, const QStringList& serverOptions, int idleS, int limitS,
                                                 QString& error) const
{
    LocalServer server(_serverProgram, _contentDir, serverOptions);
    server.discardLog();
    if (!server.start(error))
        return std::nullopt;
    QProcess client;
    // The client's errors go straight to the runner's own error output, so they do not mix with
    // the result read from standard output.
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral("python3"), {_script, "--port", QString::number(server.tcpPort()), "--server-pid",
                                             QString::number(server.processId()), "--guests", QString::number(guests),
                                             "--idle-s", QString::number(idleS), "--limit-s", QString::number(limitS)});
    QElapsedTimer elapsed;
    elapsed.start();
    // With a limit of 120 s and 30 s idle, the bound is 210 s, or 210000 ms.
    const qint64 boundMs = qint64(limitS + idleS + MARGIN_S) * 1000;
    // Events are processed while waiting so that the state of the client is kept up to date. A
    // client that could not be started also ends the loop, and its empty output is turned down
    // below.
    while (client.state() != QProcess::NotRunning && elapsed.elapsed() < boundMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (client.state() != QProcess::NotRunning) {
        client.kill();
        // Gives the killed client time to exit before its QProcess is destroyed.
        client.waitForFinished(5000);
        error = QStringLiteral("the guests' client did not finish in %1 s").arg(boundMs / 1000);
        return std::nullopt;
    }
    const QByteArray output = client.readAllStandardOutput().trimmed();
    // Only the last line has to be JSON; lines printed before it are ignored. The output was
    // trimmed above because a closing line break would leave an empty last piece.
    const QJsonDocument result = QJsonDocument::fromJson(output.split('\n').last());
    if (!result.isObject()) {
        error = QStringLiteral("the guests' client said: ") + QString::fromLocal8Bit(output.right(400));
        return std::nullopt;
    }
    return figuresOf(result.object());
}

GuestsRun::Figures GuestsRun::figuresOf(const QJsonObject& result)
{
    // A key that is absent gives no value, which keeps "not measured" apart from a measured 0. The
    // figures read without this helper become 0 when their key is absent.
    const auto optional = [&result](const char* key) {
        return result.contains(QLatin1String(key)) ? std::optional<double>(result.value(QLatin1String(key)).toDouble()) : std::nullopt;
    };
    Figures figures;
    figures.wanted = result.value("wanted").toInt();
    figures.signedIn = result.value("signed").toInt();
    figures.signInS = result.value("sign_in_s").toDouble();
    figures.signInCpuS = result.value("sign_in_cpu_s").toDouble();
    figures.signInClientCpuS = result.value("sign_in_client_cpu_s").toDouble();
    figures.medianMs = optional("median_ms");
    figures.p99Ms = optional("p99_ms");
    figures.idlePercent = result.value("idle_percent").toDouble();
    figures.idlePercentPer1000 = optional("idle_percent_per_1000");
    return figures;
}
