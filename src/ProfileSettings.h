#pragma once

#include <QString>
#include <QStringList>

// The settings of this build that are not the client's own: where the servers are, and the ids
// of third parties. Defaults come from the build's profile.ini; the command line overrides them.
struct ProfileSettings
{
    QString host;
    int port = 0;
    QString httpURL;
    QString staticURL;
    QString socialAppId;
    QString gcmSenderId;
    QString appURL;
    QString helpURL;
    // The web payment page of the game server.
    QString paymentURL;
    // The install-attribution tracker's link to the app that the cross-promotion promotes.
    QString crossPromoURL;
    QString pushMode;
    QString storeMode;
    QString storePublicKey;
    QString adPublisherKey;
    QString fallbackAdAppId;
    QString fallbackAdAppSignature;
    QString attributionAppToken;
    QString attributionRevenueToken;
    QString social;
    int windowWidth = 960;
    int windowHeight = 640;

    static ProfileSettings defaults();
    static ProfileSettings fromArguments(const QStringList& arguments);
};
