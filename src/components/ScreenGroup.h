/*
 * Holds a vertical position and a visibility flag as notifying properties, so QML bindings to them
 * follow the setters. QML can use an instance but not create one. A new group is visible at 0.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A group of the main group whose view follows its position and visibility.
class ScreenGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object builds the screens.")
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
public:
    explicit ScreenGroup(QObject* parent = nullptr) : QObject(parent) {}

    double y() const { return _y; }
    void setY(double y);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

signals:
    void yChanged();
    void visibleChanged();

private:
    double _y = 0;
    bool _visible = true;
};
