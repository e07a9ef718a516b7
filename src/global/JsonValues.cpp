/*
 * Turns JSON values of any type into plain C++ ones and reports no errors. toInt and
 * toFiniteNumber build on toNumber, which marks what it cannot read as not-a-number; both then
 * turn that into 0.
 */
#include "global/JsonValues.h"

#include <QLocale>

#include <cmath>
#include <limits>

int JsonValues::wrapToInt(double number)
{
    if (!std::isfinite(number))
        return 0;
    constexpr double twoTo32 = 4294967296.0;
    // fmod keeps the sign, so a negative rest is lifted into the unsigned range before the cast.
    // 4294967301 gives 5; -1.5 is cut to -1, lifted to 4294967295 and comes back as -1.
    double wrapped = std::fmod(std::trunc(number), twoTo32);
    if (wrapped < 0)
        wrapped += twoTo32;
    return int(quint32(wrapped));
}

int JsonValues::toInt(const QJsonValue& value)
{
    return wrapToInt(toNumber(value));
}

bool JsonValues::toBool(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Not-a-number also differs from 0, so it needs its own test to count as false.
        return number != 0 && !std::isnan(number);
    }
    case QJsonValue::String:
        // Only the length counts: the texts "0" and "false" are true.
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}

double JsonValues::toNumber(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Null:
        return 0;
    case QJsonValue::String: {
        const QString text = value.toString().trimmed();
        // Blank text is 0, but text that is not a number as a whole, such as "12px", is
        // not-a-number.
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? number : std::numeric_limits<double>::quiet_NaN();
    }
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double JsonValues::toFiniteNumber(const QJsonValue& value)
{
    const double number = toNumber(value);
    return std::isfinite(number) ? number : 0;
}

QString JsonValues::toText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Below 1e15 a whole double converts to qint64 exactly, so 5.0 gives "5". Other numbers
        // get the fewest digits that still read back as the same value.
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

bool JsonValues::isEmpty(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty());
}
