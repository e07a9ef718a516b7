// The reference of the whole-process figures: the smallest Qt Quick window of the client's size,
// created from QML and shown the way the client shows its own, with the same probe.
#include "ProcessProbe.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    ProcessProbe* probe = ProcessProbe::requested() ? new ProcessProbe(&application) : nullptr;
    if (probe)
        QObject::connect(probe, &ProcessProbe::firstFrame, probe, &ProcessProbe::reportReady);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { color: \"#68C8E5\" }\n", QUrl());
    auto* window = qobject_cast<QQuickWindow*>(component.create());
    if (!window) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    window->resize(960, 640);
    window->show();
    return QGuiApplication::exec();
}
