#pragma once

#include <QByteArray>
#include <QString>

// The folder whose files the HTTP server hands out. Only regular files inside it are served:
// ".." segments, back-slashes, NUL bytes and links that lead outside are refused.
class ContentDir
{
public:
    struct Lookup
    {
        int status = 404; // 200 found, 403 refused, 404 missing
        QString filePath;
    };

    explicit ContentDir(const QString& root);

    bool exists() const { return !_root.isEmpty(); }
    // The file for a percent-decoded request path such as "/tidewarden/locale/locals.xml".
    Lookup find(const QString& requestPath) const;
    static QByteArray contentType(const QString& fileName);

private:
    static bool isSafe(const QString& requestPath);

    QString _root; // canonical, empty when the folder does not exist
};
