#include "ProbeRun.h"

#include "BenchClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace {
constexpr qsizetype KEPT_ERROR_BYTES = 4000;
}

ProbeRun::ProbeRun(const QString& program, const QStringList& arguments, const QString& mode, QObject* parent)
    : QObject(parent), _program(program), _arguments(arguments), _environment(QProcessEnvironment::systemEnvironment())
{
    _environment.insert(QStringLiteral("TW_PROBE"), mode);
    _environment.insert(QStringLiteral("XDG_CONFIG_HOME"), _home.filePath(QStringLiteral("config")));
    _environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _home.path());
    connect(&_process, &QProcess::readyReadStandardOutput, this, &ProbeRun::readLines);
    connect(&_process, &QProcess::readyReadStandardError, this, [this] {
        _errors += _process.readAllStandardError();
        if (_errors.size() > KEPT_ERROR_BYTES)
            _errors = _errors.right(KEPT_ERROR_BYTES);
    });
    connect(&_process, &QProcess::finished, this, [this] {
        readLines();
        _done = true;
    });
    connect(&_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            _done = true;
    });
}

void ProbeRun::setEnvironment(const QString& name, const QString& value)
{
    _environment.insert(name, value);
}

void ProbeRun::start()
{
    _process.setProcessEnvironment(_environment);
    _startNs = BenchClock::monotonicNs();
    _process.start(_program, _arguments);
}

bool ProbeRun::wait(int timeoutMs)
{
    waitAll({this}, timeoutMs);
    return _done;
}

void ProbeRun::waitAll(const QList<ProbeRun*>& runs, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const auto allDone = [&runs] { return std::all_of(runs.begin(), runs.end(), [](ProbeRun* run) { return run->_done; }); };
    while (!allDone() && elapsed.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    for (ProbeRun* run : runs) {
        if (!run->_done) {
            run->_process.kill();
            run->_process.waitForFinished(5000);
        }
    }
}

void ProbeRun::readLines()
{
    _partial += _process.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = _partial.indexOf('\n')) >= 0) {
        const QByteArray line = _partial.left(end).trimmed();
        _partial.remove(0, end + 1);
        if (!line.startsWith("probe "))
            continue;
        const QByteArray rest = line.mid(6);
        if (rest == "battle absent") {
            _lines.insert(rest, {});
            continue;
        }
        const qsizetype space = rest.indexOf(' ');
        _lines.insert(rest.left(space), space < 0 ? QByteArray() : rest.mid(space + 1));
    }
}

std::optional<double> ProbeRun::sinceStartMs(const QByteArray& key) const
{
    if (!_lines.contains(key))
        return std::nullopt;
    return double(_lines.value(key).toLongLong() - _startNs) / 1e6;
}

std::optional<double> ProbeRun::firstFrameMs() const
{
    return sinceStartMs("frame1");
}

std::optional<double> ProbeRun::readyMs() const
{
    return sinceStartMs("ready");
}

std::optional<double> ProbeRun::pictureMs() const
{
    return sinceStartMs("picture");
}

std::optional<double> ProbeRun::peakMiB() const
{
    if (!_lines.contains("hwm"))
        return std::nullopt;
    return _lines.value("hwm").toDouble() / 1024;
}

std::optional<double> ProbeRun::idlePercent() const
{
    const QList<QByteArray> words = _lines.value("idle").split(' ');
    if (words.size() < 3)
        return std::nullopt;
    return 100.0 * words[0].toDouble() / words[1].toDouble();
}

std::optional<qint64> ProbeRun::idleFrames() const
{
    const QList<QByteArray> words = _lines.value("idle").split(' ');
    if (words.size() < 3)
        return std::nullopt;
    return words[2].toLongLong();
}

std::optional<double> ProbeRun::idleCpuMsPerFrame() const
{
    const QList<QByteArray> words = _lines.value("idle").split(' ');
    if (words.size() < 3 || words[2].toLongLong() <= 0)
        return std::nullopt;
    return words[0].toDouble() / 1e6 / words[2].toDouble();
}

QList<double> ProbeRun::frameIntervalsMs() const
{
    return millisecondsOf("frames");
}

QList<double> ProbeRun::millisecondsOf(const QByteArray& key) const
{
    QList<double> values;
    const QByteArray list = _lines.value(key);
    if (list.isEmpty() || list == "-")
        return values;
    for (const QByteArray& micros : list.split(','))
        values.append(micros.toDouble() / 1000);
    return values;
}

QList<QPair<QString, double>> ProbeRun::messageTimesMs() const
{
    QList<QPair<QString, double>> times;
    const QByteArray list = _lines.value("messages");
    if (list.isEmpty() || list == "-")
        return times;
    for (const QByteArray& entry : list.split(',')) {
        const QList<QByteArray> parts = entry.split(':');
        if (parts.size() == 2)
            times.append({QString::fromLatin1(parts[0]), parts[1].toDouble() / 1000});
    }
    return times;
}

QString ProbeRun::failure() const
{
    return QStringLiteral("%1 (%2): exit %3, last output: %4")
        .arg(_program, _environment.value(QStringLiteral("TW_PROBE")))
        .arg(_process.exitCode())
        .arg(QString::fromLocal8Bit(_errors.right(600)));
}
