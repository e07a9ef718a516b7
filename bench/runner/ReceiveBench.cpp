#include "ReceiveBench.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {
constexpr int TIMEOUT_MS = 240000;
}

bool ReceiveBench::run(QString& error)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(_program, {"--benchmark_format=json", "--benchmark_repetitions=5", "--benchmark_min_time=0.5",
                             "--benchmark_report_aggregates_only=true"});
    if (!process.waitForFinished(TIMEOUT_MS) || process.exitCode() != 0) {
        error = _program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError().right(600));
        return false;
    }
    const QJsonArray benchmarks = QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("benchmarks").toArray();
    for (const QJsonValue& value : benchmarks) {
        const QJsonObject benchmark = value.toObject();
        if (benchmark.value("aggregate_name").toString() != QLatin1String("median"))
            continue;
        const Rates rates{benchmark.value("items_per_second").toDouble(),
                          benchmark.value("bytes_per_second").toDouble() / (1024 * 1024)};
        const QString name = benchmark.value("run_name").toString();
        if (name == QLatin1String("BM_ReceivePath"))
            _receivePath = rates;
        else if (name == QLatin1String("BM_BareParsing"))
            _bareParsing = rates;
    }
    if (!_receivePath || !_bareParsing)
        error = _program + " reported no medians";
    return _receivePath && _bareParsing;
}
