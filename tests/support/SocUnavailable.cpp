#include "SocUnavailable.h"

#include "SocState.h"

#include <QDesktopServices>
#include <QUrl>

SocUnavailable* SocUnavailable::getInstance()
{
    static SocUnavailable* instance = new SocUnavailable();
    return instance;
}

void SocUnavailable::abandonLogin()
{
    QMetaObject::invokeMethod(this, &SocUnavailable::loginAbandoned, Qt::QueuedConnection);
}

bool SocUnavailable::toURL(const QString& url, const QString&)
{
    return QDesktopServices::openUrl(QUrl(url));
}

// Never started, so nothing is posted.
bool SocUnavailable::wallPost(const QString& message, const QString& image, const QString& confirmMessage,
                              const QString& link, const QString& name, const QString& description)
{
    _lastWallPost = WallPost{message, image, confirmMessage, link, name, description};
    return false;
}
