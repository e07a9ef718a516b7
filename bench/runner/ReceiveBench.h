#pragma once

#include <QString>
#include <optional>

// Runs the Google Benchmark program of the receive path and reads the medians of its repetitions.
class ReceiveBench
{
public:
    struct Rates
    {
        double messagesPerSecond = 0;
        double megabytesPerSecond = 0;
    };

    explicit ReceiveBench(const QString& program) : _program(program) {}

    bool run(QString& error);
    std::optional<Rates> receivePath() const { return _receivePath; }
    std::optional<Rates> bareParsing() const { return _bareParsing; }

private:
    QString _program;
    std::optional<Rates> _receivePath;
    std::optional<Rates> _bareParsing;
};
