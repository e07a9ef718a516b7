#include "Stats.h"

#include <algorithm>
#include <cmath>

std::optional<double> Stats::median(QList<double> values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<double> Stats::percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const auto rank = qsizetype(std::ceil(p / 100 * double(values.size())));
    return values[std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)];
}

int Stats::countAbove(const QList<double>& values, double limit)
{
    return int(std::count_if(values.begin(), values.end(), [limit](double value) { return value > limit; }));
}

QList<double> Stats::present(const QList<std::optional<double>>& values)
{
    QList<double> kept;
    for (const std::optional<double>& value : values) {
        if (value)
            kept.append(*value);
    }
    return kept;
}
