#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// One run of a probed process (the client or the minimal window): starts it with TW_PROBE set and
// a settings folder of its own, and collects the "probe ..." lines of its standard output. Times
// are in milliseconds from the moment just before the process was started.
class ProbeRun : public QObject
{
    Q_OBJECT
public:
    ProbeRun(const QString& program, const QStringList& arguments, const QString& mode, QObject* parent = nullptr);

    void setEnvironment(const QString& name, const QString& value);
    void start();
    // Runs the event loop until the process has ended or `timeoutMs` has passed (then kills it).
    bool wait(int timeoutMs);
    static void waitAll(const QList<ProbeRun*>& runs, int timeoutMs);

    bool finished() const { return _done; }
    std::optional<double> firstFrameMs() const;
    std::optional<double> readyMs() const;
    // The first frame that showed the progress screen's picture (the client only).
    std::optional<double> pictureMs() const;
    // The last peak resident memory reported, in MiB.
    std::optional<double> peakMiB() const;
    std::optional<double> idlePercent() const;
    std::optional<qint64> idleFrames() const;
    // CPU time over the idle period per frame drawn meanwhile.
    std::optional<double> idleCpuMsPerFrame() const;
    bool battleAbsent() const { return _lines.contains("battle absent"); }
    // The words after "battle": outcome and shots fired.
    QByteArray battle() const { return _lines.value("battle"); }
    QList<double> frameIntervalsMs() const;
    // A reported list of microseconds ("taps", "answers"), in milliseconds.
    QList<double> millisecondsOf(const QByteArray& key) const;
    // The main thread's time in each battle message, by method, in milliseconds.
    QList<QPair<QString, double>> messageTimesMs() const;
    // What the process said was playing while it idled.
    QByteArray running() const { return _lines.value("running"); }
    // The words after a "probe <key>" line.
    QByteArray line(const QByteArray& key) const { return _lines.value(key); }
    QString failure() const;

private:
    void readLines();
    std::optional<double> sinceStartMs(const QByteArray& key) const;

    QString _program;
    QStringList _arguments;
    QProcess _process;
    QProcessEnvironment _environment;
    QTemporaryDir _home;
    qint64 _startNs = 0;
    QMap<QByteArray, QByteArray> _lines;
    QByteArray _partial;
    QByteArray _errors;
    bool _done = false;
};
