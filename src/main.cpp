#include "tidewarden.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tidewarden"));
    QGuiApplication::setOrganizationName(QStringLiteral("tidewarden"));
    tidewarden* profile = tidewarden::getInstance();
    profile->configure(ProfileSettings::fromArguments(QGuiApplication::arguments()));
    profile->start();
    return QGuiApplication::exec();
}
