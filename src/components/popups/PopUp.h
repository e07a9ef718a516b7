#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// What the pop-up managers need of a pop-up: its place, size, scales, visibility and keyboard
// focus. The controller holds them; its view (created from the QML file named by the class info
// "view", a path under qml/) follows them while it is on screen, and reports its size back.
//
// A pop-up's own closing is close(): it hands the pop-up to the modal manager's remove().
class PopUp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY sizeChanged)
    Q_PROPERTY(double scaleX READ scaleX WRITE setScaleX NOTIFY scaleChanged)
    Q_PROPERTY(double scaleY READ scaleY WRITE setScaleY NOTIFY scaleChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool focus READ focus NOTIFY focusChanged)
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY onScreenChanged)
public:
    explicit PopUp(QObject* parent = nullptr);

    double x() const { return _x; }
    void setX(double x);
    double y() const { return _y; }
    void setY(double y);
    double width() const { return _width; }
    void setWidth(double width);
    double height() const { return _height; }
    void setHeight(double height);
    double scaleX() const { return _scaleX; }
    void setScaleX(double scale);
    double scaleY() const { return _scaleY; }
    void setScaleY(double scale);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    bool focus() const { return _focus; }
    void setFocus(bool focus);
    bool onScreen() const { return _onScreen; }

    Q_INVOKABLE virtual void close();

    // Called by a manager when it puts the pop-up on screen (modal: over the whole application,
    // which takes no input meanwhile) and when it takes it off; raise() puts it above the rest.
    void putOnScreen(bool modal);
    void takeOffScreen();
    void raise();
    // Called by a manager when the pop-up has left its queue for good: the pop-up stops
    // hearing the connection and is destroyed, unless it still has its own closing to do.
    void drop();
    bool isDropped() const;

    // The layer calls this once the view exists, so that the pop-up can put its pictures in.
    virtual void viewCreated(QQuickItem* /*view*/) {}

signals:
    void xChanged();
    void yChanged();
    void sizeChanged();
    void scaleChanged();
    void visibleChanged();
    void focusChanged();
    void onScreenChanged();

protected:
    // A record that belongs to nobody, or to a pop-up (which is leaving when it hands the record
    // on), passes to this one, so that it lives as long as this pop-up shows it.
    void adoptRecord(QObject* record);
    virtual void shown() {}
    virtual void hidden() {}
    // Whether a dropped pop-up must live on until it closes itself.
    virtual bool closesItselfLater() const { return false; }

private:
    double _x = 0;
    double _y = 0;
    double _width = 0;
    double _height = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    bool _visible = true;
    bool _focus = false;
    bool _onScreen = false;
    bool _dropped = false;
};
