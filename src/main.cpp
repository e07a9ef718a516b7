/*
 * Creates the Qt application, passes its command-line settings to the profile and only then starts
 * the client, before the event loop takes over.
 */
#include "TidewardenProfile.h"
#include "tidewarden.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tidewarden"));
    QGuiApplication::setOrganizationName(QStringLiteral("tidewarden"));
    TidewardenProfile::getInstance()->configure(ProfileSettings::fromArguments(QGuiApplication::arguments()));
    tidewarden::getInstance()->start();
    return QGuiApplication::exec();
}
