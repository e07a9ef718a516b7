/*
 * Fills the settings in two layers: defaults() reads the profile file built into the program, and
 * fromArguments() starts from that result and lets the command line replace single values. The
 * text settings go through one table that serves both layers, while the port and the window size
 * are handled by hand in each. The window size keeps its earlier value when the new text cannot be
 * used.
 */
#include "ProfileSettings.h"

#include <QCommandLineParser>
#include <QSettings>

namespace {
// One text setting: its name is both the key in the profile file and the command-line option, and
// the member pointer tells which field receives the value.
struct Option
{
    const char* name;
    const char* description;
    QString ProfileSettings::*field;
};

// A row added here is enough for a new text setting to be read from the file, offered as an option
// and copied back after parsing.
const Option textOptions[] = {
    {"host", "Game server host.", &ProfileSettings::host},
    {"http-url", "HTTP polling endpoint.", &ProfileSettings::httpURL},
    {"static-url", "Scheme and host of the static-content server.", &ProfileSettings::staticURL},
    {"social-app-id", "Social-network application id.", &ProfileSettings::socialAppId},
    {"push-sender-id", "Push-notification sender id.", &ProfileSettings::gcmSenderId},
    {"app-url", "The game's page on the social network.", &ProfileSettings::appURL},
    {"help-url", "The game's help page.", &ProfileSettings::helpURL},
    {"payment-url", "The game server's web payment page.", &ProfileSettings::paymentURL},
    {"cross-promo-url", "The attribution tracker's link to the promoted app.", &ProfileSettings::crossPromoURL},
    {"push", "Push service of this device: none, now:ID, later:ID:MS or error.", &ProfileSettings::pushMode},
    {"store", "In-app billing of this device: none, ok, cancel or refuse.", &ProfileSettings::storeMode},
    {"store-key", "The store's public key, with which purchases are verified.", &ProfileSettings::storePublicKey},
    {"ad-publisher-key", "Publisher key of the first ad network.", &ProfileSettings::adPublisherKey},
    {"fallback-ad-app-id", "Application id at the fallback ad network.", &ProfileSettings::fallbackAdAppId},
    {"fallback-ad-app-signature", "Application signature at the fallback ad network.", &ProfileSettings::fallbackAdAppSignature},
    {"attribution-app-token", "App token of install attribution.", &ProfileSettings::attributionAppToken},
    {"attribution-revenue-token", "Event token of a purchase's revenue.", &ProfileSettings::attributionRevenueToken},
    {"social", "Social network of this device: none, closed (a player not logged in), open (logged in) or a script file.",
     &ProfileSettings::social},
};

// Opened at the first call and then shared. The path points into the program's embedded resources,
// so it is a source to read from, not a place to store settings.
QSettings& profileFile()
{
    static QSettings file(QStringLiteral(":/config/profile.ini"), QSettings::IniFormat);
    return file;
}

// Takes both sides or neither: "800x600" sets 800 and 600, while "800", "0x600" or an empty text
// leaves the size as it was. toInt() gives 0 for text that is not a number, so the test for
// positive sides covers that too.
void applyWindowSize(ProfileSettings& settings, const QString& text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0) {
        settings.windowWidth = sides[0].toInt();
        settings.windowHeight = sides[1].toInt();
    }
}
}

ProfileSettings ProfileSettings::defaults()
{
    ProfileSettings settings;
    // A key missing from the file gives an empty string here, and 0 for the port below.
    for (const Option& option : textOptions)
        settings.*option.field = profileFile().value(QString::fromLatin1(option.name)).toString();
    settings.port = profileFile().value(QStringLiteral("port")).toInt();
    applyWindowSize(settings, profileFile().value(QStringLiteral("window")).toString());
    return settings;
}

ProfileSettings ProfileSettings::fromArguments(const QStringList& arguments)
{
    ProfileSettings settings = defaults();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tidewarden, the naval-battle game client"));
    parser.addHelpOption();
    for (const Option& option : textOptions) {
        // The profile's value becomes the option's default, so parser.value() returns it when the
        // option is not given, and the loop after parsing can assign every field without asking
        // which options were set.
        parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.description),
                          QStringLiteral("VALUE"), settings.*option.field});
    }
    parser.addOption({QStringLiteral("port"), QStringLiteral("Game server socket port (0: HTTP polling only)."),
                      QStringLiteral("PORT"), QString::number(settings.port)});
    parser.addOption({QStringLiteral("window"), QStringLiteral("Window size WxH."), QStringLiteral("WxH"),
                      QStringLiteral("%1x%2").arg(settings.windowWidth).arg(settings.windowHeight)});
    // Expects the program's name as the first argument. For the help option or an unknown option
    // it prints a message and ends the program, so the lines below run only after a successful
    // parse.
    parser.process(arguments);
    for (const Option& option : textOptions)
        settings.*option.field = parser.value(QString::fromLatin1(option.name));
    // Text that is not a number gives 0, which the option's help describes as HTTP polling only.
    settings.port = parser.value(QStringLiteral("port")).toInt();
    // The settings still hold the profile's size here, so a malformed option falls back to that
    // size.
    applyWindowSize(settings, parser.value(QStringLiteral("window")));
    return settings;
}
