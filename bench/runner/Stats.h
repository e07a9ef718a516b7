#pragma once

#include <QList>
#include <optional>

// The few statistics of the table: over the values that a set of runs produced.
class Stats
{
public:
    static std::optional<double> median(QList<double> values);
    // Nearest-rank percentile, 0 < p <= 100.
    static std::optional<double> percentile(QList<double> values, double p);
    static int countAbove(const QList<double>& values, double limit);
    static QList<double> present(const QList<std::optional<double>>& values);
};
