#pragma once

#include <QList>
#include <QString>
#include <optional>

// Runs the Google Benchmark program of the receive path a few times; each run measures the receive
// path and bare parsing in alternating blocks, so each ratio compares the two under the same load
// of the machine.
class ReceiveBench
{
public:
    struct Rates
    {
        double messagesPerSecond = 0;
        double megabytesPerSecond = 0;
    };

    ReceiveBench(const QString& program, int runs) : _program(program), _runs(runs) {}

    bool run(QString& error);
    // Medians over the runs.
    std::optional<Rates> receivePath() const;
    std::optional<Rates> bareParsing() const;
    // Time per message of the receive path over that of bare parsing.
    std::optional<double> ratio() const;

private:
    bool runOnce(QString& error);
    static std::optional<Rates> median(const QList<Rates>& runs);

    QString _program;
    int _runs;
    QList<Rates> _receivePath;
    QList<Rates> _bareParsing;
};
