// The reference of the whole-process figures: the smallest Qt Quick window of the client's size,
// created from QML and shown the way the client shows its own, with the same probe. In the
// "animidle" mode a small rectangle steps across it at 12 frames a second, the rate of the game
// screen's background animation: the least a window that animates at that rate can cost.
#include "ProcessProbe.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
const QByteArray STILL_WINDOW = "import QtQuick\nWindow { color: \"#68C8E5\" }\n";
const QByteArray ANIMATED_WINDOW = R"(import QtQuick
Window {
    color: "#68C8E5"
    Rectangle { id: boat; y: 500; width: 60; height: 50; color: "#F4F1E8" }
    Timer { interval: 83; repeat: true; running: true; onTriggered: boat.x = (boat.x + 2) % 900 }
}
)";
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    ProcessProbe* probe = ProcessProbe::requested() ? new ProcessProbe(&application) : nullptr;
    if (probe)
        QObject::connect(probe, &ProcessProbe::firstFrame, probe, &ProcessProbe::reportReady);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    const bool animated = qEnvironmentVariable("TW_PROBE") == QLatin1String("animidle");
    component.setData(animated ? ANIMATED_WINDOW : STILL_WINDOW, QUrl());
    auto* window = qobject_cast<QQuickWindow*>(component.create());
    if (!window) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    window->resize(960, 640);
    window->show();
    return QGuiApplication::exec();
}
