/*
 * Grabs a window into a PNG file, creating the folder first; a null window fails only when a
 * folder is set.
 */
#include "Screenshots.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

bool saveScreenshot(QQuickWindow* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("TW_SCREENSHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    return window && window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
