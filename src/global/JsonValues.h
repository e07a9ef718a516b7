#pragma once

#include <QJsonValue>
#include <QString>

// How the records read the members of the server's JSON: an int is cut toward zero and wrapped to
// 32 bits (missing or not a number: 0), a Boolean is the value's truth (missing: false), a Number
// is the value as a double (missing: not-a-number), a text is the value's text (missing: no text).
class JsonValues
{
public:
    static int toInt(const QJsonValue& value);
    static bool toBool(const QJsonValue& value);
    static double toNumber(const QJsonValue& value);
    // toNumber, with not-a-number and the infinities read as 0: an amount to show.
    static double toFiniteNumber(const QJsonValue& value);
    static QString toText(const QJsonValue& value);
    // Cuts toward zero and wraps to 32 bits; not-a-number and the infinities give 0.
    static int wrapToInt(double number);
    // Missing, null or the empty text: the server's way of sending nothing.
    static bool isEmpty(const QJsonValue& value);
};
