// The UI kit gallery. Usage: twgallery [--page 1|2]
//   page 1: the skins in every state; page 2: the filter presets, the attention effects and the widgets.
// The effects on page 2 are shown both frozen at their peak and running.
#include "components/ColorAdjust.h"
#include "platform/art/ArtLibrary.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TidewardenPlugin)

namespace {
void freezeEffects(QObject* root)
{
    if (auto* flashed = root->findChild<QQuickItem*>(QStringLiteral("frozenFlash")))
        ColorAdjust::of(flashed)->setExposure(1.3);
    if (auto* colorized = root->findChild<QQuickItem*>(QStringLiteral("frozenColorize"))) {
        ColorAdjust* adjust = ColorAdjust::of(colorized);
        adjust->setTintColor(Qt::white);
        adjust->setTintAmount(0.5);
        adjust->setBrightness(1.3);
    }
    if (auto* faded = root->findChild<QQuickItem*>(QStringLiteral("frozenAlpha")))
        faded->setOpacity(0.2);
}
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page to show, 1 or 2."), QStringLiteral("page"),
                            QStringLiteral("1"));
    parser.addOption(page);
    parser.addHelpOption();
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    ArtLibrary::getInstance()->setEngine(&engine);
    engine.setInitialProperties({{QStringLiteral("page"), parser.value(page).toInt()},
                                 {QStringLiteral("sourceDir"), QStringLiteral(TW_SOURCE_DIR)}});
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    freezeEffects(engine.rootObjects().constFirst());
    return app.exec();
}
