/*
 * Sends an address to the desktop services or, while keeping is on, appends it to one list for the
 * whole process and reports success.
 */
#include "platform/Browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool keeping = false;

QStringList& keptUrls()
{
    static QStringList urls;
    return urls;
}
}

bool Browser::open(const QString& url, const QString&)
{
    if (keeping) {
        keptUrls().append(url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(url));
}

void Browser::keepInsteadOfOpening(bool keep)
{
    keeping = keep;
}

const QStringList& Browser::kept()
{
    return keptUrls();
}

void Browser::clearKept()
{
    keptUrls().clear();
}
