#pragma once

#include <QString>
#include <QStringList>

// Opens an address in the device's browser. Tests make it keep the addresses instead.
class Browser
{
public:
    // Whether the platform took the address.
    static bool open(const QString& url, const QString& window = QStringLiteral("_blank"));

    static void keepInsteadOfOpening(bool keep);
    static const QStringList& kept();
    static void clearKept();
};
