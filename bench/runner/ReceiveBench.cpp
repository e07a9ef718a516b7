#include "ReceiveBench.h"

#include "Stats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {
constexpr int TIMEOUT_MS = 120000;
}

bool ReceiveBench::run(QString& error)
{
    for (int run = 0; run < _runs; ++run) {
        if (!runOnce(error))
            return false;
    }
    return true;
}

bool ReceiveBench::runOnce(QString& error)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(_program, {"--benchmark_format=json", "--benchmark_min_time=0.5"});
    if (!process.waitForFinished(TIMEOUT_MS) || process.exitCode() != 0) {
        error = _program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError().right(600));
        return false;
    }
    const QJsonArray benchmarks = QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("benchmarks").toArray();
    const QJsonObject paired = benchmarks.isEmpty() ? QJsonObject() : benchmarks.first().toObject();
    const Rates receive{paired.value("receive_msg_per_s").toDouble(), paired.value("receive_mib_per_s").toDouble()};
    const Rates parse{paired.value("parse_msg_per_s").toDouble(), paired.value("parse_mib_per_s").toDouble()};
    if (receive.messagesPerSecond <= 0 || parse.messagesPerSecond <= 0) {
        error = _program + " reported no rates";
        return false;
    }
    _receivePath.append(receive);
    _bareParsing.append(parse);
    return true;
}

std::optional<ReceiveBench::Rates> ReceiveBench::median(const QList<Rates>& runs)
{
    QList<double> messages;
    QList<double> megabytes;
    for (const Rates& rates : runs) {
        messages.append(rates.messagesPerSecond);
        megabytes.append(rates.megabytesPerSecond);
    }
    if (runs.isEmpty())
        return std::nullopt;
    return Rates{*Stats::median(messages), *Stats::median(megabytes)};
}

std::optional<ReceiveBench::Rates> ReceiveBench::receivePath() const
{
    return median(_receivePath);
}

std::optional<ReceiveBench::Rates> ReceiveBench::bareParsing() const
{
    return median(_bareParsing);
}

std::optional<double> ReceiveBench::ratio() const
{
    QList<double> ratios;
    for (qsizetype run = 0; run < _receivePath.size(); ++run)
        ratios.append(_bareParsing[run].messagesPerSecond / _receivePath[run].messagesPerSecond);
    return Stats::median(ratios);
}
