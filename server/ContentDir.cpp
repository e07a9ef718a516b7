/*
 * Turns a request path into a file under one root folder, or into the status that says why not.
 * The root is resolved once; find checks the text of the path first, then where it leads on disk.
 */
#include "ContentDir.h"

#include <QFileInfo>
#include <QHash>

ContentDir::ContentDir(const QString& root)
    : _root(QFileInfo(root).canonicalFilePath())
{
    if (!_root.isEmpty() && !QFileInfo(_root).isDir())
        _root.clear();
}

ContentDir::Lookup ContentDir::find(const QString& requestPath) const
{
    if (!isSafe(requestPath))
        return {403, {}};
    const QFileInfo file(_root + requestPath);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || !file.isFile())
        return {404, {}};
    // The slash matters: with root /srv/data, a link to /srv/data2/a would pass a bare prefix
    // test.
    if (!canonical.startsWith(_root + '/'))
        return {403, {}};
    return {200, canonical};
}

bool ContentDir::isSafe(const QString& requestPath)
{
    if (!requestPath.startsWith('/') || requestPath.contains('\\') || requestPath.contains(QChar(0)))
        return false;
    const QStringList segments = requestPath.split('/');
    return !segments.contains("..") && !segments.contains(".");
}

QByteArray ContentDir::contentType(const QString& fileName)
{
    static const QHash<QString, QByteArray> types{
        {"xml", "text/xml; charset=utf-8"}, {"png", "image/png"}, {"svg", "image/svg+xml"},
        {"mp3", "audio/mpeg"},              {"wav", "audio/wav"}, {"ogg", "audio/ogg"},
    };
    // The suffix is compared in lower case, so "A.PNG" is image/png.
    return types.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
}
